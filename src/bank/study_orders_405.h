#pragma once
// The study orders of the 405-question edition: the school-material order of its study screen
// and the short quick-study order. Each maps a position to a question number of that bank.
#include <optional>
#include <span>

namespace bank {

inline constexpr int kSchoolOrder405Size = 405;
inline constexpr int kQuickStudy405Size = 21;

// The school-material order as the school gives it: question 199 stands at two positions
// (189 and 207) and question 179 at none. Element 0 is position 1.
std::span<const int, kSchoolOrder405Size> theotailieu405() noexcept;
// The question number of `position` (1 to 405), or nullopt for any other position.
std::optional<int> theotailieu405(int position) noexcept;

// The quick-study order: the first 21 questions of the bank in the order they are taught.
std::span<const int, kQuickStudy405Size> thutuhocnhanh405() noexcept;
// The question number of `position` (1 to 21), or nullopt for any other position.
std::optional<int> thutuhocnhanh405(int position) noexcept;

}  // namespace bank
