#pragma once
#include <array>
#include <string>
#include <vector>

#include "exam/exam_config.h"

namespace exam {

// The answer code (`madapan`) of the four tick values of a slot: the ticked options' digits
// in ascending order, for the nine patterns that have one ("1" ... "34"), and with eleven
// patterns also "124" and "123" for all four; empty for every other pattern (nothing ticked,
// 2 with 4, the other ticks of three or four options).
std::string answerCode(const std::array<int, 4>& ticks, AnswerPatterns patterns);

// The options (1 to 4) that a key value marks: the digits of one of the nine codes;
// nothing for any other value.
std::vector<int> markedOptions(double keyValue);

}  // namespace exam
