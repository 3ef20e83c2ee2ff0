#pragma once
#include "exam/sheet_design.h"
#include "exam_a1/thiA1.h"

namespace exam_a1 {

const exam::SheetDesign& thiA1Design(thiA1::Layout layout);

}  // namespace exam_a1
