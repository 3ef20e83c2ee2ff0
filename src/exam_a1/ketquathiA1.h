#pragma once
#include "exam/ketquathi.h"

namespace exam_a1 {

// The A1 exam's result dialog and its way back to the menu.
extern const exam::RoadBack kRoadBackA1;
extern const exam::ketquathi::Variant kKetquathiA1;

}  // namespace exam_a1
