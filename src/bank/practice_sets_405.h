#pragma once
// The seventeen fixed practice sets `bodethithu` of the 405-question practice screen `thi2`
// (list boxes `bode1` .. `bode17`), and the design numbers of its `hinh` that a slot keeps
// when no set item reaches it.
#include <span>

namespace bank::practice {

inline constexpr int kSets405 = 17;
inline constexpr int kSlots405 = 30;

// Set `set` (1 to 17), item 0 for slot 1: 30 items, except sets 15 to 17 with 29 (slot 30
// keeps its design number). The first item of sets 1 to 9 is stored "01" to "09"; the number
// is the same. An empty span for any other set number.
std::span<const int> set_405(int set) noexcept;

// Design numbers of `hinh`(1) .. `hinh`(30) on the 405-question `thi2`: 2, except 0 in
// slots 20 and 23.
std::span<const int, kSlots405> builtin_numbers_405() noexcept;

}  // namespace bank::practice
