#pragma once
#include <string_view>

namespace study {

// Whether a typed start names one of the positions 1 to `positions`: its whole-number value
// lies in that range. A text that is no whole number names none, and opens position 1.
bool namesPosition(std::string_view typed, int positions);

}  // namespace study
