/*
 * Tests how the toolkit delivers keyboard and mouse input to Panel. Key preview runs before the
 * focused control and can swallow a key. Text boxes cap their length, and Enter and Space click
 * the focused button. A click needs a press and a release on the same control, and hit testing
 * decides which control a point reaches. Each test shows Panel and reads the journal its handlers
 * fill.
 */
#include <gtest/gtest.h>

#include "fixture_forms.h"

using namespace fixture;

TEST_F(ToolkitTest, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
    Panel& p = app.form<Panel>();
    p.Show();
    p.ctl("box").SetFocus();
    p.ctl("box").KeyPress = [](int& key) { journal().push_back("box " + std::to_string(key)); };
    struct Case { int key; int swallow; std::vector<std::string> expected; std::string text; };
    // The journal holds key codes: '7' is 55, '8' 56, Return 13, Escape 27. A swallowed '8' never
    // reaches the box, so the text stays 7, and Return adds nothing.
    const Case cases[] = {
        {'7', -1, {"preview 55", "box 55"}, "7"},
        {'8', '8', {"preview 56"}, "7"},
        {tk::kKeyReturn, -1, {"preview 13", "box 13"}, "7"},
        {tk::kKeyEscape, tk::kKeyEscape, {"preview 27"}, "7"},
    };
    for (const Case& c : cases) {
        journal().clear();
        p.swallow = c.swallow;
        app.keyPress(c.key);
        EXPECT_EQ(journal(), c.expected) << c.key;
        EXPECT_EQ(p.ctl("box").Text(), c.text) << c.key;
    }
}

TEST_F(ToolkitTest, TextBoxTakesNoCharacterBeyondItsMaximumLength) {
    Panel& p = app.form<Panel>();
    p.Show();
    p.ctl("box").SetFocus();
    // maxLength 4 drops the fifth character.
    app.type("12345");
    EXPECT_EQ(p.ctl("box").Text(), "1234");
    app.keyPress(tk::kKeyBack);
    // Backspace leaves 123; one non-ASCII character then counts as one of the four.
    app.keyPress(0x1EA1);  // "ạ"
    EXPECT_EQ(p.ctl("box").Text(), "123ạ");
    // setText is cut to four characters as well.
    p.ctl("box").setText("abcdef");
    EXPECT_EQ(p.ctl("box").Text(), "abcd");
}

TEST_F(ToolkitTest, EnterAndSpaceClickTheFocusedButton) {
    Panel& p = app.form<Panel>();
    p.Show();
    journal().clear();
    app.keyPress(tk::kKeyReturn);
    app.keyPress(tk::kKeySpace);
    // After the show the focus is on first, so each key clicks it, right after its preview.
    EXPECT_EQ(journal(), (std::vector<std::string>{"preview 13", "click first", "preview 32", "click first"}));
}

TEST_F(ToolkitTest, AScreenHiddenByItsKeyPreviewPassesTheKeyToNoControl) {
    Panel& p = app.form<Panel>();
    p.Show();
    journal().clear();
    p.hideOn = tk::kKeyReturn;
    app.keyPress(tk::kKeyReturn);
    EXPECT_EQ(journal(), (std::vector<std::string>{"preview 13"})) << "the focused button is not clicked";
}

TEST_F(ToolkitTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    Panel& p = app.form<Panel>();
    p.Show();
    journal().clear();
    app.mouseDown(p, &p.ctl("second"));
    app.mouseUp(p, &p.ctl("first"));
    // The press on second moves the focus, but a release on first clicks nothing.
    EXPECT_EQ(journal(), (std::vector<std::string>{"lost first", "got second"}));
    app.mouseDown(p, &p.ctl("second"), 2);  // any mouse button
    app.mouseUp(p, &p.ctl("second"), 2);
    EXPECT_EQ(journal().back(), "click second");
}

TEST_F(ToolkitTest, TickBoxNeverTogglesItself) {
    Panel& p = app.form<Panel>();
    p.Show();
    app.click(p.ctl("tick"));
    EXPECT_EQ(journal().back(), "click tick");
    app.keyPress(tk::kKeySpace);
    // Space on the focused tick box clicks it, but Value stays 0.
    EXPECT_EQ(p.ctl("tick").Value, 0);
    p.ctl("tick").Marked = true;
    EXPECT_EQ(p.ctl("tick").Value, 0) << "the marked look is separate from the value";
}

TEST_F(ToolkitTest, DisabledScreenTakesNoInput) {
    Panel& p = app.form<Panel>();
    p.Show();
    p.Enabled = false;
    journal().clear();
    app.click(p.ctl("second"));
    app.keyPress('1');
    app.keyDown(tk::kKeyTab);
    EXPECT_TRUE(journal().empty());
    // The focus stays where the show left it.
    EXPECT_EQ(p.ActiveControl(), &p.ctl("first"));
}

TEST_F(ToolkitTest, HitTestingPutsLabelsBelowButtonsAndLooksIntoContainers) {
    Panel& p = app.form<Panel>();
    struct Case { int x, y; const char* expected; };
    // caption covers 0 to 3000 under everything; y 550 falls in the gap between first (0 to 500)
    // and second (600 to 1100); y 1300 is inside hiddenButton; x 3150 is inner at frame's 3000
    // plus 100 to 600; x 4500 is past inner but still in frame, which ends at 5000.
    const Case cases[] = {
        {100, 100, "first"},     // a button over the big label
        {100, 550, "caption"},   // between two buttons: the label beneath
        {100, 1300, "caption"},  // a hidden button lets the label through
        {3150, 150, "inner"},    // inside the frame
        {4500, 1500, "frame"},   // the frame itself
        {6000, 100, nullptr},    // the background
    };
    for (const Case& c : cases) {
        tk::Control* hit = p.hitTest(c.x, c.y);
        if (c.expected) {
            ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
            EXPECT_EQ(hit->name, c.expected);
        } else {
            EXPECT_EQ(hit, nullptr);
        }
    }
}

TEST_F(ToolkitTest, MouseOverADisabledControlReachesWhatLiesBelow) {
    Panel& p = app.form<Panel>();
    p.Show();
    int background = 0;
    p.ctl("disabledButton").MouseMove = [&](int, int, double, double) { ADD_FAILURE(); };
    p.ctl("frame").MouseMove = [&](int, int, double, double) { ++background; };
    // With inner disabled, the move reaches frame beneath it, and disabledButton's handler must
    // never run.
    p.ctl("inner").Enabled = false;
    app.mouseMove(p, &p.ctl("inner"));
    EXPECT_EQ(background, 1);
}
