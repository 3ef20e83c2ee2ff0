#pragma once
#include "exam/sheet_design.h"

namespace edition405 {

// The two sheets of the 405-question edition, one design with two sets of values: the exam
// `thi` and the practice `thi2`.
enum class SheetKind { exam, practice };

const exam::SheetDesign& sheetDesign(SheetKind kind);

}  // namespace edition405
