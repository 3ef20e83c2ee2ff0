// The A1 countdown: fifteen minutes, the time-up notice and the scoring that follows it.
#include <gtest/gtest.h>

#include "a1_program.h"

namespace {

using namespace exam;

// Fixture with the A1 screens registered and the draw fixed at 0.0.
struct A1Countdown : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    A1Countdown() {
        a1test::registerScreens(app);
        t.machine.rnd = [] { return 0.0; };
    }
    // Minutes from `text2` and seconds from `text1`, joined by a colon.
    static std::string clock(const ExamScreen& sheet) { return sheet.text2.Caption + ":" + sheet.text1.Caption; }
};

// Each step advances by the gap to the previous case, for example 249 seconds from 51 to 300.
// While the time-up notice is open the seconds read "1", the timer is off and no result exists;
// after it, sixteen right answers pass and another minute changes nothing.
TEST_F(A1Countdown, FifteenMinutesRunOutAfter899Ticks) {
    for (int width : {800, 1024}) {
        ExamScreen& sheet = a1test::openA1(t, width);
        examtest::answerRight(sheet, 16);
        struct Case {
            long long seconds;
            const char* shown;
        };
        const Case cases[] = {{0, "15:00"}, {1, "14:59"}, {51, "14:09"}, {300, "10:00"},
                              {301, "9:59"}, {841, "0:59"}, {898, "0:02"}};
        long long now = 0;
        for (const Case& c : cases) {
            t.advance(1000 * (c.seconds - now));
            now = c.seconds;
            EXPECT_EQ(clock(sheet), c.shown) << width << " after " << c.seconds;
        }
        EXPECT_TRUE(t.messages.shown.empty());
        t.messages.whileOpen = [&] {
            EXPECT_EQ(clock(sheet), "0:1");
            EXPECT_FALSE(t.clock.running(sheet.Timer1)) << "stopped before the notice";
            EXPECT_EQ(app.existing("ketquathiA1"), nullptr) << "scored only after the notice";
        };
        t.advance(1000);
        t.messages.whileOpen = nullptr;
        ASSERT_EQ(t.messages.shown.size(), 1u) << width;
        EXPECT_EQ(t.messages.shown[0].text, " HET GIO THI , CHON NUT OK DE KET THUC ");
        EXPECT_EQ(t.messages.shown[0].title, "THONG BAO CUA MAY TINH ");
        EXPECT_EQ(t.messages.shown[0].style, 0) << "the OK button alone";
        EXPECT_EQ(clock(sheet), "0:00");
        EXPECT_EQ(sheet.rightCount.Caption, "16");
        EXPECT_EQ(sheet.verdict.Caption, kPass);
        EXPECT_TRUE(sheet.nhancaudung.Visible) << "the key is marked";
        EXPECT_EQ(a1test::result(app).CAUDUNG2.Caption, "16");
        EXPECT_FALSE(sheet.Enabled);
        t.advance(60 * 1000);
        EXPECT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(clock(sheet), "0:00");
        // The result dialog is left before the next width, and the recorded message is cleared so
        // the next count starts at zero.
        app.keyPress(tk::kKeyEscape);  // "Làm lại" on the result dialog
        t.messages.shown.clear();
    }
}

// Esc at 897 seconds opens the A1 confirmation, and the clock keeps running beside it; at time-up
// the confirmation is closed before the notice, and the unanswered sheet fails.
TEST_F(A1Countdown, TimeUpClosesAnOpenConfirmationBeforeScoring) {
    ExamScreen& sheet = a1test::openA1(t, 1024);
    t.advance(897 * 1000);
    app.keyPress(tk::kKeyEscape);
    ASSERT_NE(app.existing("thongbao1A1"), nullptr);
    t.advance(1000);
    EXPECT_EQ(clock(sheet), "0:02") << "the clock runs while the confirmation is open";
    t.messages.whileOpen = [&] { EXPECT_EQ(app.existing("thongbao1A1"), nullptr); };
    t.advance(1000);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(app.existing("thongbao1A1"), nullptr);
    EXPECT_EQ(a1test::result(app).daurot2.Caption, kFail);
    EXPECT_FALSE(sheet.Enabled);
}

// 146 seconds after opening, 900 - 146 = 754 seconds remain, shown as 12:34; a confirmed end
// freezes that reading, and no time-up notice follows.
TEST_F(A1Countdown, AConfirmedEndStopsTheClockWhereItStood) {
    ExamScreen& sheet = a1test::openA1(t, 800);
    t.advance((2 * 60 + 26) * 1000);
    EXPECT_EQ(clock(sheet), "12:34");
    a1test::confirmEnd(app);
    t.advance(15 * 60 * 1000);
    EXPECT_EQ(clock(sheet), "12:34");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
