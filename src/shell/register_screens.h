#pragma once
#include "toolkit/program.h"

namespace shell {

// Makes the screens of the start menu, the login and the information pages known by name.
void registerScreens(tk::Program& app);

}  // namespace shell
