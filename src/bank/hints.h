#pragma once
// The quick-study hints `bangmeo`: the memory hint shown for a position, blanks included.
#include <string_view>

namespace bank {

// The hint of quick-study position `position`; the empty text for a position without one.
std::string_view bangmeo(int position) noexcept;

}  // namespace bank
