/*
 * Converts text to numbers and back: numberPrefix decides what counts as a number, Val reads it
 * leniently, CInt demands the whole trimmed text and rounds into 16 bits.
 */
#include "toolkit/values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "toolkit/errors.h"

namespace tk {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of s (sign, digits, point, exponent); 0 if none.
size_t numberPrefix(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        size_t j = i + 1, frac = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++frac; }
        // A point counts only beside a digit: ".5" and "5." are numbers, "." alone is not.
        if (digits + frac > 0) { i = j; digits += frac; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++expDigits; }
        // An exponent needs digits: "12e+" keeps length 2.
        if (expDigits > 0) i = j;
    }
    return i;
}

double parse(std::string_view s) {
    // Only text numberPrefix accepted reaches strtod, so forms such as hex that strtod would read
    // are never passed to it here.
    std::string copy(s);
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

double Val(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    std::string_view rest = text.substr(start);
    size_t len = numberPrefix(rest);
    // " 12abc" reads 12; "abc" reads 0.
    return len == 0 ? 0.0 : parse(rest.substr(0, len));
}

int CInt(double value) {
    if (!std::isfinite(value)) throw Error("Overflow");
    double rounded = std::nearbyint(value);  // default rounding mode: half to even
    // Checked after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768 and fails.
    if (rounded < -32768.0 || rounded > 32767.0) throw Error("Overflow");
    return static_cast<int>(rounded);
}

int CInt(std::string_view text) {
    size_t start = 0, end = text.size();
    while (start < end && isBlank(text[start])) ++start;
    while (end > start && isBlank(text[end - 1])) --end;
    std::string_view body = text.substr(start, end - start);
    // Unlike Val, anything after the number fails: "12a" is a type mismatch.
    if (body.empty() || numberPrefix(body) != body.size()) throw Error("Type mismatch");
    return CInt(parse(body));
}

std::string CStr(int value) { return std::to_string(value); }
std::string CStr(long long value) { return std::to_string(value); }

std::string CStr(double value) {
    // 3.0 prints "3"; 0.1 goes through %.15g and prints "0.1".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

}  // namespace tk
