#pragma once
// The A1 subset: the A1 study order `bocauA1`, the 150 question numbers of the A1
// subset in ascending order. The A1 exam pools together hold exactly these numbers.
#include <optional>
#include <span>

namespace bank {

inline constexpr int kA1SubsetSize = 150;

// The whole list, element 0 for position 1.
std::span<const int, kA1SubsetSize> bocauA1() noexcept;

// The question number of study position `position` (1 to 150), or nullopt for any other position.
std::optional<int> bocauA1(int position) noexcept;

}  // namespace bank
