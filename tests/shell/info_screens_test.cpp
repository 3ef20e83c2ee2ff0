/*
 * Tests three shell screens: thutuc, opened by the start menu's dangky; the practical-exam movie
 * in its two layouts; and the nen backdrop. For thutuc, the tests check which mouse moves recolour
 * its two buttons and that only Cmdthoat leaves it. THITHUCHANH and thuchanh2 are both cast to
 * THITHUCHANH and compared on design, focus, tooltip and movie file. Leaving the movie must close
 * whichever layout the menu's width chose and show a new menu whose video starts after exactly 200
 * ms.
 */
#include <gtest/gtest.h>

#include <array>

#include "shell/THITHUCHANH.h"
#include "shell/nen.h"
#include "shell/thutuc.h"
#include "shell_program.h"

namespace {

using shell::THITHUCHANH;
using shell::thutuc;
using shelltest::ShellProgram;

struct Procedures : ::testing::Test, ShellProgram {
    thutuc& open() {
        app.click(start().dangky);
        return app.form<thutuc>();
    }
};

TEST_F(Procedures, ButtonsRestInTheSystemColourNotTheirDesignColours) {
    thutuc& page = open();
    // Before any mouse move, the buttons hold their design colours.
    EXPECT_EQ(page.Cmdthutuc.BackColor, 0x00FFFFC0u);
    EXPECT_EQ(page.Cmdthoat.BackColor, 0x00C0FFC0u);
    // Moves over the form, Fthutuc and Label48 change neither button. A move onto Cmdthutuc sets
    // only it to kSysInfoBackground. Only a move over Picture1 resets both to
    // kSysInactiveTitleText.
    app.mouseMove(page, nullptr);
    app.mouseMove(page, &page.Fthutuc);
    app.mouseMove(page, &page.Label48);
    EXPECT_EQ(page.Cmdthutuc.BackColor, 0x00FFFFC0u) << "only the button panel resets";
    app.mouseMove(page, &page.Cmdthutuc);
    EXPECT_EQ(page.Cmdthutuc.BackColor, tk::kSysInfoBackground);
    EXPECT_EQ(page.Cmdthoat.BackColor, 0x00C0FFC0u);
    app.mouseMove(page, &page.Picture1);
    EXPECT_EQ(page.Cmdthutuc.BackColor, tk::kSysInactiveTitleText);
    EXPECT_EQ(page.Cmdthoat.BackColor, tk::kSysInactiveTitleText);
}

TEST_F(Procedures, OnlyTheBackButtonLeavesThePage) {
    thutuc& page = open();
    // Cmdthutuc only shows Fthutuc, and Esc is ignored, so the page and its missing menu both
    // remain.
    app.click(page.Cmdthutuc);
    EXPECT_TRUE(page.Fthutuc.Visible);
    app.keyPress(tk::kKeyEscape);
    EXPECT_EQ(app.existing<thutuc>(), &page);
    EXPECT_EQ(menu(), nullptr);

    app.click(page.Cmdthoat);
    EXPECT_EQ(app.existing<thutuc>(), nullptr);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->Visible());
    t.advance(200);
    EXPECT_TRUE(menu()->video.Playing());
}

TEST_F(Procedures, TitleBarCloseRunsNoHandlerAndLeavesNoMenu) {
    thutuc& page = open();
    // Closing from the title bar skips Cmdthoat's handler. No menu is made, and with no screen
    // visible the program ends.
    app.closeByUser(page);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(app.ended()) << "no visible screen is left";
}

struct PracticalExamMovie : ::testing::Test, ShellProgram {};

TEST_F(PracticalExamMovie, TheTwoLayoutsDifferOnlyInTheirDesign) {
    // One row per layout of the values the two designs are expected to hold. The rectangles are
    // left, top, width and height in the controls' own units.
    struct Case {
        const char* name;
        const char* caption;
        tk::Border border;
        bool controlBox;
        tk::Color back;
        int width, height;
        tk::Rect movie, button;
        const char* firstInOrder;
    };
    const Case cases[] = {
        {"THITHUCHANH", "Chuong trinh thi trac nghiem lai xe oto ", tk::Border::None, false, 0x0080C0FF, 12000, 8670,
         {45, 90, 12075, 8385}, {90, 135, 900, 735}, "ShockwaveFlash1"},
        {"thuchanh2", "QUI TRINH THI THUC HANH B2", tk::Border::FixedToolWindow, true, tk::kSysButtonFace, 13020, 9285,
         {-180, 45, 15360, 10860}, {0, 405, 900, 735}, "Command1"},
    };
    for (const Case& c : cases) {
        ShellProgram p;
        p.app.dispatch([&] { p.app.form(c.name).Show(); });
        // Both names yield an object of class THITHUCHANH. A reference dynamic_cast to any other
        // type would throw std::bad_cast and fail the test.
        auto& screen = dynamic_cast<THITHUCHANH&>(p.app.form(c.name));
        EXPECT_EQ(screen.Caption, c.caption);
        EXPECT_EQ(screen.design.border, c.border);
        EXPECT_EQ(screen.design.controlBox, c.controlBox);
        EXPECT_TRUE(screen.design.maximized);
        EXPECT_EQ(screen.BackColor, c.back);
        EXPECT_EQ(screen.Width, c.width);
        EXPECT_EQ(screen.Height, c.height);
        const tk::Control& movie = screen.ShockwaveFlash1;
        const tk::Control& button = screen.Command1;
        EXPECT_EQ((std::array<int, 4>{movie.Left, movie.Top, movie.Width, movie.Height}),
                  (std::array{c.movie.left, c.movie.top, c.movie.width, c.movie.height}));
        EXPECT_EQ((std::array<int, 4>{button.Left, button.Top, button.Width, button.Height}),
                  (std::array{c.button.left, c.button.top, c.button.width, c.button.height}));
        // The lower TabIndex decides which control gets the focus on showing: the movie in
        // THITHUCHANH, Command1 in thuchanh2.
        EXPECT_EQ(screen.ShockwaveFlash1.TabIndex < screen.Command1.TabIndex, c.firstInOrder == std::string("ShockwaveFlash1"));
        EXPECT_EQ(screen.ActiveControl()->name, c.firstInOrder) << "the first of the focus order has the focus";
        // Keys are tried only where the movie holds the focus, and they must leave the screen
        // open.
        if (screen.ActiveControl() == &screen.ShockwaveFlash1) {
            p.app.keyPress(tk::kKeySpace);
            p.app.keyPress(tk::kKeyReturn);
            EXPECT_EQ(p.app.existing(c.name), &screen) << "keys on the movie do nothing";
        }
        EXPECT_EQ(screen.Command1.ToolTipText, "TRO VE");
        // folderPath builds the expected path from the backslash form "\\image\\THITH.swf".
        EXPECT_EQ(screen.ShockwaveFlash1.Movie(), p.folderPath("\\image\\THITH.swf")) << "set while loading";
    }
}

TEST_F(PracticalExamMovie, BackButtonClosesTheScreenAndReturnsToANewMenu) {
    // The start menu's width picks the layout: 800 opens THITHUCHANH, 1024 opens thuchanh2.
    // Afterwards neither may remain.
    for (int width : {800, 1024}) {
        ShellProgram p;
        p.app.click(p.start(width).THUCHANH);
        auto& screen = dynamic_cast<THITHUCHANH&>(p.app.form(width == 800 ? "THITHUCHANH" : "thuchanh2"));
        p.app.click(screen.Command1);
        EXPECT_EQ(p.app.existing("THITHUCHANH"), nullptr);
        EXPECT_EQ(p.app.existing("thuchanh2"), nullptr);
        ASSERT_NE(p.menu(), nullptr);
        EXPECT_TRUE(p.menu()->Visible());
        // 199 ms leaves the video stopped, one more millisecond starts it: the delay is exactly
        // 200 ms.
        p.t.advance(199);
        EXPECT_FALSE(p.menu()->video.Playing());
        p.t.advance(1);
        EXPECT_TRUE(p.menu()->video.Playing());
    }
}

// nen is maximised, disabled so it takes no input, and carries a picture.
TEST(Backdrop, IsAMaximisedPaperScreenThatTakesNoInput) {
    ShellProgram p;
    auto& backdrop = p.app.form<shell::nen>();
    EXPECT_TRUE(backdrop.design.maximized);
    EXPECT_FALSE(backdrop.Enabled);
    EXPECT_TRUE(backdrop.picture());
}

}  // namespace
