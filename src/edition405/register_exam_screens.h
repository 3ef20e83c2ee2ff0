#pragma once
#include "toolkit/program.h"

namespace edition405 {

// The exam `thi` and the practice `thi2` of the 405-question edition with their confirmations
// `thongbao1`, `thongbao2` and result dialogs `ketquathi`, `ketquathi2`.
void registerExamScreens(tk::Program& app);

}  // namespace edition405
