/*
 * Checks the about screen Form1, opened from the start menu's Label3, and the password gate. The
 * tests cover how each way out ends the program, opens dayluat, or builds a new menu whose video
 * starts after 200 ms of clock. They also check which of the eight frame lines around imgve and
 * imgve2 show, and in which colours, as the mouse moves and presses. Each test runs on
 * ShellProgram's app, its clock and machine in t, and its audio log.
 */
#include <gtest/gtest.h>

#include <array>

#include "shell/Form1.h"
#include "shell/password.h"
#include "shell_program.h"
#include "study/dayluat.h"

namespace {

using shell::Form1;
using shell::password;
using shelltest::ShellProgram;

// The about screen as the menu's credit label opens it: the menu is closed meanwhile.
struct AboutDriver : ShellProgram {
    // The menu is closed by the time this returns, which the first test asserts before acting.
    Form1& open() {
        app.click(start().Label3);
        return app.form<Form1>();
    }
};

struct About : ::testing::Test, AboutDriver {};

TEST_F(About, EscAndTheBackImageReturnToANewMenu) {
    // sound marks the only way out expected to play audio/nut.wav: the back image plays it, Esc
    // does not.
    struct Case { const char* how; void (*act)(AboutDriver&, Form1&); bool sound; };
    const Case cases[] = {
        {"Esc", [](AboutDriver& a, Form1&) { a.app.keyPress(tk::kKeyEscape); }, false},
        {"back image", [](AboutDriver& a, Form1& f) { a.app.click(f.imgve); }, true},
    };
    for (const Case& c : cases) {
        // A fresh driver for each case, so one case's played sounds, width and menu do not carry
        // into the next.
        AboutDriver a;
        Form1& about = a.open();
        ASSERT_EQ(a.menu(), nullptr);
        // The width is changed only after the about screen is open. The new menu showing "800" in
        // chieux therefore proves it is built fresh and reads the machine's width then.
        a.t.machine.width = 800;
        c.act(a, about);
        EXPECT_EQ(a.app.existing<Form1>(), nullptr) << c.how;
        ASSERT_NE(a.menu(), nullptr) << c.how;
        EXPECT_TRUE(a.menu()->Visible()) << c.how;
        EXPECT_EQ(a.menu()->chieux.Caption, "800") << c.how;
        EXPECT_EQ(a.t.audio.played, c.sound ? std::vector<std::string>{(a.folder.path / "audio/nut.wav").string()}
                                            : std::vector<std::string>{})
            << c.how;
        // The menu's video starts only once 200 ms have passed after it is shown.
        a.t.advance(200);
        EXPECT_TRUE(a.menu()->video.Playing()) << c.how;
    }
}

TEST_F(About, OtherKeysDoNothing) {
    Form1& about = open();
    // Return, a letter and Space leave the about screen open and no menu behind it.
    for (int key : {int{tk::kKeyReturn}, int{'a'}, int{tk::kKeySpace}}) app.keyPress(key);
    EXPECT_EQ(app.existing<Form1>(), &about);
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(About, QuitImagePlaysTheClickAndEndsTheProgram) {
    Form1& about = open();
    app.click(about.imgve2);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(t.audio.played, std::vector<std::string>{(folder.path / "audio/nut.wav").string()});
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(About, QuickStudyButtonStaysHiddenButLeadsToTheGate) {
    Form1& about = open();
    // Moving over and off imgve and pressing a key never reveal hocmeo. Its handler, called
    // directly, still closes the about screen and shows the gate.
    app.mouseMove(about, &about.imgve);
    app.mouseMove(about, nullptr);
    app.keyPress('x');
    EXPECT_FALSE(about.hocmeo.Visible);
    app.dispatch([&] { about.hocmeo_Click(); });
    EXPECT_EQ(app.existing<Form1>(), nullptr);
    ASSERT_NE(app.existing<password>(), nullptr);
    EXPECT_TRUE(app.existing<password>()->Visible());
}

TEST_F(About, ImagesAreFramedButtonsHiddenTogetherByTheBackground) {
    Form1& about = open();
    app.mouseMove(about, &about.imgve);
    // Line2's design coordinates: a level line at Y 3885 running from X 915 to 1365.
    EXPECT_EQ((std::array<int, 4>{about.Line2.X1, about.Line2.Y1, about.Line2.X2, about.Line2.Y2}),
              (std::array{915, 3885, 1365, 3885}));
    EXPECT_EQ(about.Line3.BorderColor, tk::kSysInactiveBorder) << "design colours until the first press";
    app.mouseMove(about, &about.imgve2);
    for (const tk::Control* line : {&about.Line1, &about.Line4, &about.Line5, &about.Line8}) EXPECT_TRUE(line->Visible);
    // Pressing on imgve2 recolours only its own frame, Line5 to 0x00C0C0C0 and Line7 to black.
    // Line1 of imgve's frame keeps kSysWindowText.
    app.mouseDown(about, &about.imgve2);
    EXPECT_EQ(about.Line5.BorderColor, 0x00C0C0C0u);
    EXPECT_EQ(about.Line7.BorderColor, 0x00000000u);
    EXPECT_EQ(about.Line1.BorderColor, tk::kSysWindowText) << "the other frame keeps its colours";
    // A release over no control gives no click, and Line5 goes back to black.
    app.mouseUp(about, nullptr);
    EXPECT_FALSE(app.ended()) << "released elsewhere: no click";
    EXPECT_EQ(about.Line5.BorderColor, 0x00000000u);
    // A move over the bare background hides all eight lines together.
    app.mouseMove(about, nullptr);
    for (const tk::Control* line : {&about.Line1, &about.Line2, &about.Line3, &about.Line4, &about.Line5, &about.Line6,
                                    &about.Line7, &about.Line8})
        EXPECT_FALSE(line->Visible) << line->name;
}

struct Gate : ::testing::Test, ShellProgram {
    password& open() {
        app.dispatch([&] { app.form<password>().Show(); });
        return app.form<password>();
    }
};

TEST_F(Gate, QuickStudyOpensWhateverThePassword) {
    // Both an empty and a wrong entry in Text1 open dayluat, so Command2 never checks what was
    // typed.
    for (const char* typed : {"", "sai mat khau"}) {
        ShellProgram p;
        p.app.dispatch([&] { p.app.form<password>().Show(); });
        password& gate = p.app.form<password>();
        EXPECT_EQ(gate.ActiveControl(), &gate.Text1);
        gate.Text1.setText(typed);
        p.app.click(gate.Command2);
        EXPECT_EQ(p.app.existing<password>(), nullptr) << typed;
        ASSERT_NE(p.app.existing<study::dayluat>(), nullptr) << typed;
        EXPECT_TRUE(p.app.existing<study::dayluat>()->Visible());
    }
}

TEST_F(Gate, BackReturnsToTheMenu) {
    password& gate = open();
    app.click(gate.Command1);
    EXPECT_EQ(app.existing<password>(), nullptr);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->Visible());
    // As from the about screen, the menu's video waits 200 ms before playing.
    t.advance(200);
    EXPECT_TRUE(menu()->video.Playing());
}

// Neither key leaves the gate or opens dayluat.
TEST_F(Gate, EscAndEnterDoNothing) {
    password& gate = open();
    app.keyPress(tk::kKeyEscape);
    app.keyPress(tk::kKeyReturn);
    EXPECT_EQ(app.existing<password>(), &gate);
    EXPECT_EQ(app.existing<study::dayluat>(), nullptr);
    EXPECT_EQ(menu(), nullptr);
}

}  // namespace
