#pragma once
#include <string>
#include <string_view>

namespace tk {

// The numeric value of a text: leading blanks skipped, the longest leading number read,
// 0 when there is none.
double Val(std::string_view text);

// The whole number of a value rounded half to even, as a 16-bit integer.
// Fails (tk::Error) on a text that is not a number and on overflow.
int CInt(std::string_view text);
int CInt(double value);

// The decimal text of a number: no leading blank, no trailing ".0".
std::string CStr(double value);
std::string CStr(int value);
std::string CStr(long long value);

}  // namespace tk
