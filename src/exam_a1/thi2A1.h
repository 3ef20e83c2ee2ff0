#pragma once
#include "exam/exam_screen.h"

namespace exam_a1 {

// The class A1 practice exam over one of eight fixed sets; one layout.
class thi2A1 : public exam::ExamScreen {
public:
    static constexpr const char* kName = "thi2A1";

    explicit thi2A1(tk::Program& app);
};

// The practice rules: the set chosen on the review menu, 15 minutes, pass mark 16, digits on
// the current question with the marked look, scoring at once, the marks (after every look is
// reset) before the result, and back to the review menu.
extern const exam::ExamConfig kPracticeA1;

}  // namespace exam_a1
