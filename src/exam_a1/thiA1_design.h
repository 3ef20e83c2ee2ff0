#pragma once
#include "exam/sheet_design.h"
#include "exam_a1/thiA1.h"

namespace exam_a1 {

const exam::SheetDesign& thiA1Design(thiA1::Layout layout);
// Where the furniture of each layout stands; the practice screen starts from the compact one.
const exam::SheetLayout& thiA1Layout(thiA1::Layout layout);

}  // namespace exam_a1
