/*
 * Checks parseOptionCounts, which reads one option count per question from text. It returns either
 * all the counts or an error for the whole text. Each Case gives the text, the number of questions
 * and the expected counts, or no counts when the text must be refused. The cases set the rules:
 * one line per question, each a whole number from 1 to 9. Spaces and CR around a number and blank
 * lines at the end are allowed; anything else is refused.
 */
#include "content/option_counts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* label;
    const char* text;
    int questions;
    std::vector<int> counts;  // empty when the text must be refused

    // Names the case by its label in gtest output.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }
};

class OptionCountsFile : public ::testing::TestWithParam<Case> {};

TEST_P(OptionCountsFile, ReadsOneCountPerQuestion)
{
    const Case& c = GetParam();
    const content::OptionCounts parsed = content::parseOptionCounts(c.text, c.questions);
    EXPECT_EQ(parsed.counts, c.counts);
    // Counts are expected exactly when error is empty, so success and refusal never mix.
    EXPECT_EQ(parsed.error.empty(), !c.counts.empty()) << parsed.error;
}

// Labels become test names, so they must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, OptionCountsFile,
    ::testing::Values(Case{"plain", "2\n3\n4", 3, {2, 3, 4}},
                      Case{"windows_lines_and_trailing_blank_lines", " 4\r\n9 \r\n1\r\n\r\n\n", 3, {4, 9, 1}},
                      Case{"too_few_lines", "2\n3\n", 3, {}},
                      Case{"too_many_lines", "2\n3\n4\n4\n", 3, {}},
                      Case{"blank_line_inside", "2\n\n4\n", 3, {}},
                      Case{"zero", "2\n0\n4\n", 3, {}},
                      Case{"above_nine", "2\n10\n4\n", 3, {}},
                      Case{"trailing_junk", "2\n3x\n4\n", 3, {}},
                      Case{"negative", "2\n-3\n4\n", 3, {}},
                      Case{"empty_text", "", 1, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(OptionCountsFile, ErrorNamesTheBadLine)
{
    // The third line is the first one that is not a number.
    EXPECT_NE(content::parseOptionCounts("4\n4\nfour\n", 3).error.find("line 3"), std::string::npos);
}

}  // namespace
