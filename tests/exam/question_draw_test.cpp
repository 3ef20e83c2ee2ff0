/*
 * Checks how a class B exam sheet draws its 30 question numbers from eight pools, each covering
 * the slot range and question range listed in kGroups. drawWith opens a fresh program with the
 * given generator, reads each slot's hinh caption as a number, and can report how many times the
 * machine reseeded. The tests run 300 random seeds against the pool bounds and repeats, then check
 * constant generator values against known sheets, the rounding of the drawn index, and the one
 * question that may fill two slots.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>

#include "bank/exam_pools_b.h"
#include "stand_in_screens.h"
#include "toolkit/test_program.h"
#include "toolkit/values.h"

namespace {

using Sheet = std::array<int, 30>;

// Also checks that each caption survives a round trip through CInt and CStr, so no number is
// written with leading zeros. When reseeds is given, it receives the machine's reseed count after
// opening.
Sheet drawWith(std::function<double()> rnd, int* reseeds = nullptr) {
    tk::TestProgram t;
    examtest::registerAll(t.program);
    t.machine.rnd = std::move(rnd);
    exam::ExamScreen& sheet = examtest::openExam(t.program);
    Sheet numbers{};
    for (int slot = 1; slot <= 30; ++slot) {
        const std::string& text = sheet.hinh[slot].Caption;
        numbers[static_cast<size_t>(slot - 1)] = tk::CInt(text);
        EXPECT_EQ(text, tk::CStr(tk::CInt(text))) << "slot " << slot << " written without leading zeros";
    }
    if (reseeds) *reseeds = t.machine.reseeds;
    return numbers;
}

struct Group {
    int firstSlot, lastSlot, lowest, highest;
};
// For example, slots 2 to 8 share one pool of questions 22 to 130, while slot 1 alone draws from
// questions 1 to 21.
constexpr Group kGroups[] = {
    {1, 1, 1, 21},      {2, 8, 22, 130},    {9, 9, 131, 145},   {10, 10, 146, 175},
    {11, 11, 176, 200}, {12, 12, 201, 255}, {13, 21, 256, 355}, {22, 30, 356, 450},
};

TEST(ExamDraw, EverySlotComesFromItsPoolOrKeepsItsFallback) {
    const auto fallback = bank::exam_b::fallback_numbers();
    int fallbacksSeen = 0;
    // Each seed drives a Mersenne Twister through a uniform distribution on [0, 1), so every seed
    // gives a different but repeatable sheet.
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        Sheet sheet = drawWith([&] { return uniform(generator); });
        for (const Group& g : kGroups) {
            std::multiset<int> drawn;
            for (int slot = g.firstSlot; slot <= g.lastSlot; ++slot) {
                int q = sheet[static_cast<size_t>(slot - 1)];
                // A slot that holds its fallback number, outside its group's range, did not take a
                // pool item. It is counted and left out of the range and repeat checks.
                if (q == fallback[static_cast<size_t>(slot - 1)] && (q < g.lowest || q > g.highest)) {
                    ++fallbacksSeen;
                    continue;
                }
                EXPECT_GE(q, g.lowest) << "seed " << seed << " slot " << slot;
                EXPECT_LE(q, g.highest) << "seed " << seed << " slot " << slot;
                EXPECT_NE(q, 72) << "seed " << seed;
                drawn.insert(q);
            }
            // Within a group each number may appear only once, except 71, which may appear at most
            // twice.
            for (int q : drawn)
                if (q != 71) {
                    EXPECT_EQ(drawn.count(q), 1u) << "seed " << seed << " repeats " << q;
                }
            EXPECT_LE(drawn.count(71), 2u);
        }
    }
    EXPECT_GT(fallbacksSeen, 0) << "an index equal to the pool's size comes up now and then";
}

TEST(ExamDraw, FixedGeneratorsGiveKnownSheets) {
    struct Case {
        double r;
        Sheet sheet;
    };
    const Case cases[] = {
        {0.0, {1, 22, 23, 24, 25, 26, 27, 28, 131, 146, 176, 201, 256, 257, 258,
               259, 260, 261, 262, 263, 264, 356, 357, 358, 359, 360, 361, 362, 363, 364}},
        // Slots 1, 9, 10 and 11 draw index n and keep their fallback numbers.
        {0.99, {2, 130, 129, 128, 127, 126, 125, 124, 66, 108, 160, 255, 355, 354, 353,
                352, 351, 350, 349, 348, 347, 450, 449, 448, 447, 446, 445, 444, 443, 442}},
        // Every single draw and the first draw of each group fail; the rest of a group then
        // reaches the pool's last item.
        {0.999, {2, 18, 130, 129, 128, 127, 126, 125, 66, 108, 160, 202, 266, 355, 354,
                 353, 352, 351, 350, 349, 348, 299, 450, 449, 448, 447, 446, 445, 444, 443}},
    };
    for (const Case& c : cases) {
        int reseeds = 0;
        // The generator returns the same r on every call, so each draw sees the same value.
        EXPECT_EQ(drawWith([r = c.r] { return r; }, &reseeds), c.sheet) << c.r;
        EXPECT_EQ(reseeds, 8) << "each draw procedure reseeds once";
    }
}

TEST(ExamDraw, IndexRoundsHalfToEven) {
    // In these pools item k holds lowest + k. For example, slot 12's item 28 is 201 + 28 = 229 and
    // slot 9's item 8 is 131 + 8 = 139.
    Sheet sheet = drawWith([] { return 0.5; });
    EXPECT_EQ(sheet[0], 11) << "21 x 0.5 = 10.5 takes item 10";
    EXPECT_EQ(sheet[8], 139) << "15 x 0.5 = 7.5 takes item 8";
    EXPECT_EQ(sheet[10], 188) << "25 x 0.5 = 12.5 takes item 12";
    EXPECT_EQ(sheet[11], 229) << "55 x 0.5 = 27.5 takes item 28";
}

TEST(ExamDraw, SeventyOneCanFillTwoSlots) {
    // Items 49 and 50 of the road-law pool both hold 71: draw index 49 twice.
    Sheet sheet = drawWith([] { return 49.0 / 109.0 + 1e-9; });
    EXPECT_EQ(sheet[1], 71);
    EXPECT_EQ(sheet[2], 71);
}

}  // namespace
