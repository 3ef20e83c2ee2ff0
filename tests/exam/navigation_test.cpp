/*
 * Checks how the exam sheet moves its current question under arrow keys, Tab, clicks and the
 * Picture2 panel, and how the frame, button and option-number colours follow the focus. The
 * fixture registers the screens, fixes the machine's generator at 0 so the drawn sheet is always
 * the same, and opens a class B exam at width 800. Each test then drives the program through
 * keyDown, type and click and reads the sheet's controls back. current() parses soindex's caption,
 * picturesShown() counts the visible anh entries of slots 1 to 30, and focus() returns the active
 * control.
 */
#include <gtest/gtest.h>

#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

using namespace exam;

struct ExamNavigation : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    ExamScreen* sheet = nullptr;
    ExamNavigation() {
        examtest::registerAll(app);
        // The generator has to be set before openExam, because the sheet draws its questions while
        // it opens. A constant 0.0 gives the fixed sheet that FixedGeneratorsGiveKnownSheets lists
        // for 0.0.
        t.machine.rnd = [] { return 0.0; };
        sheet = &examtest::openExam(app, "B", "800");
    }
    int current() const { return std::stoi(sheet->soindex.Caption); }
    int picturesShown() const {
        int n = 0;
        // Adds each bool Visible as 0 or 1. The tests expect exactly 1 while a question is current
        // and 0 once focus has left the question buttons.
        for (int i = 1; i <= 30; ++i) n += sheet->anh[i].Visible;
        return n;
    }
    tk::Control* focus() const { return sheet->ActiveControl(); }
};

TEST_F(ExamNavigation, ArrowsAndTabStepThroughTheQuestionsInOrder) {
    EXPECT_EQ(focus(), &sheet->cau[1]);
    struct Step {
        int key, shift, expected;
    };
    // Each step feeds one key with its shift mask and names the question that must then hold
    // focus. Starting from 1, Down goes to 2, Tab to 3, Right to 4, Up back to 3, Shift+Tab to 2
    // and Left to 1. Down, Right and Tab move forward; Up, Left and Shift+Tab move back.
    const Step steps[] = {
        {tk::kKeyDown, 0, 2}, {tk::kKeyTab, 0, 3}, {tk::kKeyRight, 0, 4}, {tk::kKeyUp, 0, 3},
        {tk::kKeyTab, tk::kShiftMask, 2}, {tk::kKeyLeft, 0, 1},
    };
    for (const Step& s : steps) {
        app.keyDown(s.key, s.shift);
        EXPECT_EQ(focus(), &sheet->cau[s.expected]) << s.key;
        EXPECT_EQ(current(), s.expected);
        EXPECT_TRUE(sheet->anh[s.expected].Visible);
        // Only the new current question's anh may be visible, so the one just left must have been
        // hidden.
        EXPECT_EQ(picturesShown(), 1);
    }
}

TEST_F(ExamNavigation, LeavingAQuestionShowsWhetherItIsAnswered) {
    // Runs once leaving question 5 untouched and once after typing 2 on it. The frame and button
    // it leaves behind then take kNotAnswered or kAnswered respectively.
    for (bool ticked : {false, true}) {
        sheet->cau[5].SetFocus();
        if (ticked) app.type("2");
        app.keyDown(tk::kKeyDown);
        const tk::Color state = ticked ? kAnswered : kNotAnswered;
        EXPECT_EQ(sheet->fr1[5].BackColor, state) << ticked;
        EXPECT_EQ(sheet->cau[5].BackColor, state) << ticked;
        EXPECT_FALSE(sheet->anh[5].Visible);
        EXPECT_EQ(current(), 6);
        EXPECT_EQ(sheet->cau[6].BackColor, kCurrentButton);
        EXPECT_EQ(sheet->fr1[6].BackColor, kCurrentFrame);
        // Only slot 6, now current, has the current number colour in all four options. Every other
        // slot, including slot 5 just left, is back to kNumberOther.
        for (int slot = 1; slot <= 30; ++slot)
            for (int option = 1; option <= 4; ++option)
                EXPECT_EQ(sheet->number(option, slot).ForeColor, slot == 6 ? kNumberCurrent : kNumberOther);
        EXPECT_EQ(sheet->cau[7].BackColor, 0x00FFFFC0u) << "never current yet";
    }
}

TEST_F(ExamNavigation, PastTheLastQuestionNoneIsCurrentUntilThePanelIsClicked) {
    // Down on question 30 moves focus off the question buttons altogether. No picture is shown and
    // slot 30's frame takes its not-answered colour, yet soindex still reads 30.
    sheet->cau[30].SetFocus();
    app.keyDown(tk::kKeyDown);
    EXPECT_NE(focus(), &sheet->cau[30]);
    EXPECT_EQ(picturesShown(), 0);
    EXPECT_EQ(sheet->fr1[30].BackColor, kNotAnswered);
    EXPECT_EQ(current(), 30);
    app.type("1");
    EXPECT_EQ(sheet->c1a[30].Value, 0) << "digits act only on a question button";
    // Clicking the Picture2 panel brings focus back to question 30, with its picture and current
    // frame colour.
    app.click(sheet->Picture2);
    EXPECT_EQ(focus(), &sheet->cau[30]);
    EXPECT_TRUE(sheet->anh[30].Visible);
    EXPECT_EQ(sheet->fr1[30].BackColor, kCurrentFrame);
}

TEST_F(ExamNavigation, ClickingTheCurrentQuestionOrThePanelChangesNothing) {
    // Question 4 becomes current and typing 1 ticks its option 1. The second click on the same
    // button and the click on the panel must leave focus, colours and that tick as they were.
    app.click(sheet->cau[4]);
    app.type("1");
    app.click(sheet->cau[4]);
    app.click(sheet->Picture2);
    EXPECT_EQ(focus(), &sheet->cau[4]);
    EXPECT_EQ(sheet->fr1[4].BackColor, kCurrentFrame);
    EXPECT_EQ(sheet->cau[4].BackColor, kCurrentButton);
    EXPECT_EQ(sheet->c1a[4].Value, 1);
}

TEST_F(ExamNavigation, InReviewAWrongFrameTurnsRedThenTakesItsStateAndTheMarksGiveWay) {
    examtest::tickCode(*sheet, 2, "1");  // wrong: question 22 is "12"
    app.click(sheet->cau[3]);  // review moves the focus to question 1 from here
    // Scoring marks slot 2 wrong, and its option 1 takes kNumberCorrect from the key's marking.
    // Command1 of the ketquathi dialog then returns to the sheet for review.
    examtest::finishAndConfirm(app);
    EXPECT_EQ(sheet->fr1[2].BackColor, kWrong);
    EXPECT_EQ(sheet->number(1, 2).ForeColor, kNumberCorrect);
    app.click(app.form("ketquathi").ctl("Command1"));
    EXPECT_EQ(focus(), &sheet->cau[1]);
    EXPECT_EQ(sheet->fr1[2].BackColor, kWrong) << "not visited since scoring";
    EXPECT_EQ(sheet->number(1, 2).ForeColor, kNumberOther) << "the marks give way to the navigation colours";
    EXPECT_TRUE(sheet->c1a[2].Marked && sheet->c1b[2].Marked) << "the marked look stays";
    // The first Down makes slot 2 current. The second Down leaves it, so it shows kAnswered like
    // any ticked slot. Slot 4, unanswered and not yet visited, keeps kWrong.
    app.keyDown(tk::kKeyDown);
    EXPECT_EQ(sheet->fr1[2].BackColor, kCurrentFrame);
    app.keyDown(tk::kKeyDown);
    EXPECT_EQ(sheet->fr1[2].BackColor, kAnswered);
    EXPECT_EQ(sheet->fr1[4].BackColor, kWrong);
}

}  // namespace
