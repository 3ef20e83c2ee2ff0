// The end of an A1 exam: the confirmation, scoring with the pass mark 16, the marking of the
// key before the result, and the ways on from the result.
#include <gtest/gtest.h>

#include "a1_program.h"
#include "exam/thongbao1.h"

namespace {

using namespace exam;
using Events = std::vector<std::string>;

// Each test gets a fresh program with every screen registered. The random source is held at 0, so
// the drawn sheet and its keys are the same on every run. A journal records what is shown and
// closed.
struct A1Finish : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    examtest::ScreenJournal journal;
    A1Finish() {
        a1test::registerScreens(app);
        t.machine.rnd = [] { return 0.0; };
        app.setDisplay(&journal);
    }
    // A dynamic_cast on a reference throws std::bad_cast if the form named thongbao1A1 is not a
    // thongbao1.
    thongbao1& confirmation() { return dynamic_cast<thongbao1&>(app.form("thongbao1A1")); }
    // Opens a sheet, answers the first right slots correctly and ends the attempt.
    // SixteenPassAndFifteenFail expects the slots after those to be marked wrong.
    ExamScreen& scored(int right, int width = 1024) {
        ExamScreen& sheet = a1test::openA1(t, width);
        examtest::answerRight(sheet, right);
        a1test::confirmEnd(app);
        return sheet;
    }
    // Returns the journal entries recorded since index from. Capture from just before an action to
    // see only that action's events.
    Events since(size_t from) const {
        return Events(journal.events.begin() + static_cast<long>(from), journal.events.end());
    }
};

// Only width 800 picks thiA1; 799, 801, 1024 and 0 all pick thiBA1. Each case then checks the same
// round of dialogs on the chosen layout.
TEST_F(A1Finish, TheWidthChoosesTheLayoutAndEveryDialogActsOnIt) {
    struct Case {
        int width;
        const char* screen;
        const char* title;
    };
    const Case cases[] = {
        {800, "thiA1", "THI TRAC NGHIEM LAI XE  MOTO HANG A1 - 150 CAU"},
        {1024, "thiBA1", "Thi A1 B"}, {799, "thiBA1", "Thi A1 B"}, {801, "thiBA1", "Thi A1 B"},
        {0, "thiBA1", "Thi A1 B"},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = a1test::openA1(t, c.width);
        EXPECT_EQ(sheet.name, c.screen) << c.width;
        EXPECT_EQ(sheet.Caption, c.title);
        EXPECT_FALSE(app.form("nhapbaodanh").Visible()) << "the login hides itself";
        app.click(sheet.cau[4]);
        app.keyPress(tk::kKeyEscape);
        // Command2 on the confirmation puts the focus back on question 1, even though question 4
        // was current when Esc was pressed.
        app.click(confirmation().Command2);
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]) << c.width;
        examtest::answerRight(sheet, 17);
        a1test::confirmEnd(app);
        EXPECT_EQ(a1test::result(app).CAUDUNG2.Caption, "17") << c.width;
        // Command1 on the result re-enables the sheet, shows thilai and focuses question 1. A
        // second confirmEnd disables the sheet again.
        app.click(a1test::result(app).Command1);
        EXPECT_TRUE(sheet.Visible() && sheet.Enabled && sheet.thilai.Visible) << c.width;
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]);
        a1test::confirmEnd(app);
        EXPECT_FALSE(sheet.Enabled) << c.width;
        // Command3 destroys the sheet, so the next case opens a fresh one.
        app.click(a1test::result(app).Command3);
        EXPECT_EQ(app.existing(c.screen), nullptr) << c.width;
    }
}

// The pass mark sits between 15 and 16, and 0 and 20 are the extremes. Odd counts run at width 800
// and even counts at 1024, so 15 is scored on thiA1 and the rest on thiBA1.
TEST_F(A1Finish, SixteenPassAndFifteenFail) {
    struct Case {
        int right;
        const char* counted;
        const char* missed;
        const char* verdict;
    };
    const Case cases[] = {
        {16, "16", "4", kPass}, {15, "15", "5", kFail}, {20, "20", "0", kPass}, {0, "0", "20", kFail},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = scored(c.right, c.right % 2 ? 800 : 1024);
        EXPECT_EQ(sheet.rightCount.Caption, c.counted);
        EXPECT_EQ(sheet.verdict.Caption, c.verdict) << c.right;
        // Exactly the slots after the first right ones show kWrong. With 16 right, slots 17 to 20
        // are red and the dialog reports 4 missed.
        for (int slot = 1; slot <= 20; ++slot)
            EXPECT_EQ(sheet.fr1[slot].BackColor == kWrong, slot > c.right) << c.right << " slot " << slot;
        EXPECT_FALSE(sheet.Enabled);
        EXPECT_FALSE(t.clock.running(sheet.Timer1));
        ketquathi& dialog = a1test::result(app);
        EXPECT_EQ(dialog.CAUDUNG2.Caption, c.counted);
        EXPECT_EQ(dialog.causai.Caption, c.missed) << c.right;
        EXPECT_EQ(dialog.daurot2.Caption, c.verdict);
        EXPECT_EQ(dialog.ActiveControl(), &dialog.Command1);
        // Leaving through Command3 lets the next case start again from a new menu.
        app.click(dialog.Command3);
    }
}

// The checks run inside onShown, at the moment ketquathiA1 appears. So the key must be marked and
// Timer1 stopped before the dialog is shown, not after.
TEST_F(A1Finish, TheKeyIsMarkedBeforeTheResultOpens) {
    ExamScreen& sheet = a1test::openA1(t, 800);
    examtest::tickCode(sheet, 2, "1");  // question 22 is "12"
    examtest::tickCode(sheet, 5, "1");  // question 26 is "2"
    bool checked = false;
    journal.onShown = [&](tk::Form& f) {
        if (f.name != "ketquathiA1") return;
        checked = true;
        EXPECT_FALSE(t.clock.running(sheet.Timer1));
        EXPECT_TRUE(sheet.nhancausai.Visible && sheet.nhancaudung.Visible && sheet.hopchon.Visible);
        for (int slot = 1; slot <= 20; ++slot)
            for (int option = 1; option <= 4; ++option) {
                // An option belongs to the key when its digit appears in DA1. For example, DA1
                // "12" marks ticks 1 and 2 and leaves 3 and 4 unmarked.
                const bool inKey = sheet.DA1[slot].Caption.get().find(char('0' + option)) != std::string::npos;
                EXPECT_EQ(sheet.tick(option, slot).Marked, inKey) << slot << "/" << option;
                if (inKey) {
                    EXPECT_EQ(sheet.number(option, slot).ForeColor, kNumberCorrect) << slot << "/" << option;
                }
            }
    };
    a1test::confirmEnd(app);
    // The callback is cleared so that no later show calls into a lambda that holds references to
    // this test's locals.
    journal.onShown = nullptr;
    EXPECT_TRUE(checked);
    EXPECT_FALSE(sheet.Enabled) << "disabled once the result is open";
    // Marking only sets Marked; the Value of each tick the candidate made stays as it was.
    EXPECT_EQ(sheet.c1a[2].Value, 1) << "the marking changes no tick";
    EXPECT_EQ(sheet.c1a[5].Value, 1);
    EXPECT_FALSE(sheet.c1a[5].Marked) << "a wrong tick keeps the normal look";
}

// Each case ends the attempt either with Esc or with the thoat label, starting from a different
// current question. Each case expects to return to question 1.
TEST_F(A1Finish, KhongReturnsWithQuestionOneCurrent) {
    struct Case {
        int width;
        bool byLabel;
        int current;
    };
    const Case cases[] = {{800, false, 7}, {800, true, 20}, {1024, false, 1}, {1024, true, 12}};
    for (const Case& c : cases) {
        ExamScreen& sheet = a1test::openA1(t, c.width);
        app.click(sheet.cau[c.current]);
        // Typing 1 answers the current question, so its frame shows kAnswered once question 1
        // becomes current again.
        app.type("1");
        if (c.byLabel) app.click(sheet.thoat);
        else app.keyPress(tk::kKeyEscape);
        thongbao1& confirm = confirmation();
        EXPECT_FALSE(sheet.Enabled);
        EXPECT_EQ(app.activeForm(), &confirm);
        EXPECT_EQ(confirm.ActiveControl(), &confirm.Command1) << "opens on \"Có\"";
        app.keyPress(tk::kKeyEscape);
        EXPECT_NE(app.existing("thongbao1A1"), nullptr) << "Esc does nothing there";
        // The 3000 ms spent with the dialog open count against the exam time, as the text2 and
        // text1 check below shows.
        t.advance(3000);
        app.click(confirm.Command2);
        EXPECT_EQ(app.existing("thongbao1A1"), nullptr);
        EXPECT_TRUE(sheet.Enabled);
        EXPECT_EQ(app.activeForm(), &sheet);
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]) << c.width << " from " << c.current;
        EXPECT_EQ(sheet.soindex.Caption, "1");
        EXPECT_EQ(sheet.fr1[1].BackColor, kCurrentFrame);
        EXPECT_TRUE(sheet.anh[1].Visible);
        if (c.current != 1) {
            EXPECT_EQ(sheet.fr1[c.current].BackColor, kAnswered) << c.width << " from " << c.current;
            EXPECT_FALSE(sheet.anh[c.current].Visible);
        }
        EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "14:57") << "the clock ran meanwhile";
        // Every form is closed inside one dispatch, so the next case starts with no screen left
        // over. startMenu then builds a new menu.
        app.dispatch([&] {
            for (tk::Form* f : app.forms()) app.close(*f);
        });
    }
}

TEST_F(A1Finish, TheConfirmationAsksInAToolWindow) {
    a1test::openA1(t, 800);
    app.keyPress(tk::kKeyEscape);
    thongbao1& confirm = confirmation();
    EXPECT_EQ(confirm.Caption, "Thong bao cua may tinh ");
    EXPECT_EQ(confirm.design.border, tk::Border::SizableToolWindow);
    EXPECT_EQ(confirm.Label1.Caption, "Bạn muốn kết thúc thi phải không ?");
    EXPECT_EQ(confirm.Command1.Caption, "Có");
    EXPECT_EQ(confirm.Command2.Caption, "Không ");
    // The loop covers thiA1 and thiBA1 as well as the dialogs, so both layouts are checked in this
    // one test.
    for (const char* name : {"thiA1", "thiBA1", "thongbao1A1", "ketquathiA1"})
        EXPECT_FALSE(app.form(name).design.controlBox) << name << ": the close shortcut does nothing";
}

// Rescoring rebuilds each answer code from the ticks as they are now. Command1 returns to question
// 1, where typing 3 adds a third tick to its key "12". Adding 1 to slot 5's key "2" gives "12", so
// 20 right becomes 18.
TEST_F(A1Finish, EachScoringFormsTheCodesFromTheTicksAsTheyAreNow) {
    ExamScreen& sheet = scored(20);
    ASSERT_EQ(sheet.traloi[1].Caption, "12");  // question 1, three options
    ASSERT_EQ(sheet.DA1[5].Caption, "2");      // question 26
    app.click(a1test::result(app).Command1);
    app.type("3");
    app.click(sheet.cau[5]);
    app.type("1");
    a1test::confirmEnd(app);
    EXPECT_EQ(sheet.traloi[1].Caption, "") << "three ticks form no code and leave no answer";
    EXPECT_EQ(sheet.traloi[5].Caption, "12");
    EXPECT_EQ(sheet.rightCount.Caption, "18");
    EXPECT_EQ(a1test::result(app).CAUDUNG2.Caption, "18") << "a new dialog with the new figures";
    EXPECT_EQ(sheet.fr1[1].BackColor, kWrong);
}

// The posted task is expected to run once before the outer dispatch returns. The dialog still
// shows 12 afterwards, so neither the late tick on slot 13 nor the nested tinhdiem_Click changed
// the figures.
TEST_F(A1Finish, AnOpenResultDialogShowsTheLatestFiguresAndScoringIsNotReentered) {
    ExamScreen& sheet = a1test::openA1(t, 1024);
    examtest::answerRight(sheet, 12);
    int scoringsSeen = 0;
    t.clock.post([&] {
        app.dispatch([&] {
            examtest::tickCode(sheet, 13, sheet.DA1[13].Caption);  // after the count is fixed
            sheet.tinhdiem_Click();
            ++scoringsSeen;
        });
    });
    app.dispatch([&] { sheet.tinhdiem_Click(); });
    EXPECT_EQ(scoringsSeen, 1);
    ketquathi& dialog = a1test::result(app);
    EXPECT_EQ(dialog.CAUDUNG2.Caption, "12");
    EXPECT_EQ(dialog.daurot2.Caption, kFail);
    // Scoring again while the dialog is open reuses the same ketquathi object, shown by the
    // address comparison, and only rewrites its captions: 17 right, 3 missed, pass.
    examtest::answerRight(sheet, 17);
    app.dispatch([&] { sheet.tinhdiem_Click(); });
    EXPECT_EQ(&a1test::result(app), &dialog);
    EXPECT_EQ(dialog.CAUDUNG2.Caption, "17");
    EXPECT_EQ(dialog.causai.Caption, "3");
    EXPECT_EQ(dialog.daurot2.Caption, kPass);
}

// Each way back must close the attempt's screens in a fixed order and then show chonde. The THI
// LẠI case has no close of ketquathiA1 among its events because its Command1 click happens before
// from is captured.
TEST_F(A1Finish, EveryWayBackClosesTheAttemptInOrderAndRestartsTheAdvert) {
    struct Case {
        const char* way;
        Events events;
    };
    const Case cases[] = {
        {"Làm lại", {"closed thiBA1", "closed nhapbaodanh", "closed ketquathiA1", "closed nhapbaodanh1", "shown chonde"}},
        {"Esc", {"closed thiBA1", "closed nhapbaodanh", "closed ketquathiA1", "closed nhapbaodanh1", "shown chonde"}},
        {"THI LẠI", {"closed thiBA1", "closed nhapbaodanh", "closed nhapbaodanh1", "shown chonde"}},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = scored(10);
        const std::string way = c.way;
        if (way == "THI LẠI") app.click(a1test::result(app).Command1);
        const size_t from = journal.events.size();
        if (way == "Làm lại") app.click(a1test::result(app).Command3);
        if (way == "Esc") app.keyPress(tk::kKeyEscape);
        if (way == "THI LẠI") app.click(sheet.thilai);
        EXPECT_EQ(since(from), c.events) << c.way;
        auto* menu = app.existing<shell::chonde>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(app.activeForm(), menu);
        // The advertisement is not playing the moment the menu returns; it must start within the
        // next 200 ms.
        EXPECT_FALSE(menu->video.Playing());
        t.advance(200);
        EXPECT_TRUE(menu->video.Playing()) << c.way << ": the advertisement starts again";
    }
}

}  // namespace
