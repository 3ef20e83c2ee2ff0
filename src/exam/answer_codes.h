#pragma once
#include <array>
#include <string>
#include <vector>

namespace exam {

// The answer code (`madapan`) of the four tick values of a slot: the ticked options' digits
// in ascending order, for the nine patterns that have one ("1" ... "34"); empty for every
// other pattern (nothing ticked, 2 with 4, three or four options).
std::string answerCode(const std::array<int, 4>& ticks);

// The options (1 to 4) that a key value marks: the digits of one of the nine codes;
// nothing for any other value.
std::vector<int> markedOptions(double keyValue);

}  // namespace exam
