/*
 * Exercises the screen life cycle of a tk::Program through the fixture's Panel and Other screens.
 * A typed look-up creates a screen on first touch and runs its load at once. Closing drops the
 * screen, so the next touch rebuilds it from its design. Ending the program, or letting an error
 * escape, cuts handlers short at different scopes. The shared journal records loads and clicks in
 * order, so most checks compare it, or the program's state, after a call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "fixture_forms.h"

using namespace fixture;

// The journal entries around the call show that load runs inside form<Panel>() itself, not on a
// later dispatch; a second form<Panel>() returns the same object and adds no entry, so the size
// stays 3.
TEST_F(ToolkitTest, TouchingAScreenCreatesItAndRunsItsLoadBeforeTheCallerGoesOn) {
    EXPECT_EQ(app.existing<Panel>(), nullptr);
    journal().push_back("before");
    Panel& p = app.form<Panel>();
    journal().push_back("after");
    EXPECT_EQ(journal(), (std::vector<std::string>{"before", "load Panel", "after"}));
    EXPECT_FALSE(p.Visible());
    EXPECT_EQ(&app.form<Panel>(), &p) << "a second touch must not create it again";
    EXPECT_EQ(journal().size(), 3u);
}

// Two programs may give one name to different classes: each has only the screens it registered.
TEST(Registry, OnlyRegisteredScreensExistAndANameKeepsItsClass) {
    tk::TestProgram t;
    tk::Program& app = t.program;
    // With no factory registered under Panel's name the look-up throws tk::Error; the next line
    // maps that name to a factory building Other, so the typed look-up meets the wrong class and
    // throws std::logic_error instead.
    EXPECT_THROW(app.form<Panel>(), tk::Error) << "a typed look-up registers nothing";
    app.registerScreen(Panel::kName, [](tk::Program& p) { return std::make_unique<Other>(p); });
    EXPECT_THROW(app.form<Panel>(), std::logic_error) << "the name belongs to another class here";
    EXPECT_EQ(app.existing<Panel>(), nullptr);
}

TEST_F(ToolkitTest, ClosingAScreenThatDoesNotExistDoesNothing) {
    app.close<Panel>();
    EXPECT_EQ(app.existing<Panel>(), nullptr);
    EXPECT_TRUE(journal().empty());
}

TEST_F(ToolkitTest, ClosedScreenComesBackWithDesignValues) {
    Panel& p = app.form<Panel>();
    p.ctl("first").Caption = "changed";
    // Close runs inside dispatch, as from a handler, so the screen is gone once dispatch returns;
    // the next form<Panel>() loads a fresh one, logging a second load and showing the design
    // caption "1" again.
    app.dispatch([&] { p.Close(); });
    EXPECT_EQ(app.existing<Panel>(), nullptr);
    Panel& again = app.form<Panel>();
    EXPECT_EQ(again.ctl("first").Caption, "1");
    EXPECT_EQ(journal(), (std::vector<std::string>{"load Panel", "load Panel"}));
}

TEST_F(ToolkitTest, HandlerGoesOnAfterClosingItsOwnScreen) {
    Panel& p = app.form<Panel>();
    p.Show();
    std::string seen;
    p.ctl("first").Click = [&] {
        p.Close();
        seen = p.ctl("first").Caption;  // still there until the handler has returned
        app.form<Other>().Show();
    };
    // Close inside the click does not destroy the screen under the running handler: the handler
    // still reads the caption and shows Other, and Panel is gone only after click returns.
    app.click(p.ctl("first"));
    EXPECT_EQ(seen, "1");
    EXPECT_EQ(app.existing<Panel>(), nullptr);
    ASSERT_NE(app.existing<Other>(), nullptr);
    EXPECT_TRUE(app.existing<Other>()->Visible());
}

TEST_F(ToolkitTest, ShowHideAndActivation) {
    Panel& p = app.form<Panel>();
    Other& o = app.form<Other>();
    p.Show();
    EXPECT_EQ(app.activeForm(), &p);
    o.Show(&p);
    EXPECT_EQ(app.activeForm(), &o);
    EXPECT_EQ(o.owner(), &p);
    o.Hide();
    EXPECT_FALSE(o.Visible());
    EXPECT_EQ(app.activeForm(), &p);
    p.Show();  // already visible: only brought to the front
    EXPECT_EQ(app.activeForm(), &p);
}

TEST_F(ToolkitTest, ProgramEndStopsTheCurrentHandlerAndEverythingAfter) {
    Panel& p = app.form<Panel>();
    p.Show();
    bool after = false;
    p.ctl("first").Click = [&] {
        // end() inside skipOnError's first step also cancels its later steps and the rest of the
        // handler, unlike an ordinary error, which skipOnError passes over.
        tk::skipOnError([&] { app.end(); }, [&] { after = true; });
        after = true;
    };
    app.click(p.ctl("first"));
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(after);
    app.click(p.ctl("second"));
    t.advance(10000);
    EXPECT_EQ(p.ticks, 0) << "nothing runs once the program has ended";
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "click second"), 0);
}

TEST_F(ToolkitTest, EndInsideLetPendingEventsStopsTheOuterHandlerToo) {
    Panel& p = app.form<Panel>();
    p.Show();
    bool after = false;
    p.ctl("first").Click = [&] {
        // The key waits in the queue until DoEvents runs it; its KeyPress calls end(), and
        // DoEvents does not come back into the rest of this handler.
        app.SendKeys("x");
        app.DoEvents();  // the queued key ends the program
        after = true;
    };
    p.ctl("first").KeyPress = [&](int& k) { if (k == 'x') app.end(); };
    app.click(p.ctl("first"));
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(after);
}

TEST_F(ToolkitTest, AnErrorEscapingAHandlerEndsOnlyThatHandler) {
    Panel& p = app.form<Panel>();
    p.Show();
    bool after = false;
    p.ctl("first").Click = [&] {
        app.form<Other>().ctl("only").SetFocus();  // not visible: fails
        after = true;
    };
    app.click(p.ctl("first"));
    EXPECT_FALSE(after);
    EXPECT_FALSE(app.ended());
    app.click(p.ctl("second"));
    EXPECT_EQ(journal().back(), "click second");
}

TEST_F(ToolkitTest, SkipOnErrorGoesOnAfterEachFailingStep) {
    Panel& p = app.form<Panel>();
    std::vector<int> ran;
    // Each step stops at its first failing call, so 99 is never pushed, yet the next step still
    // runs; SetFocus fails because Panel was never shown.
    tk::skipOnError([&] { ran.push_back(1); p.ctl("first").SetFocus(); ran.push_back(99); },
                    [&] { ran.push_back(2); tk::CInt("x"); },
                    [&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // holdsOnError treats a failing condition as holding: CInt("x") fails and gives true, while
    // CInt("2") == 1 simply evaluates false.
    EXPECT_TRUE(tk::holdsOnError([] { return tk::CInt("x") == 1; }));
    EXPECT_FALSE(tk::holdsOnError([] { return tk::CInt("2") == 1; }));
}

TEST_F(ToolkitTest, ClosingTheLastVisibleWindowEndsTheProgram) {
    Panel& p = app.form<Panel>();
    Other& o = app.form<Other>();
    p.Show();
    o.Show();
    app.closeByUser(o);
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "lost only") == journal().end())
        << "a title-bar close runs no handler";
    app.closeByUser(p);
    EXPECT_TRUE(app.ended());
}

// A disabled screen waits for the screen that disabled it; with that one closed by the user,
// nothing on view could take input again.
TEST_F(ToolkitTest, ClosingTheLastScreenThatTakesInputEndsTheProgram) {
    Panel& p = app.form<Panel>();
    Other& o = app.form<Other>();
    p.Show();
    p.Enabled = false;
    o.Show();
    app.closeByUser(o);
    EXPECT_TRUE(app.ended());
}
