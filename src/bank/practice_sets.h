#pragma once
// The fixed practice sets `bodethithu` of the 450-question edition: fifteen class B sets of the
// practice screens `thi2`/`THI2B` and eight class A1 sets of `thi2A1`,
// each a list of question numbers in slot order, plus the design numbers of `hinh` that a slot
// keeps when no set item reaches it.
#include <span>

namespace bank::practice {

inline constexpr int kSetsB = 15;
inline constexpr int kSlotsB = 30;
inline constexpr int kSetsA1 = 8;
inline constexpr int kSlotsA1 = 20;

// Class B set `set` (1 to 15), item 0 for slot 1: 30 items, except sets 3 and 8 with 28
// (their slots 29 and 30 keep the design numbers). An empty span for any other set number.
std::span<const int> set_b(int set) noexcept;

// Design numbers of `hinh`(1) .. `hinh`(30) on `thi2` and `THI2B`; the same numbers as the
// official exam's fallback numbers (bank::exam_b::fallback_numbers()).
std::span<const int, kSlotsB> builtin_numbers_b() noexcept;

// Class A1 set `set` (1 to 8), 20 items, item 0 for slot 1. An empty span for any other number.
std::span<const int> set_a1(int set) noexcept;

// Design numbers of `hinh`(1) .. `hinh`(20) on `thi2A1`: 2, 18, ..., 287, then 229 in slots 15 to 20.
std::span<const int, kSlotsA1> builtin_numbers_a1() noexcept;

}  // namespace bank::practice
