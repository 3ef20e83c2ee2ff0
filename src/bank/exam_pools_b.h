#pragma once
// Class B and C-D exam (`thi`, `thib`): blueprint, pools and fallback numbers.
#include <cstddef>
#include <span>

#include "bank/exam_blueprint.h"

namespace bank::exam_b {

inline constexpr int kSlots = 30;
inline constexpr std::size_t kPoolCount = 8;

// The pools, in the order of cautrucde().pools (the value is the index there).
enum class Pool : std::size_t { bode1a, bode1, bode1b, bode1e, bode1c, bode1d, bode2, bode3 };

// The blueprint: 30 slots, the eight pools and the eight draw procedures in call order
// (rutcau1, rutcau10, rutcau9, rutcau11, rutcau12, rutnhom1, rutnhom2, rutnhom3).
const ExamBlueprint& cautrucde() noexcept;

// The items of one pool in stored order (`bode1` lists 71 twice and 72 not at all).
std::span<const int> pool(Pool p) noexcept;

// The design question number of `hinh`(1) .. `hinh`(30), element 0 for slot 1: the number a
// slot keeps when its draw fails. The class B practice screens (`thi2`, `THI2B`) have the same.
std::span<const int, kSlots> fallback_numbers() noexcept;

}  // namespace bank::exam_b
