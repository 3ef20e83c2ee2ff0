#pragma once

namespace tk {
class Program;
}

namespace edition450 {

inline constexpr const char* kStartScreen = "chonde";

// Makes every screen of the 450-question edition known to the program.
void registerScreens(tk::Program& app);

}  // namespace edition450
