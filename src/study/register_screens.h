#pragma once
#include "toolkit/program.h"

namespace study {

// Makes the review menu and the study screens known by name.
void registerScreens(tk::Program& app);

}  // namespace study
