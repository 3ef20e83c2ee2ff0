// The A1 sheet as it loads: the draw from the six pools, the key fill and the grid reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "a1_program.h"
#include "bank/answer_key.h"
#include "bank/exam_pools_a1.h"
#include "toolkit/values.h"

namespace {

using bank::exam_a1::Pool;
using Numbers = std::vector<int>;

// A run of slots filled from one pool; `removes` tells whether drawing takes items out of the
// pool's list.
struct Group {
    int firstSlot, lastSlot;
    Pool pool;
    bool removes;
};
// Slots 1, 9 and 10 each draw from a pool of their own without removal; slots 2-8, 11-15 and 16-20
// draw from pools that lose each drawn item.
constexpr Group kGroups[] = {
    {1, 1, Pool::bode1a, false}, {2, 8, Pool::bode1, true},   {9, 9, Pool::bode1b, false},
    {10, 10, Pool::bode1c, false}, {11, 15, Pool::bode2, true}, {16, 20, Pool::bode3, true},
};

// The pool's name in the A1 blueprint, looked up by the enum's position; the sheet has a list
// control of that name.
const char* poolName(Pool p) { return bank::exam_a1::cautrucde().pools[static_cast<size_t>(p)].name.data(); }

// Items still in the pool's list on the sheet.
int itemsLeft(const exam::ExamScreen& sheet, Pool p) { return sheet.ctl(poolName(p)).ListCount(); }

// Two hundred seeds of a Mersenne Twister feed the draw, with odd seeds at width 1024 and even
// ones at 800. Each slot must hold an item of its pool, written without leading zeros, with its
// key code and option count, and with a code other than "14" or "34".
TEST(A1Draw, EverySlotComesFromItsPoolOrKeepsItsBuiltInNumber) {
    int builtinKept = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        tk::TestProgram t;
        a1test::registerScreens(t.program);
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        t.machine.rnd = [&] { return uniform(generator); };
        exam::ExamScreen& sheet = a1test::openA1(t, seed % 2 ? 1024 : 800);
        EXPECT_EQ(t.machine.reseeds, 6) << "each draw procedure reseeds once";
        const Numbers sheetNumbers = a1test::questions(sheet);
        for (const Group& g : kGroups) {
            const auto pool = bank::exam_a1::pool(g.pool);
            std::multiset<int> drawn;
            for (int slot = g.firstSlot; slot <= g.lastSlot; ++slot) {
                const int q = sheetNumbers[static_cast<size_t>(slot - 1)];
                EXPECT_NE(std::find(pool.begin(), pool.end(), q), pool.end()) << "seed " << seed << " slot " << slot;
                EXPECT_EQ(sheet.hinh[slot].Caption, tk::CStr(q)) << "written without leading zeros";
                EXPECT_EQ(sheet.DA1[slot].Caption, bank::bangdapan(q)->code) << "seed " << seed << " slot " << slot;
                EXPECT_EQ(sheet.sodapa[slot].Caption, tk::CStr(bank::bangdapan(q)->options));
                EXPECT_TRUE(sheet.DA1[slot].Caption != "14" && sheet.DA1[slot].Caption != "34");
                drawn.insert(q);
            }
            if (!g.removes) continue;
            // At r = 0.0, `bode1` keeps 52 items; with 59 in the pool, 7 were drawn for its 7
            // slots. At 0.99, `bode2` keeps 31 of 35, so 4 draws fill 5 slots and one slot keeps
            // its built-in number.
            const int drawnOut = static_cast<int>(pool.size()) - itemsLeft(sheet, g.pool);
            const int slots = g.lastSlot - g.firstSlot + 1;
            EXPECT_GE(drawnOut, slots - 1) << "at most one slot of a group keeps its number; seed " << seed;
            if (drawnOut == slots - 1) ++builtinKept;
            EXPECT_GE(static_cast<int>(std::set<int>(drawn.begin(), drawn.end()).size()), slots - 1)
                << "only a kept built-in number can repeat a question; seed " << seed;
        }
    }
    // Across the 200 seeds, at least one group must keep a built-in number.
    EXPECT_GT(builtinKept, 0) << "an index equal to the pool's size comes up now and then";
}

// At 0.0 both widths give the same sheet; at 0.99 the two widths differ only where a slot keeps
// its layout's built-in number, such as slot 1 with 1 or 8.
TEST(A1Draw, FixedGeneratorsGiveKnownSheets) {
    struct Case {
        double r;
        int width;
        Numbers sheet;
        int left1, left2, left3;  // items left in `bode1`, `bode2`, `bode3`
    };
    const Numbers atZero{1, 22, 24, 25, 26, 27, 28, 29, 133, 186, 256, 257, 258, 262, 263, 356, 359, 361, 362, 364};
    const Case cases[] = {
        {0.0, 800, atZero, 52, 30, 30},
        {0.0, 1024, atZero, 52, 30, 30},
        // Slots 1, 9 and 10 and the first draws of the sign and situation groups fall past the
        // end: they keep the layout's built-in numbers, and their pools keep every item.
        {0.99, 800, {1, 131, 130, 127, 126, 117, 113, 112, 134, 194, 256, 351, 349, 347, 345, 408, 437, 436, 434, 431},
         52, 31, 31},
        {0.99, 1024, {8, 131, 130, 127, 126, 117, 113, 112, 133, 193, 257, 351, 349, 347, 345, 398, 437, 436, 434, 431},
         52, 31, 31},
    };
    for (const Case& c : cases) {
        tk::TestProgram t;
        a1test::registerScreens(t.program);
        // `r` is captured by value so that the generator does not refer to the loop variable.
        t.machine.rnd = [r = c.r] { return r; };
        exam::ExamScreen& sheet = a1test::openA1(t, c.width);
        EXPECT_EQ(a1test::questions(sheet), c.sheet) << c.r << " " << c.width;
        EXPECT_EQ(itemsLeft(sheet, Pool::bode1), c.left1) << c.r << " " << c.width;
        EXPECT_EQ(itemsLeft(sheet, Pool::bode2), c.left2) << c.r << " " << c.width;
        EXPECT_EQ(itemsLeft(sheet, Pool::bode3), c.left3) << c.r << " " << c.width;
        // The single-slot pools never lose an item.
        for (Pool single : {Pool::bode1a, Pool::bode1b, Pool::bode1c})
            EXPECT_EQ(itemsLeft(sheet, single), static_cast<int>(bank::exam_a1::pool(single).size()));
    }
}

// Odd pool sizes put the product on a half, where the even neighbour is taken; slot 3 sees 58
// items because slot 2's draw removed one of the 59.
TEST(A1Draw, TheIndexRoundsHalfToEven) {
    tk::TestProgram t;
    a1test::registerScreens(t.program);
    t.machine.rnd = [] { return 0.5; };
    const Numbers sheet = a1test::questions(a1test::openA1(t, 800));
    struct Case {
        int slot, question;
        const char* why;
    };
    const Case cases[] = {
        {1, 9, "13 x 0.5 = 6.5 takes item 6"},     {2, 67, "59 x 0.5 = 29.5 takes item 30"},
        {3, 65, "58 x 0.5 = 29 takes item 29"},    {9, 136, "3 x 0.5 = 1.5 takes item 2"},
        {10, 193, "5 x 0.5 = 2.5 takes item 2"},   {11, 280, "35 x 0.5 = 17.5 takes item 18"},
        {16, 396, "35 x 0.5 = 17.5 takes item 18"},
    };
    for (const Case& c : cases) EXPECT_EQ(sheet[static_cast<size_t>(c.slot - 1)], c.question) << c.why;
}

// Each case checks the key code, the option count and that only the first `options` tick boxes and
// numbers are visible; question 9 has two options, so only options 1 and 2 show.
TEST(A1Draw, TheKeyFillGivesEachSlotItsCodeAndTheGridShowsItsOptions) {
    struct Case {
        double r;
        int slot, question;
        const char* code;
        const char* options;
        std::array<bool, 4> shown;
    };
    const Case cases[] = {
        {0.5, 1, 9, "12", "2", {true, true, false, false}},
        {0.5, 10, 193, "23", "4", {true, true, true, true}},
        {0.99, 9, 134, "1", "3", {true, true, true, false}},
    };
    for (const Case& c : cases) {
        tk::TestProgram t;
        a1test::registerScreens(t.program);
        t.machine.rnd = [r = c.r] { return r; };
        exam::ExamScreen& sheet = a1test::openA1(t, 800);
        ASSERT_EQ(sheet.hinh[c.slot].Caption, tk::CStr(c.question));
        EXPECT_EQ(sheet.DA1[c.slot].Caption, c.code) << c.question;
        EXPECT_EQ(sheet.sodapa[c.slot].Caption, c.options) << c.question;
        for (int option = 1; option <= 4; ++option) {
            EXPECT_EQ(sheet.tick(option, c.slot).Visible, c.shown[static_cast<size_t>(option - 1)]) << c.question;
            EXPECT_EQ(sheet.number(option, c.slot).Visible, c.shown[static_cast<size_t>(option - 1)]) << c.question;
        }
    }
}

// The login number goes into the hidden `sobd`, the class is shown, and the sheet opens with slot
// 1 current and every other frame unanswered.
TEST(A1Draw, TheSheetKeepsTheNumberHiddenShowsTheClassAndStartsOnQuestionOne) {
    tk::TestProgram t;
    a1test::registerScreens(t.program);
    exam::ExamScreen& sheet = a1test::openA1(t, 1024, "85");
    EXPECT_EQ(sheet.ctl("sobd").Caption, "85");
    EXPECT_FALSE(sheet.ctl("sobd").Visible);
    EXPECT_EQ(sheet.hangxethi.Caption, "A1");
    EXPECT_TRUE(sheet.hangxethi.Visible);
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]);
    EXPECT_EQ(sheet.soindex.Caption, "1");
    EXPECT_EQ(sheet.fr1[1].BackColor, exam::kCurrentFrame);
    for (int slot = 2; slot <= 20; ++slot) EXPECT_EQ(sheet.fr1[slot].BackColor, exam::kNotAnswered) << slot;
}

// After a confirmed end, `Command3` on the result closes the sheet; reopening with the same
// generator draws the same sheet, and `bode1` holds 52 items again, so the pools start full.
TEST(A1Draw, ANewAttemptDrawsFromFullPools) {
    tk::TestProgram t;
    tk::Program& app = t.program;
    a1test::registerScreens(app);
    t.machine.rnd = [] { return 0.0; };
    const Numbers first = a1test::questions(a1test::openA1(t, 800));
    a1test::confirmEnd(app);
    app.click(a1test::result(app).Command3);
    ASSERT_EQ(app.existing("thiA1"), nullptr);
    exam::ExamScreen& second = a1test::openA1(t, 800);
    EXPECT_EQ(a1test::questions(second), first);
    EXPECT_EQ(itemsLeft(second, Pool::bode1), 52) << "the removals of the first attempt are gone";
}

}  // namespace
