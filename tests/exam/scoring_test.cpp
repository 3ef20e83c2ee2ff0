/*
 * Checks how the exam sheet scores: the pass mark for each class, which tick patterns count as an
 * answer, how the key's options are marked, how review and rescoring behave, and what pending
 * events may do around scoring. Each test opens an exam with a fixed generator and sets ticks
 * through examtest helpers. It then finishes either with finishAndConfirm or by calling
 * tinhdiem_Click directly inside dispatch. Results are read from rightCount, verdict, the fr1
 * frame colours and the ketquathi dialog's captions.
 */
#include <gtest/gtest.h>

#include "exam/ketquathi.h"
#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

using namespace exam;

struct ExamScoring : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    ExamScoring() {
        examtest::registerAll(app);
        t.machine.rnd = [] { return 0.0; };
    }
    void scoreDirectly(ExamScreen& sheet) {
        // Runs tinhdiem_Click inside dispatch, as an event handler would run, without any key
        // press or confirmation dialog.
        app.dispatch([&] { sheet.tinhdiem_Click(); });
    }
};

TEST_F(ExamScoring, PassMarksDependOnTheClass) {
    struct Case {
        const char* hangxe;
        int right;
        const char* verdict;
    };
    // Class B passes at 26 of 30 and class C at 28. Each pair sits on either side of that
    // boundary; full marks and zero are added as the extremes.
    const Case cases[] = {
        {"B", 26, kPass}, {"B", 25, kFail}, {"C", 28, kPass}, {"C", 27, kFail},
        {"B", 30, kPass}, {"C", 30, kPass}, {"B", 0, kFail},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = examtest::openExam(app, c.hangxe);
        // answerRight ticks the key in slots 1 to right and clears the rest, so exactly the slots
        // above right must show kWrong.
        examtest::answerRight(sheet, c.right);
        examtest::finishAndConfirm(app);
        EXPECT_EQ(sheet.rightCount.Caption, std::to_string(c.right)) << c.hangxe << c.right;
        EXPECT_EQ(sheet.verdict.Caption, c.verdict) << c.hangxe << c.right;
        for (int slot = 1; slot <= 30; ++slot)
            EXPECT_EQ(sheet.fr1[slot].BackColor == kWrong, slot > c.right) << c.hangxe << c.right << " slot " << slot;
        EXPECT_FALSE(sheet.Enabled);
        EXPECT_FALSE(t.clock.running(sheet.Timer1));
        // The result dialog is left through its Command3 before the next case opens a sheet.
        app.click(app.form("ketquathi").ctl("Command3"));
    }
}

TEST_F(ExamScoring, TicksThatFormNoCodeAreNoAnswer) {
    ExamScreen& sheet = examtest::openExam(app);
    examtest::answerRight(sheet, 30);
    examtest::tickCode(sheet, 3, "24");    // question 23 has four options
    examtest::tickCode(sheet, 4, "123");
    examtest::tickCode(sheet, 5, "");
    examtest::finishAndConfirm(app);
    // Slots 3, 4 and 5 were overwritten with codes that count as no answer, which leaves 30 - 3 =
    // 27 right.
    EXPECT_EQ(sheet.rightCount.Caption, "27");
    for (int slot : {3, 4, 5}) {
        EXPECT_EQ(sheet.traloi[slot].Caption, "") << slot;
        EXPECT_EQ(sheet.fr1[slot].BackColor, kWrong) << slot;
    }
    EXPECT_EQ(sheet.fr1[1].BackColor, kCurrentFrame) << "a right slot keeps its colour";
}

TEST_F(ExamScoring, MarksTheKeysOptionsAndShowsTheLegend) {
    t.machine.rnd = [] { return 0.99; };  // slot 30 holds question 442 ("3"), slot 8 question 124 ("2")
    ExamScreen& sheet = examtest::openExam(app);
    examtest::tickCode(sheet, 8, "1");
    // Before scoring, every legend control is hidden, even though hopchon already carries the
    // marked look.
    EXPECT_FALSE(sheet.nhancaudung.Visible || sheet.nhancausai.Visible || sheet.hopchon.Visible);
    EXPECT_TRUE(sheet.hopchon.Marked);
    examtest::finishAndConfirm(app);
    EXPECT_TRUE(sheet.nhancausai.Visible && sheet.nhancaudung.Visible && sheet.hopchon.Visible);
    for (int slot = 1; slot <= 30; ++slot) {
        for (int option = 1; option <= 4; ++option) {
            // An option is in the key when its digit occurs in DA1's caption; key 12, for
            // instance, covers options 1 and 2.
            bool inKey = sheet.DA1[slot].Caption.get().find(char('0' + option)) != std::string::npos;
            EXPECT_EQ(sheet.tick(option, slot).Marked, inKey) << slot << "/" << option;
            if (inKey) {
                EXPECT_EQ(sheet.number(option, slot).ForeColor, kNumberCorrect) << slot << "/" << option;
            }
        }
    }
    EXPECT_EQ(sheet.c1a[8].Value, 1) << "marking changes no tick";
}

TEST_F(ExamScoring, ThirteenAndFourteenMarkOnlyTheirOwnOptions) {
    // Slot 11 draws from questions 176 to 200 with n = 25: r = 0.76 gives index 19, question
    // 195 ("14"); r = 0.92 gives index 23, question 199 ("13").
    for (double r : {0.76, 0.92}) {
        t.machine.rnd = [r] { return r; };
        ExamScreen& sheet = examtest::openExam(app);
        const std::string key = sheet.DA1[11].Caption;
        // ASSERT ends this case if the draw did not land on one of the two keys, since the checks
        // below depend on it.
        ASSERT_TRUE(key == "14" || key == "13") << sheet.hinh[11].Caption;
        scoreDirectly(sheet);
        for (int option = 1; option <= 4; ++option)
            EXPECT_EQ(sheet.tick(option, 11).Marked, key.find(char('0' + option)) != std::string::npos)
                << key << " option " << option;
        // Both the sheet and the result dialog are closed before the next r opens a new sheet.
        app.dispatch([&] { app.close(sheet); });
        app.dispatch([&] { app.close("ketquathi"); });
    }
}

TEST_F(ExamScoring, AnotherClassTextOnlyFormsTheCodes) {
    // None of these class texts is exactly B or C. Scoring still fills traloi, but it gives no
    // count, opens no dialog and leaves the sheet enabled with Timer1 running.
    for (const char* hangxe : {"b", "BC", "", "C-D"}) {
        ExamScreen& sheet = examtest::openExam(app, hangxe);
        examtest::answerRight(sheet, 30);
        examtest::finishAndConfirm(app);
        EXPECT_EQ(sheet.traloi[1].Caption, sheet.DA1[1].Caption) << hangxe;
        EXPECT_EQ(sheet.rightCount.Caption, "") << hangxe;
        EXPECT_EQ(app.existing("ketquathi"), nullptr) << hangxe;
        EXPECT_TRUE(sheet.Enabled) << hangxe;
        EXPECT_TRUE(t.clock.running(sheet.Timer1)) << hangxe;
        app.dispatch([&] { app.close(sheet); });
    }
}

TEST_F(ExamScoring, ReviewChangesCountAtTheNextScoring) {
    ExamScreen& sheet = examtest::openExam(app, "B", "1024");
    examtest::answerRight(sheet, 27);
    examtest::finishAndConfirm(app);
    EXPECT_EQ(sheet.rightCount.Caption, "27");
    // Command1 closes the result dialog and returns to the sheet for review.
    app.click(app.form("ketquathi").ctl("Command1"));
    app.click(sheet.cau[2]);
    app.type("1");  // question 22 is "12": unticking option 1 leaves "2", now wrong
    app.click(sheet.cau[30]);
    app.type("1");  // question 364 is "2": "1" is wrong, the slot stays wrong
    app.click(sheet.cau[28]);
    app.type(sheet.DA1[28].Caption);
    app.click(sheet.cau[1]);
    app.type("12");  // question 1 is "12": every tick removed, no answer now
    examtest::tickCode(sheet, 29, sheet.DA1[29].Caption);  // corrected where no focus passed
    examtest::finishAndConfirm(app);
    // Starting from 27 right: slots 1 and 2 become wrong, slots 28 and 29 become right, and slot
    // 30 stays wrong. That gives 27 - 2 + 2 = 27 again, still a pass for class B.
    EXPECT_EQ(sheet.rightCount.Caption, "27");
    EXPECT_EQ(sheet.fr1[29].BackColor, kAnswered) << "a slot right now is no longer yellow";
    EXPECT_EQ(sheet.traloi[1].Caption, "");
    EXPECT_EQ(sheet.traloi[2].Caption, "2");
    EXPECT_EQ(sheet.traloi[28].Caption, sheet.DA1[28].Caption);
    EXPECT_EQ(sheet.fr1[1].BackColor, kWrong);
    auto& result = dynamic_cast<ketquathi&>(app.form("ketquathi"));
    EXPECT_EQ(result.CAUDUNG2.Caption, "27") << "a new dialog with the new figures";
    EXPECT_EQ(result.daurot2.Caption, kPass);
}

TEST_F(ExamScoring, AnOpenResultDialogShowsTheLatestFigures) {
    ExamScreen& sheet = examtest::openExam(app);
    examtest::answerRight(sheet, 20);
    // The first scoring leaves the ketquathi dialog open. The second scoring, below, must reuse
    // that same form and rewrite its captions: 29 right and 30 - 29 = 1 wrong.
    scoreDirectly(sheet);
    auto& result = dynamic_cast<ketquathi&>(app.form("ketquathi"));
    EXPECT_EQ(result.CAUDUNG2.Caption, "20");
    examtest::answerRight(sheet, 29);
    scoreDirectly(sheet);
    EXPECT_EQ(&app.form("ketquathi"), &result);
    EXPECT_EQ(result.CAUDUNG2.Caption, "29");
    EXPECT_EQ(result.causai.Caption, "1");
    EXPECT_EQ(result.daurot2.Caption, kPass);
}

TEST_F(ExamScoring, PendingEventsNeitherScoreAgainNorTouchAClosedScreen) {
    ExamScreen& sheet = examtest::openExam(app);
    examtest::answerRight(sheet, 25);
    int scoringsSeen = 0;
    // The posted callback has run by the time scoreDirectly returns, since scoringsSeen is then 1.
    // Its tick and its second tinhdiem_Click must still leave the count and the dialog at 25.
    t.clock.post([&] {
        app.dispatch([&] {
            examtest::tickCode(sheet, 26, sheet.DA1[26].Caption);  // after the count is fixed
            sheet.tinhdiem_Click();
            ++scoringsSeen;
        });
    });
    scoreDirectly(sheet);
    EXPECT_EQ(scoringsSeen, 1);
    EXPECT_EQ(sheet.rightCount.Caption, "25");
    EXPECT_EQ(dynamic_cast<ketquathi&>(app.form("ketquathi")).CAUDUNG2.Caption, "25");

    app.click(app.form("ketquathi").ctl("Command3"));
    ExamScreen& next = examtest::openExam(app);
    // Here the posted event closes the new sheet while it is being scored. Afterwards neither the
    // thib screen nor a ketquathi dialog may exist.
    t.clock.post([&] { app.dispatch([&] { app.close(next); }); });
    scoreDirectly(next);
    EXPECT_EQ(app.existing("thib"), nullptr);
    EXPECT_EQ(app.existing("ketquathi"), nullptr);
}

}  // namespace
