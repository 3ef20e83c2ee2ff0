#pragma once
// The 405-question exam (`thi` of the 405-question edition): blueprint, seven pools and
// built-in numbers.
#include <cstddef>
#include <span>

#include "bank/exam_blueprint.h"

namespace bank::exam_405 {

inline constexpr int kSlots = 30;
inline constexpr std::size_t kPoolCount = 7;

// The pools, in the order of cautrucde().pools (the value is the index there).
enum class Pool : std::size_t { bode1a, bode1e, bode1b, bode1c, bode1d, bode2, bode3 };

// The blueprint: 30 slots, the seven pools and the seven draw procedures in call order
// (laycau1a, laycau1e, laycau1b, laycau1c, laycau1d, laycau2, laycau3). Every procedure
// removes what it draws; a procedure of one slot draws with a constant count.
const ExamBlueprint& cautrucde() noexcept;

// The items of one pool in stored order (`bode1b` lists 110 twice).
std::span<const int> pool(Pool p) noexcept;

// The stored captions of `hinh`(1) .. `hinh`(30), element 0 for slot 1: the number a slot
// keeps when its draw falls past the end of its pool. Each lies in its slot's pool.
std::span<const int, kSlots> builtin_numbers() noexcept;

}  // namespace bank::exam_405
