#pragma once
#include "exam/sheet_design.h"
#include "exam/thi.h"

namespace exam {

const SheetDesign& thiDesign(thi::Layout layout);
// Where the furniture of each layout stands; the practice screen starts from it.
const SheetLayout& thiLayout(thi::Layout layout);

}  // namespace exam
