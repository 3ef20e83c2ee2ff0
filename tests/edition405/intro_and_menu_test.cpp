/*
 * Drives the 405-question edition's intro and main menu through Program405's simulated clock,
 * clicks, mouse moves and key presses, checking which forms are loaded, visible and active after
 * each step. The intro tests move the clock in 500 ms ticks and pin the exact millisecond on which
 * the menu replaces the intro. The menu tests follow each button to its screen and back, and check
 * that the advertisement restarts, hover colours and hints reset on the background, the credit
 * frame presses in and out, and the banner timer keeps its rhythm while hidden. Loops that need a
 * clean start build a fresh Program405 per case, so forms left by one case cannot leak into the
 * next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "edition405_program.h"
#include "toolkit/text.h"

namespace {

using edition405::chonde;
using test405::Program405;

// The fixture is itself a Program405, so start(), menu(), folderPath(), t and app are used
// unqualified inside the tests.
struct Intro : ::testing::Test, Program405 {};

TEST_F(Intro, ShowsTheMenuOnThe28thTickOfHalfASecondAndIsGone) {
    edition405::flash& intro = start();
    EXPECT_EQ(intro.ShockwaveFlash1.Movie(), folderPath("\\image\\flashtb.swf"));
    EXPECT_TRUE(intro.ShockwaveFlash1.Playing());
    // After 27 * 500 = 13500 ms the counter label reads "27", but the menu must not be loaded yet.
    t.advance(27 * 500);
    EXPECT_EQ(intro.Label1.Caption, "27");
    EXPECT_EQ(menu(), nullptr);
    // At 13999 ms the 28th tick is one millisecond away, so this pins the boundary: the menu may
    // not appear early.
    t.advance(499);
    EXPECT_EQ(menu(), nullptr);
    // The last millisecond reaches 14000 ms = 28 * 500, the tick on which the menu must be loaded,
    // visible and active and the intro unloaded.
    t.advance(1);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->Visible());
    EXPECT_EQ(app.existing<edition405::flash>(), nullptr);
    EXPECT_EQ(app.activeForm(), menu());
}

TEST_F(Intro, TheSkipButtonAtAnyTickClosesItAndShowsTheMenuOnce) {
    // Skipping at tick 0, tick 1 and tick 27 covers the start, an early tick and the last tick
    // before the intro would end by itself.
    for (int ticks : {0, 1, 27}) {
        Program405 p;
        edition405::flash& intro = p.start();
        p.t.advance(ticks * 500);
        p.app.click(intro.Command1);
        ASSERT_NE(p.menu(), nullptr) << ticks;
        EXPECT_EQ(p.app.existing<edition405::flash>(), nullptr);
        chonde* shown = p.menu();
        // 15000 ms more carries the clock past every point where the 28th tick could fall; the
        // same menu pointer and a single loaded form show that no leftover intro tick shows or
        // reloads the menu.
        p.t.advance(30 * 500);
        EXPECT_EQ(p.menu(), shown) << "no later tick shows or reloads the menu";
        EXPECT_EQ(p.app.forms().size(), 1u);
    }
}

struct MainMenu : ::testing::Test, Program405 {};

TEST_F(MainMenu, TheAdvertisementRestartsOnEveryActivation) {
    chonde& m = menuShown();
    EXPECT_TRUE(m.video.Playing());
    EXPECT_EQ(m.video.Movie(), folderPath("\\image\\quangcao.swf"));

    // Each road pairs a menu button with the step that returns from the screen it opens; `what`
    // labels the failure output.
    struct Road {
        const char* what;
        tk::Control& (*button)(chonde&);
        std::function<void(Program405&)> back;
    };
    const Road roads[] = {
        {"exam login, menu only hidden", [](chonde& c) -> tk::Control& { return c.CMlambai; },
         [](Program405& p) { p.app.dispatch([&] { p.app.form("chonde").Show(); }); }},
        {"procedures page", [](chonde& c) -> tk::Control& { return c.dangky; },
         [](Program405& p) { p.app.click(p.app.form("thutuc").ctl("Cmdthoat")); }},
        {"about page", [](chonde& c) -> tk::Control& { return c.Label3; },
         [](Program405& p) { p.app.click(p.app.form("Form1").ctl("imgve")); }},
        {"practical-exam movie", [](chonde& c) -> tk::Control& { return c.THUCHANH; },
         [](Program405& p) { p.app.click(p.app.form("THITHUCHANH").ctl("Command1")); }},
    };
    // All roads run in one program, so each starts from the menu that the previous road brought
    // back.
    for (const Road& road : roads) {
        chonde& before = *menu();
        // The video is stopped and its movie cleared first, so the checks below pass only if
        // coming back to the menu sets both again.
        before.video.setPlaying(false);
        before.video.setMovie("");
        app.click(road.button(before));
        road.back(*this);
        ASSERT_NE(menu(), nullptr) << road.what;
        EXPECT_TRUE(menu()->Visible()) << road.what;
        EXPECT_TRUE(menu()->video.Playing()) << road.what;
        EXPECT_EQ(menu()->video.Movie(), folderPath("\\image\\quangcao.swf")) << road.what;
    }
    // After every road has come back, the three pages that were opened are unloaded, not merely
    // hidden.
    EXPECT_EQ(app.existing("thutuc"), nullptr);
    EXPECT_EQ(app.existing("Form1"), nullptr);
    EXPECT_EQ(app.existing("THITHUCHANH"), nullptr);
}

TEST_F(MainMenu, EachButtonOpensItsScreenAndHidesOrClosesTheMenu) {
    struct Case {
        tk::Control& (*button)(chonde&);
        const char* opens;
        // true means the button leaves the same menu object hidden with its video stopped; false
        // means the menu is unloaded.
        bool menuKept;  // hidden and loaded, or closed
    };
    const Case cases[] = {
        {[](chonde& c) -> tk::Control& { return c.Command2; }, "ontap", false},
        {[](chonde& c) -> tk::Control& { return c.CMlambai; }, "nhapbaodanh", true},
        {[](chonde& c) -> tk::Control& { return c.thic; }, "nhapbaodanh", true},
        {[](chonde& c) -> tk::Control& { return c.THUCHANH; }, "THITHUCHANH", false},
        {[](chonde& c) -> tk::Control& { return c.dangky; }, "thutuc", false},
        {[](chonde& c) -> tk::Control& { return c.Label3; }, "Form1", false},
    };
    for (const Case& c : cases) {
        // A fresh program per case, because a closed menu cannot be clicked again for the next
        // case.
        Program405 p;
        chonde& m = p.menuShown();
        p.app.click(c.button(m));
        EXPECT_TRUE(p.visible(c.opens)) << c.opens;
        if (c.menuKept) {
            ASSERT_EQ(p.menu(), &m);
            EXPECT_FALSE(m.Visible());
            EXPECT_FALSE(m.video.Playing());
        } else {
            EXPECT_EQ(p.menu(), nullptr) << c.opens;
        }
    }
}

TEST_F(MainMenu, QuitEndsTheProgramAtOnce) {
    chonde& m = menuShown();
    app.click(m.Command1);
    // Quit takes effect within the click itself: no clock advance is needed before the program
    // counts as ended.
    EXPECT_TRUE(app.ended());
}

TEST_F(MainMenu, ClassButtonsWriteTheClassAndFocusTheCourseBox) {
    for (bool classC : {false, true}) {
        Program405 p;
        edition405::nhapbaodanh& dialog = p.login(classC);
        // login(true) uses the class C-D button, login(false) the class B one; the dialog's class
        // label must match.
        EXPECT_EQ(dialog.hangxe.Caption, classC ? "C" : "B");
        EXPECT_EQ(dialog.ActiveControl(), &dialog.text2);
        EXPECT_EQ(p.app.activeForm(), &dialog);
        EXPECT_TRUE(p.visible("nhapbaodanh1"));
        // The dialog is owned by the visible form "nhapbaodanh1", so that backdrop is shown
        // together with the dialog.
        EXPECT_EQ(dialog.owner(), p.app.existing("nhapbaodanh1"));
    }
}

TEST_F(MainMenu, TheBackgroundRestoresEveryButtonAndHidesEveryHint) {
    chonde& m = menuShown();
    tk::Control* buttons[] = {&m.Command2, &m.CMlambai, &m.thic, &m.THUCHANH, &m.dangky, &m.Command1};
    tk::Control* hints[] = {&m.Label7, &m.Label4, &m.Label8, &m.Label6};
    // Each round lights one button, then moves over the credit label and hides nhanvideo by hand,
    // so the background move must undo all three kinds of change at once.
    for (tk::Control* over : buttons) {
        app.mouseMove(m, over);
        EXPECT_EQ(over->BackColor, 0x00C0FFFFu) << over->name;
        app.mouseMove(m, &m.Label3);
        m.nhanvideo.Visible = false;
        app.mouseMove(m, nullptr);
        // Every button, not only the one just lit, must be back to 0x00FFFFC0.
        for (tk::Control* b : buttons) EXPECT_EQ(b->BackColor, 0x00FFFFC0u) << over->name << " " << b->name;
        for (tk::Control* h : hints) EXPECT_FALSE(h->Visible) << over->name << " " << h->name;
        EXPECT_EQ(m.Label3.BackColor, 0x00C00000u);
        EXPECT_FALSE(m.Line1.Visible);
        // nhanvideo was hidden by hand above; the background move shows it again.
        EXPECT_TRUE(m.nhanvideo.Visible);
    }
}

TEST_F(MainMenu, HintsBelongToTheirButtons) {
    chonde& m = menuShown();
    struct Case {
        tk::Control* button;
        tk::Control* hint;
    };
    // thic and Command1 have no hint, so for them all four hint labels must stay hidden.
    const Case cases[] = {{&m.Command2, &m.Label7}, {&m.CMlambai, &m.Label4}, {&m.thic, nullptr},
                          {&m.THUCHANH, &m.Label8}, {&m.dangky, &m.Label6}, {&m.Command1, nullptr}};
    for (const Case& c : cases) {
        // Going over the background first clears the previous case's hint, so each case sees only
        // its own button's effect.
        app.mouseMove(m, nullptr);
        app.mouseMove(m, c.button);
        for (tk::Control* h : {&m.Label7, &m.Label4, &m.Label8, &m.Label6})
            EXPECT_EQ(h->Visible, h == c.hint) << c.button->name << " " << h->name;
    }
}

TEST_F(MainMenu, TheCreditLineIsFramedAndPressesInAndOut) {
    chonde& m = menuShown();
    app.mouseMove(m, &m.Label3);
    // Hovering the credit label darkens it and shows all four frame lines; Line1 stands on the
    // label's right edge.
    EXPECT_EQ(m.Label3.BackColor, 0x00404080u);
    for (tk::Control* line : {&m.Line1, &m.Line2, &m.Line3, &m.Line4}) EXPECT_TRUE(line->Visible);
    EXPECT_EQ(m.Line1.X1, m.Label3.Left + m.Label3.Width) << "the right edge";
    // Pressing swaps the frame: Line1 light and Line3 dark, drawn as pressed in.
    app.mouseDown(m, &m.Label3);
    EXPECT_EQ(m.Line1.BorderColor, tk::FramedButton::kLight);
    EXPECT_EQ(m.Line3.BorderColor, tk::FramedButton::kDark);
    app.mouseUp(m, nullptr);  // released away from the label: no click
    // Releasing away from the label restores Line1 dark and Line3 light with no click taken.
    EXPECT_EQ(m.Line1.BorderColor, tk::FramedButton::kDark);
    EXPECT_EQ(m.Line3.BorderColor, tk::FramedButton::kLight);
}

TEST_F(MainMenu, TheBannerTurnsOneCharacterEvery150msAlsoWhileHidden) {
    chonde& m = menuShown();
    const std::string first = m.Label1.Caption;
    // turned(n) rotates the first banner text left n times by one UTF-8 character, the expected
    // caption after n ticks.
    auto turned = [&](int ticks) {
        std::string line = first;
        for (int i = 0; i < ticks; ++i) line = tk::utf8RotateLeft(line);
        return line;
    };
    t.advance(150);
    EXPECT_EQ(m.Label1.Caption, first.substr(1) + first.substr(0, 1));
    // The clock is now at 250 ms; the exam-login button hides the menu and the banner timer must
    // stop.
    t.advance(100);
    app.click(m.CMlambai);
    EXPECT_FALSE(t.clock.running(m.Timer1)) << "the hidden menu's banner wakes nothing";
    // The clock reaches 550 ms while the menu is hidden, passing the ticks due at 300 and 450 ms.
    t.advance(300);
    app.dispatch([&] { app.form("chonde").Show(); });
    // Showing the menu runs the two missed ticks at once, so three rotations in total are visible.
    EXPECT_EQ(m.Label1.Caption, turned(3)) << "the ticks at 300 and 450 ms ran when it showed again";
    // At 599 ms there is still no fourth tick.
    t.advance(49);
    EXPECT_EQ(m.Label1.Caption, turned(3));
    // At 600 ms = 4 * 150 the fourth tick runs, on the start-up rhythm; a timer restarted at 550
    // ms would tick only at 700 ms.
    t.advance(1);
    EXPECT_EQ(m.Label1.Caption, turned(4)) << "on the rhythm it kept";
}

}  // namespace
