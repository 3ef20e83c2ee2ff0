// The study orders of the 405-question edition against the samples and properties they are known by.
#include "bank/study_orders_405.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

using bank::theotailieu405;
using bank::thutuhocnhanh405;

// Positions start at 1. Position 1 holds question 23, and positions 189 and 207 both hold 199.
TEST(SchoolOrder405, SamplePositions) {
    struct Case { int position, question; };
    for (auto c : {Case{1, 23}, Case{6, 197}, Case{189, 199}, Case{207, 199}, Case{226, 232},
                   Case{326, 367}, Case{380, 387}, Case{405, 398}}) {
        EXPECT_EQ(theotailieu405(c.position), c.question) << c.position;
    }
}

// The order has 405 positions but only 404 distinct questions: 199 appears twice and 179 never.
// The lowest and highest questions are still 1 and 405.
TEST(SchoolOrder405, StoredAsGivenWithOneQuestionTwiceAndOneMissing) {
    std::map<int, int> seen;
    for (int q : theotailieu405()) ++seen[q];
    EXPECT_EQ(seen.size(), 404u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 405);
    for (int q = 1; q <= 405; ++q) {
        // For 179, seen[q] inserts a zero, which is the expected count.
        int expected = q == 199 ? 2 : q == 179 ? 0 : 1;
        EXPECT_EQ(seen[q], expected) << q;
    }
}

// Both lookups return nullopt outside their range, including the 16-bit extremes. The range is 1
// to 405 for the school order and 1 to 21 for the quick-study order.
TEST(StudyOrders405, PositionsOutsideAnOrderHaveNoQuestion) {
    for (int p : {0, -1, -3, 406, 407, 32767, -32768}) EXPECT_EQ(theotailieu405(p), std::nullopt) << p;
    for (int p : {0, -1, 22, 30, 405, 406}) EXPECT_EQ(thutuhocnhanh405(p), std::nullopt) << p;
}

TEST(QuickStudy405, HoldsTheFirst21QuestionsInItsOwnOrder) {
    struct Case { int position, question; };
    for (auto c : {Case{1, 1}, Case{2, 5}, Case{3, 12}, Case{4, 19}, Case{5, 14}, Case{10, 2}, Case{21, 13}}) {
        EXPECT_EQ(thutuhocnhanh405(c.position), c.question) << c.position;
    }
    // Sorting the whole order and finding 1 to 21 in its first 21 entries shows it holds exactly
    // those questions, since position 22 is empty.
    auto order = thutuhocnhanh405();
    std::vector<int> sorted(order.begin(), order.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 21; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
}

}  // namespace
