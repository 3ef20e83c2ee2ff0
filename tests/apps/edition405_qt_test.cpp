/*
 * Drives the edition405 screens through real Qt windows with QTest clicks and keys, checking after
 * each step which forms exist and show. "thi" is registered as an empty form, so the run ends as
 * the exam screen opens.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "edition405/register_screens.h"
#include "qt_program.h"
#include "toolkit/qt/twips.h"

namespace {

// The form's rectangle is converted by toPixels so the click lands mid-control.
QPoint centreOf(const tk::Form& form, const tk::Control& c) { return tk::toPixels(form.screenRect(c)).center(); }

// The exam screen is another folder's; here it only has to open.
struct ExamStandIn : tk::Form {
    explicit ExamStandIn(tk::Program& p) : Form(p, "thi", {.caption = "thi"}, {}) {}
};

struct Edition405InWindows : ::testing::Test {
    qttest::QtProgram t;
    tk::Program& app = t.program;

    Edition405InWindows() {
        edition405::registerScreens(app);
        app.registerScreen("thi", [](tk::Program& p) { return std::make_unique<ExamStandIn>(p); });
    }
    void clickThroughQt(tk::Form& form, const char* control) {
        QTest::mouseClick(&t.window(form), Qt::LeftButton, {}, centreOf(form, form.ctl(control)));
        qttest::settle();
    }
    void typeThroughQt(tk::Form& form, const char* text, Qt::Key then) {
        QTest::keyClicks(&t.window(form), text);
        QTest::keyClick(&t.window(form), then);
        // Each input ends with settle() before the forms are checked.
        qttest::settle();
    }
};

// Intro, menu, class B login, the details and the exam screen, all through Qt's input.
TEST_F(Edition405InWindows, RoadInARealWindow) {
    app.dispatch([&] { app.form(edition405::kStartScreen).Show(); });
    qttest::settle();
    // Command1 on "flash" must close it and leave "chonde" showing.
    clickThroughQt(*app.existing("flash"), "Command1");
    ASSERT_EQ(app.existing("flash"), nullptr);
    tk::Form& menu = *app.existing("chonde");
    ASSERT_TRUE(menu.Visible());
    clickThroughQt(menu, "CMlambai");
    EXPECT_FALSE(menu.Visible());

    tk::Form& login = *app.existing("nhapbaodanh");
    ASSERT_TRUE(login.Visible());
    // Return with nothing typed must leave the login open with "nhankhoa" shown.
    typeThroughQt(login, "", Qt::Key_Return);
    EXPECT_TRUE(login.ctl("nhankhoa").Visible) << "the course comes first";
    // Typed K7, Tab, then 4321 and Return; "kiemtra" must then show 4321 and class B, and Return
    // there opens "thi".
    typeThroughQt(login, "K7", Qt::Key_Tab);
    typeThroughQt(login, "4321", Qt::Key_Return);
    EXPECT_FALSE(login.Visible());

    tk::Form* details = app.existing("kiemtra");
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->Visible());
    EXPECT_EQ(details->ctl("sobaodanh1").Caption, "4321");
    EXPECT_EQ(details->ctl("hangxe").Caption, "B");
    typeThroughQt(*details, "", Qt::Key_Return);
    EXPECT_FALSE(details->Visible());
    ASSERT_NE(app.existing("thi"), nullptr);
    EXPECT_TRUE(app.existing("thi")->Visible());
    EXPECT_TRUE(app.existing("nhapbaodanh1")->Visible()) << "the backdrop stays behind the exam";
}

}  // namespace
