#pragma once
#include "study/study_screen.h"

namespace study {

// The quick-study screen: 135 road-law questions in an order of its own, answered by typing the
// one correct digit, with a memory hint after each check.
class dayluat : public StudyScreen {
public:
    static constexpr const char* kName = "dayluat";
    explicit dayluat(tk::Program& app);
};

// Its rules: position 1 of the quick-study order whatever the review menu holds, the ring over
// the order's 135 positions, digits checked against the 405-row key, hints after each check;
// "Trở về " restarts the menu's advertisement, a confirmed Esc only shows the menu, and the
// review menu stays loaded either way.
extern const StudyConfig kQuickStudy;

}  // namespace study
