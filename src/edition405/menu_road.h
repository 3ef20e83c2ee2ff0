#pragma once
#include "toolkit/program.h"

namespace edition405 {

// Every way back to this edition's main menu: the menu is shown (created afresh when it was
// closed) and restarts its advertisement itself when it becomes active.
void showMenu(tk::Program& app);

}  // namespace edition405
