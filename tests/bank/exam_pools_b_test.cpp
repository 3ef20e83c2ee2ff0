// Class B and C-D blueprint, pools and fallback numbers.
#include "bank/exam_pools_b.h"

#include <gtest/gtest.h>

#include "blueprint_rows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "bank/answer_key.h"

namespace {

using namespace bank;
using exam_b::Pool;

// Inclusive run from first to last; last must not be below first - 1.
std::vector<int> range(int first, int last) {
    std::vector<int> v(static_cast<std::size_t>(last - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Copies a span into a vector so that gtest can compare and print it.
std::vector<int> vec(std::span<const int> s) { return {s.begin(), s.end()}; }

// Sizes sum to 450: 21 + 109 + 15 + 30 + 25 + 55 + 100 + 95.
TEST(ExamPoolsB, PoolSizesAndNames) {
    const ExamBlueprint& bp = exam_b::cautrucde();
    ASSERT_EQ(bp.pools.size(), exam_b::kPoolCount);
    const std::vector<std::pair<std::string_view, std::size_t>> expected{
        {"bode1a", 21}, {"bode1", 109}, {"bode1b", 15}, {"bode1e", 30},
        {"bode1c", 25}, {"bode1d", 55}, {"bode2", 100}, {"bode3", 95}};
    std::size_t total = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bp.pools[i].name, expected[i].first);
        EXPECT_EQ(bp.pools[i].items.size(), expected[i].second) << expected[i].first;
        total += bp.pools[i].items.size();
    }
    EXPECT_EQ(total, 450u);
    // Equal data pointers show pool() and the blueprint read the same stored array.
    EXPECT_EQ(exam_b::pool(Pool::bode3).data(), bp.pools[static_cast<std::size_t>(Pool::bode3)].items.data());
}

TEST(ExamPoolsB, PoolContentsInStoredOrder) {
    EXPECT_EQ(vec(exam_b::pool(Pool::bode1a)), range(1, 21));
    EXPECT_EQ(vec(exam_b::pool(Pool::bode1b)), range(131, 145));
    EXPECT_EQ(vec(exam_b::pool(Pool::bode1e)), range(146, 175));
    EXPECT_EQ(vec(exam_b::pool(Pool::bode1c)), range(176, 200));
    EXPECT_EQ(vec(exam_b::pool(Pool::bode1d)), range(201, 255));
    EXPECT_EQ(vec(exam_b::pool(Pool::bode2)), range(256, 355));
    EXPECT_EQ(vec(exam_b::pool(Pool::bode3)), range(356, 450));
}

// bode1 spans 22 to 130, 109 numbers, with index 50 holding 71 again where 72 would be, so the
// size stays 109 while 71 appears twice and 72 not at all.
TEST(ExamPoolsB, RoadLawPoolListsSeventyOneTwiceAndNoSeventyTwo) {
    auto p = exam_b::pool(Pool::bode1);
    ASSERT_EQ(p.size(), 109u);
    EXPECT_EQ(p[0], 22);
    EXPECT_EQ(p[108], 130);
    EXPECT_EQ(p[48], 70);
    EXPECT_EQ(p[49], 71);
    EXPECT_EQ(p[50], 71);
    EXPECT_EQ(p[51], 73);
    EXPECT_EQ(std::count(p.begin(), p.end(), 71), 2);
    EXPECT_EQ(std::count(p.begin(), p.end(), 72), 0);
    std::vector<int> expected = range(22, 130);
    expected[50] = 71;  // the item where 72 would stand
    EXPECT_EQ(vec(p), expected);
}

TEST(ExamPoolsB, StoredTextsOfItems) {
    const ExamBlueprint& bp = exam_b::cautrucde();
    const ExamPool& b1a = bp.pools[static_cast<std::size_t>(Pool::bode1a)];
    // Width 2 pads one-digit numbers: index 6 (question 7) reads "07", index 9 (question 10) reads
    // "10" unchanged.
    EXPECT_EQ(b1a.text_width, 2);
    EXPECT_EQ(pool_item_text(b1a, 0), "01");
    EXPECT_EQ(pool_item_text(b1a, 6), "07");
    EXPECT_EQ(pool_item_text(b1a, 8), "09");
    EXPECT_EQ(pool_item_text(b1a, 9), "10");
    EXPECT_EQ(pool_item_text(b1a, 20), "21");
    for (std::size_t i = 1; i < bp.pools.size(); ++i) {
        EXPECT_EQ(bp.pools[i].text_width, 0) << bp.pools[i].name;
        EXPECT_EQ(pool_item_text(bp.pools[i], 0), std::to_string(bp.pools[i].items[0]));
    }
}

TEST(ExamPoolsB, PoolsCoverTheBankWithoutOverlapExceptTheStoredDuplicate) {
    std::map<int, int> seen;
    for (const ExamPool& p : exam_b::cautrucde().pools)
        for (int q : p.items) ++seen[q];
    // 449 distinct keys: 450 items in all, with the second 71 adding no new key and 72 absent.
    EXPECT_EQ(seen.size(), 449u);  // 1..450 without 72
    for (int q = 1; q <= 450; ++q) {
        // Expected occurrences: 72 none, 71 twice, every other question once; count() is checked
        // first so that absent keys are not added by operator[].
        int expected = q == 72 ? 0 : q == 71 ? 2 : 1;
        EXPECT_EQ(seen.count(q) ? seen[q] : 0, expected) << q;
    }
}

TEST(ExamPoolsB, BlueprintInCallOrder) {
    const ExamBlueprint& bp = exam_b::cautrucde();
    EXPECT_EQ(bp.slots, 30);
    // The five single-slot steps come first in call order, with slot 10 drawn before slot 9, then
    // the three group steps for slots 2 to 8, 13 to 21 and 22 to 30.
    const std::vector<StepRow<Pool>> expected{
        {"rutcau1", 1, 1, Pool::bode1a, 21, false},    {"rutcau10", 10, 10, Pool::bode1e, 30, false},
        {"rutcau9", 9, 9, Pool::bode1b, 15, false},    {"rutcau11", 11, 11, Pool::bode1c, 25, false},
        {"rutcau12", 12, 12, Pool::bode1d, 55, false}, {"rutnhom1", 2, 8, Pool::bode1, 111, true},
        {"rutnhom2", 13, 21, Pool::bode2, 113, true},  {"rutnhom3", 22, 30, Pool::bode3, 117, true}};
    expectSteps(bp, expected);
}

TEST(ExamPoolsB, EverySlotIsDrawnOnceAndTheGroupsHold12And9And9) {
    const ExamBlueprint& bp = exam_b::cautrucde();
    std::vector<int> drawnBySlot(31, 0);
    int total = 0, law = 0, signs = 0, situations = 0;
    for (const DrawStep& s : bp.steps) {
        total += s.drawn();
        for (int k = s.first_slot; k <= s.last_slot; ++k) ++drawnBySlot[static_cast<std::size_t>(k)];
        const auto items = bp.pool_of(s).items;
        // A step is put in a group only when every item of its pool lies in that group; a pool
        // spread over two groups fails the check below.
        bool allLaw = std::all_of(items.begin(), items.end(), [](int q) { return kRoadLaw.contains(q); });
        bool allSigns = std::all_of(items.begin(), items.end(), [](int q) { return kRoadSigns.contains(q); });
        bool allSit = std::all_of(items.begin(), items.end(), [](int q) { return kTrafficSituations.contains(q); });
        EXPECT_TRUE(allLaw || allSigns || allSit) << s.procedure;
        if (allLaw) law += s.drawn();
        if (allSigns) signs += s.drawn();
        if (allSit) situations += s.drawn();
        // Road-law steps must end by slot 12, signs stay within 13 to 21 and situations within 22
        // to 30, giving 12, 9 and 9 drawn.
        if (allLaw) { EXPECT_LE(s.last_slot, 12) << s.procedure; }
        if (allSigns) { EXPECT_GE(s.first_slot, 13); EXPECT_LE(s.last_slot, 21); }
        if (allSit) { EXPECT_GE(s.first_slot, 22); EXPECT_LE(s.last_slot, 30); }
    }
    EXPECT_EQ(total, 30);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(drawnBySlot[static_cast<std::size_t>(k)], 1) << "slot " << k;
    EXPECT_EQ(law, 12);
    EXPECT_EQ(signs, 9);
    EXPECT_EQ(situations, 9);
}

TEST(ExamPoolsB, CountPerSlotIsThePoolSizeLeftAtThatSlot) {
    const ExamBlueprint& bp = exam_b::cautrucde();
    for (const DrawStep& s : bp.steps) {
        const auto size = static_cast<int>(bp.pool_of(s).items.size());
        for (int k = s.first_slot; k <= s.last_slot; ++k)
            EXPECT_EQ(s.count_for_slot(k), size - (k - s.first_slot)) << s.procedure << " slot " << k;
    }
    const DrawStep& g1 = bp.steps[5];
    EXPECT_EQ(g1.count_for_slot(2), 109);
    EXPECT_EQ(g1.count_for_slot(8), 103);
    EXPECT_EQ(bp.steps[6].count_for_slot(13), 100);
    EXPECT_EQ(bp.steps[6].count_for_slot(21), 92);
    EXPECT_EQ(bp.steps[7].count_for_slot(22), 95);
    EXPECT_EQ(bp.steps[7].count_for_slot(30), 87);
}

TEST(ExamPoolsB, FallbackNumbers) {
    auto f = exam_b::fallback_numbers();
    // One number per slot, slot k at index k - 1; each must exist in the 450 key.
    EXPECT_EQ(vec(f), (std::vector<int>{2, 18, 124, 88, 77, 99, 55, 29, 66, 108, 160, 202, 266, 287, 229,
                                        311, 304, 230, 247, 235, 288, 299, 366, 379, 388, 400, 396, 344, 356, 368}));
    for (int q : f) EXPECT_TRUE(bangdapan(q).has_value()) << q;
}

// A check of the data against two known draws with a pinned generator; the draw here is a
// test-only model (index = r * n rounded half to even; index n keeps the fallback).
std::vector<int> drawWith(double r) {
    const ExamBlueprint& bp = exam_b::cautrucde();
    auto fb = exam_b::fallback_numbers();
    // The result starts as the fallback numbers, so a slot whose drawn index falls past the pool
    // keeps its fallback.
    std::vector<int> hinh(fb.begin(), fb.end());
    for (const DrawStep& s : bp.steps) {
        std::vector<int> pool = vec(bp.pool_of(s).items);
        for (int k = s.first_slot; k <= s.last_slot; ++k) {
            const int n = s.count_for_slot(k);
            // nearbyint rounds in the current rounding mode, half to even by default. With r =
            // 0.99 and n = 21 for slot 1, 20.79 rounds to 21, equal to the pool size, so slot 1
            // keeps fallback 2.
            const auto idx = static_cast<std::size_t>(std::nearbyint(r * n));
            if (idx >= pool.size()) continue;
            hinh[static_cast<std::size_t>(k - 1)] = pool[idx];
            // Only group steps remove the drawn item, so the next slot of the same step draws from
            // one item fewer, matching count_for_slot.
            if (s.group) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(idx));
        }
    }
    return hinh;
}

TEST(ExamPoolsB, PinnedGeneratorExamples) {
    std::vector<int> high = drawWith(0.99);
    // With r = 0.99, slot 2 draws index round(107.91) = 108 of 109, question 130 = 132 - 2; after
    // removal slot 3 draws index 107 of 108, question 129. Slots 9, 10 and 11 round to their pool
    // size (15, 30, 25) and keep fallbacks 66, 108 and 160; slot 12 rounds 54.45 to 54, question
    // 255.
    EXPECT_EQ(high[0], 2);
    EXPECT_EQ(high[9], 108);
    EXPECT_EQ(high[8], 66);
    EXPECT_EQ(high[10], 160);
    EXPECT_EQ(high[11], 255);
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(high[static_cast<std::size_t>(k - 1)], 132 - k) << k;
    for (int k = 13; k <= 21; ++k) EXPECT_EQ(high[static_cast<std::size_t>(k - 1)], 368 - k) << k;
    for (int k = 22; k <= 30; ++k) EXPECT_EQ(high[static_cast<std::size_t>(k - 1)], 472 - k) << k;

    // With r = 0 every slot takes index 0; group steps remove it, so slots run upward through
    // their pool: slot 2 gets 22, slot 3 gets 23, and slot 13 gets 256 = 243 + 13.
    std::vector<int> low = drawWith(0.0);
    EXPECT_EQ(low[0], 1);
    EXPECT_EQ(low[9], 146);
    EXPECT_EQ(low[8], 131);
    EXPECT_EQ(low[10], 176);
    EXPECT_EQ(low[11], 201);
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(low[static_cast<std::size_t>(k - 1)], 20 + k) << k;
    for (int k = 13; k <= 21; ++k) EXPECT_EQ(low[static_cast<std::size_t>(k - 1)], 243 + k) << k;
    for (int k = 22; k <= 30; ++k) EXPECT_EQ(low[static_cast<std::size_t>(k - 1)], 334 + k) << k;
}

}  // namespace
