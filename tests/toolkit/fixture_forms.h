/*
 * Provides two small forms and a fixture for the toolkit tests. Their handlers append focus, click
 * and key preview events to a shared journal of strings, and timer ticks to counters, so a test
 * can read back the order in which the toolkit called them. ToolkitTest registers both forms in a
 * fresh test program and clears the journal before each test. The journal is a function-local
 * static, so it outlives every program and keeps entries until someone clears it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/test_program.h"

// Small screens that record what the toolkit does to them.
namespace fixture {

using tk::Design;
using tk::Kind;

inline std::vector<std::string>& journal() {
    // Static storage shares one journal across all tests, hence the clear in SetUp.
    static std::vector<std::string> j;
    return j;
}

// Positions are x, y, width, height: the caption label covers the buttons' area beneath them, and
// inner at 100,100 in frame sits at 3100,100 on the screen.
inline const Design kPanelDesign[] = {
    {.name = "first", .kind = Kind::CommandButton, .pos = {0, 0, 1000, 500}, .caption = "1", .tabIndex = 0},
    {.name = "second", .kind = Kind::CommandButton, .pos = {0, 600, 1000, 500}, .caption = "2", .tabIndex = 1},
    {.name = "hiddenButton", .kind = Kind::CommandButton, .pos = {0, 1200, 1000, 500}, .visible = false, .tabIndex = 2},
    {.name = "disabledButton", .kind = Kind::CommandButton, .pos = {0, 1800, 1000, 500}, .enabled = false, .tabIndex = 3},
    {.name = "box", .kind = Kind::TextBox, .pos = {1200, 0, 1500, 400}, .tabIndex = 4, .maxLength = 4},
    {.name = "tick", .kind = Kind::CheckBox, .pos = {1200, 600, 1500, 400}, .caption = "tick", .tabIndex = 5},
    {.name = "caption", .kind = Kind::Label, .pos = {0, 0, 3000, 3000}, .caption = "under everything"},
    {.name = "frame", .kind = Kind::Frame, .pos = {3000, 0, 2000, 2000}, .caption = "frame"},
    {.name = "inner", .kind = Kind::CommandButton, .pos = {100, 100, 500, 500}, .tabIndex = 6, .container = "frame"},
    {.name = "ticker", .kind = Kind::Timer, .enabled = true, .interval = 100},
};

class Panel : public tk::Form {
public:
    static constexpr const char* kName = "Panel";
    explicit Panel(tk::Program& p)
        : Form(p, kName, {.caption = "Panel", .keyPreview = true}, kPanelDesign) {
        // Only focusable controls get hooks, so the hidden and disabled buttons never log.
        for (const char* n : {"first", "second", "box", "tick", "inner"}) {
            tk::Control& c = ctl(n);
            std::string name = n;
            c.GotFocus = [name] { journal().push_back("got " + name); };
            c.LostFocus = [name] { journal().push_back("lost " + name); };
            c.Click = [name] { journal().push_back("click " + name); };
        }
        ctl("ticker").TimerTick = [this] { ++ticks; };
    }
    void Form_Load() override { journal().push_back("load Panel"); }
    // With keyPreview set, this runs before the focused control; setting key to 0 swallows it, and
    // hiding the form keeps it from any control.
    void Form_KeyPress(int& key) override {
        journal().push_back("preview " + std::to_string(key));
        if (key == swallow) key = 0;
        if (key == hideOn) Hide();
    }
    // -1 matches no key, so by default nothing is swallowed and nothing hides the form.
    int swallow = -1;
    int hideOn = -1;
    int ticks = 0;
};

inline const Design kOtherDesign[] = {
    {.name = "only", .kind = Kind::CommandButton, .pos = {0, 0, 1000, 500}},
    {.name = "clock", .kind = Kind::Timer, .enabled = false, .interval = 250},
};

class Other : public tk::Form {
public:
    static constexpr const char* kName = "Other";
    explicit Other(tk::Program& p) : Form(p, kName, {.caption = "Other"}, kOtherDesign) {
        ctl("only").GotFocus = [] { journal().push_back("got only"); };
        ctl("only").LostFocus = [] { journal().push_back("lost only"); };
        // The clock is designed disabled, so ticks stays 0 until a test enables it.
        ctl("clock").TimerTick = [this] { ++ticks; };
    }
    void Form_Load() override { journal().push_back("load Other"); }
    int ticks = 0;
};

struct ToolkitTest : ::testing::Test {
    ToolkitTest() {
        app.registerScreen<Panel>();
        app.registerScreen<Other>();
    }
    void SetUp() override { journal().clear(); }
    tk::TestProgram t;
    tk::Program& app = t.program;
};

}  // namespace fixture
