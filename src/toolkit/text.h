#pragma once
#include <string>
#include <string_view>

namespace tk {

// Characters (code points) of a UTF-8 text.
size_t utf8Length(std::string_view s);
// The first n characters of a UTF-8 text.
std::string utf8Prefix(std::string_view s, size_t n);
// The text without its last character.
std::string utf8DropLast(std::string_view s);
// The text rotated one character to the left: the first character goes to the end.
std::string utf8RotateLeft(std::string_view s);
std::string utf8Encode(int codePoint);

}  // namespace tk
