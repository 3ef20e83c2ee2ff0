/*
 * Counts and cuts UTF-8 text by code point, telling lead bytes from continuation bytes (10xxxxxx)
 * by their top two bits, and encodes a code point as one to four bytes.
 */
#include "toolkit/text.h"

namespace tk {
namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t firstCharBytes(std::string_view s) {
    // The lead byte plus the continuation bytes after it: "é!" (C3 A9 21) gives 2; empty text
    // gives 0, which leaves utf8RotateLeft's empty text empty.
    size_t n = s.empty() ? 0 : 1;
    while (n < s.size() && continuation(static_cast<unsigned char>(s[n]))) ++n;
    return n;
}
}  // namespace

size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!continuation(c)) ++n;
    return n;
}

std::string utf8Prefix(std::string_view s, size_t n) {
    size_t i = 0, chars = 0;
    while (i < s.size() && chars < n) {
        i += firstCharBytes(s.substr(i));
        ++chars;
    }
    return std::string(s.substr(0, i));
}

std::string utf8DropLast(std::string_view s) {
    size_t i = s.size();
    while (i > 0 && continuation(static_cast<unsigned char>(s[i - 1]))) --i;
    return std::string(s.substr(0, i > 0 ? i - 1 : 0));
}

std::string utf8RotateLeft(std::string_view s) {
    size_t first = firstCharBytes(s);
    return std::string(s.substr(first)) + std::string(s.substr(0, first));
}

std::string utf8Encode(int cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // 0xE9 becomes C3 A9, that is 0xC0 | 3 and 0x80 | 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace tk
