/*
 * Declares the lookup that maps a thi2 layout to its exam sheet design.
 */
#pragma once
#include "exam/sheet_design.h"
#include "practice/thi2.h"

namespace practice {

const exam::SheetDesign& thi2Design(thi2::Layout layout);

}  // namespace practice
