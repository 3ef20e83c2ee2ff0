#pragma once
#include "exam/exam_screen.h"

namespace exam_a1 {

// The class A1 exam: `thiA1` on a screen exactly 800 pixels wide, `thiBA1` on any other; the
// same screen in two layouts.
class thiA1 : public exam::ExamScreen {
public:
    static constexpr const char* kName = "thiA1";
    static constexpr const char* kWideName = "thiBA1";
    enum class Layout { compact, wide };

    thiA1(tk::Program& app, Layout layout);
};

// The exam's rules: 20 slots drawn by the A1 blueprint, 15 minutes, pass mark 16 whatever the
// class reads, the end confirmed first, the key marked before the result is shown.
extern const exam::ExamConfig kExamA1;

}  // namespace exam_a1
