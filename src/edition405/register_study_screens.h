#pragma once
#include "toolkit/program.h"

namespace edition405 {

// Makes the review menu and the study screens of the 405-question edition known by name.
void registerStudyScreens(tk::Program& app);

}  // namespace edition405
