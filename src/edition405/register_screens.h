#pragma once
#include "toolkit/program.h"

namespace edition405 {

inline constexpr const char* kStartScreen = "flash";

// Makes every screen of the 405-question edition known to the program, and only those.
void registerScreens(tk::Program& app);

}  // namespace edition405
