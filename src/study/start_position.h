#pragma once
#include <string_view>

namespace study {

// Whether a typed start names one of the positions 1 to `positions`: its whole-number value,
// when the text has one ("2.5" names position 2; "12abc", "" and "-3" name none).
bool startNamesAPosition(std::string_view text, int positions);

}  // namespace study
