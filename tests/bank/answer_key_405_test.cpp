// The 405-question key `bangdapan405` against the totals and rows it is known by.
#include "bank/answer_key_405.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "bank/answer_key.h"

namespace {

using bank::bangdapan405;

// Walks every question from 1 to 405 and requires an entry whose option lies between 1 and its own
// option count, with that count from 2 to 4; the second loop probes zero, negatives, the first
// numbers past the end and the 16-bit extremes, none of which may have an entry.
TEST(AnswerKey405, DenseOverOneTo405AndEveryOptionWithinItsCount) {
    for (int q = 1; q <= 405; ++q) {
        auto e = bangdapan405(q);
        ASSERT_TRUE(e.has_value()) << q;
        EXPECT_GE(e->option, 1) << q;
        EXPECT_LE(e->option, e->options) << q;
        EXPECT_GE(e->options, 2) << q;
        EXPECT_LE(e->options, 4) << q;
    }
    for (int q : {0, -1, 406, 450, 32767, -32768}) EXPECT_FALSE(bangdapan405(q).has_value()) << q;
}

TEST(AnswerKey405, Totals) {
    std::array<int, 5> option{};
    std::array<int, 5> count{};
    std::map<std::pair<int, int>, int> pairs;
    for (int q = 1; q <= 405; ++q) {
        auto e = *bangdapan405(q);
        // The option and the option count index the arrays directly, so each array needs five
        // cells for values 0 to 4; index 0 and, for the counts, index 1 stay zero. Each expected
        // row sums to 405, for example 69 + 211 + 125.
        ++option[static_cast<std::size_t>(e.option)];
        ++count[static_cast<std::size_t>(e.options)];
        ++pairs[{e.option, e.options}];
    }
    EXPECT_EQ(option, (std::array<int, 5>{0, 111, 131, 98, 65}));
    EXPECT_EQ(count, (std::array<int, 5>{0, 0, 69, 211, 125}));
    // Every pair has option no greater than its count, so pairs such as {4, 3} cannot occur; the
    // nine totals again sum to 405.
    const std::map<std::pair<int, int>, int> expected{
        {{1, 2}, 31}, {{1, 3}, 62}, {{1, 4}, 18}, {{2, 2}, 38}, {{2, 3}, 76},
        {{2, 4}, 17}, {{3, 3}, 73}, {{3, 4}, 25}, {{4, 4}, 65},
    };
    EXPECT_EQ(pairs, expected);
}

TEST(AnswerKey405, KnownRows) {
    struct Case { int q, option, options; };
    for (auto c : {Case{1, 2, 3}, Case{2, 3, 3}, Case{3, 1, 3}, Case{22, 4, 4}, Case{195, 2, 2},
                   Case{226, 3, 4}, Case{405, 3, 4}, Case{10, 1, 2}, Case{401, 2, 4}}) {
        auto e = bangdapan405(c.q);
        ASSERT_TRUE(e.has_value()) << c.q;
        EXPECT_EQ(e->option, c.option) << c.q;
        EXPECT_EQ(e->options, c.options) << c.q;
    }
}

// The two banks number their questions alike but are different keys.
TEST(AnswerKey405, DiffersFromThe450KeyOverTheQuickStudyRange) {
    // The 405 option is turned into text to compare with the 450 code; a two-digit 450 code such
    // as "12" can never match a single digit, so those rows always count as different.
    int otherCode = 0, otherCount = 0;
    for (int q = 1; q <= 135; ++q) {
        auto e405 = *bangdapan405(q);
        auto e450 = *bank::bangdapan(q);
        if (std::to_string(e405.option) != e450.code) ++otherCode;
        if (e405.options != e450.options) ++otherCount;
    }
    EXPECT_EQ(otherCode, 52);
    EXPECT_EQ(otherCount, 47);
}

}  // namespace
