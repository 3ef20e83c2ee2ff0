/*
 * Tests the 405 edition's side screens: the about page and its gate, the procedures and
 * practical-exam pages, and screens that no menu button opens. Each check builds a Program405: the
 * fixture itself when one run is enough, or a fresh one per case so that forms closed in one case
 * cannot leak into the next. A screen is reached either by clicking a menu control or by closing
 * chonde and showing the screen inside one dispatch. Each check then acts and reads back which
 * forms are loaded, which are visible, and whether the program has ended. Exceptions raised in
 * handlers are counted through the failure observer and are expected to stay at zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "edition405/hienketqua.h"
#include "edition405_program.h"
#include "shell/Form1.h"
#include "shell/password.h"

namespace {

using test405::Program405;

// Mixing the gtest base with Program405 makes app, menuShown, folderPath and visible plain members
// of each test.
struct SideScreens : ::testing::Test, Program405 {
    // The button function picks a control of the menu, because that control only exists once
    // menuShown has loaded chonde; the form returned is whatever the click loaded under name.
    tk::Form& open(tk::Control& (*button)(edition405::chonde&), const char* name) {
        app.click(button(menuShown()));
        return *app.existing(name);
    }
    // The menu's Label3 is the control that opens Form1.
    tk::Form& about() { return open([](edition405::chonde& m) -> tk::Control& { return m.Label3; }, "Form1"); }
};

TEST_F(SideScreens, EveryWayBackShowsTheMenuAndClosesTheScreen) {
    struct Case {
        const char* screen;
        void (*leave)(Program405&);
    };
    const Case cases[] = {
        {"thutuc", [](Program405& p) { p.app.click(p.app.form("thutuc").ctl("Cmdthoat")); }},
        {"THITHUCHANH", [](Program405& p) { p.app.click(p.app.form("THITHUCHANH").ctl("Command1")); }},
        {"Form1", [](Program405& p) { p.app.keyPress(tk::kKeyEscape); }},
        {"Form1", [](Program405& p) { p.app.click(p.app.form("Form1").ctl("imgve")); }},
        {"password", [](Program405& p) { p.app.click(p.app.form("password").ctl("Command1")); }},
    };
    // Each case gets its own program, so the menu and screen state start the same every time.
    for (const Case& c : cases) {
        Program405 p;
        p.menuShown();
        // Closing the menu and showing the screen in one dispatch leaves the state as if the menu
        // had handed over to that screen.
        p.app.dispatch([&] {
            p.app.close("chonde");
            p.app.form(c.screen).Show();
        });
        c.leave(p);
        // ASSERT ends the case here so that the menu pointer is not dereferenced when null.
        ASSERT_NE(p.menu(), nullptr) << c.screen;
        EXPECT_TRUE(p.menu()->Visible()) << c.screen;
        EXPECT_TRUE(p.menu()->video.Playing()) << c.screen;
        EXPECT_EQ(p.app.existing(c.screen), nullptr) << c.screen;
    }
}

// Clicking imgve2 ends the program, yet Form1 can still be looked up afterwards, and the URL of
// its player is the click sound.
TEST_F(SideScreens, TheAboutScreenLeadsToTheGateAndItsQuitImageEndsWithTheClickSound) {
    auto& page = dynamic_cast<shell::Form1&>(about());
    EXPECT_TRUE(page.hocmeo.Visible);
    EXPECT_EQ(page.Caption, "Chuong trinh thi trac nghiem lai xe  oto ");
    app.click(page.imgve2);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.existing<shell::Form1>()->video.URL(), folderPath("\\audio\\nut.wav"));
}

// Clicking hocmeo closes Form1 and opens the gate. Whatever text is typed, Command2 neither opens
// dayluat nor closes the gate.
TEST_F(SideScreens, TheGateAcceptsAnyTextAndNeverOpensQuickStudy) {
    auto& page = dynamic_cast<shell::Form1&>(about());
    app.click(page.hocmeo);
    EXPECT_EQ(app.existing("Form1"), nullptr);
    auto& gate = *app.existing<shell::password>();
    EXPECT_TRUE(gate.Visible());
    app.type("secret");
    EXPECT_EQ(gate.Text1.Text(), "secret");
    app.click(gate.Command2);
    EXPECT_EQ(app.existing("dayluat"), nullptr);
    EXPECT_TRUE(gate.Visible());
    app.keyPress(tk::kKeyEscape);
    EXPECT_TRUE(gate.Visible()) << "the gate has no key handling";
}

// This uses the same setup as the first test, but here Esc must not bring the menu back or end the
// program.
TEST_F(SideScreens, EscDoesNothingOnTheProceduresAndMovieScreens) {
    for (const char* name : {"thutuc", "THITHUCHANH"}) {
        Program405 p;
        p.menuShown();
        p.app.dispatch([&] {
            p.app.close("chonde");
            p.app.form(name).Show();
        });
        p.app.keyPress(tk::kKeyEscape);
        EXPECT_TRUE(p.visible(name)) << name;
        EXPECT_EQ(p.menu(), nullptr) << name;
        EXPECT_FALSE(p.app.ended()) << name;
    }
}

TEST_F(SideScreens, TheProceduresButtonChangesNothingVisible) {
    tk::Form& page = open([](edition405::chonde& m) -> tk::Control& { return m.dangky; }, "thutuc");
    EXPECT_TRUE(page.ctl("Fthutuc").Visible);
    EXPECT_EQ(page.ctl("Fthutuc").Caption, "Thủ tục hồ sơ  học lái xe ô tô  hạng B2");
    app.click(page.ctl("Cmdthutuc"));
    EXPECT_TRUE(page.ctl("Fthutuc").Visible);
}

// Asking for thuchanh2 throws tk::Error because no screen is registered under that name.
TEST_F(SideScreens, ThePracticalExamMovieHasOneLayoutAndPlaysItsMovie) {
    tk::Form& movie = open([](edition405::chonde& m) -> tk::Control& { return m.THUCHANH; }, "THITHUCHANH");
    EXPECT_EQ(movie.ctl("ShockwaveFlash1").Movie(), folderPath("\\image\\THITH.swf"));
    EXPECT_EQ(movie.BackColor, 0x00C0E0FFu);
    EXPECT_EQ(movie.design.border, tk::Border::FixedSingle);
    EXPECT_THROW(app.form("thuchanh2"), tk::Error) << "no wide layout in this edition";
}

// This is a separate fixture, so screens reached only by direct Show are grouped apart from the
// menu's roads.
struct Unreachable : ::testing::Test, Program405 {};

// Each screen is shown in its own dispatch; any exception goes to the observer and is counted,
// instead of aborting the loop.
TEST_F(Unreachable, TheScreensNoRoadOpensAreBuiltAndShowWithoutFailing) {
    int failures = 0;
    app.setFailureObserver([&](const std::exception&) { ++failures; });
    for (const char* name : {"socau", "nen", "chodoi", "Form2", "hienketqua"}) {
        app.dispatch([&] { app.form(name).Show(); });
        EXPECT_TRUE(visible(name)) << name;
    }
    EXPECT_EQ(failures, 0);
}

// hienketqua is shown directly, so its captions are empty. Review closes it with no menu, "start
// again" and Esc close it and show the menu, and Command2 ends the program. The thi screen is
// never created in any case.
TEST_F(Unreachable, TheResultScreenWithoutASourceIsHarmless) {
    struct Case {
        const char* what;
        void (*act)(Program405&, edition405::hienketqua&);
        bool menuShown;
        bool ended;
    };
    const Case cases[] = {
        {"review", [](Program405& p, edition405::hienketqua& r) { p.app.click(r.xemlai); }, false, false},
        {"start again", [](Program405& p, edition405::hienketqua& r) { p.app.click(r.lamlai); }, true, false},
        {"Esc", [](Program405& p, edition405::hienketqua&) { p.app.keyPress(tk::kKeyEscape); }, true, false},
        {"end", [](Program405& p, edition405::hienketqua& r) { p.app.click(r.Command2); }, false, true},
    };
    for (const Case& c : cases) {
        Program405 p;
        int failures = 0;
        p.app.setFailureObserver([&](const std::exception&) { ++failures; });
        p.app.dispatch([&] { p.app.form("hienketqua").Show(); });
        auto& result = *p.app.existing<edition405::hienketqua>();
        EXPECT_EQ(result.CAUDUNG2.Caption, "") << c.what;
        EXPECT_EQ(result.daurot2.Caption, "") << c.what;
        c.act(p, result);
        EXPECT_EQ(failures, 0) << c.what;
        EXPECT_EQ(p.app.ended(), c.ended) << c.what;
        // Once the program has ended, the dialog's presence is not checked.
        if (!c.ended) {
            EXPECT_EQ(p.app.existing("hienketqua"), nullptr) << c.what;
        }
        EXPECT_EQ(p.visible("chonde"), c.menuShown) << c.what;
        EXPECT_EQ(p.app.existing("thi"), nullptr) << c.what;
    }
}

}  // namespace
