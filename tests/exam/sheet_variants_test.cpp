// The engine under the configurations that the class B and C-D exam does not use: the class
// A1 rules and a fixed-set practice sheet (small_sheet.h).
#include <gtest/gtest.h>

#include "bank/exam_pools_a1.h"
#include "small_sheet.h"
#include "stand_in_screens.h"
#include "toolkit/test_program.h"
#include "toolkit/values.h"

namespace {

using namespace exam;
using Numbers = std::vector<int>;

struct ExamSheetVariants : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    ExamSheetVariants() { examtest::registerAll(app); }
    // Reads the question number of each slot from the caption of its `hinh` control, slots 1 to
    // `slotCount`, so element slot-1 is the number of that slot.
    Numbers numbers(const ExamScreen& sheet) {
        Numbers out;
        for (int slot = 1; slot <= sheet.slotCount; ++slot) out.push_back(tk::CInt(sheet.hinh[slot].Caption));
        return out;
    }
    // The set is written into the review menu's `dethi` box before the sheet is shown, because the
    // sheet reads its set from there as it loads; the cast throws std::bad_cast if the registered
    // screen is not an ExamScreen.
    ExamScreen& practice(const std::string& set) {
        app.form("ontap").ctl("dethi").setText(set);
        app.dispatch([&] { app.form("practiceSheet").Show(); });
        return dynamic_cast<ExamScreen&>(app.form("practiceSheet"));
    }
};

TEST_F(ExamSheetVariants, TheA1BlueprintDrawsTwentySlots) {
    // A generator stuck at 0.0 gives the known sheet of the A1 draw tests; the six reseeds are one
    // for each draw procedure.
    t.machine.rnd = [] { return 0.0; };
    ExamScreen& first = examtest::openExam(app, "A1", "800");
    EXPECT_EQ(numbers(first), (Numbers{1, 22, 24, 25, 26, 27, 28, 29, 133, 186,
                                       256, 257, 258, 262, 263, 356, 359, 361, 362, 364}));
    EXPECT_EQ(t.machine.reseeds, 6);
    app.dispatch([&] { app.close(first); });
    // At 0.99 the draws for slots 1, 9 and 10 fall past the end of their pools, so these slots
    // keep the built-in numbers of the `thiA1` layout, and only those three are compared.
    t.machine.rnd = [] { return 0.99; };
    ExamScreen& second = examtest::openExam(app, "A1", "800");
    const auto builtin = bank::exam_a1::builtin_numbers(bank::exam_a1::Layout::thiA1);
    for (size_t slot : {1u, 9u, 10u}) EXPECT_EQ(numbers(second)[slot - 1], builtin[slot - 1]) << slot;
    EXPECT_EQ(second.DA1[10].Caption, "13") << "question 194";
}

// The clock opens at 15:00 and shows 0:02 after 898 one-second steps; the 899th ends the time with
// one message, a fail verdict and the A1 result dialog open.
TEST_F(ExamSheetVariants, FifteenMinutesRunOutAfter899Ticks) {
    ExamScreen& sheet = examtest::openExam(app, "A1", "1024");
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "15:00");
    t.advance(898 * 1000);
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "0:02");
    EXPECT_TRUE(t.messages.shown.empty());
    t.advance(1000);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(sheet.verdict.Caption, kFail);
    EXPECT_NE(app.existing("ketquathiA1"), nullptr);
}

// Set "4" gives its own twenty numbers, while "9", "0", the empty text and "x" all give the
// built-in numbers; `sode` still echoes whatever text was typed.
TEST_F(ExamSheetVariants, AFixedSetFillsTheSlotsInOrder) {
    struct Case {
        const char* set;
        Numbers sheet;
    };
    const Numbers builtin{2, 18, 124, 88, 77, 99, 55, 29, 66, 108, 160, 202, 266, 287, 229, 229, 229, 229, 229, 229};
    const Case cases[] = {
        {"4", {5, 22, 35, 53, 67, 88, 103, 134, 58, 59, 197, 262, 275, 285, 349, 373, 396, 428, 378, 290}},
        {"9", builtin}, {"0", builtin}, {"", builtin}, {"x", builtin},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = practice(c.set);
        EXPECT_EQ(sheet.ctl("sode").Caption, c.set);
        EXPECT_EQ(numbers(sheet), c.sheet) << c.set;
        // The key column of slot 1 must hold the answer-key code of the question that slot shows.
        EXPECT_EQ(sheet.DA1[1].Caption, bank::bangdapan(c.sheet[0])->code) << c.set;
        EXPECT_EQ(sheet.ctl("sobd").Caption, "sobaodanh") << "a practice sheet reads no login";
        app.dispatch([&] { app.close(sheet); });
    }
}

// Under the practice rules a typed digit ticks an option of the current slot and the tick takes
// the marked look, a second digit clears both, and a mouse press ticks without the look.
TEST_F(ExamSheetVariants, PracticeDigitsActOnTheCurrentSlotWithTheMarkedLook) {
    ExamScreen& sheet = practice("4");
    app.click(sheet.cau[3]);
    app.type("1");
    EXPECT_TRUE(sheet.c1a[3].Value == 1 && sheet.c1a[3].Marked);
    app.type("1");
    EXPECT_TRUE(sheet.c1a[3].Value == 0 && !sheet.c1a[3].Marked);
    app.click(sheet.c1b[3]);
    EXPECT_TRUE(sheet.c1b[3].Value == 1 && !sheet.c1b[3].Marked) << "a press leaves the look";
}

// Both ways of finishing run once each; with sixteen right the sheet meets the pass mark of 16, is
// scored at once without the `thongbao1` confirmation, and is disabled under its result.
TEST_F(ExamSheetVariants, APracticeSheetScoresAtOnceAndMarksBeforeItsResult) {
    for (bool byEsc : {true, false}) {
        ExamScreen& sheet = practice("4");
        examtest::answerRight(sheet, 16);
        if (byEsc) app.keyPress(tk::kKeyEscape);
        else app.click(sheet.thoat);
        EXPECT_EQ(app.existing("thongbao1"), nullptr) << "no confirmation";
        EXPECT_EQ(sheet.rightCount.Caption, "16");
        EXPECT_EQ(sheet.verdict.Caption, kPass);
        EXPECT_FALSE(sheet.Enabled);
        EXPECT_NE(app.existing("practiceResult"), nullptr);
        // The sheet is enabled and `thilai` shown by hand so that a click can reach the retake
        // button, whose road leads back to `ontap` and closes the sheet.
        sheet.Enabled = true;
        sheet.thilai.Visible = true;
        app.click(sheet.thilai);
        EXPECT_EQ(app.existing("practiceSheet"), nullptr);
        EXPECT_TRUE(app.form("ontap").Visible()) << "back to the review menu";
        // The result is closed so that the next round starts with no result screen open.
        app.dispatch([&] { app.close("practiceResult"); });
    }
}

}  // namespace
