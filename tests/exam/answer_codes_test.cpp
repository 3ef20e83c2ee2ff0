/*
 * Checks answerCode, which turns four ticks into a code under the nine- or eleven-pattern table,
 * and markedOptions, which turns a numeric key back into its list of options.
 */
#include "exam/answer_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(ExamAnswerCodes, NineOrElevenPatternsFormACode) {
    struct Case {
        std::array<int, 4> ticks;
        const char* nine;
        const char* eleven;
    };
    // The eleven table adds two patterns the nine table lacks: ticks 1, 2 and 4 give "124", and
    // all four ticks give "123". Every other pattern outside the nine gives an empty code.
    const Case cases[] = {
        {{1, 0, 0, 0}, "1", "1"},   {{0, 1, 0, 0}, "2", "2"},   {{0, 0, 1, 0}, "3", "3"},
        {{0, 0, 0, 1}, "4", "4"},   {{1, 1, 0, 0}, "12", "12"}, {{0, 1, 1, 0}, "23", "23"},
        {{0, 0, 1, 1}, "34", "34"}, {{1, 0, 1, 0}, "13", "13"}, {{1, 0, 0, 1}, "14", "14"},
        {{0, 0, 0, 0}, "", ""},     {{0, 1, 0, 1}, "", ""},     {{1, 1, 1, 0}, "", ""},
        {{1, 1, 0, 1}, "", "124"},  {{1, 0, 1, 1}, "", ""},     {{0, 1, 1, 1}, "", ""},
        {{1, 1, 1, 1}, "", "123"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exam::answerCode(c.ticks, exam::AnswerPatterns::nine), c.nine)
            << c.ticks[0] << c.ticks[1] << c.ticks[2] << c.ticks[3];
        EXPECT_EQ(exam::answerCode(c.ticks, exam::AnswerPatterns::eleven), c.eleven)
            << c.ticks[0] << c.ticks[1] << c.ticks[2] << c.ticks[3];
    }
}

TEST(ExamAnswerCodes, AKeyMarksExactlyItsDigits) {
    struct Case {
        double key;
        std::vector<int> options;
    };
    const Case cases[] = {
        {1, {1}}, {4, {4}}, {12, {1, 2}}, {13, {1, 3}}, {14, {1, 4}}, {23, {2, 3}}, {34, {3, 4}},
        {0, {}},  {5, {}},  {24, {}},     {123, {}}, {124, {}},
    };
    // A key whose digits are not one of the nine codes, such as 5, 24 or 123, marks no option.
    for (const Case& c : cases) EXPECT_EQ(exam::markedOptions(c.key), c.options) << c.key;
}

}  // namespace
