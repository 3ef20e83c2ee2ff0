/*
 * Tests of the main menu screen, run through ShellProgram on a virtual clock. Each test starts the
 * program on the menu at a chosen screen width, then advances time, clicks or moves the pointer,
 * and checks captions, visibility, timers and which screens exist. A test that loops over widths
 * or buttons builds a fresh ShellProgram for each case, because the menu reads the width only when
 * it is created. The helper below pins the 200 ms advert start, which both the first menu and a
 * menu rebuilt on return must follow.
 */
#include <gtest/gtest.h>

#include <array>

#include "shell/Form1.h"
#include "shell/nhapbaodanh1.h"
#include "shell/thutuc.h"
#include "shell_program.h"
#include "study/ontap.h"
#include "toolkit/text.h"

namespace {

using shell::chonde;
using shelltest::ShellProgram;

// Inheriting ShellProgram lets each test body use t, app, start() and menu() directly, with one
// program per test.
struct MainMenu : ::testing::Test, ShellProgram {};

// The movie stays off for 199 ms after `from` and plays from its beginning at 200 ms.
void expectAdvertStartsAfter200ms(ShellProgram& p, chonde& menu) {
    // The helper is called straight after the menu appears, so the 199 ms step and the 1 ms step
    // pin the start to exactly 200 ms. The disabled Timer3 at the end shows the timer fires only
    // once.
    EXPECT_FALSE(menu.video.Playing());
    p.t.advance(199);
    EXPECT_FALSE(menu.video.Playing());
    EXPECT_EQ(menu.Label9.Caption, "1");
    p.t.advance(1);
    EXPECT_TRUE(menu.video.Playing());
    EXPECT_EQ(menu.video.Movie(), p.folderPath("\\image\\quangcao.swf"));
    EXPECT_EQ(menu.Label9.Caption, "0");
    EXPECT_FALSE(menu.Timer3.TimerEnabled());
}

TEST_F(MainMenu, MeasuresTheScreenWidthOnceWhenCreated) {
    // Width 0 is included to show that even a zero width is copied as it is into chieux. The later
    // change to 1280 and a full second of ticks must leave that caption alone.
    for (int width : {800, 640, 1024, 0}) {
        ShellProgram p;
        chonde& menu = p.start(width);
        EXPECT_EQ(menu.chieux.Caption, tk::CStr(width));
        p.t.machine.width = 1280;
        p.t.advance(1000);
        EXPECT_EQ(menu.chieux.Caption, tk::CStr(width)) << "measured at creation only";
    }
}

TEST_F(MainMenu, AdvertisementStarts200msAfterCreationAndOnlyOnce) {
    chonde& menu = start();
    expectAdvertStartsAfter200ms(*this, menu);
    // Five more seconds after the single start must leave Label9 at "0", so the one-shot timer is
    // never re-armed.
    t.advance(5000);
    EXPECT_EQ(menu.Label9.Caption, "0");
}

// The procedures screen closes the menu outright, so its exit button has to build a new one. That
// menu measures 800, not the first 1024, and counts its own 200 ms from the moment it is created.
TEST_F(MainMenu, AdvertisementRestartsWhenAScreenReturnsToANewMenu) {
    chonde& first = start(1024);
    t.advance(300);
    app.click(first.dangky);
    ASSERT_EQ(menu(), nullptr) << "the procedures button closes the menu";
    t.machine.width = 800;
    t.advance(1000);
    app.click(app.form<shell::thutuc>().Cmdthoat);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->chieux.Caption, "800") << "a new menu measures again";
    EXPECT_EQ(app.existing<shell::thutuc>(), nullptr);
    expectAdvertStartsAfter200ms(*this, *menu());
}

// The class click at 100 ms hides the menu without stopping its pending timer. The movie therefore
// still starts at 200 ms on a form nobody can see.
TEST_F(MainMenu, AClassChosenBeforeTheSecondTickStillStartsTheMovieOnTheHiddenMenu) {
    chonde& menu = start();
    t.advance(100);
    app.click(menu.CMlambai);
    EXPECT_FALSE(menu.video.Playing());
    t.advance(100);
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(menu.video.Playing());
}

TEST_F(MainMenu, ClassButtonsHideTheMenuAndOpenTheLoginWithClassAndWidth) {
    struct Case { tk::Control& (*button)(chonde&); const char* hangxe; };
    const Case cases[] = {
        {[](chonde& m) -> tk::Control& { return m.CMlambai; }, "B"},
        {[](chonde& m) -> tk::Control& { return m.thic; }, "C"},
        {[](chonde& m) -> tk::Control& { return m.thiA; }, "A1"},
    };
    // There are nine cases, each class letter at each width. Every case starts from creation and
    // waits 300 ms so the movie is already playing when the button is clicked.
    for (const Case& c : cases) {
        for (int width : {800, 640, 1024, 0}) {
            ShellProgram p;
            chonde& menu = p.start(width);
            p.t.advance(300);
            ASSERT_TRUE(menu.video.Playing());
            p.app.click(c.button(menu));
            EXPECT_FALSE(menu.Visible());
            EXPECT_EQ(p.menu(), &menu) << "hidden, not closed";
            EXPECT_FALSE(menu.video.Playing());
            auto* backdrop = p.app.existing<shell::nhapbaodanh1>();
            auto* login = p.app.existing<shell::nhapbaodanh>();
            ASSERT_TRUE(backdrop && login);
            EXPECT_TRUE(backdrop->Visible());
            // The backdrop stays visible but disabled, and it owns the login, so only the login
            // can take input and it becomes the active form.
            EXPECT_FALSE(backdrop->Enabled);
            EXPECT_TRUE(login->Visible());
            EXPECT_EQ(login->owner(), backdrop);
            EXPECT_EQ(login->hangxe.Caption, c.hangxe);
            EXPECT_EQ(login->chieux.Caption, tk::CStr(width));
            EXPECT_EQ(p.app.activeForm(), login);
            EXPECT_EQ(login->ActiveControl(), &login->sobaodanh);
        }
    }
}

// Only width 800 picks THITHUCHANH. Every other width, including 1024 and 0, picks thuchanh2, and
// the layout that was not picked must never be created.
TEST_F(MainMenu, PracticalExamButtonClosesTheMenuAndChoosesTheLayoutByWidth) {
    struct Case { int width; const char* opened; const char* other; };
    const Case cases[] = {
        {800, "THITHUCHANH", "thuchanh2"},
        {640, "thuchanh2", "THITHUCHANH"},
        {1024, "thuchanh2", "THITHUCHANH"},
        {0, "thuchanh2", "THITHUCHANH"},
    };
    for (const Case& c : cases) {
        ShellProgram p;
        p.app.click(p.start(c.width).THUCHANH);
        EXPECT_EQ(p.menu(), nullptr) << c.width;
        tk::Form* opened = p.app.existing(c.opened);
        ASSERT_NE(opened, nullptr) << c.width;
        EXPECT_TRUE(opened->Visible());
        EXPECT_EQ(p.app.existing(c.other), nullptr);
    }
}

TEST_F(MainMenu, ReviewButtonStopsTheMovieHidesTheMenuAndOpensTheReviewMenu) {
    chonde& menu = start(1024);
    t.advance(300);
    app.click(menu.Command2);
    // The review button hides the menu rather than closing it, so menu() still returns the same
    // object.
    EXPECT_EQ(this->menu(), &menu);
    EXPECT_FALSE(menu.Visible());
    EXPECT_FALSE(menu.video.Playing());
    auto* review = app.existing<study::ontap>();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->Visible());
    EXPECT_EQ(review->chieux.Caption, "1024");
    EXPECT_EQ(review->ActiveControl(), &review->socauhoi);
}

TEST_F(MainMenu, ProceduresAndCreditCloseTheMenuAndOpenTheirScreens) {
    struct Case { tk::Control& (*button)(chonde&); const char* opened; };
    const Case cases[] = {
        {[](chonde& m) -> tk::Control& { return m.dangky; }, "thutuc"},
        {[](chonde& m) -> tk::Control& { return m.Label3; }, "Form1"},
    };
    // Unlike the class and review buttons, these two close the menu, so menu() becomes null.
    for (const Case& c : cases) {
        ShellProgram p;
        p.app.click(c.button(p.start()));
        EXPECT_EQ(p.menu(), nullptr);
        ASSERT_NE(p.app.existing(c.opened), nullptr) << c.opened;
        EXPECT_TRUE(p.app.existing(c.opened)->Visible());
    }
}

// The exit is clicked at 300 ms, while the movie plays. It must end the program without showing
// any message.
TEST_F(MainMenu, ExitEndsTheProgramEvenWhileTheAdvertPlays) {
    chonde& menu = start();
    t.advance(300);
    app.click(menu.Command1);
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(t.messages.shown.empty());
}

// Label1 moves one UTF-8 character left every 150 ms. Hiding the menu stops Timer1, but the time
// spent hidden is made up on return. With n characters, one visible tick plus n-1 ticks' worth of
// hidden time gives n rotations, which brings the line back to where it started.
TEST_F(MainMenu, ContactLineScrollsOneCharacterPerTickAlsoWhileHidden) {
    chonde& menu = start();
    const std::string line = menu.Label1.Caption;
    t.advance(149);
    EXPECT_EQ(menu.Label1.Caption, line);
    t.advance(1);
    EXPECT_EQ(menu.Label1.Caption, tk::utf8RotateLeft(line));
    app.click(menu.CMlambai);
    EXPECT_FALSE(t.clock.running(menu.Timer1)) << "the hidden menu's line wakes nothing";
    // The length is widened to long long before the multiply. One is subtracted because one tick
    // already ran while the menu was visible.
    t.advance(150 * (static_cast<long long>(tk::utf8Length(line)) - 1));
    app.dispatch([&] { shell::backToMenu(app); });
    EXPECT_EQ(menu.Label1.Caption, line) << "back to its start after as many ticks as it has characters";
    EXPECT_TRUE(t.clock.running(menu.Timer1));
    // The next rotation comes a whole 150 ms after the return, which shows that the tick phase
    // carried on through the hidden time.
    t.advance(150);
    EXPECT_EQ(menu.Label1.Caption, tk::utf8RotateLeft(line)) << "on the rhythm it kept";
}

// Moving the pointer from one control straight onto another never resets the first one. Only
// moving onto the background, given as nullptr, puts every button and hint back.
TEST_F(MainMenu, HoverLastsUntilThePointerReachesTheBackground) {
    chonde& menu = start();
    app.mouseMove(menu, &menu.CMlambai);
    app.mouseMove(menu, &menu.THUCHANH);  // straight onto the next button
    app.mouseMove(menu, &menu.nhanvideo);  // a label of no hover: changes nothing
    EXPECT_EQ(menu.CMlambai.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.THUCHANH.BackColor, 0x00C0FFFFu);
    EXPECT_TRUE(menu.Label4.Visible);
    EXPECT_TRUE(menu.Label8.Visible);
    EXPECT_EQ(menu.thic.BackColor, 0x00FFFFC0u);

    app.mouseMove(menu, nullptr);
    for (tk::Control* button : {&menu.Command2, &menu.CMlambai, &menu.thic, &menu.THUCHANH, &menu.thiA, &menu.dangky,
                                &menu.Command1})
        EXPECT_EQ(button->BackColor, 0x00FFFFC0u) << button->name;
    for (tk::Control* hint : {&menu.Label7, &menu.Label4, &menu.Label8, &menu.Label10, &menu.Label6})
        EXPECT_FALSE(hint->Visible) << hint->name;
    // After the background reset, the credit label rests at 0x00C00000 rather than the 0x00404080
    // it takes on hover.
    EXPECT_EQ(menu.Label3.BackColor, 0x00C00000u) << "the credit rests dark blue, not its design colour";
}

// Label3 behaves like a framed button drawn with four lines. Hover darkens it and shows the frame.
// Pressing swaps the light and dark edges. Releasing over another control raises the frame again
// without a click. Only the background hides the lines.
TEST_F(MainMenu, CreditLabelIsAFramedButton) {
    chonde& menu = start();
    app.mouseMove(menu, &menu.Label3);
    EXPECT_EQ(menu.Label3.BackColor, 0x00404080u);
    const tk::Control& right = menu.Line1;
    EXPECT_TRUE(right.Visible);
    // Line1 is the vertical right edge at x 9930, running from 6795 to 7155.
    EXPECT_EQ((std::array<int, 4>{right.X1, right.Y1, right.X2, right.Y2}), (std::array{9930, 6795, 9930, 7155}));
    EXPECT_EQ(right.BorderColor, 0x00404040u);
    EXPECT_EQ(menu.Line3.BorderColor, 0x00E0E0E0u);

    app.mouseDown(menu, &menu.Label3, 2);
    EXPECT_EQ(menu.Line1.BorderColor, 0x00C0C0C0u);
    EXPECT_EQ(menu.Line4.BorderColor, 0x00000000u);
    // The press and release use button 2, and the release lands on Label13. That must neither
    // close the menu nor open Form1.
    app.mouseUp(menu, &menu.Label13, 2);
    EXPECT_EQ(this->menu(), &menu) << "released elsewhere: no click";
    EXPECT_EQ(app.existing<shell::Form1>(), nullptr);
    EXPECT_EQ(menu.Line1.BorderColor, 0x00000000u);
    EXPECT_TRUE(menu.Line1.Visible);

    app.mouseMove(menu, nullptr);
    for (const tk::Control* line : {&menu.Line1, &menu.Line2, &menu.Line3, &menu.Line4}) EXPECT_FALSE(line->Visible);
}

}  // namespace
