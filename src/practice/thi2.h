#pragma once
#include "exam/exam_screen.h"

namespace practice {

// The class B practice exam: `thi2` on a screen exactly 800 pixels wide, `THI2B` on any
// other; the same screen in two layouts over one of fifteen fixed sets.
class thi2 : public exam::ExamScreen {
public:
    static constexpr const char* kName = "thi2";
    static constexpr const char* kWideName = "THI2B";
    enum class Layout { compact, wide };

    thi2(tk::Program& app, Layout layout);
};

// The practice rules of each layout: the set chosen on the review menu, 20 minutes, pass
// mark 26, digits on the current question, scoring at once with eleven answer patterns,
// the result before the marks. They differ in the look a mouse tick gives and in where
// "THI LẠI" leads: back to the review menu on `thi2`, to the main menu on `THI2B`.
const exam::ExamConfig& practiceB(thi2::Layout layout);

}  // namespace practice
