// The end of a 405-question exam: the confirmation, scoring with its marks, the result dialog,
// review and re-scoring, time-up, and every road out.
#include <gtest/gtest.h>

#include "exam/thongbao1.h"
#include "exam405_program.h"
#include "sheet_driver.h"
#include "toolkit/values.h"

namespace {

using exam::DigitSheet;
using exam::ketquathi;

// The fore colours of scored answers: blue where the digit matches the key, dark red otherwise, an
// empty answer included.
constexpr tk::Color kBlue = 0x00FF0000;
constexpr tk::Color kDarkRed = 0x000000C0;

struct Exam405Finish : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    examtest::ScreenJournal journal;
    // The journal records every show, hide and close, so a test can check the order in which
    // screens came and went.
    Exam405Finish() {
        exam405test::registerScreens(app);
        t.machine.rnd = [] { return 0.0; };
        app.setDisplay(&journal);
    }
    // Answers the first `right` slots by the key and the rest wrongly, then presses Esc and "Có".
    // The result dialog is left open.
    DigitSheet& scored(int right, const char* hangxe = "B") {
        DigitSheet& sheet = exam405test::openExam(app, hangxe);
        exam405test::answerRight(app, sheet, right);
        exam405test::finishAndConfirm(app);
        return sheet;
    }
    ketquathi& result() { return exam405test::result(app); }
    tk::Form& confirmation() { return app.form("thongbao1"); }
};

TEST_F(Exam405Finish, EscHidesTheSheetAndTheClockRunsOn) {
    DigitSheet& sheet = exam405test::openExam(app);
    app.click(sheet.cau[7]);
    // Esc hides the sheet without disabling it and puts up the confirmation, while the countdown
    // keeps running underneath.
    app.keyPress(tk::kKeyEscape);
    EXPECT_FALSE(sheet.Visible());
    EXPECT_TRUE(sheet.Enabled) << "hidden, not disabled";
    auto& confirm = dynamic_cast<exam::thongbao1&>(confirmation());
    EXPECT_EQ(app.activeForm(), &confirm);
    EXPECT_EQ(confirm.ActiveControl(), &confirm.Command1) << "opens on \"Có\"";
    app.keyPress(tk::kKeyEscape);
    EXPECT_NE(app.existing("thongbao1"), nullptr) << "Esc does nothing there";
    // Three seconds pass while the confirmation is up, so the clock that opened at 20:00 reads
    // 19:57 on return.
    t.advance(3000);
    app.click(confirm.Command2);
    EXPECT_EQ(app.existing("thongbao1"), nullptr);
    EXPECT_EQ(app.activeForm(), &sheet);
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[7]) << "back on the same question";
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "19:57");
}

TEST_F(Exam405Finish, ATitleBarCloseOfTheConfirmationGoesBackToTheSheet) {
    DigitSheet& sheet = exam405test::openExam(app);
    app.keyPress(tk::kKeyEscape);
    // The confirmation has a title-bar close. Closing it that way behaves like "Không": the sheet
    // returns and the program stays up.
    ASSERT_TRUE(confirmation().design.controlBox);
    app.closeByUser(confirmation());
    EXPECT_EQ(app.existing("thongbao1"), nullptr);
    EXPECT_TRUE(sheet.Visible());
    EXPECT_EQ(app.activeForm(), &sheet);
    EXPECT_FALSE(app.ended());
}

TEST_F(Exam405Finish, TheFiguresReachTheDialog) {
    struct Case {
        const char* hangxe;
        int right;
        const char* verdict;
        const char* missed;
    };
    // Class B passes with 30 right. Class C fails with 0 and passes with 29, missing 30 − 29 = 1.
    const Case cases[] = {{"B", 30, exam::kPass, "0"}, {"C", 0, exam::kFail, "30"}, {"C", 29, exam::kPass, "1"}};
    for (const Case& c : cases) {
        DigitSheet& sheet = scored(c.right, c.hangxe);
        EXPECT_EQ(sheet.rightCount.Caption, tk::CStr(c.right)) << c.hangxe << c.right;
        EXPECT_EQ(sheet.verdict.Caption, c.verdict) << c.hangxe << c.right;
        ketquathi& dialog = result();
        EXPECT_EQ(dialog.CAUDUNG2.Caption, tk::CStr(c.right));
        EXPECT_EQ(dialog.causai.Caption, c.missed);
        EXPECT_EQ(dialog.daurot2.Caption, c.verdict);
        EXPECT_EQ(dialog.ActiveControl(), &dialog.Command1) << "opens on review";
        // Command3 leaves the dialog and closes the sheet, so the next case opens a fresh exam.
        app.click(dialog.Command3);
    }
}

TEST_F(Exam405Finish, ScoringMarksRightDigitsBlueAndShowsEveryKeyDigit) {
    DigitSheet& sheet = exam405test::openExam(app);
    exam405test::answerRight(app, sheet, 10);
    sheet.traloi[30].Caption = "";
    // Only events from the scoring onward are compared: the sheet hidden by Esc, the confirmation
    // shown and closed, then the result shown.
    const size_t before = journal.events.size();
    exam405test::finishAndConfirm(app);
    EXPECT_EQ(std::vector<std::string>(journal.events.begin() + static_cast<long>(before), journal.events.end()),
              (std::vector<std::string>{"hidden thi", "shown thongbao1", "closed thongbao1", "shown ketquathi"}));
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_EQ(sheet.traloi[slot].ForeColor, slot <= 10 ? kBlue : kDarkRed) << slot;
        EXPECT_TRUE(sheet.DA1[slot].Visible) << slot;
    }
    EXPECT_EQ(sheet.DA1[1].BackColor, tk::kSysButtonFace);
    EXPECT_EQ(sheet.DA1[2].BackColor, 0x00C0FFFFu);
    EXPECT_EQ(sheet.DA1[2].ForeColor, 0x00004000u);
    // Scoring stops the countdown and leaves the sheet hidden behind the dialog.
    EXPECT_FALSE(sheet.Timer1.TimerEnabled());
    EXPECT_FALSE(sheet.Visible());
}

// Each scoring colours every answer afresh: a right digit changed to a wrong one loses its blue.
// The review does not move the focus.
TEST_F(Exam405Finish, ReviewThenScoringAgainCountsAndColoursTheAnswersAsTheyNowStand) {
    DigitSheet& sheet = exam405test::openExam(app);
    exam405test::answerRight(app, sheet, 26);
    app.click(sheet.cau[12]);
    exam405test::finishAndConfirm(app);
    const std::string clock = sheet.text2.Caption + ":" + sheet.text1.Caption;
    app.click(result().Command1);
    EXPECT_EQ(app.existing("ketquathi"), nullptr);
    EXPECT_TRUE(sheet.Visible());
    EXPECT_TRUE(sheet.thoat.Visible && sheet.thilai.Visible);
    EXPECT_FALSE(sheet.nhan1.Visible);
    EXPECT_TRUE(sheet.nhan2.Visible);
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[12]) << "the review does not move the focus";
    // Five seconds on, the clock still reads what it did at scoring, because review does not
    // restart the countdown.
    t.advance(5000);
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, clock) << "the clock stays stopped";
    // This picks a digit other than the key for slot 3, so the count drops from 26 to 25, which
    // fails.
    const char wrong = sheet.DA1[3].Caption == "1" ? '2' : '1';
    exam405test::answer(app, sheet, 3, wrong);
    exam405test::finishAndConfirm(app);
    EXPECT_EQ(sheet.rightCount.Caption, "25");
    EXPECT_EQ(sheet.verdict.Caption, exam::kFail);
    EXPECT_EQ(sheet.traloi[3].ForeColor, kDarkRed);
    EXPECT_EQ(result().CAUDUNG2.Caption, "25");
}

TEST_F(Exam405Finish, AnOpenResultDialogShowsTheLatestFigures) {
    DigitSheet& sheet = scored(26);
    sheet.traloi[1].Caption = "";
    // Scoring runs again while the dialog is still open, and the open dialog is expected to carry
    // the new figures: 25 right and 30 − 25 = 5 missed.
    app.dispatch([&] { sheet.tinhdiem_Click(); });
    EXPECT_EQ(result().CAUDUNG2.Caption, "25");
    EXPECT_EQ(result().causai.Caption, "5");
    EXPECT_EQ(result().daurot2.Caption, exam::kFail);
}

// Pending events that the scoring lets run do not score again, and a sheet they close is left alone.
TEST_F(Exam405Finish, PendingEventsNeitherScoreAgainNorTouchAClosedSheet) {
    DigitSheet& sheet = exam405test::openExam(app);
    exam405test::answerRight(app, sheet, 25);
    int scorings = 0;
    // The posted event runs while the scoring lets pending events through. It makes slot 26 right
    // and scores again, yet the count stays 25: neither the nested call nor that answer changes
    // the figures.
    t.clock.post([&] {
        app.dispatch([&] {
            sheet.traloi[26].Caption = sheet.DA1[26].Caption;
            sheet.tinhdiem_Click();
            ++scorings;
        });
    });
    app.dispatch([&] { sheet.tinhdiem_Click(); });
    EXPECT_EQ(scorings, 1);
    EXPECT_EQ(sheet.rightCount.Caption, "25");
    EXPECT_EQ(result().CAUDUNG2.Caption, "25");
    app.click(result().Command3);
    DigitSheet& next = exam405test::openExam(app);
    // Here the pending event closes the sheet mid-scoring. Afterwards neither the sheet nor a
    // result dialog exists.
    t.clock.post([&] { app.dispatch([&] { app.close(next); }); });
    app.dispatch([&] { next.tinhdiem_Click(); });
    EXPECT_EQ(app.existing("thi"), nullptr);
    EXPECT_EQ(app.existing("ketquathi"), nullptr);
}

TEST_F(Exam405Finish, TheResultButtonsHoverInThisEditionsColour) {
    scored(1);
    ketquathi& dialog = result();
    // Hovering one button colours only that button, and leaving the dialog restores all three.
    app.mouseMove(dialog, &dialog.Command2);
    EXPECT_EQ(dialog.Command2.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(dialog.Command1.BackColor, tk::kSysButtonFace);
    app.mouseMove(dialog, nullptr);
    for (tk::Control* c : {&dialog.Command1, &dialog.Command2, &dialog.Command3})
        EXPECT_EQ(c->BackColor, tk::kSysButtonFace);
}

}  // namespace
