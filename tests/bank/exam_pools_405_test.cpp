// The 405-question exam blueprint, its seven pools and built-in numbers, against the totals
// they are known by.
#include "bank/exam_pools_405.h"

#include <gtest/gtest.h>

#include "blueprint_rows.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "bank/answer_key_405.h"

namespace {

using namespace bank;
using exam_405::Pool;

// Inclusive run from first to last; last must not be below first - 1, or the size turns negative.
std::vector<int> range(int first, int last) {
    std::vector<int> v(static_cast<std::size_t>(last - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Copies a span into a vector so that gtest can compare and print it.
std::vector<int> vec(std::span<const int> s) { return {s.begin(), s.end()}; }

TEST(ExamPools405, PoolsInDesignOrderWithTheirContents) {
    const ExamBlueprint& bp = exam_405::cautrucde();
    // bode1b expected: 22 to 121, a second 110 put in front of the first, then 134 and 135, giving
    // 100 + 1 + 2 = 103 items.
    std::vector<int> b1b = range(22, 121);
    b1b.insert(std::find(b1b.begin(), b1b.end(), 110), 110);
    b1b.push_back(134);
    b1b.push_back(135);
    const std::vector<std::pair<std::string_view, std::vector<int>>> expected{
        {"bode1a", range(1, 21)},    {"bode1e", range(122, 133)}, {"bode1b", b1b},
        {"bode1c", range(136, 175)}, {"bode1d", range(176, 225)}, {"bode2", range(226, 325)},
        {"bode3", range(326, 405)}};
    ASSERT_EQ(bp.pools.size(), expected.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bp.pools[i].name, expected[i].first);
        EXPECT_EQ(vec(bp.pools[i].items), expected[i].second) << expected[i].first;
        // Equal data pointers show the blueprint's span and pool() read the same stored array.
        EXPECT_EQ(bp.pools[i].items.data(), exam_405::pool(static_cast<Pool>(i)).data());
        total += bp.pools[i].items.size();
    }
    // 406 is the 405 questions plus the repeated 110; the sizes 21 + 12 + 103 + 40 + 50 + 100 + 80
    // give the same total.
    EXPECT_EQ(total, 406u);
    const std::vector<std::size_t> counts{21, 12, 103, 40, 50, 100, 80};
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(bp.pools[i].items.size(), counts[i]);
}

TEST(ExamPools405, EveryQuestionInExactlyOnePoolAnd110Twice) {
    std::map<int, int> seen;
    for (const ExamPool& p : exam_405::cautrucde().pools)
        for (int q : p.items) ++seen[q];
    EXPECT_EQ(seen.size(), 405u);
    // Only 110 may be seen twice; every other question from 1 to 405 exactly once.
    for (int q = 1; q <= 405; ++q) EXPECT_EQ(seen[q], q == 110 ? 2 : 1) << q;
    for (int q : exam_405::pool(Pool::bode1b)) EXPECT_TRUE(bangdapan405(q).has_value()) << q;
}

TEST(ExamPools405, OnlyTheFirstPoolStoresTwoDigitTexts) {
    const ExamBlueprint& bp = exam_405::cautrucde();
    const ExamPool& first = bp.pools[0];
    // The first pool pads to two digits, so index 0 (question 1) reads "01" while index 20
    // (question 21) is already two digits and stays "21"; the other pools print the plain number.
    EXPECT_EQ(pool_item_text(first, 0), "01");
    EXPECT_EQ(pool_item_text(first, 8), "09");
    EXPECT_EQ(pool_item_text(first, 20), "21");
    for (std::size_t i = 1; i < bp.pools.size(); ++i)
        EXPECT_EQ(pool_item_text(bp.pools[i], 0), std::to_string(bp.pools[i].items[0])) << bp.pools[i].name;
}

TEST(ExamPools405, BlueprintInCallOrderEveryProcedureRemovingWhatItDraws) {
    const ExamBlueprint& bp = exam_405::cautrucde();
    EXPECT_EQ(bp.slots, 30);
    // All seven steps are group steps; each count column is larger than the pool it draws from,
    // for example 22 against 21 items in bode1a.
    expectSteps<Pool>(bp, {{"laycau1a", 1, 2, Pool::bode1a, 22, true},
                           {"laycau1e", 3, 3, Pool::bode1e, 15, true},
                           {"laycau1b", 4, 10, Pool::bode1b, 106, true},
                           {"laycau1c", 11, 11, Pool::bode1c, 51, true},
                           {"laycau1d", 12, 12, Pool::bode1d, 62, true},
                           {"laycau2", 13, 22, Pool::bode2, 113, true},
                           {"laycau3", 23, 30, Pool::bode3, 103, true}});
}

// The count each slot draws with against the pool's count left at that slot when every
// earlier draw removed an item: equal, except in `bode1b`, where it is one less.
TEST(ExamPools405, CountPerSlotAgainstThePoolLeft) {
    // Each row is a slot and the count it must draw with. For laycau1b, 103 items: slot 4 gives
    // 103 - 0 - 1 = 102 and slot 10 gives 103 - 6 - 1 = 96; bode2 at slot 22 gives 100 - 9 = 91.
    const ExamBlueprint& bp = exam_405::cautrucde();
    struct Row { int slot, count; };
    const std::vector<Row> table{{1, 21}, {2, 20}, {3, 12}, {4, 102}, {10, 96}, {11, 40},
                                 {12, 50}, {13, 100}, {22, 91}, {23, 80}, {30, 73}};
    for (const DrawStep& s : bp.steps) {
        const int size = static_cast<int>(bp.pool_of(s).items.size());
        const int shortBy = s.procedure == "laycau1b" ? 1 : 0;
        for (int k = s.first_slot; k <= s.last_slot; ++k) {
            EXPECT_EQ(s.count_for_slot(k), size - (k - s.first_slot) - shortBy) << s.procedure << " slot " << k;
            for (const Row& r : table) {
                if (r.slot != k) continue;
                EXPECT_EQ(s.count_for_slot(k), r.count) << "slot " << k;
            }
        }
    }
}

// Question group comes from the number (up to 225, up to 325, the rest) and slot group from the
// slot (up to 12, up to 22, the rest); the two must agree for every item of a slot's pool. The
// vector is sized 31 so slots index it directly and each of slots 1 to 30 must be drawn once.
TEST(ExamPools405, SlotsByQuestionGroup) {
    const ExamBlueprint& bp = exam_405::cautrucde();
    std::vector<int> drawn(31, 0);
    for (const DrawStep& s : bp.steps)
        for (int k = s.first_slot; k <= s.last_slot; ++k) {
            ++drawn[static_cast<std::size_t>(k)];
            for (int q : bp.pool_of(s).items) {
                const int group = q <= 225 ? 1 : q <= 325 ? 2 : 3;
                EXPECT_EQ(group, k <= 12 ? 1 : k <= 22 ? 2 : 3) << s.procedure << " question " << q;
            }
        }
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(drawn[static_cast<std::size_t>(k)], 1) << "slot " << k;
}

TEST(ExamPools405, BuiltInNumbersLieInTheirSlotsPools) {
    const ExamBlueprint& bp = exam_405::cautrucde();
    auto builtin = exam_405::builtin_numbers();
    EXPECT_EQ(vec(builtin), (std::vector<int>{2, 18, 124, 88, 77, 99, 55, 29, 66, 108, 160, 202, 266, 287, 229,
                                              311, 304, 230, 247, 235, 288, 299, 366, 379, 388, 400, 396, 344,
                                              356, 368}));
    for (const DrawStep& s : bp.steps)
        for (int k = s.first_slot; k <= s.last_slot; ++k) {
            // Slot k reads the built-in number at index k - 1; that number must lie in the pool of
            // the step covering slot k and exist in the 405 key.
            const int q = builtin[static_cast<std::size_t>(k - 1)];
            const auto items = bp.pool_of(s).items;
            EXPECT_NE(std::find(items.begin(), items.end(), q), items.end()) << "slot " << k;
            EXPECT_TRUE(bangdapan405(q).has_value()) << q;
        }
}

}  // namespace
