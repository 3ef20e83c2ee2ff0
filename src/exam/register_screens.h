#pragma once
#include "toolkit/program.h"

namespace exam {

// The official exam screens for classes B and C-D, their confirmation and result dialog.
void registerScreens(tk::Program& app);

}  // namespace exam
