// Every exam and practice setup of the 450-question edition on the one engine: a row per
// setup says what the candidate meets, and each behaviour is checked over every row.
#include <gtest/gtest.h>

#include "bank/practice_sets.h"
#include "exam/ketquathi.h"
#include "exam_a1/register_screens.h"
#include "practice/register_screens.h"
#include "stand_in_screens.h"
#include "toolkit/test_program.h"
#include "toolkit/values.h"

namespace {

using namespace exam;

// One row of kSetups: the screen to open and how, its width, slot count, minutes and pass mark,
// the dialogs met on finishing, which tick looks appear, when the key is marked, and where a
// retake leads.
struct SheetSetup {
    const char* screen;
    const char* hangxe;  // opened by the login for this class, or
    const char* set;     // by the review menu with this set
    const char* width;
    int slots, minutes, passMark;
    const char* confirmation;  // nullptr: Esc scores at once
    const char* dialog;
    // Whether a tick set by key or by a mouse click takes the Marked look at once; clearing the
    // tick removes the look in every setup.
    bool keyTickMarks, mouseTickMarks;
    // marksBeforeResult means hopchon is already visible when the result dialog is shown.
    // resetsLooks means the marking takes Marked off boxes outside the key.
    bool marksBeforeResult, resetsLooks;
    // The form that must be visible after thilai is clicked.
    const char* retakeShows;
};

// Exam rows open through the login with a class and confirm through a thongbao dialog. Practice
// rows open set 4 from the review menu and score on Esc at once. A1 rows have 20 slots and 15
// minutes, and pass at 16.
const SheetSetup kSetups[] = {
    {"thib", "B", nullptr, "1024", 30, 20, 26, "thongbao1", "ketquathi", false, false, false, false, "chonde"},
    {"thi", "C", nullptr, "800", 30, 20, 28, "thongbao1", "ketquathi", false, false, false, false, "chonde"},
    {"thiA1", "A1", nullptr, "800", 20, 15, 16, "thongbao1A1", "ketquathiA1", false, false, true, false, "chonde"},
    {"thiBA1", "A1", nullptr, "1024", 20, 15, 16, "thongbao1A1", "ketquathiA1", false, false, true, false,
     "chonde"},
    {"thi2", nullptr, "4", "800", 30, 20, 26, nullptr, "ketquathi2", true, false, false, true, "ontap"},
    {"THI2B", nullptr, "4", "1024", 30, 20, 26, nullptr, "ketquathi2", true, true, false, true, "chonde"},
    {"thi2A1", nullptr, "4", "1024", 20, 15, 16, nullptr, "ketquathi2A1", true, false, true, true, "ontap"},
};

// One setup opened in a program of its own, with the stand-ins of the menus and the login.
struct SetupRun {
    // Members initialize in declaration order, so t, app and journal exist before sheet is opened
    // in the initializer list.
    const SheetSetup& s;
    tk::TestProgram t;
    tk::Program& app = t.program;
    examtest::ScreenJournal journal;
    ExamScreen& sheet;

    // The journal is attached only after opening, so it sees only the forms shown from then on.
    explicit SetupRun(const SheetSetup& setup) : s(setup), sheet(open(app, setup)) { app.setDisplay(&journal); }

    static ExamScreen& open(tk::Program& app, const SheetSetup& s) {
        examtest::registerAll(app);
        exam_a1::registerScreens(app);  // the real A1 screens over the small sheets
        practice::registerScreens(app);
        // A row with a class opens an exam through the login; a row without one opens its practice
        // screen with its set.
        ExamScreen& sheet = s.hangxe ? examtest::openExam(app, s.hangxe, s.width)
                                     : examtest::openPractice(app, s.screen, s.set, s.width);
        EXPECT_EQ(sheet.name, s.screen);
        return sheet;
    }
    void finish() {
        app.keyPress(tk::kKeyEscape);
        // Exam rows need the confirmation's Command1 after Esc, while practice rows score on Esc
        // alone.
        if (s.confirmation) app.click(app.form(s.confirmation).ctl("Command1"));
    }
    ketquathi& result() { return dynamic_cast<ketquathi&>(app.form(s.dialog)); }
    // Joins text2 and text1 as minutes:seconds, for example 20:00 when a 20-minute sheet opens.
    std::string countdown() const { return sheet.text2.Caption + ":" + sheet.text1.Caption; }
};

TEST(ExamSetups, OpenWithTheirSlotsCountdownAndQuestion1Current) {
    for (const SheetSetup& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        EXPECT_EQ(r.sheet.slotCount, s.slots);
        EXPECT_EQ(r.countdown(), tk::CStr(s.minutes) + ":00");
        EXPECT_EQ(r.sheet.ActiveControl(), &r.sheet.cau[1]);
        EXPECT_EQ(r.sheet.soindex.Caption, "1");
        EXPECT_EQ(r.sheet.fr1[1].BackColor, kCurrentFrame);
        // Only practice rows have a fixed set to compare against; exam rows draw their questions.
        if (!s.set) continue;
        // Rows with 30 slots use set 4 of the B sets, and rows with 20 slots use set 4 of the A1
        // sets.
        const auto set = s.slots == 30 ? bank::practice::set_b(4) : bank::practice::set_a1(4);
        for (int slot = 1; slot <= s.slots; ++slot)
            EXPECT_EQ(tk::CInt(r.sheet.hinh[slot].Caption), set[static_cast<size_t>(slot - 1)]) << slot;
        EXPECT_EQ(r.sheet.ctl("sode").Caption, "4");
    }
}

TEST(ExamSetups, ThePassMarkHoldsAtTheBoundaryAndTheDialogShowsTheFigures) {
    for (const SheetSetup& s : kSetups) {
        // Each row is run at its pass mark and at one below it: 26 and 25 for the B rows, 16 and
        // 15 for the A1 rows.
        for (int right : {s.passMark, s.passMark - 1}) {
            SCOPED_TRACE(std::string(s.screen) + " " + tk::CStr(right));
            SetupRun r(s);
            examtest::answerRight(r.sheet, right);
            r.finish();
            const char* verdict = right >= s.passMark ? kPass : kFail;
            EXPECT_EQ(r.sheet.rightCount.Caption, tk::CStr(right));
            EXPECT_EQ(r.sheet.verdict.Caption, verdict);
            EXPECT_FALSE(r.sheet.Enabled);
            EXPECT_FALSE(r.sheet.Timer1.Enabled);
            EXPECT_EQ(r.result().CAUDUNG2.Caption, tk::CStr(right));
            EXPECT_EQ(r.result().causai.Caption, tk::CStr(s.slots - right));
            EXPECT_EQ(r.result().daurot2.Caption, verdict);
            // Practice rows must finish without either confirmation dialog ever being created.
            if (!s.confirmation) {
                for (const char* dialog : {"thongbao1", "thongbao1A1"}) EXPECT_EQ(r.app.existing(dialog), nullptr);
            }
        }
    }
}

TEST(ExamSetups, TimeUpScoresAfterTheNotice) {
    for (const SheetSetup& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        examtest::answerRight(r.sheet, s.passMark);
        // Stops two seconds before time is up. For 20 minutes that is 1198 s, which leaves 0:02
        // with no message shown yet.
        r.t.advance((s.minutes * 60 - 2) * 1000LL);
        EXPECT_EQ(r.countdown(), "0:02");
        EXPECT_TRUE(r.t.messages.shown.empty());
        // One more second brings the single time-up message, and the sheet is then scored as if it
        // had been finished.
        r.t.advance(1000);
        ASSERT_EQ(r.t.messages.shown.size(), 1u);
        EXPECT_EQ(r.t.messages.shown[0].text, " HET GIO THI , CHON NUT OK DE KET THUC ");
        EXPECT_EQ(r.result().daurot2.Caption, kPass);
        EXPECT_EQ(r.countdown(), "0:00");
        r.t.advance(5000);
        EXPECT_EQ(r.t.messages.shown.size(), 1u) << "the countdown stays stopped";
    }
}

TEST(ExamSetups, KeyAndMouseTicksTakeTheLookOfTheirSetup) {
    for (const SheetSetup& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        // Typed digits act on the focused question: clicking cau[2] and typing 1 ticks option 1 of
        // slot 2, and typing 1 again clears both the value and the look.
        r.app.click(r.sheet.cau[2]);
        r.app.type("1");
        EXPECT_EQ(r.sheet.c1a[2].Value, 1);
        EXPECT_EQ(r.sheet.c1a[2].Marked, s.keyTickMarks);
        r.app.type("1");
        EXPECT_EQ(r.sheet.c1a[2].Value, 0);
        EXPECT_FALSE(r.sheet.c1a[2].Marked);
        // Clicking a box ticks it and moves focus to that slot's question button; a second click
        // unticks it.
        r.app.click(r.sheet.c1b[3]);
        EXPECT_EQ(r.sheet.c1b[3].Value, 1);
        EXPECT_EQ(r.sheet.c1b[3].Marked, s.mouseTickMarks);
        EXPECT_EQ(r.sheet.ActiveControl(), &r.sheet.cau[3]);
        r.app.click(r.sheet.c1b[3]);
        EXPECT_EQ(r.sheet.c1b[3].Value, 0);
        EXPECT_FALSE(r.sheet.c1b[3].Marked);
    }
}

// A look that answer entry left on a box outside the key stays or goes with the marking,
// which comes before or after the result dialog.
TEST(ExamSetups, TheMarkingComesInItsOrderAndResetsTheLooksWhereTheSetupSaysSo) {
    for (const SheetSetup& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        const std::string key = r.sheet.DA1[1].Caption;
        // stray is option 1, or option 2 when the key contains 1. The Marked look is set on it
        // directly, with no tick.
        const int stray = key.find('1') == std::string::npos ? 1 : 2;
        r.sheet.tick(stray, 1).Marked = true;
        bool markedWhenShown = false;
        // The hook notes whether hopchon was already visible at the moment this setup's result
        // dialog is shown.
        r.journal.onShown = [&](tk::Form& f) {
            if (f.name == s.dialog) markedWhenShown = r.sheet.hopchon.Visible;
        };
        r.finish();
        EXPECT_EQ(markedWhenShown, s.marksBeforeResult);
        EXPECT_TRUE(r.sheet.hopchon.Visible);
        EXPECT_EQ(r.sheet.tick(stray, 1).Marked, !s.resetsLooks);
        // Every digit of the key must end up marked, whatever the setup.
        for (char digit : key) EXPECT_TRUE(r.sheet.tick(digit - '0', 1).Marked);
    }
}

// Review: corrected slots count and lose their yellow, emptied ones count wrong, the new
// figures reach a new dialog, and "THI LẠI" takes the setup's road.
TEST(ExamSetups, ReviewCorrectRescoreAndRetake) {
    for (const SheetSetup& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        // One short of the pass mark leaves the last slot wrong. Review then corrects the last two
        // slots and empties slot 2, giving passMark - 1 + 2 - 1 = passMark.
        examtest::answerRight(r.sheet, s.passMark - 1);
        r.finish();
        EXPECT_EQ(r.sheet.fr1[s.slots].BackColor, kWrong);
        // Command1 closes the result dialog and gives back an enabled sheet, with thilai shown and
        // question 1 focused.
        r.app.click(r.result().Command1);
        EXPECT_EQ(r.app.existing(s.dialog), nullptr);
        EXPECT_TRUE(r.sheet.Enabled);
        EXPECT_TRUE(r.sheet.thilai.Visible);
        EXPECT_EQ(r.sheet.ActiveControl(), &r.sheet.cau[1]);
        examtest::tickCode(r.sheet, s.slots, r.sheet.DA1[s.slots].Caption);
        examtest::tickCode(r.sheet, s.slots - 1, r.sheet.DA1[s.slots - 1].Caption);
        examtest::tickCode(r.sheet, 2, "");
        r.finish();
        EXPECT_EQ(r.result().CAUDUNG2.Caption, tk::CStr(s.passMark));
        EXPECT_EQ(r.result().daurot2.Caption, kPass);
        EXPECT_EQ(r.sheet.fr1[s.slots].BackColor, kAnswered) << "corrected where no focus passed";
        EXPECT_EQ(r.sheet.fr1[2].BackColor, kWrong) << "emptied in review";
        r.app.click(r.result().Command1);
        // thilai closes the sheet and leads to the setup's retakeShows form.
        r.app.click(r.sheet.thilai);
        EXPECT_EQ(r.app.existing(s.screen), nullptr);
        EXPECT_TRUE(r.app.form(s.retakeShows).Visible());
        if (s.set) {
            EXPECT_EQ(r.app.existing("ontap") != nullptr, std::string(s.retakeShows) == "ontap")
                << "only THI2B closes the review menu";
        }
    }
}

// The key's legend, shown once the sheet is scored, lies clear of every other control shown
// with it: the banner below it keeps all of its text.
TEST(ExamSetups, TheLegendOfTheKeyLiesOverNoOtherControl) {
    for (const SheetSetup& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        r.finish();
        r.app.click(r.result().Command1);
        // Each of the three legend controls is compared with every other control shown on screen;
        // Timers are skipped.
        for (tk::Control* legend : {&r.sheet.nhancaudung, &r.sheet.hopchon, &r.sheet.nhancausai}) {
            ASSERT_TRUE(legend->shownOnScreen()) << legend->name;
            const tk::Rect place = r.sheet.screenRect(*legend);
            for (const auto& other : r.sheet.controls()) {
                if (other.get() == legend || !other->shownOnScreen() || other->kind == tk::Kind::Timer) continue;
                const tk::Rect o = r.sheet.screenRect(*other);
                // Two rectangles overlap only when each one starts before the other ends on both
                // axes. The comparisons are strict, so edges that merely touch do not count.
                const bool overlap = place.left < o.left + o.width && o.left < place.left + place.width &&
                                     place.top < o.top + o.height && o.top < place.top + place.height;
                EXPECT_FALSE(overlap) << legend->name << " over " << other->name;
            }
        }
    }
}

}  // namespace
