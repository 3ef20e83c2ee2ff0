// The A1 screens in real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "a1_program.h"
#include "qt_program.h"

namespace {

// Registers the A1 screens on a program that shows each form in a real window.
struct A1InWindows : ::testing::Test {
    qttest::QtProgram t;
    tk::Program& app = t.program;
    A1InWindows() { a1test::registerScreens(app); }

    // The window manager's close, as the keyboard shortcut asks for it.
    void userCloses(const char* screen) {
        QCloseEvent close;
        // sendEvent delivers the close event at once. settle then runs whatever the close left
        // pending.
        QCoreApplication::sendEvent(&t.window(app.form(screen)), &close);
        qttest::settle();
    }
};

TEST_F(A1InWindows, EachLayoutFitsItsScreenAndNoA1WindowClosesByTheShortcut) {
    struct Case {
        int width;
        const char* screen;
        QSize pixels;
    };
    // Expected window sizes in pixels for each layout.
    const Case cases[] = {{800, "thiA1", {789, 557}}, {1024, "thiBA1", {1024, 679}}};
    for (const Case& c : cases) {
        exam::ExamScreen& sheet = a1test::openA1(app, t.machine, c.width);
        qttest::settle();
        ASSERT_EQ(sheet.name, c.screen);
        EXPECT_EQ(t.window(sheet).size(), c.pixels);
        // A close request from the window manager leaves the sheet, the confirmation and the
        // result dialog all open.
        userCloses(c.screen);
        EXPECT_TRUE(sheet.Visible()) << c.screen;
        app.keyPress(tk::kKeyEscape);
        qttest::settle();
        userCloses("thongbao1A1");
        ASSERT_NE(app.existing("thongbao1A1"), nullptr) << c.screen;
        app.click(app.form("thongbao1A1").ctl("Command1"));
        qttest::settle();
        userCloses("ketquathiA1");
        ASSERT_NE(app.existing("ketquathiA1"), nullptr) << c.screen;
        EXPECT_TRUE(app.form("ketquathiA1").Visible());
        EXPECT_EQ(app.existing(c.screen), &sheet);
        // Esc on the result dialog ends the attempt, so the next case starts from a new menu.
        app.keyPress(tk::kKeyEscape);
        qttest::settle();
    }
}

}  // namespace
