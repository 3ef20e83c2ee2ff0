#pragma once
// Tables indexed by a study position or song number, stored from their first entry.
#include <array>
#include <cstddef>
#include <optional>

namespace bank {

// The entry of `position` in a table whose element 0 is position `first`, or nullopt when the
// table has no such position.
template <std::size_t N>
constexpr std::optional<int> atPosition(const std::array<int, N>& table, int position, int first = 1) noexcept {
    if (position < first || position >= first + static_cast<int>(N)) return std::nullopt;
    return table[static_cast<std::size_t>(position - first)];
}

}  // namespace bank
