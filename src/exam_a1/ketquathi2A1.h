#pragma once
#include "exam/ketquathi.h"

namespace exam_a1 {

inline constexpr const char* kKetquathi2A1Name = "ketquathi2A1";

// The A1 practice result dialog, over `thi2A1` alone, and the way back to the review menu
// that it shares with "THI LẠI".
extern const exam::RoadBack kBackFromPracticeA1;
extern const exam::ketquathi::Variant kKetquathi2A1;

}  // namespace exam_a1
