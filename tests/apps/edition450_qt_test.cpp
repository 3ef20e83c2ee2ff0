#include <gtest/gtest.h>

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

}  // namespace
