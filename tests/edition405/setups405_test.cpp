// The setups of the 405-question edition on the engine's digit-slot sheet: a row per setup
// says what the candidate meets, and each behaviour is checked over every row.
#include <gtest/gtest.h>

#include <vector>

#include "exam405_program.h"
#include "toolkit/values.h"

namespace {

using exam::DigitSheet;

struct Setup405 {
    const char* screen;
    const char* hangxe;  // opened through the login for this class, or
    const char* set;     // by the review menu with this set
    int passMark;
    const char* confirmation;
    const char* dialog;
    std::vector<const char*> closedOnTheWayBack;  // besides the sheet and its dialogs
    bool retakeKeepsTheReviewMenu;
};

const Setup405 kSetups[] = {
    {"thi", "B", nullptr, 26, "thongbao1", "ketquathi", {"nhapbaodanh", "nhapbaodanh1"}, false},
    {"thi", "C", nullptr, 28, "thongbao1", "ketquathi", {"nhapbaodanh", "nhapbaodanh1"}, false},
    {"thi2", nullptr, "6", 26, "thongbao2", "ketquathi2", {}, true},
};

struct SetupRun {
    const Setup405& s;
    tk::TestProgram t;
    tk::Program& app = t.program;
    DigitSheet& sheet;

    explicit SetupRun(const Setup405& setup) : s(setup), sheet(open(app, setup)) {}
    static DigitSheet& open(tk::Program& app, const Setup405& s) {
        exam405test::registerScreens(app);
        if (s.set) app.form("nhapbaodanh").ctl("hangxe").Caption = "C";  // read by no practice
        return s.hangxe ? exam405test::openExam(app, s.hangxe) : exam405test::openPractice(app, s.set);
    }
    void finish() { exam405test::finishAndConfirm(app, s.confirmation); }
    exam::ketquathi& result() { return exam405test::result(app, s.dialog); }
};

TEST(Setups405, ThePassMarkHoldsAtTheBoundary) {
    for (const Setup405& s : kSetups) {
        for (int right : {s.passMark, s.passMark - 1}) {
            SCOPED_TRACE(std::string(s.screen) + " " + tk::CStr(right));
            SetupRun r(s);
            exam405test::answerRight(r.app, r.sheet, right);
            r.finish();
            const char* verdict = right >= s.passMark ? exam::kPass : exam::kFail;
            EXPECT_EQ(r.sheet.rightCount.Caption, tk::CStr(right));
            EXPECT_EQ(r.sheet.verdict.Caption, verdict);
            EXPECT_EQ(r.result().CAUDUNG2.Caption, tk::CStr(right));
            EXPECT_EQ(r.result().causai.Caption, tk::CStr(30 - right));
            EXPECT_EQ(r.result().daurot2.Caption, verdict);
            EXPECT_FALSE(r.sheet.Visible());
            EXPECT_FALSE(r.sheet.Timer1.TimerEnabled());
        }
    }
}

// The countdown stops before its notice, which has OK alone, and a confirmation still open
// is closed before the scoring.
TEST(Setups405, TimeUpAtOneSecondScoresOnce) {
    for (const Setup405& s : kSetups) {
        for (bool confirming : {false, true}) {
            SCOPED_TRACE(std::string(s.screen) + (confirming ? " confirming" : ""));
            SetupRun r(s);
            exam405test::answerRight(r.app, r.sheet, s.passMark);
            if (confirming) r.app.keyPress(tk::kKeyEscape);
            r.t.advance(1198 * 1000);
            EXPECT_EQ(r.sheet.text2.Caption + ":" + r.sheet.text1.Caption, "0:02");
            EXPECT_TRUE(r.t.messages.shown.empty());
            r.t.messages.whileOpen = [&] { EXPECT_FALSE(r.sheet.Timer1.TimerEnabled()); };
            r.t.advance(1000);
            ASSERT_EQ(r.t.messages.shown.size(), 1u);
            EXPECT_EQ(r.t.messages.shown[0].text, " HET GIO THI , CHON NUT OK DE KET THUC ");
            EXPECT_EQ(r.t.messages.shown[0].title, "THONG BAO CUA MAY TINH ");
            EXPECT_EQ(r.t.messages.shown[0].style, 0) << "OK alone";
            EXPECT_EQ(r.app.existing(s.confirmation), nullptr);
            EXPECT_EQ(r.sheet.text1.Caption, "00");
            EXPECT_EQ(r.result().daurot2.Caption, exam::kPass);
            r.t.advance(10000);
            EXPECT_EQ(r.t.messages.shown.size(), 1u);
        }
    }
}

// "Làm lại", Esc and a title-bar close on the result dialog, and "THI LẠI" in review, all
// lead to the menu; only the practice's "THI LẠI" leaves the review menu loaded.
TEST(Setups405, EveryRoadBackLeadsToTheMenu) {
    enum class Way { again, esc, titleBar, retake };
    for (const Setup405& s : kSetups) {
        for (Way way : {Way::again, Way::esc, Way::titleBar, Way::retake}) {
            SCOPED_TRACE(std::string(s.screen) + " way " + tk::CStr(static_cast<int>(way)));
            SetupRun r(s);
            exam405test::answerRight(r.app, r.sheet, 12);
            r.finish();
            if (way == Way::again) r.app.click(r.result().Command3);
            if (way == Way::esc) r.app.keyPress(tk::kKeyEscape);
            if (way == Way::titleBar) r.app.closeByUser(r.result());
            if (way == Way::retake) {
                r.app.click(r.result().Command1);
                r.app.click(r.sheet.thilai);
            }
            for (const char* gone : {s.screen, s.dialog, s.confirmation}) EXPECT_EQ(r.app.existing(gone), nullptr);
            for (const char* gone : s.closedOnTheWayBack) EXPECT_EQ(r.app.existing(gone), nullptr) << gone;
            if (s.set) {
                const bool kept = way == Way::retake;
                EXPECT_EQ(r.app.existing("ontap") != nullptr, kept);
                if (kept) {
                    EXPECT_FALSE(r.app.form("ontap").Visible());
                    EXPECT_EQ(r.app.form("ontap").ctl("dethi").Text(), s.set) << "with its choice";
                }
            }
            auto& menu = dynamic_cast<exam405test::Menu&>(r.app.form("chonde"));
            EXPECT_TRUE(menu.Visible());
            EXPECT_EQ(r.app.activeForm(), &menu);
            EXPECT_FALSE(r.app.ended());
            DigitSheet& next = s.hangxe ? exam405test::openExam(r.app, s.hangxe) : exam405test::openPractice(r.app, s.set);
            EXPECT_EQ(next.text2.Caption + ":" + next.text1.Caption, "20:00") << "a fresh sheet";
            for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(next.traloi[slot].Caption, "");
        }
    }
}

// Review keeps the current question; an answer changed there counts as it now stands, and
// "Kết thúc" and "KẾT THÚC " end the program.
TEST(Setups405, ReviewRescoreAndTheEnd) {
    for (const Setup405& s : kSetups) {
        SCOPED_TRACE(s.screen);
        SetupRun r(s);
        exam405test::answerRight(r.app, r.sheet, s.passMark);
        r.app.click(r.sheet.cau[4]);
        r.finish();
        r.app.click(r.result().Command1);
        EXPECT_EQ(r.sheet.ActiveControl(), &r.sheet.cau[4]);
        EXPECT_TRUE(r.sheet.nhan2.Visible && !r.sheet.nhan1.Visible);
        r.app.keyPress(r.sheet.DA1[4].Caption == "1" ? '2' : '1');
        r.finish();
        EXPECT_EQ(r.result().CAUDUNG2.Caption, tk::CStr(s.passMark - 1));
        EXPECT_EQ(r.result().daurot2.Caption, exam::kFail);
        EXPECT_EQ(r.sheet.traloi[4].ForeColor, exam::kDigitTyped) << "its blue is gone";
        r.app.click(r.result().Command1);
        r.app.click(r.sheet.thoat);
        EXPECT_TRUE(r.app.ended());
    }
    for (const Setup405& s : kSetups) {
        SetupRun r(s);
        r.finish();
        r.app.click(r.result().Command2);
        EXPECT_TRUE(r.app.ended()) << s.screen;
    }
}

}  // namespace
