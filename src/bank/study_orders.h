#pragma once
// The study orders `bangthutu` of the study screens: position to bank question number.
// The A1 order `bocauA1` lives with the A1 subset (a1_subset.h).
#include <optional>
#include <span>

namespace bank {

inline constexpr int kSchoolOrderSize = 405;
inline constexpr int kQuickOrderSize = 135;

// The school-material order `theotailieu`: a permutation of questions 1 to 405.
std::span<const int, kSchoolOrderSize> theotailieu() noexcept;
std::optional<int> theotailieu(int position) noexcept;

// The quick-study order `thutuhocnhanh`: a permutation of questions 1 to 135.
std::span<const int, kQuickOrderSize> thutuhocnhanh() noexcept;
std::optional<int> thutuhocnhanh(int position) noexcept;

}  // namespace bank
