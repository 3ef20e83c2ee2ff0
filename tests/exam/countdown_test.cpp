/*
 * Checks the exam clock on the virtual timer, where each tick is one second and t.advance counts
 * milliseconds. The two labels count down from 20:00. At time up the timer stops, a single notice
 * is shown, and the sheet is scored once, even if a confirmation is open.
 */
#include <gtest/gtest.h>

#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

struct ExamCountdown : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    ExamCountdown() { examtest::registerAll(app); }
    // Joins the two labels with a colon, so 601 seconds in reads "9:59".
    std::string clock(const exam::ExamScreen& sheet) { return sheet.text2.Caption + ":" + sheet.text1.Caption; }
};

TEST_F(ExamCountdown, ShowsMinutesUnpaddedAndSecondsInTwoDigits) {
    exam::ExamScreen& sheet = examtest::openExam(app);
    struct Case {
        long long seconds;
        const char* shown;
    };
    // Example: after 51 s, 1200 − 51 = 1149 s remain, which is 19 min 9 s, shown as "19:09".
    const Case cases[] = {
        {0, "20:00"},   {1, "19:59"},   {50, "19:10"}, {51, "19:09"},   {600, "10:00"},
        {601, "9:59"}, {1140, "1:00"}, {1141, "0:59"}, {1198, "0:02"},
    };
    long long now = 0;
    for (const Case& c : cases) {
        // Only the difference from the previous case is advanced, so the timer runs without a
        // break across the whole table.
        t.advance(1000 * (c.seconds - now));
        now = c.seconds;
        EXPECT_EQ(clock(sheet), c.shown) << c.seconds;
    }
    // thoigian keeps its caption while the countdown runs.
    EXPECT_EQ(sheet.thoigian.Caption, "12:00:00");
}

TEST_F(ExamCountdown, TimeUpStopsTheClockThenTellsThenScoresOnce) {
    exam::ExamScreen& sheet = examtest::openExam(app);
    t.advance(1198 * 1000);
    EXPECT_TRUE(t.messages.shown.empty());
    // While the notice is open, the seconds label still reads "1" without padding and the timer
    // has already stopped.
    t.messages.whileOpen = [&] {
        EXPECT_EQ(clock(sheet), "0:1");
        EXPECT_FALSE(t.clock.running(sheet.Timer1)) << "stopped before the notice";
        EXPECT_EQ(app.existing("ketquathi"), nullptr) << "scored only after the notice";
    };
    t.advance(1000);
    t.messages.whileOpen = nullptr;
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " HET GIO THI , CHON NUT OK DE KET THUC ");
    EXPECT_EQ(t.messages.shown[0].style, 0) << "the OK button alone";
    EXPECT_EQ(t.messages.shown[0].title, "THONG BAO CUA MAY TINH ");
    EXPECT_EQ(clock(sheet), "0:00");
    EXPECT_EQ(sheet.rightCount.Caption, "0");
    EXPECT_NE(app.existing("ketquathi"), nullptr);
    EXPECT_FALSE(sheet.Enabled);
    // A further minute brings no second notice and does not move the clock.
    t.advance(60 * 1000);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(clock(sheet), "0:00");
}

TEST_F(ExamCountdown, TimeUpClosesAnOpenConfirmationBeforeScoring) {
    exam::ExamScreen& sheet = examtest::openExam(app);
    t.advance(1198 * 1000);
    // Esc opens the confirmation thongbao1 two seconds before time runs out.
    app.keyPress(tk::kKeyEscape);
    ASSERT_NE(app.existing("thongbao1"), nullptr);
    t.advance(500);
    EXPECT_EQ(clock(sheet), "0:02") << "the clock runs while the confirmation is open";
    // By the time the notice shows, the confirmation is already closed, and the unanswered sheet
    // then scores a fail.
    t.messages.whileOpen = [&] { EXPECT_EQ(app.existing("thongbao1"), nullptr); };
    t.advance(500);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(app.existing("thongbao1"), nullptr);
    EXPECT_NE(app.existing("ketquathi"), nullptr);
    EXPECT_EQ(sheet.verdict.Caption, exam::kFail);
}

TEST_F(ExamCountdown, ConfirmedEndLeavesTheClockWhereItStood) {
    exam::ExamScreen& sheet = examtest::openExam(app);
    // 7 min 26 s = 446 s elapsed leaves 754 s, which is 12 min 34 s.
    t.advance((7 * 60 + 26) * 1000);
    EXPECT_EQ(clock(sheet), "12:34");
    examtest::finishAndConfirm(app);
    t.advance(20 * 60 * 1000);
    EXPECT_EQ(clock(sheet), "12:34");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
