#pragma once
#include "exam/sheet_design.h"
#include "exam/thi.h"

namespace exam {

const SheetDesign& thiDesign(thi::Layout layout);

}  // namespace exam
