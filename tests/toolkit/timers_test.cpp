#include <gtest/gtest.h>

#include "fixture_forms.h"

using namespace fixture;

TEST_F(ToolkitTest, TimersTickFromCreationOnHiddenAndDisabledScreens) {
    Panel& p = app.form<Panel>();
    t.advance(99);
    EXPECT_EQ(p.ticks, 0);
    t.advance(1);
    EXPECT_EQ(p.ticks, 1) << "hidden from creation";
    p.Show();
    p.Enabled = false;
    t.advance(1000);
    EXPECT_EQ(p.ticks, 11);
}

TEST_F(ToolkitTest, EnablingATimerStartsAFreshInterval) {
    Other& o = app.form<Other>();
    t.advance(1000);
    EXPECT_EQ(o.ticks, 0);
    o.ctl("clock").setEnabled(true);
    t.advance(249);
    EXPECT_EQ(o.ticks, 0);
    t.advance(1);
    EXPECT_EQ(o.ticks, 1);
    o.ctl("clock").setEnabled(true);  // already on: keeps its rhythm
    t.advance(250);
    EXPECT_EQ(o.ticks, 2);
    o.ctl("clock").setEnabled(false);
    t.advance(1000);
    EXPECT_EQ(o.ticks, 2);
}

TEST_F(ToolkitTest, TimersOfAClosedScreenStop) {
    Panel& p = app.form<Panel>();
    t.advance(100);
    app.dispatch([&] { app.close<Panel>(); });
    t.advance(1000);
    Panel& fresh = app.form<Panel>();
    EXPECT_EQ(fresh.ticks, 0);
    t.advance(100);
    EXPECT_EQ(fresh.ticks, 1);
    (void)p;
}

TEST_F(ToolkitTest, TicksComeInTimeOrderAcrossTimers) {
    Panel& p = app.form<Panel>();
    Other& o = app.form<Other>();
    o.ctl("clock").setEnabled(true);
    std::vector<std::string> order;
    p.ctl("ticker").TimerTick = [&] { order.push_back("p" + std::to_string(t.clock.now())); };
    o.ctl("clock").TimerTick = [&] { order.push_back("o" + std::to_string(t.clock.now())); };
    t.advance(300);
    EXPECT_EQ(order, (std::vector<std::string>{"p100", "p200", "o250", "p300"}));
}

TEST_F(ToolkitTest, MessageBoxesLetTimersRunAndReturnTheButton) {
    Panel& p = app.form<Panel>();
    p.Show();
    t.messages.whileOpen = [&] { t.advance(500); };
    t.messages.answers = {7};
    int answer = 0;
    app.dispatch([&] { answer = app.MsgBox("Thoát ?", 4, "THONG BAO"); });
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(p.ticks, 5);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "THONG BAO");
}
