#pragma once
#include <span>

#include "toolkit/program.h"

namespace exam {

// The label of another screen that holds the screen width in pixels as text.
struct WidthFrom {
    const char* screen;
    const char* label;
};
inline constexpr WidthFrom kLoginWidth{"nhapbaodanh", "chieux"};

// The two layouts of one exam screen, by screen name, and where the width that chose
// between them is read; a screen with one layout names it twice and reads no width.
struct ScreenPair {
    const char* compact;
    const char* wide;
    WidthFrom width;
    static constexpr ScreenPair one(const char* name) { return {name, name, {nullptr, nullptr}}; }
};

// The exam screen a dialog acts on, chosen anew at each use as its opener chose it:
// the compact layout when the width reads exactly 800, the wide one otherwise.
tk::Form& screenInUse(tk::Program& app, const ScreenPair& pair);

// What a finished attempt closes after its exam screen, in this order, and where it goes.
struct RoadBack {
    std::span<const char* const> closes;
    const char* shows;
    bool restartsAdvert;  // the menu's Timer3 starts its advertisement again
};

void takeRoadBack(tk::Program& app, const RoadBack& road);

// The official class B and C-D exam's way back to the menu.
extern const RoadBack kRoadBackB;

}  // namespace exam
