// The practice screens in real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "practice_program.h"
#include "qt_program.h"
#include "toolkit/qt/twips.h"

namespace {

// QtProgram shows the forms in real windows; every input goes through those windows and is then
// settled before any check.
struct PracticeInWindows : ::testing::Test {
    qttest::QtProgram t;
    tk::Program& app = t.program;
    PracticeInWindows() { practicetest::registerScreens(app); }

    void click(tk::Form& form, tk::Control& c) {
        // The control's rectangle on the form, in twips, is turned into pixels, and the click
        // lands on its centre in the form's window.
        QTest::mouseClick(&t.window(form), Qt::LeftButton, {}, tk::toPixels(form.screenRect(c)).center());
        qttest::settle();
    }
    void key(tk::Form& form, Qt::Key k) {
        QTest::keyClick(&t.window(form), k);
        qttest::settle();
    }
    tk::Form& reviewMenuOnAFreshMenu(int width) {
        // The machine width must be set before the review menu is opened, since the class B layout
        // is chosen from that menu's width.
        t.machine.width = width;
        // Closing and showing happen in one dispatched call, so that the review menu is built
        // fresh from a fresh main menu.
        app.dispatch([&] {
            app.close("ontap");
            app.close<shell::chonde>();
            app.form<shell::chonde>().Show();
        });
        qttest::settle();
        auto& menu = app.form<shell::chonde>();
        click(menu, menu.Command2);
        return app.form("ontap");
    }
};

// The practice road on the screen the test runs on: under Xvfb at 800 x 600 the compact class
// B layout, at 1024 x 768 the wide one; then the A1 practice. Odd questions are answered by a
// click on the question and a key, even ones by a click on the box.
TEST_F(PracticeInWindows, PracticeRoadInARealWindow) {
    // The width comes from the real screen, so the class B layout depends on the display the test
    // runs on.
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    for (bool a1 : {false, true}) {
        SCOPED_TRACE(a1 ? "A1" : "B");
        tk::Form& review = reviewMenuOnAFreshMenu(width);
        ASSERT_TRUE(review.Visible());
        exam::ExamScreen& sheet = a1 ? practicetest::chooseSetA1(app, "2") : practicetest::chooseSetB(app, "2");
        qttest::settle();
        if (!a1) {
            EXPECT_EQ(sheet.name, width == 800 ? "thi2" : "THI2B");
        }
        for (int slot = 1; slot <= sheet.slotCount; ++slot) {
            // The key's first digit is the option to tick, which is enough for a single-option
            // key.
            const int option = sheet.DA1[slot].Caption.get()[0] - '0';
            if (slot % 2 == 1) {
                click(sheet, sheet.cau[slot]);
                key(sheet, static_cast<Qt::Key>(Qt::Key_0 + option));
            } else {
                click(sheet, sheet.tick(option, slot));
            }
            EXPECT_EQ(sheet.tick(option, slot).Value, 1) << slot;
        }
        key(sheet, Qt::Key_Escape);
        tk::Form& result = app.form(a1 ? "ketquathi2A1" : "ketquathi2");
        ASSERT_TRUE(result.Visible());
        click(result, result.ctl("Command1"));
        ASSERT_TRUE(sheet.Enabled);
        // After review the focus is back on question 1, so pressing 2 changes that question's
        // answer.
        key(sheet, Qt::Key_2);  // question 1 changed
        key(sheet, Qt::Key_Escape);
        tk::Form& again = app.form(a1 ? "ketquathi2A1" : "ketquathi2");
        ASSERT_TRUE(again.Visible());
        EXPECT_FALSE(again.ctl("CAUDUNG2").Caption.empty());
        click(again, again.ctl("Command3"));
        // Command3 closes the sheet and leaves the review menu showing.
        EXPECT_EQ(app.existing(a1 ? "thi2A1" : (width == 800 ? "thi2" : "THI2B")), nullptr);
        EXPECT_TRUE(review.Visible());
    }
}

TEST_F(PracticeInWindows, EachPracticeScreenAndDialogOpensInItsWindow) {
    struct Case {
        int width;
        bool a1;
        const char* screen;
        const char* dialog;
    };
    const Case cases[] = {
        {800, false, "thi2", "ketquathi2"}, {1024, false, "THI2B", "ketquathi2"}, {1024, true, "thi2A1", "ketquathi2A1"}};
    for (const Case& c : cases) {
        t.machine.width = c.width;
        app.dispatch([&] {
            app.close("ontap");
            app.close<shell::chonde>();
            app.form<shell::chonde>().Show();
        });
        // The review menu is opened through `app.click` instead of a window click; only the dialog
        // is closed through a real window event.
        app.click(app.form<shell::chonde>().Command2);
        exam::ExamScreen& sheet = c.a1 ? practicetest::chooseSetA1(app, "1") : practicetest::chooseSetB(app, "1");
        qttest::settle();
        ASSERT_EQ(sheet.name, c.screen);
        EXPECT_TRUE(t.window(sheet).isVisible());
        app.keyPress(tk::kKeyEscape);
        qttest::settle();
        EXPECT_TRUE(t.window(app.form(c.dialog)).isVisible());
        // A close event sent straight to the window takes the place of the window manager's close
        // button.
        QCloseEvent close;  // the window manager's close button
        QCoreApplication::sendEvent(&t.window(app.form(c.dialog)), &close);
        qttest::settle();
        EXPECT_EQ(app.existing(c.screen), nullptr) << "the title-bar close takes the road of \"Làm lại\"";
        EXPECT_EQ(app.existing(c.dialog), nullptr);
        EXPECT_TRUE(t.window(app.form("ontap")).isVisible());
    }
}

}  // namespace
