// The practice result dialogs `ketquathi2` and `ketquathi2A1`: their figures, each of their
// roads for each practice screen, and their looks.
#include <gtest/gtest.h>

#include "practice_program.h"
#include "toolkit/values.h"

namespace {

using namespace exam;

// Each test gets its own TestProgram, with every screen registered before the test body runs;
// `app` is only a shorter name for `t.program`.
struct PracticeResult : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    PracticeResult() { practicetest::registerScreens(app); }
};

// Where each practice screen is opened from: the review menu at a screen width.
struct Opening {
    // Screen width the review menu measures; the A1 rows keep 1024, which `openA1` uses anyway.
    int width;
    bool a1;
    // The name the practice screen must have, with `dialog` the name of the result dialog it
    // opens.
    const char* screen;
    const char* dialog;
};
// 800 exactly gives `thi2`, while 799 and 1024 both give `THI2B`, so the boundary is tested from
// both sides; A1 always gives `thi2A1` with its own dialog.
constexpr Opening kOpenings[] = {
    {800, false, "thi2", "ketquathi2"},
    {799, false, "THI2B", "ketquathi2"},
    {1024, false, "THI2B", "ketquathi2"},
    {1024, true, "thi2A1", "ketquathi2A1"},
};

// Right and wrong add up to the sheet size, 30 for class B and 20 for A1. The verdict turns
// between four and five wrong: B passes at 26 right ("4" wrong) and fails at 25 ("5" wrong), and
// A1 passes at 16 and fails at 15.
TEST_F(PracticeResult, TheFiguresCountAgainstTheSheetSize) {
    struct Case {
        bool a1;
        int right;
        const char* wrong;
        const char* verdict;
    };
    const Case cases[] = {
        {false, 30, "0", kPass}, {false, 26, "4", kPass}, {false, 25, "5", kFail}, {false, 0, "30", kFail},
        {true, 20, "0", kPass},  {true, 16, "4", kPass},  {true, 15, "5", kFail},  {true, 0, "20", kFail},
    };
    for (const Case& c : cases) {
        // Every case opens a fresh review menu at set 7; for class B, width 1024 gives the `THI2B`
        // layout.
        ExamScreen& sheet = c.a1 ? practicetest::openA1(t, "7") : practicetest::openB(t, 1024, "7");
        examtest::answerRight(sheet, c.right);
        // Escape on the sheet scores it and opens the result dialog that the next line fetches.
        app.keyPress(tk::kKeyEscape);
        ketquathi& dialog = practicetest::result(app, c.a1 ? "ketquathi2A1" : "ketquathi2");
        EXPECT_EQ(dialog.CAUDUNG2.Caption, tk::CStr(c.right)) << sheet.name << c.right;
        EXPECT_EQ(dialog.causai.Caption, c.wrong) << sheet.name << c.right;
        EXPECT_EQ(dialog.daurot2.Caption, c.verdict) << sheet.name << c.right;
        // Command3 closes both the dialog and the sheet, so the next case starts again from the
        // review menu.
        app.click(dialog.Command3);
    }
}

// "Làm lại", Esc whichever button has the focus, and the title-bar close all close the
// practice screen and the dialog and bring back the review menu.
TEST_F(PracticeResult, EveryWayBackLeadsToTheReviewMenu) {
    // Each of the four openings is tried with each of the five ways, 20 runs in all, every one
    // from a fresh review menu.
    enum class Way { retry, escOnReview, escOnRetry, escOnEnd, titleBar };
    for (const Opening& o : kOpenings)
        for (Way way : {Way::retry, Way::escOnReview, Way::escOnRetry, Way::escOnEnd, Way::titleBar}) {
            // The way is traced by its enum position, so a failure names the opening, the width
            // and the way together.
            SCOPED_TRACE(std::string(o.screen) + " " + tk::CStr(o.width) + " way " + tk::CStr(static_cast<int>(way)));
            ExamScreen& sheet = o.a1 ? practicetest::openA1(t, "1") : practicetest::openB(t, o.width, "1");
            ASSERT_EQ(sheet.name, o.screen);
            app.keyPress(tk::kKeyEscape);
            ketquathi& dialog = practicetest::result(app, o.dialog);
            // The dialog opens with the focus on Command1, so `escOnReview` presses Esc there and
            // the Tab cases move the focus first.
            EXPECT_EQ(dialog.ActiveControl(), &dialog.Command1);
            if (way == Way::retry) app.click(dialog.Command3);
            if (way == Way::escOnReview) app.keyPress(tk::kKeyEscape);
            // Esc is tried after one Tab and after two, so whichever button holds the focus, Esc
            // must lead back to the review menu and never end the program.
            if (way == Way::escOnRetry || way == Way::escOnEnd) {
                app.keyDown(tk::kKeyTab);
                if (way == Way::escOnEnd) app.keyDown(tk::kKeyTab);
                app.keyPress(tk::kKeyEscape);
            }
            if (way == Way::titleBar) app.closeByUser(dialog);
            EXPECT_EQ(app.existing(o.screen), nullptr);
            EXPECT_EQ(app.existing(o.dialog), nullptr);
            EXPECT_EQ(app.activeForm(), &app.form("ontap"));
            EXPECT_FALSE(app.ended());
        }
}

// Question 5 is made current before scoring, so finding the focus back on question 1 shows that
// review resets the current question rather than keeping it.
TEST_F(PracticeResult, ReviewGivesTheSheetBackOnQuestion1WithTHILAI) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(std::string(o.screen) + " " + tk::CStr(o.width));
        ExamScreen& sheet = o.a1 ? practicetest::openA1(t, "1") : practicetest::openB(t, o.width, "1");
        app.click(sheet.cau[5]);
        app.keyPress(tk::kKeyEscape);
        ketquathi& dialog = practicetest::result(app, o.dialog);
        // Keys other than the dialog's own must leave it open.
        app.type("x1");
        EXPECT_EQ(app.existing(o.dialog), &dialog) << "other keys do nothing";
        app.click(dialog.Command1);
        EXPECT_EQ(app.existing(o.dialog), nullptr);
        EXPECT_TRUE(sheet.Enabled);
        EXPECT_EQ(app.activeForm(), &sheet);
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]);
        EXPECT_EQ(sheet.fr1[1].BackColor, kCurrentFrame);
        EXPECT_TRUE(sheet.thilai.Visible && sheet.thoat.Visible);
        // In review the countdown stays stopped.
        EXPECT_FALSE(t.clock.running(sheet.Timer1));
        // The sheet is closed inside a dispatched call so that the next opening starts from a
        // clean menu.
        app.dispatch([&] { app.close(sheet); });
    }
}

// Each class gets its own TestProgram, because the click on Command2 ends the program it runs in.
TEST_F(PracticeResult, KetThucEndsTheProgram) {
    for (bool a1 : {false, true}) {
        tk::TestProgram fresh;
        practicetest::registerScreens(fresh.program);
        if (a1) practicetest::openA1(fresh, "1");
        else practicetest::openB(fresh, 800, "1");
        fresh.program.keyPress(tk::kKeyEscape);
        fresh.program.click(practicetest::result(fresh.program, a1 ? "ketquathi2A1" : "ketquathi2").Command2);
        EXPECT_TRUE(fresh.program.ended());
    }
}

// The two dialogs differ in caption, back colour, labels and the resting colour of Command3.
// Hovering gives Command3 0x0080C0FF, and moving away sets all three buttons to the system face,
// even on A1, where Command3 began white.
TEST_F(PracticeResult, EachDialogHasItsOwnLookAndHover) {
    struct Case {
        bool a1;
        const char* caption;
        tk::Color back, buttons;
        const char* count;
        const char* verdict;
    };
    const Case cases[] = {
        {false, "ketqua", 0x00FFC0C0, tk::kSysButtonFace, "Số câu đúng  ", "Kết quả "},
        {true, "KET QUA THI  HANG A1", 0x00C0E0FF, 0x00FFFFFF, "Số câu đúng  -A1", "Kết quả -A1"},
    };
    for (const Case& c : cases) {
        // The name is copied because the sheet is gone once Command3 is clicked, and the check
        // after that still needs it.
        const std::string screen = (c.a1 ? practicetest::openA1(t, "1") : practicetest::openB(t, 1024, "1")).name;
        app.keyPress(tk::kKeyEscape);
        ketquathi& dialog = practicetest::result(app, c.a1 ? "ketquathi2A1" : "ketquathi2");
        SCOPED_TRACE(dialog.name);
        EXPECT_EQ(dialog.Caption, c.caption);
        EXPECT_EQ(dialog.BackColor, c.back);
        EXPECT_TRUE(dialog.design.controlBox);
        EXPECT_EQ(dialog.ctl("Label4").Caption, c.count);
        EXPECT_EQ(dialog.ctl("Label2").Caption, c.verdict);
        EXPECT_EQ(dialog.Command3.BackColor, c.buttons);
        app.mouseMove(dialog, &dialog.Command3);
        EXPECT_EQ(dialog.Command3.BackColor, tk::Color{0x0080C0FF});
        app.mouseMove(dialog, nullptr);
        for (tk::Control* b : {&dialog.Command1, &dialog.Command2, &dialog.Command3})
            EXPECT_EQ(b->BackColor, tk::kSysButtonFace) << b->name;
        app.click(dialog.Command3);
        EXPECT_EQ(app.existing(screen), nullptr);
    }
}

}  // namespace
