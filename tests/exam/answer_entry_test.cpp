/*
 * Drives answer entry on an exam sheet drawn with the generator pinned at 0, so each slot holds a
 * known question and option count. Typed digits toggle boxes on the current slot. A mouse press
 * toggles a box on any slot and makes that slot current. Frame colours are checked both while
 * answering and in review.
 */
#include <gtest/gtest.h>

#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

using namespace exam;

// With a generator fixed at 0: slot 2 holds question 22 (2 options), slot 1 question 1 (3),
// slot 3 question 23 (4).
struct ExamAnswerEntry : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    ExamScreen* sheet = nullptr;
    ExamAnswerEntry() {
        examtest::registerAll(app);
        // Fixing rnd at 0 makes the draw repeatable, and the slot-to-question map above depends on
        // it.
        t.machine.rnd = [] { return 0.0; };
        sheet = &examtest::openExam(app);
    }
    // Reads options 1 to 4 of a slot as a string of tick values, e.g. "1100" when options 1 and 2
    // are ticked.
    std::string ticks(int slot) const {
        std::string out;
        for (int option = 1; option <= 4; ++option) out += std::to_string(sheet->tick(option, slot).Value);
        return out;
    }
};

TEST_F(ExamAnswerEntry, DigitsBeyondTheOptionCountAreRefused) {
    struct Case {
        int slot;
        const char* typed;
        const char* ticks;
    };
    // Each digit toggles its box, so "11" ticks and then unticks option 1, and "2424" leaves
    // options 2 and 4 clear. Letters, spaces, 0, 5 and Enter change nothing.
    const Case cases[] = {
        {2, "1234", "1100"}, {1, "1234", "1110"}, {3, "1234", "1111"},
        {3, "11", "0000"},   {3, "a5 09\r", "0000"}, {3, "2424", "0000"},
    };
    for (const Case& c : cases) {
        // Clearing the slot first keeps each case independent of the one before.
        examtest::tickCode(*sheet, c.slot, "");
        app.click(sheet->cau[c.slot]);
        app.type(c.typed);
        EXPECT_EQ(ticks(c.slot), c.ticks) << c.slot << " " << c.typed;
        EXPECT_EQ(sheet->fr1[c.slot].BackColor, kCurrentFrame) << "keys change no colour";
        EXPECT_EQ(sheet->number(1, c.slot).ForeColor, kNumberCurrent);
        EXPECT_EQ(sheet->ActiveControl(), &sheet->cau[c.slot]);
    }
    // No key press plays a sound, refused digits included.
    EXPECT_TRUE(t.audio.played.empty());
}

TEST_F(ExamAnswerEntry, APressTogglesABoxOfAnySlotAndMakesItCurrent) {
    app.click(sheet->cau[3]);
    app.type("1");
    // Press and release arrive as separate events. Only the press toggles, as the next check
    // shows.
    app.mouseDown(*sheet, &sheet->c1b[12], 2);  // any mouse button
    app.mouseUp(*sheet, &sheet->c1b[12], 2);
    EXPECT_EQ(ticks(12), "0100") << "toggled once, not again on release";
    EXPECT_EQ(sheet->soindex.Caption, "12");
    EXPECT_EQ(sheet->ActiveControl(), &sheet->cau[12]);
    EXPECT_TRUE(sheet->anh[12].Visible);
    EXPECT_FALSE(sheet->anh[3].Visible);
    EXPECT_EQ(sheet->fr1[12].BackColor, kCurrentFrame);
    // Slot 3 was answered with "1" before the press moved away, so it now takes kAnswered.
    EXPECT_EQ(sheet->fr1[3].BackColor, kAnswered);
    EXPECT_EQ(sheet->cau[3].BackColor, kAnswered);
    EXPECT_EQ(sheet->number(2, 12).ForeColor, kNumberCurrent) << "the focus recolours the numbers at once";
    app.click(sheet->c1b[12]);
    EXPECT_EQ(ticks(12), "0000");
    EXPECT_EQ(sheet->fr1[12].BackColor, kCurrentFrame);
}

TEST_F(ExamAnswerEntry, APressInReviewKeepsEveryYellowFrame) {
    // Slot 5 is ticked with a wrong code, scored, and brought back in review through the result
    // dialog's Command1.
    examtest::tickCode(*sheet, 5, "12");  // question 25 is "1": wrong
    examtest::finishAndConfirm(app);
    app.click(app.form("ketquathi").ctl("Command1"));
    app.click(sheet->c1a[5]);
    EXPECT_EQ(ticks(5), "0100");
    EXPECT_EQ(sheet->fr1[5].BackColor, kCurrentFrame);
    // Every other slot from 2 to 30 was left unanswered and shows kWrong in review.
    for (int slot = 2; slot <= 30; ++slot) {
        if (slot != 5) {
            EXPECT_EQ(sheet->fr1[slot].BackColor, kWrong) << slot;
        }
    }
    EXPECT_EQ(sheet->fr1[1].BackColor, kNotAnswered) << "question 1 was current in review";
}

}  // namespace
