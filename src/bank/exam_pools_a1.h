#pragma once
// Class A1 exam (`thiA1`, `thiBA1`): blueprint, six pools and built-in numbers.
#include <cstddef>
#include <span>

#include "bank/exam_blueprint.h"

namespace bank::exam_a1 {

inline constexpr int kSlots = 20;
inline constexpr std::size_t kPoolCount = 6;

// The pools, in the order of cautrucde().pools (the value is the index there).
enum class Pool : std::size_t { bode1a, bode1, bode1b, bode1c, bode2, bode3 };

// The two layouts of the A1 exam screen; they differ (among the data) only in their built-in numbers.
enum class Layout { thiA1, thiBA1 };

// The A1 blueprint: 20 slots, the six pools and the six draw procedures in call order
// (rutnhom1, rutcau1, rutcau9, rutcau10, rutnhom2, rutnhom3). Same on both layouts.
const ExamBlueprint& cautrucde() noexcept;

// The items of one pool in stored order (plain decimal texts, no leading zeros).
std::span<const int> pool(Pool p) noexcept;

// The built-in question numbers (stored captions of `hinh`(1) .. `hinh`(20)) of a layout,
// element 0 for slot 1: the number a slot keeps when its draw falls past the end of its pool.
std::span<const int, kSlots> builtin_numbers(Layout layout) noexcept;

}  // namespace bank::exam_a1
