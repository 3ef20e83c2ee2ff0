#pragma once
#include "exam/exam_screen.h"

namespace exam {

// The official exam for classes B and C-D: `thi` on a screen exactly 800 pixels wide, `thib`
// on any other; the same screen in two layouts.
class thi : public ExamScreen {
public:
    static constexpr const char* kName = "thi";
    static constexpr const char* kWideName = "thib";
    enum class Layout { compact, wide };

    thi(tk::Program& app, Layout layout);
};

// The exam's rules: 30 slots drawn by the class B and C-D blueprint, 20 minutes, pass marks
// 26 for "B" and 28 for "C", the end confirmed first, the result shown before the marks.
extern const ExamConfig kExamB;

}  // namespace exam
