/*
 * Drives the edition450 screens through real Qt windows with QTest: start menu, class button,
 * login, exam. startMenu sets the machine's screen width before registering and showing the start
 * screen, and the tests expect width 800 to open the compact "thi" and other widths "thib".
 * frameColour reads a pixel from a grab of the exam window to check slot colours.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "apps/VelomarOrvanne/edition450.h"
#include "qt_program.h"
#include "toolkit/qt/twips.h"

namespace {

// The pixel at the centre of a control, in its screen's window.
QPoint centreOf(const tk::Form& form, const tk::Control& c) { return tk::toPixels(form.screenRect(c)).center(); }

struct Edition450InWindows : ::testing::Test {
    qttest::QtProgram t;
    tk::Program& app = t.program;

    tk::Form& startMenu(int screenWidth) {
        // Set before the start screen shows, as the exam layout is expected to follow it.
        t.machine.width = screenWidth;
        edition450::registerScreens(app);
        app.dispatch([&] { app.form(edition450::kStartScreen).Show(); });
        qttest::settle();
        return *app.existing("chonde");
    }
    void clickThroughQt(tk::Form& form, const char* control) {
        QTest::mouseClick(&t.window(form), Qt::LeftButton, {}, centreOf(form, form.ctl(control)));
        qttest::settle();
    }
};

TEST_F(Edition450InWindows, ClassButtonLoginAndEnterOpenTheExamScreen) {
    // Both widths in one test; each pass closes every form at its end so startMenu can show the
    // start screen again.
    for (int width : {1024, 800}) {
        SCOPED_TRACE(width);
        tk::Form& menu = startMenu(width);
        clickThroughQt(menu, "CMlambai");
        EXPECT_FALSE(menu.Visible());
        tk::Form* login = app.existing("nhapbaodanh");
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(login->Visible());
        QTest::keyClicks(&t.window(*login), "1234");
        QTest::keyClick(&t.window(*login), Qt::Key_Return);
        qttest::settle();
        EXPECT_FALSE(login->Visible()) << "the login hides itself once the exam screen is open";
        tk::Form* exam = app.existing(width == 800 ? "thi" : "thib");
        ASSERT_NE(exam, nullptr);
        EXPECT_TRUE(exam->Visible());
        EXPECT_EQ(exam->ctl("sobd").Caption, "1234");
        app.dispatch([&] {
            for (tk::Form* f : app.forms()) app.close(*f);
        });
        qttest::settle();
    }
}

// The colour painted at the inner corner of a slot's answer frame, as 0xRRGGBB.
unsigned frameColour(qttest::QtProgram& t, tk::Form& exam, int slot) {
    tk::Control& frame = exam.ctl("fr1", slot);
    QRect r = tk::toPixels(exam.screenRect(frame));
    // Samples three pixels in from the frame's bottom-right corner.
    return qttest::rgbAt(t.grab(exam), r.right() - 3, r.bottom() - 3);
}

TEST_F(Edition450InWindows, AnswersThroughQtAndPaintsTheSlotColours) {
    tk::Form& menu = startMenu(1024);
    clickThroughQt(menu, "CMlambai");
    tk::Form& login = *app.existing("nhapbaodanh");
    QTest::keyClicks(&t.window(login), "7");
    QTest::keyClick(&t.window(login), Qt::Key_Return);
    qttest::settle();
    tk::Form& exam = *app.existing("thib");

    // Value is read without settle: the tick is expected during the key event itself.
    QTest::keyClick(&t.window(exam), Qt::Key_1);
    EXPECT_EQ(exam.ctl("c1a", 1).Value, 1) << "the digit ticks option 1 of question 1";
    EXPECT_EQ(frameColour(t, exam, 1), 0xFF0000u) << "the current question's frame is red";
    // Down moves to question 2: "cau2" takes the focus and slot 2's frame turns red.
    QTest::keyClick(&t.window(exam), Qt::Key_Down);
    qttest::settle();
    EXPECT_EQ(exam.ActiveControl(), &exam.ctl("cau2"));
    EXPECT_EQ(frameColour(t, exam, 2), 0xFF0000u);

    tk::Control& box = exam.ctl("c1b", 3);
    // Clicking "c1b" of slot 3 jumps there: "soindex" shows 3 and slot 3's frame turns red.
    QTest::mouseClick(&t.window(exam), Qt::LeftButton, {}, centreOf(exam, box));
    qttest::settle();
    EXPECT_EQ(box.Value, 1) << "a press on a tick box of another slot ticks it";
    EXPECT_EQ(exam.ctl("soindex").Caption, "3");
    EXPECT_EQ(frameColour(t, exam, 3), 0xFF0000u);

    // Escape brings up "thongbao1"; its Command1 scores the exam and opens "ketquathi".
    QTest::keyClick(&t.window(exam), Qt::Key_Escape);
    qttest::settle();
    tk::Form* confirm = app.existing("thongbao1");
    ASSERT_NE(confirm, nullptr);
    clickThroughQt(*confirm, "Command1");
    ASSERT_NE(app.existing("ketquathi"), nullptr);
    EXPECT_FALSE(exam.ctl("daurot").Caption.empty());
    // Only slots 1 and 3 were ticked, so slot 5 is unanswered.
    EXPECT_EQ(frameColour(t, exam, 5), 0xFFFF00u) << "an unanswered slot is wrong: yellow after scoring";
}

// The whole road on the screen the test runs on: under Xvfb at 800 x 600 the compact layout,
// at 1024 x 768 the wide one.
TEST_F(Edition450InWindows, RoadInARealWindow) {
    // The primary screen's width picks the layout, so the test follows whatever display it runs
    // on.
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    tk::Form& menu = startMenu(width);
    clickThroughQt(menu, "CMlambai");
    tk::Form& login = *app.existing("nhapbaodanh");
    QTest::keyClicks(&t.window(login), "42");
    QTest::keyClick(&t.window(login), Qt::Key_Return);
    qttest::settle();
    tk::Form* exam = app.existing(width == 800 ? "thi" : "thib");
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(exam->Visible());
    // Ticks option 1 and moves down thirty times, with one settle after all sixty key events.
    for (int slot = 1; slot <= 30; ++slot) {
        QTest::keyClick(&t.window(*exam), Qt::Key_1);
        QTest::keyClick(&t.window(*exam), Qt::Key_Down);
    }
    qttest::settle();
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(exam->ctl("c1a", slot).Value, 1) << slot;
    QTest::keyClick(&t.window(*exam), Qt::Key_Escape);
    qttest::settle();
    clickThroughQt(*app.existing("thongbao1"), "Command1");
    tk::Form* result = app.existing("ketquathi");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->Visible());
    const std::string verdict = exam->ctl("daurot").Caption;
    // Either verdict passes; each is compared with its exact spacing.
    EXPECT_TRUE(verdict == " Đạt " || verdict == "  Không đạt ") << verdict;
    // Command3 goes back: the exam and login are gone and "chonde" shows again.
    clickThroughQt(*result, "Command3");  // "Làm lại"
    EXPECT_EQ(app.existing(width == 800 ? "thi" : "thib"), nullptr);
    EXPECT_EQ(app.existing("nhapbaodanh"), nullptr);
    ASSERT_NE(app.existing("chonde"), nullptr);
    EXPECT_TRUE(app.existing("chonde")->Visible());
}

}  // namespace
