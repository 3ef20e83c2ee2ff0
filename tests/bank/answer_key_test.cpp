// The answer key `bangdapan` against every total and list that the key is known by.
#include "bank/answer_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bank::bangdapan;
using bank::QuestionRange;

// Position in this array is the cell that codeTotals counts into: "1" is cell 0 and "34" is cell
// 8, which the column headings below follow.
constexpr std::array<std::string_view, 9> kCodes{"1", "2", "3", "4", "12", "13", "14", "23", "34"};

// Counts codes over the inclusive range; the entry is dereferenced unchecked, so the range must
// lie inside 1 to 450, and a code not in kCodes is dropped, leaving the totals short of the range
// size.
std::array<int, 9> codeTotals(QuestionRange r) {
    std::array<int, 9> totals{};
    for (int q = r.first; q <= r.last; ++q) {
        auto e = bangdapan(q);
        auto it = std::find(kCodes.begin(), kCodes.end(), e->code);
        if (it != kCodes.end()) ++totals[static_cast<std::size_t>(it - kCodes.begin())];
    }
    return totals;
}

// Counts of 2, 3 and 4 land in cells 0, 1 and 2 (n - 2); any other count is dropped.
std::array<int, 3> optionTotals(QuestionRange r) {
    std::array<int, 3> totals{};
    for (int q = r.first; q <= r.last; ++q) {
        int n = bangdapan(q)->options;
        if (n >= 2 && n <= 4) ++totals[static_cast<std::size_t>(n - 2)];
    }
    return totals;
}

// Scans the whole bank upward, so the returned numbers are already ascending and compare directly
// with sorted literals.
std::vector<int> questionsWithCode(std::string_view code) {
    std::vector<int> out;
    for (int q = 1; q <= 450; ++q)
        if (bangdapan(q)->code == code) out.push_back(q);
    return out;
}

TEST(AnswerKey, DenseOverOneTo450) {
    for (int q = 1; q <= 450; ++q) EXPECT_TRUE(bangdapan(q).has_value()) << q;
    // Probes zero, negatives, the first numbers past 450 and the 16-bit extremes.
    for (int q : {0, -1, -5, 451, 452, 1000, -32768, 32767}) EXPECT_FALSE(bangdapan(q).has_value()) << q;
}

TEST(AnswerKey, EveryCodeIsOneOfTheNineAndOptionCountIsTwoToFour) {
    for (int q = 1; q <= 450; ++q) {
        auto e = *bangdapan(q);
        EXPECT_NE(std::find(kCodes.begin(), kCodes.end(), e.code), kCodes.end()) << q << " " << e.code;
        EXPECT_GE(e.options, 2) << q;
        EXPECT_LE(e.options, 4) << q;
    }
}

// A code must be one or two digits, strictly ascending (prev starts at '0', so the first digit
// must be at least '1'), and no digit may name an option the question lacks: "34" needs four
// options, "12" only two.
TEST(AnswerKey, NoCodeDigitExceedsTheOptionCount) {
    for (int q = 1; q <= 450; ++q) {
        auto e = *bangdapan(q);
        ASSERT_FALSE(e.code.empty()) << q;
        EXPECT_LE(e.code.size(), 2u) << q;
        char prev = '0';
        for (char d : e.code) {
            EXPECT_GT(d, prev) << q << ": digits ascending";
            EXPECT_GE(d, '1') << q;
            EXPECT_LE(d - '0', e.options) << q << ": code " << e.code << " with " << e.options << " options";
            prev = d;
        }
    }
}

TEST(AnswerKey, CodeTotalsPerGroup) {
    //                                       1    2   3   4  12  13  14  23  34
    EXPECT_EQ(codeTotals(bank::kAllQuestions), (std::array<int, 9>{124, 138, 75, 14, 72, 12, 1, 12, 2}));
    // The three group rows add up cell by cell to the whole-bank row, for example 66 + 34 + 24 =
    // 124 for code "1".
    EXPECT_EQ(codeTotals(bank::kRoadLaw), (std::array<int, 9>{66, 64, 30, 5, 66, 11, 1, 11, 1}));
    EXPECT_EQ(codeTotals(bank::kRoadSigns), (std::array<int, 9>{34, 37, 20, 5, 4, 0, 0, 0, 0}));
    EXPECT_EQ(codeTotals(bank::kTrafficSituations), (std::array<int, 9>{24, 37, 25, 4, 2, 1, 0, 1, 1}));
}

TEST(AnswerKey, OptionCountTotalsPerGroup) {
    //                                           2    3   4
    EXPECT_EQ(optionTotals(bank::kAllQuestions), (std::array<int, 3>{111, 248, 91}));
    EXPECT_EQ(optionTotals(bank::kRoadLaw), (std::array<int, 3>{70, 154, 31}));
    EXPECT_EQ(optionTotals(bank::kRoadSigns), (std::array<int, 3>{15, 55, 30}));
    EXPECT_EQ(optionTotals(bank::kTrafficSituations), (std::array<int, 3>{26, 39, 30}));
}

TEST(AnswerKey, GroupsPartitionTheBank) {
    // Sizes summing to 450 and each group starting right after the last one ends together mean the
    // groups are contiguous and do not overlap.
    EXPECT_EQ(bank::kRoadLaw.size() + bank::kRoadSigns.size() + bank::kTrafficSituations.size(), 450);
    EXPECT_EQ(bank::kRoadLaw.last + 1, bank::kRoadSigns.first);
    EXPECT_EQ(bank::kRoadSigns.last + 1, bank::kTrafficSituations.first);
}

TEST(AnswerKey, QuestionsWithTheRarerCodes) {
    // Each list's length matches its cell in the whole-bank totals: twelve for "13" and "23", one
    // for "14", two for "34".
    EXPECT_EQ(questionsWithCode("13"),
              (std::vector<int>{40, 61, 88, 122, 155, 158, 160, 167, 194, 199, 214, 439}));
    EXPECT_EQ(questionsWithCode("14"), (std::vector<int>{195}));
    EXPECT_EQ(questionsWithCode("23"),
              (std::vector<int>{19, 37, 41, 46, 68, 113, 156, 159, 190, 193, 196, 382}));
    EXPECT_EQ(questionsWithCode("34"), (std::vector<int>{233, 440}));
}

TEST(AnswerKey, EdgeCases) {
    struct Case { int q; std::string_view code; int options; };
    for (auto c : {Case{1, "12", 3}, Case{9, "12", 2}, Case{19, "23", 4}, Case{195, "14", 4},
                   Case{233, "34", 4}, Case{440, "34", 4}, Case{256, "3", 4}, Case{450, "2", 3},
                   Case{3, "1", 3}, Case{193, "23", 4}, Case{134, "1", 3}}) {
        auto e = bangdapan(c.q);
        ASSERT_TRUE(e.has_value()) << c.q;
        EXPECT_EQ(e->code, c.code) << c.q;
        EXPECT_EQ(e->options, c.options) << c.q;
    }
}

// Spot checks against the full listing, the first question of every ten.
TEST(AnswerKey, FirstEntryOfEveryLineOfTheListing) {
    // Keys are the first question of each ten, 1, 11, 21 up to 441; the map is walked in ascending
    // order.
    const std::map<int, std::pair<std::string_view, int>> expected{
        {1, {"12", 3}},   {11, {"1", 3}},   {21, {"2", 3}},   {31, {"12", 2}},  {41, {"23", 3}},
        {51, {"2", 2}},   {61, {"13", 3}},  {71, {"2", 2}},   {81, {"3", 3}},   {91, {"3", 3}},
        {101, {"2", 4}},  {111, {"2", 3}},  {121, {"2", 3}},  {131, {"2", 3}},  {141, {"2", 4}},
        {151, {"2", 3}},  {161, {"12", 2}}, {171, {"2", 3}},  {181, {"12", 2}}, {191, {"12", 2}},
        {201, {"1", 3}},  {211, {"1", 4}},  {221, {"12", 4}}, {231, {"2", 3}},  {241, {"1", 3}},
        {251, {"1", 3}},  {261, {"1", 4}},  {271, {"2", 3}},  {281, {"1", 3}},  {291, {"2", 3}},
        {301, {"3", 3}},  {311, {"1", 4}},  {321, {"1", 2}},  {331, {"1", 2}},  {341, {"2", 3}},
        {351, {"3", 4}},  {361, {"2", 2}},  {371, {"2", 4}},  {381, {"4", 4}},  {391, {"2", 2}},
        {401, {"2", 3}},  {411, {"2", 2}},  {421, {"2", 3}},  {431, {"2", 4}},  {441, {"2", 3}},
    };
    for (const auto& [q, v] : expected) {
        auto e = bangdapan(q);
        ASSERT_TRUE(e.has_value()) << q;
        EXPECT_EQ(e->code, v.first) << q;
        EXPECT_EQ(e->options, v.second) << q;
    }
}

}  // namespace
