// Fixed practice sets `bodethithu`: class B and class A1.
#include "bank/practice_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "bank/a1_subset.h"
#include "bank/answer_key.h"
#include "bank/exam_pools_b.h"

namespace {

using namespace bank;
using namespace bank::practice;

// Copies a span into a vector for comparison and printing.
std::vector<int> vec(std::span<const int> s) { return {s.begin(), s.end()}; }

// Sets 3 and 8 hold 28 questions and the rest hold 30. Each entry must be a known question and no
// set may repeat one. Numbers past either end, such as 0 and 16, give an empty span.
TEST(PracticeSetsB, SizesAndRanges) {
    for (int k = 1; k <= kSetsB; ++k) {
        auto s = set_b(k);
        EXPECT_EQ(s.size(), (k == 3 || k == 8) ? 28u : 30u) << "set " << k;
        for (int q : s) EXPECT_TRUE(kAllQuestions.contains(q)) << "set " << k << " question " << q;
        std::set<int> distinct(s.begin(), s.end());
        EXPECT_EQ(distinct.size(), s.size()) << "set " << k;
    }
    for (int k : {0, -1, 16, 100}) EXPECT_TRUE(set_b(k).empty()) << k;
}

// The rule the sets follow: slot j of set K holds K + 15 (j - 1), except slot 9 (130 + K), slot 10
// (120 + K for K <= 10, else K + 135), and sets 3 and 8, which leave out two numbers each.
std::vector<int> ruleSet(int k) {
    // Worked example for K = 1: slot 9 holds 131 instead of 121, and 121 moves to slot 10 in place
    // of 136. For K = 11, slot 9 holds 141 and slot 10 keeps its step value 146.
    std::vector<int> v;
    for (int j = 1; j <= 30; ++j) {
        int q = k + 15 * (j - 1);
        // The K + 120 displaced from slot 9 lands in slot 10 when K <= 10. In that case the K +
        // 135 it replaces is slot 9 of set K + 5. When K > 10, K + 120 is slot 9 of set K - 10.
        if (j == 9) q = 130 + k;
        if (j == 10) q = k <= 10 ? 120 + k : k + 135;
        v.push_back(q);
    }
    // Erases the first match, so every later entry moves up one position.
    auto drop = [&v](int q) { v.erase(std::find(v.begin(), v.end(), q)); };
    // In set 3 the dropped numbers are slots 15 and 16 (3 + 15 × 14 = 213), after slot 9. In set 8
    // they are slots 5 and 6 (8 + 60 = 68), before slot 9.
    if (k == 3) { drop(213); drop(228); }
    if (k == 8) { drop(68); drop(83); }
    return v;
}

TEST(PracticeSetsB, FollowsTheSetRule) {
    for (int k = 1; k <= kSetsB; ++k) EXPECT_EQ(vec(set_b(k)), ruleSet(k)) << "set " << k;
}

TEST(PracticeSetsB, EveryQuestionOnceExceptFourInNone) {
    std::map<int, int> seen;
    for (int k = 1; k <= kSetsB; ++k)
        for (int q : set_b(k)) ++seen[q];
    // Each of 1 to 450 must appear exactly once, except the four dropped numbers, which no set
    // holds; that makes 446 entries in all.
    for (int q = 1; q <= 450; ++q) {
        const bool none = q == 68 || q == 83 || q == 213 || q == 228;
        EXPECT_EQ(seen.count(q) ? seen[q] : 0, none ? 0 : 1) << q;
    }
    // Each of 131 to 145 is in set q - 130: in slot 9, except in set 8, whose members after
    // the two left-out numbers moved up two slots (138 in slot 7).
    for (int q = 131; q <= 145; ++q) {
        const int k = q - 130;
        EXPECT_EQ(set_b(k)[k == 8 ? 6 : 8], q) << q;
    }
}

TEST(PracticeSetsB, EdgeCases) {
    EXPECT_EQ(set_b(1)[8], 131);
    EXPECT_EQ(set_b(1)[9], 121);
    EXPECT_EQ(set_b(11)[8], 141);
    EXPECT_EQ(set_b(11)[9], 146);
    EXPECT_EQ(set_b(15)[12], 195);
    // Slot 25 of set 8, 8 + 15 × 24 = 368, sits at index 22 after the two-slot shift.
    EXPECT_EQ(set_b(8)[22], 368);
    // Sets 3 and 8 still end with their step value for slot 30: 3 + 435 = 438 and 8 + 435 = 443.
    EXPECT_EQ(set_b(3).back(), 438);
    EXPECT_EQ(set_b(8).back(), 443);
}

TEST(PracticeSetsB, DesignNumbersAreTheExamFallbacks) {
    // The practice sets and the exam use one list of design numbers.
    EXPECT_EQ(vec(builtin_numbers_b()), vec(exam_b::fallback_numbers()));
    EXPECT_EQ(builtin_numbers_b()[28], 356);
    EXPECT_EQ(builtin_numbers_b()[29], 368);
    // Set 8 with its design numbers in slots 29 and 30 shows question 368 twice.
    std::vector<int> sheet = vec(set_b(8));
    // Set 8 holds only 28 questions, so the two design numbers fill slots 29 and 30. Question 368
    // is already at index 22.
    sheet.push_back(builtin_numbers_b()[28]);
    sheet.push_back(builtin_numbers_b()[29]);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), 368), 2);
}

TEST(PracticeSetsA1, SizesRangesAndContents) {
    for (int k = 1; k <= kSetsA1; ++k) {
        auto s = set_a1(k);
        // ASSERT ends the test at the first set of the wrong size.
        ASSERT_EQ(s.size(), 20u) << "set " << k;
        std::set<int> distinct(s.begin(), s.end());
        EXPECT_EQ(distinct.size(), 20u) << "set " << k;
        for (int q : s) EXPECT_TRUE(kAllQuestions.contains(q));
    }
    // Out-of-range set numbers on both sides give an empty span.
    for (int k : {0, 9, 10, -3}) EXPECT_TRUE(set_a1(k).empty()) << k;
    EXPECT_EQ(vec(set_a1(4)), (std::vector<int>{5, 22, 35, 53, 67, 88, 103, 134, 58, 59, 197, 262, 275, 285,
                                                349, 373, 396, 428, 378, 290}));
}

TEST(PracticeSetsA1, TogetherTheyHoldTheA1SubsetWithTenQuestionsTwice) {
    // Records each question's appearances as (set, 1-based slot), in set order.
    std::map<int, std::vector<std::pair<int, int>>> where;  // question -> (set, slot)
    for (int k = 1; k <= kSetsA1; ++k) {
        auto s = set_a1(k);
        for (std::size_t i = 0; i < s.size(); ++i) where[s[i]].push_back({k, static_cast<int>(i) + 1});
    }
    std::vector<int> distinct;
    // Map keys come out ascending, so bocauA1() must list the subset in ascending order for the
    // comparison to pass.
    for (const auto& [q, places] : where) distinct.push_back(q);
    EXPECT_EQ(distinct, vec(bocauA1()));
    // Each of the ten repeated questions sits in two different sets; for example, 282 is slot 14
    // of set 1 and slot 20 of set 5.
    const std::map<int, std::vector<std::pair<int, int>>> twice{
        {282, {{1, 14}, {5, 20}}}, {290, {{4, 20}, {6, 14}}}, {325, {{1, 15}, {7, 19}}},
        {347, {{3, 15}, {7, 20}}}, {369, {{2, 16}, {6, 20}}}, {389, {{2, 17}, {8, 19}}},
        {408, {{2, 20}, {8, 17}}}, {417, {{1, 18}, {8, 20}}}, {431, {{3, 20}, {7, 18}}},
        {434, {{1, 20}, {8, 18}}}};
    std::map<int, std::vector<std::pair<int, int>>> actual;
    for (const auto& [q, places] : where)
        if (places.size() > 1) actual[q] = places;
    EXPECT_EQ(actual, twice);
    EXPECT_EQ(where.count(195), 0u);  // the only code "14" is in no A1 set
}

TEST(PracticeSetsA1, DesignNumbers) {
    EXPECT_EQ(vec(builtin_numbers_a1()), (std::vector<int>{2, 18, 124, 88, 77, 99, 55, 29, 66, 108, 160, 202,
                                                           266, 287, 229, 229, 229, 229, 229, 229}));
}

}  // namespace
