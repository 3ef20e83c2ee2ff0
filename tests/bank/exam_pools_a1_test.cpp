// Class A1 blueprint, pools and built-in numbers, the A1 subset `bocauA1`
// and the key over the subset.
#include "bank/exam_pools_a1.h"

#include <gtest/gtest.h>

#include "blueprint_rows.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bank/a1_subset.h"
#include "bank/answer_key.h"

namespace {

using namespace bank;
using exam_a1::Layout;
using exam_a1::Pool;

// Copies a span into a vector so that gtest can compare and print it.
std::vector<int> vec(std::span<const int> s) { return {s.begin(), s.end()}; }

TEST(ExamPoolsA1, PoolSizesNamesAndContents) {
    const ExamBlueprint& bp = exam_a1::cautrucde();
    EXPECT_EQ(bp.slots, 20);
    ASSERT_EQ(bp.pools.size(), exam_a1::kPoolCount);
    const std::vector<std::pair<std::string_view, std::size_t>> expected{
        {"bode1a", 13}, {"bode1", 59}, {"bode1b", 3}, {"bode1c", 5}, {"bode2", 35}, {"bode3", 35}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bp.pools[i].name, expected[i].first);
        EXPECT_EQ(bp.pools[i].items.size(), expected[i].second) << expected[i].first;
        // No A1 pool pads its texts, so the first item of bode1a reads "1", not "01".
        EXPECT_EQ(bp.pools[i].text_width, 0);
    }
    EXPECT_EQ(vec(exam_a1::pool(Pool::bode1a)), (std::vector<int>{1, 3, 4, 5, 7, 8, 9, 12, 13, 14, 16, 17, 19}));
    EXPECT_EQ(vec(exam_a1::pool(Pool::bode1b)), (std::vector<int>{133, 134, 136}));
    EXPECT_EQ(vec(exam_a1::pool(Pool::bode1c)), (std::vector<int>{186, 188, 193, 194, 197}));
    auto b1 = exam_a1::pool(Pool::bode1);
    EXPECT_EQ(b1.front(), 22);
    EXPECT_EQ(b1.back(), 131);
    EXPECT_EQ(exam_a1::pool(Pool::bode2).front(), 256);
    EXPECT_EQ(exam_a1::pool(Pool::bode2).back(), 351);
    EXPECT_EQ(exam_a1::pool(Pool::bode3).front(), 356);
    EXPECT_EQ(exam_a1::pool(Pool::bode3).back(), 437);
    EXPECT_EQ(pool_item_text(bp.pools[0], 0), "1");
}

// Each pool must be sorted; joined, the pools hold 13 + 59 + 3 + 5 + 35 + 35 = 150 numbers, all
// distinct once sorted and equal to the sorted bocauA1 list.
TEST(ExamPoolsA1, PoolsHoldThe150DistinctQuestionsOfBocauA1) {
    std::vector<int> all;
    for (const ExamPool& p : exam_a1::cautrucde().pools) {
        EXPECT_TRUE(std::is_sorted(p.items.begin(), p.items.end())) << p.name;
        all.insert(all.end(), p.items.begin(), p.items.end());
    }
    EXPECT_EQ(all.size(), 150u);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all, vec(bocauA1()));
}

TEST(ExamPoolsA1, BlueprintInCallOrder) {
    const ExamBlueprint& bp = exam_a1::cautrucde();
    // The group draw for slots 2 to 8 comes first in call order, before the single-slot draws for
    // slots 1, 9 and 10; only the three group steps have the group flag set.
    const std::vector<StepRow<Pool>> expected{
        {"rutnhom1", 2, 8, Pool::bode1, 61, true},    {"rutcau1", 1, 1, Pool::bode1a, 13, false},
        {"rutcau9", 9, 9, Pool::bode1b, 3, false},    {"rutcau10", 10, 10, Pool::bode1c, 5, false},
        {"rutnhom2", 11, 15, Pool::bode2, 46, true},  {"rutnhom3", 16, 20, Pool::bode3, 51, true}};
    expectSteps(bp, expected);
}

// Sums what each step draws per pool and counts how many steps cover each slot; the vector has 21
// cells so slot numbers index it directly, and each of slots 1 to 20 must be covered once.
TEST(ExamPoolsA1, QuestionsDrawnPerPoolAndSlotCoverage) {
    const ExamBlueprint& bp = exam_a1::cautrucde();
    std::map<std::string_view, int> drawn;
    std::vector<int> perSlot(21, 0);
    for (const DrawStep& s : bp.steps) {
        drawn[bp.pool_of(s).name] += s.drawn();
        for (int k = s.first_slot; k <= s.last_slot; ++k) ++perSlot[static_cast<std::size_t>(k)];
    }
    EXPECT_EQ(drawn, (std::map<std::string_view, int>{
                         {"bode1a", 1}, {"bode1", 7}, {"bode1b", 1}, {"bode1c", 1}, {"bode2", 5}, {"bode3", 5}}));
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(perSlot[static_cast<std::size_t>(k)], 1) << "slot " << k;
}

// A step's count at slot k is its pool size less the slots already passed in that step: bode1 has
// 59 items, so slot 2 gives 59 and slot 8 gives 59 - 6 = 53.
TEST(ExamPoolsA1, CountPerSlotIsThePoolSizeLeftAtThatSlot) {
    const ExamBlueprint& bp = exam_a1::cautrucde();
    for (const DrawStep& s : bp.steps) {
        const auto size = static_cast<int>(bp.pool_of(s).items.size());
        for (int k = s.first_slot; k <= s.last_slot; ++k)
            EXPECT_EQ(s.count_for_slot(k), size - (k - s.first_slot)) << s.procedure << " slot " << k;
    }
    EXPECT_EQ(bp.steps[0].count_for_slot(2), 59);
    EXPECT_EQ(bp.steps[0].count_for_slot(8), 53);
    EXPECT_EQ(bp.steps[4].count_for_slot(11), 35);
    EXPECT_EQ(bp.steps[4].count_for_slot(15), 31);
    EXPECT_EQ(bp.steps[5].count_for_slot(16), 35);
    EXPECT_EQ(bp.steps[5].count_for_slot(20), 31);
}

TEST(ExamPoolsA1, SlotGroupsFollowTheQuestionGroups) {
    const ExamBlueprint& bp = exam_a1::cautrucde();
    for (const DrawStep& s : bp.steps) {
        // The group is chosen by the step's last slot: up to 10 road law, up to 15 road signs,
        // otherwise traffic situations; every item of the step's pool must lie in it.
        const QuestionRange group = s.last_slot <= 10 ? kRoadLaw : s.last_slot <= 15 ? kRoadSigns : kTrafficSituations;
        for (int q : bp.pool_of(s).items) EXPECT_TRUE(group.contains(q)) << s.procedure << " " << q;
    }
}

TEST(ExamPoolsA1, BuiltinNumbersOfBothLayoutsBelongToTheirSlotsPools) {
    EXPECT_EQ(vec(exam_a1::builtin_numbers(Layout::thiA1)),
              (std::vector<int>{1, 22, 50, 57, 47, 38, 50, 25, 134, 194, 256, 281, 266, 289, 275, 408, 378, 362, 356, 412}));
    EXPECT_EQ(vec(exam_a1::builtin_numbers(Layout::thiBA1)),
              (std::vector<int>{8, 22, 32, 39, 48, 57, 45, 39, 133, 193, 257, 275, 270, 277, 289, 398, 356, 359, 397, 412}));
    const ExamBlueprint& bp = exam_a1::cautrucde();
    // For both layouts slot k reads the number at index k - 1, and only membership in that slot's
    // pool is checked.
    for (Layout layout : {Layout::thiA1, Layout::thiBA1}) {
        auto numbers = exam_a1::builtin_numbers(layout);
        for (const DrawStep& s : bp.steps) {
            const auto items = bp.pool_of(s).items;
            for (int k = s.first_slot; k <= s.last_slot; ++k) {
                const int q = numbers[static_cast<std::size_t>(k - 1)];
                EXPECT_NE(std::find(items.begin(), items.end(), q), items.end()) << "slot " << k << " question " << q;
            }
        }
    }
}

// bocauA1(i) is 1-based into the sorted subset: position 1 is question 1, position 150 is question
// 437, and 0, -1 and 151 give no value.
TEST(A1Subset, Positions) {
    auto all = bocauA1();
    EXPECT_EQ(all.size(), 150u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(bocauA1(1), 1);
    EXPECT_EQ(bocauA1(2), 3);
    EXPECT_EQ(bocauA1(76), 186);
    EXPECT_EQ(bocauA1(81), 256);
    EXPECT_EQ(bocauA1(150), 437);
    EXPECT_EQ(bocauA1(151), std::nullopt);
    EXPECT_EQ(bocauA1(0), std::nullopt);
    EXPECT_EQ(bocauA1(-1), std::nullopt);
    // Group split of the subset: 80 road law (slots 1 to 10), 35 signs, 35 situations.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int q) { return kRoadLaw.contains(q); }), 80);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int q) { return kRoadSigns.contains(q); }), 35);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int q) { return kTrafficSituations.contains(q); }), 35);
}

// Looks each subset question up in the 450 key; the code totals sum to 150 (42 + 45 + 31 + 1 + 23
// + 3 + 5) and so do the option counts (33 + 79 + 38).
TEST(A1Subset, KeyTotalsOverTheSubset) {
    std::map<std::string, int> codes;
    std::map<int, int> options;
    for (int q : bocauA1()) {
        auto e = bangdapan(q);
        ASSERT_TRUE(e.has_value()) << q;
        ++codes[std::string(e->code)];
        ++options[e->options];
    }
    EXPECT_EQ(codes, (std::map<std::string, int>{
                         {"1", 42}, {"2", 45}, {"3", 31}, {"4", 1}, {"12", 23}, {"13", 3}, {"23", 5}}));
    EXPECT_EQ(options, (std::map<int, int>{{2, 33}, {3, 79}, {4, 38}}));
}

}  // namespace
