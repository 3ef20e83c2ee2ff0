#include <gtest/gtest.h>

#include "toolkit/errors.h"
#include "toolkit/text.h"
#include "toolkit/values.h"

using namespace tk;

// Val takes the longest numeric prefix after leading blanks and tabs, and yields 0 when there is
// none; "- 3" gives 0 because the sign must touch the digits, and "1.2.3" stops at the second dot.
TEST(Val, ReadsTheLongestLeadingNumber) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0},       {"   ", 0},    {"abc", 0},   {"07", 7},       {"  12", 12},
        {"12abc", 12}, {"-3", -3},    {"+4", 4},    {"2.5", 2.5},    {"3.5", 3.5},
        {".5", 0.5},   {"800", 800},  {"1024 x", 1024}, {"- 3", 0},  {"1e3", 1000},
        {"99999999999", 99999999999.0}, {"\t9", 9}, {"1.2.3", 1.2},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(CInt, RoundsHalfToEven) {
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"07", 7}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"0.5", 0}, {"1.5", 2},
        {" 12 ", 12}, {"+6", 6}, {"-32768", -32768}, {"32767", 32767}, {"29.49", 29},
    };
    // Unlike Val, CInt accepts surrounding blanks but no other trailing text.
    for (const Case& c : cases) EXPECT_EQ(CInt(c.text), c.value) << '"' << c.text << '"';
    // 0.99 * 30 is 29.7, which rounds to 30.
    EXPECT_EQ(CInt(0.99 * 30), 30);
    // 0.5 * 29 is exactly 14.5, a tie, so it goes to the even 14.
    EXPECT_EQ(CInt(0.5 * 29), 14);
}

TEST(CInt, FailsOnTextThatIsNoNumberAndOnOverflow) {
    // Anything outside -32768..32767 throws, including "1e9".
    for (const char* text : {"", "   ", "abc", "12abc", "1 2", "- 3", "32768", "-32769", "1e9"})
        EXPECT_THROW(CInt(text), Error) << '"' << text << '"';
    // The product overflows double to infinity, which must also throw.
    EXPECT_THROW(CInt(1e300 * 1e300), Error);
}

TEST(CStr, WritesNoLeadingBlankAndNoTrailingZero) {
    EXPECT_EQ(CStr(800.0), "800");
    EXPECT_EQ(CStr(-3.0), "-3");
    EXPECT_EQ(CStr(2.5), "2.5");
    EXPECT_EQ(CStr(0.0), "0");
    EXPECT_EQ(CStr(42), "42");
}

TEST(Utf8, RotatesAndCutsWholeCharacters) {
    // The first whole character, not its first byte, moves to the end.
    EXPECT_EQ(utf8RotateLeft("Đạt"), "ạtĐ");
    EXPECT_EQ(utf8Length("Đạt "), 4u);
    EXPECT_EQ(utf8Prefix("ĐẠT12", 3), "ĐẠT");
    EXPECT_EQ(utf8DropLast("Hạ"), "H");
    EXPECT_EQ(utf8DropLast(""), "");
    EXPECT_EQ(utf8Encode(0x1EA1), "ạ");
}
