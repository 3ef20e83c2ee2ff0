/*
 * Checks how the toolkit moves the keyboard focus: on the first show, through SetFocus, across
 * screen switches, with Tab, Shift+Tab and arrows, on mouse presses, and around movie controls.
 * The expectations are read from the fixture journal, where Panel's controls log got and lost
 * focus. Each test clears the journal just before the step it examines.
 */
#include <gtest/gtest.h>

#include "fixture_forms.h"

using namespace fixture;

TEST_F(ToolkitTest, FirstShowFocusesTheFirstPlaceOfTheFocusOrder) {
    Panel& p = app.form<Panel>();
    // The clear comes after form<Panel>(), so the load entry is dropped and only the show's focus
    // remains.
    journal().clear();
    p.Show();
    EXPECT_EQ(p.ActiveControl(), &p.ctl("first"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"got first"}));
}

TEST_F(ToolkitTest, SettingTheFocusFailsOnControlsThatCannotTakeIt) {
    Panel& p = app.form<Panel>();
    // A form that was created but never shown refuses focus.
    EXPECT_THROW(p.ctl("first").SetFocus(), tk::Error) << "screen not shown yet";
    p.Show();
    struct Case { const char* control; bool fails; };
    const Case cases[] = {
        {"hiddenButton", true}, {"disabledButton", true}, {"caption", true}, {"frame", true},
        {"second", false}, {"box", false}, {"inner", false},
    };
    for (const Case& c : cases) {
        if (c.fails) EXPECT_THROW(p.ctl(c.control).SetFocus(), tk::Error) << c.control;
        else EXPECT_NO_THROW(p.ctl(c.control).SetFocus()) << c.control;
    }
    // Hiding the container is enough to refuse its child, even though inner itself stays visible.
    p.ctl("frame").Visible = false;
    EXPECT_THROW(p.ctl("inner").SetFocus(), tk::Error) << "inside a hidden container";
    p.Enabled = false;
    EXPECT_THROW(p.ctl("second").SetFocus(), tk::Error) << "disabled screen";
    p.Enabled = true;
    p.Hide();
    EXPECT_THROW(p.ctl("second").SetFocus(), tk::Error) << "hidden screen";
}

TEST_F(ToolkitTest, LostFocusRunsBeforeGotFocusAndNotAtAllForTheFocusedControl) {
    Panel& p = app.form<Panel>();
    p.Show();
    journal().clear();
    p.ctl("second").SetFocus();
    // The repeated call on the focused control logs nothing, which is why only four entries
    // appear.
    p.ctl("second").SetFocus();
    p.ctl("box").SetFocus();
    EXPECT_EQ(journal(), (std::vector<std::string>{"lost first", "got second", "lost second", "got box"}));
}

TEST_F(ToolkitTest, FocusHandlersRunOnlyForMovesWithinAScreen) {
    Panel& p = app.form<Panel>();
    Other& o = app.form<Other>();
    p.Show();
    p.ctl("second").SetFocus();
    journal().clear();
    // Only Other's got is logged; Panel's second gets no lost when the screen changes.
    o.Show();  // activates another screen
    EXPECT_EQ(journal(), (std::vector<std::string>{"got only"}));
    journal().clear();
    app.activate(p);
    app.activate(o);
    o.Hide();
    p.Show();
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(p.ActiveControl(), &p.ctl("second")) << "the screen gives the focus back to its last control";
}

TEST_F(ToolkitTest, TabShiftTabAndArrowsOnButtonsFollowTheFocusOrder) {
    Panel& p = app.form<Panel>();
    p.Show();
    struct Step { int key; int shift; const char* expected; };
    const Step steps[] = {
        {tk::kKeyDown, 0, "second"},  {tk::kKeyDown, 0, "box"},    // hidden and disabled skipped
        {tk::kKeyTab, 0, "tick"},     {tk::kKeyRight, 0, "inner"}, {tk::kKeyTab, 0, "first"},  // wraps
        {tk::kKeyTab, tk::kShiftMask, "inner"}, {tk::kKeyUp, 0, "tick"}, {tk::kKeyLeft, 0, "box"},
        {tk::kKeyDown, 0, "box"},  // arrows move only from buttons and tick boxes
    };
    for (const Step& s : steps) {
        app.keyDown(s.key, s.shift);
        EXPECT_EQ(p.ActiveControl()->name, s.expected) << "key " << s.key;
    }
}

TEST_F(ToolkitTest, MousePressMovesTheFocusBeforeTheMouseDownHandler) {
    Panel& p = app.form<Panel>();
    p.Show();
    p.ctl("tick").MouseDown = [&](int, int, double, double) {
        journal().push_back("down tick, focus on " + p.ActiveControl()->name);
    };
    journal().clear();
    // The focus moves before the handler runs, so the handler already sees tick focused.
    app.mouseDown(p, &p.ctl("tick"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"lost first", "got tick", "down tick, focus on tick"}));
}

namespace {

const tk::Design kMovieScreen[] = {
    {.name = "movie", .kind = Kind::Movie, .pos = {0, 0, 3000, 2000}, .tabIndex = 0},
    {.name = "back", .kind = Kind::CommandButton, .pos = {0, 2100, 1000, 500}, .tabIndex = 1},
    {.name = "advert", .kind = Kind::Movie, .pos = {3000, 0, 3000, 2000}},
};

struct MovieScreen : tk::Form {
    static constexpr const char* kName = "MovieScreen";
    explicit MovieScreen(tk::Program& p) : Form(p, kName, {}, kMovieScreen) {
        ctl("back").Click = [] { journal().push_back("click back"); };
    }
};

}  // namespace

TEST_F(ToolkitTest, MovieTakesTheFocusWhereItsDesignPlacesItInTheFocusOrder) {
    app.registerScreen<MovieScreen>();
    MovieScreen& s = app.form<MovieScreen>();
    s.Show();
    // With tab index 0, the movie takes the first focus.
    EXPECT_EQ(s.ActiveControl(), &s.ctl("movie"));
    for (int key : {int(tk::kKeyReturn), int(tk::kKeySpace), int('1')}) {
        app.keyDown(key);
        app.keyPress(key);
    }
    EXPECT_TRUE(journal().empty()) << "keys on the movie do nothing";
    EXPECT_EQ(s.ActiveControl(), &s.ctl("movie"));
    // With two tab stops, movie and back, two Tabs land on the movie again; advert has no index.
    app.keyDown(tk::kKeyTab);
    app.keyDown(tk::kKeyTab);
    EXPECT_EQ(s.ActiveControl(), &s.ctl("movie")) << "a movie without a focus place is no tab stop";
    // Clicking advert leaves the focus on movie.
    app.click(s.ctl("advert"));
    EXPECT_EQ(s.ActiveControl(), &s.ctl("movie")) << "nor does a press give it the focus";
}
