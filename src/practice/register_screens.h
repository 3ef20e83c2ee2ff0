#pragma once
#include "toolkit/program.h"

namespace practice {

// The class B practice screen in its two layouts and its result dialog.
void registerScreens(tk::Program& app);

}  // namespace practice
