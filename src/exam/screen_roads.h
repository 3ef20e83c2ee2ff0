#pragma once
#include <span>

#include "toolkit/program.h"

namespace exam {

// The two layouts of one exam screen, by screen name.
struct ScreenPair {
    const char* compact;
    const char* wide;
};

// The exam screen a dialog acts on, chosen anew at each use as the login chose it:
// the compact layout when the login's screen width reads exactly 800, the wide one otherwise.
tk::Form& screenInUse(tk::Program& app, const ScreenPair& pair);

// What a finished attempt closes after its exam screen, in this order, and where it goes.
struct RoadBack {
    std::span<const char* const> closes;
    const char* shows;
    bool restartsAdvert;  // the menu's Timer3 starts its advertisement again
};

void takeRoadBack(tk::Program& app, const RoadBack& road);

// The official exams' way back to the menu, each with its own result dialog.
extern const RoadBack kRoadBackB;
extern const RoadBack kRoadBackA1;

}  // namespace exam
