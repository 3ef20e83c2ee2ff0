/*
 * Declares the accessor for the A1 practice screen's design, which is built on first use.
 */
#pragma once
#include "exam/sheet_design.h"

namespace exam_a1 {

const exam::SheetDesign& thi2A1Design();

}  // namespace exam_a1
