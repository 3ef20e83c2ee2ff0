/*
 * Checks timers, posted events and sent keys in the toolkit's event loop as it runs on Qt's. The
 * Clock screen's timer starts disabled and counts ticks into an int owned by the fixture. Each
 * test enables the timer inside program.dispatch, then waits on Qt's loop with QTest::qWaitFor or
 * qWait so ticks can arrive. t.loop.running then tells whether the loop still counts the timer as
 * running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "qt_program.h"

namespace {

using tk::Design;
using tk::Kind;
using ::testing::ElementsAre;

// The timer starts disabled so no tick lands before a test enables it; the buttons' tab indexes
// make second follow first for the sent Tab.
const Design kClockDesign[] = {
    {.name = "first", .kind = Kind::CommandButton, .pos = {0, 0, 1500, 450}, .tabIndex = 0},
    {.name = "second", .kind = Kind::CommandButton, .pos = {0, 600, 1500, 450}, .tabIndex = 1},
    {.name = "tick", .kind = Kind::Timer, .enabled = false, .interval = 20},
};

struct Clock : tk::Form {
    static constexpr const char* kName = "Clock";
    explicit Clock(tk::Program& p) : Form(p, kName, {}, kClockDesign) {
        ctl("tick").TimerTick = [this] {
            ++*ticks;
            // Turning the timer off from inside its own tick must keep the loop from scheduling
            // another one.
            if (stopAfterFirst) ctl("tick").setEnabled(false);
        };
    }
    int* ticks = nullptr;  // outlives the screen
    bool stopAfterFirst = false;
};

struct EventLoopTest : ::testing::Test {
    void SetUp() override {
        clock.ticks = &ticks;
        t.program.dispatch([&] { clock.Show(); });
    }
    tk::Control& timer() { return clock.ctl("tick"); }
    void startTimer() {
        t.program.dispatch([&] { timer().setEnabled(true); });
    }

    qttest::QtProgram t;
    // The comma expression registers the screen before fetching it, so the reference binds during
    // member initialisation; it relies on t being declared first.
    Clock& clock = (t.program.registerScreen<Clock>(), t.program.form<Clock>());
    int ticks = 0;
};

TEST_F(EventLoopTest, TimerTicksOnQtsEventLoop) {
    startTimer();
    EXPECT_TRUE(t.loop.running(timer()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
}

TEST_F(EventLoopTest, TimerThatSwitchesItselfOffTicksOnce) {
    clock.stopAfterFirst = true;
    startTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 2000));
    // At an interval of 20, waiting 100 leaves room for about five more ticks had the timer kept
    // going.
    QTest::qWait(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(t.loop.running(timer()));
}

TEST_F(EventLoopTest, ClosedScreenTicksNoMore) {
    startTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 2000));
    t.program.dispatch([&] { clock.Close(); });
    // Read after Close has returned, so a tick that ran before the close is not counted against
    // it.
    int atClose = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, atClose);
}

const Design kWaitingDesign[] = {
    {.name = "tick", .kind = Kind::Timer, .interval = 20, .changesOnlyItsScreen = true},
};

struct Waiting : tk::Form {
    static constexpr const char* kName = "Waiting";
    explicit Waiting(tk::Program& p) : Form(p, kName, {}, kWaitingDesign) {
        ctl("tick").TimerTick = [this] { ++ticks; };
    }
    int ticks = 0;
};

// A hidden screen's timer that changes only that screen leaves nothing to Qt, and its missed
// ticks run as the screen shows again.
TEST_F(EventLoopTest, HiddenScreensWaitingTimerWakesNothingAndCatchesUp) {
    t.program.registerScreen<Waiting>();
    Waiting& waiting = t.program.form<Waiting>();
    tk::Control& tick = waiting.ctl("tick");
    t.program.dispatch([&] { waiting.Show(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.ticks >= 2; }, 2000));
    t.program.dispatch([&] { waiting.Hide(); });
    // Hiding takes the timer out of the loop, so nothing wakes Qt while the screen is hidden.
    EXPECT_FALSE(t.loop.running(tick));
    const int atHide = waiting.ticks;
    const long long hiddenAt = t.loop.now();
    QTest::qWait(200);
    EXPECT_EQ(waiting.ticks, atHide);
    t.program.dispatch([&] { waiting.Show(); });
    // Ticks owed while hidden. For example, a gap of 205 in now() at interval 20 gives 10, so the
    // screen must have run 9 to 11 of them by the time dispatch returns.
    const long long missed = (t.loop.now() - hiddenAt) / 20;
    EXPECT_GE(waiting.ticks - atHide, missed - 1) << "caught up before any event ran";
    EXPECT_LE(waiting.ticks - atHide, missed + 1);
    EXPECT_TRUE(t.loop.running(tick));
    const int atShow = waiting.ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return waiting.ticks >= atShow + 2; }, 2000));
}

TEST_F(EventLoopTest, PostedEventRunsAfterTheHandler) {
    std::vector<std::string> order;
    t.program.dispatch([&] {
        // The posted callback is queued rather than run, so it follows the handler; settle then
        // drains it.
        t.loop.post([&] { order.push_back("posted"); });
        order.push_back("handler");
    });
    qttest::settle();
    EXPECT_THAT(order, ElementsAre("handler", "posted"));
}

TEST_F(EventLoopTest, LettingPendingEventsRunDeliversASentKey) {
    tk::Control* focusAfterDoEvents = nullptr;
    t.program.dispatch([&] {
        t.program.SendKeys("{TAB}");
        // DoEvents inside the handler delivers the queued Tab now, so focus is already on second
        // when the handler reads it.
        t.program.DoEvents();
        focusAfterDoEvents = clock.ActiveControl();
    });
    EXPECT_EQ(focusAfterDoEvents, &clock.ctl("second"));
}

}  // namespace
