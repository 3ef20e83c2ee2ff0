// The seventeen fixed practice sets of the 405-question edition against their totals.
#include "bank/practice_sets_405.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "bank/answer_key_405.h"

namespace {

using namespace bank::practice;

// Copies a span into a vector so gtest can compare it with a vector literal and print both sides.
std::vector<int> vec(std::span<const int> s) { return {s.begin(), s.end()}; }

// Sets 1 to 14 hold 30 questions and sets 15 to 17 hold 29, so the sets hold 14 × 30 + 3 × 29 =
// 507 entries. Every entry must have an answer-key entry. Set numbers outside 1 to 17 give an
// empty span.
TEST(PracticeSets405, SizesRangesAndNoQuestionTwiceInASet) {
    std::size_t items = 0;
    for (int k = 1; k <= kSets405; ++k) {
        auto s = set_405(k);
        EXPECT_EQ(s.size(), k >= 15 ? 29u : 30u) << "set " << k;
        EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), s.size()) << "set " << k;
        for (int q : s) EXPECT_TRUE(bank::bangdapan405(q).has_value()) << "set " << k << " question " << q;
        items += s.size();
    }
    EXPECT_EQ(items, 507u);
    for (int k : {0, -1, 18, 100}) EXPECT_TRUE(set_405(k).empty()) << k;
}

// Slot j of set K holds K + 17 (j - 1); for example, slot 13 of set 17 is 17 + 204 = 221.
TEST(PracticeSets405, FirstThirteenSlotsStepBySeventeen) {
    for (int k = 1; k <= kSets405; ++k)
        for (int j = 1; j <= 13; ++j) EXPECT_EQ(set_405(k)[static_cast<std::size_t>(j - 1)], k + 17 * (j - 1));
}

// 507 entries over 405 distinct questions leave 102 extra appearances, spread over 86 questions
// that sit in two to four sets each.
TEST(PracticeSets405, CoverTheBankWith86QuestionsInTwoToFourSets) {
    std::map<int, int> seen;
    for (int k = 1; k <= kSets405; ++k)
        for (int q : set_405(k)) ++seen[q];
    EXPECT_EQ(seen.size(), 405u);
    int repeated = 0, most = 0;
    for (const auto& [q, times] : seen) {
        if (times > 1) ++repeated;
        most = std::max(most, times);
    }
    EXPECT_EQ(repeated, 86);
    EXPECT_EQ(most, 4);
}

TEST(PracticeSets405, KnownSlots) {
    EXPECT_EQ(set_405(1).front(), 1);
    EXPECT_EQ(set_405(1).back(), 373);
    // Slot 13 still follows the step (14 + 17 × 12 = 218); slot 14 does not.
    EXPECT_EQ(set_405(14)[12], 218);
    EXPECT_EQ(set_405(14)[13], 222);
    EXPECT_EQ(vec(set_405(17)), (std::vector<int>{17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 225,
                                                  242, 259, 276, 293, 310, 312, 247, 264, 366, 342, 359, 376, 393,
                                                  326, 396}));
}

// Slot 30 of the short sets keeps the design number 2, which none of them lists.
TEST(PracticeSets405, DesignNumbersAndTheShortSets) {
    // Thirty design numbers, all 2 except slots 20 and 23, which hold 0.
    std::vector<int> expected(30, 2);
    expected[19] = expected[22] = 0;
    EXPECT_EQ(vec(builtin_numbers_405()), expected);
    for (int k = 15; k <= 17; ++k) {
        auto s = set_405(k);
        EXPECT_EQ(std::count(s.begin(), s.end(), 2), 0) << "set " << k;
    }
    // Dereferencing relies on question 2 having an answer-key entry, which the first test also
    // requires.
    auto q2 = *bank::bangdapan405(2);
    EXPECT_EQ(q2.option, 3);
    EXPECT_EQ(q2.options, 3);
}

}  // namespace
