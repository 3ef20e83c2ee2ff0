#pragma once
#include <string_view>

namespace edition405 {

inline constexpr int kBankSize = 405;

// The position a typed start opens: its leading number rounded to a whole number, or
// position 1 when that lies outside 1 to `positions` (406, 0, negatives, no number).
int studyStart(std::string_view typed, int positions = kBankSize);

}  // namespace edition405
