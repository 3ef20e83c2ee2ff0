#pragma once
#include "toolkit/program.h"

namespace edition405 {

// Registers the screens this edition shares with the 450-question one, each with this
// edition's texts, places and ways back: the login backdrop, the about, procedures,
// practical-exam and gate screens, and the start-question and background screens.
void registerSharedScreens(tk::Program& app);

}  // namespace edition405
