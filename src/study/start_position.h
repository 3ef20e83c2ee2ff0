#pragma once
#include <string>
#include <string_view>

namespace study {

// A typed start is read by its leading number, as the screens read it ("12abc" is 12, " +7" is
// 7, "2.5" is 2.5, which names position 2). It names a position when that number, rounded half
// to even, is one of the positions 1 to `positions`.
bool startNamesAPosition(std::string_view typed, int positions);

// The position a study screen opens at: the typed start's leading number as text when it names
// a position, otherwise "1".
std::string openedPosition(std::string_view typed, int positions);

}  // namespace study
