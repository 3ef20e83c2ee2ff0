#pragma once
#include "exam/digit_sheet.h"

namespace edition405 {

// The practice of the 405-question edition: one of seventeen fixed sets chosen in the review
// menu, 20 minutes, pass mark 26 whatever the class, the end confirmed in `thongbao2`, the
// result in `ketquathi2`; both ways back lead to the menu.
class thi2 : public exam::DigitSheet {
public:
    static constexpr const char* kName = "thi2";
    explicit thi2(tk::Program& app);
};

extern const exam::ExamConfig kPractice405;

}  // namespace edition405
