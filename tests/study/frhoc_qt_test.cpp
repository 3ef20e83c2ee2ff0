// The bank study screen in a real window: keys and clicks through Qt, painted colours read back.
#include <gtest/gtest.h>

#include <QTest>
#include <cstddef>
#include <functional>

#include "qt_program.h"
#include "shell/register_screens.h"
#include "shell_program.h"
#include "study/register_screens.h"
#include "toolkit/qt/twips.h"

namespace {

struct StudyInAWindow : ::testing::Test {
    shelltest::TempFolder folder;
    qttest::QtProgram t{folder.path.string()};
    tk::Program& app = t.program;

    StudyInAWindow() {
        shell::registerScreens(app);
        study::registerScreens(app);
    }
    QPoint centreOf(const tk::Form& form, const tk::Control& c) { return tk::toPixels(form.screenRect(c)).center(); }
    // The study screen opened as a learner opens it: the main menu's review entry, a typed
    // start and Enter; nullptr when it did not open.
    tk::Form* studyOpenedAt(const char* start) {
        app.dispatch([&] { app.form("chonde").Show(); });
        qttest::settle();
        tk::Form& menu = *app.existing("chonde");
        QTest::mouseClick(&t.window(menu), Qt::LeftButton, {}, centreOf(menu, menu.ctl("Command2")));
        qttest::settle();
        tk::Form* review = app.existing("ontap");
        if (!review || !review->Visible()) return nullptr;
        QTest::keyClicks(&t.window(*review), start);
        QTest::keyClick(&t.window(*review), Qt::Key_Return);
        qttest::settle();
        tk::Form* study = app.existing("frhoc");
        return study && study->Visible() ? study : nullptr;
    }
    // The colour painted just inside a box's border, as 0xRRGGBB.
    unsigned boxColour(const tk::Form& form, const tk::Control& box) {
        QRect r = tk::toPixels(form.screenRect(box));
        return qttest::rgbAt(t.grab(form), r.left() + 3, r.top() + 3);
    }
};

TEST_F(StudyInAWindow, AWrongCheckPaintsTheKeyGreenAndTheTicksOrange) {
    tk::Form* screen = studyOpenedAt("3");
    ASSERT_NE(screen, nullptr);
    tk::Form& study = *screen;
    EXPECT_EQ(study.ctl("cautheosach").Caption, "3");

    // Question 3's key is "1": tick 2 by key and 3 with the mouse, then check.
    QTest::keyClick(&t.window(study), Qt::Key_2);
    QTest::mouseClick(&t.window(study), Qt::LeftButton, {}, centreOf(study, study.ctl("traloib3")));
    qttest::settle();
    EXPECT_EQ(study.ctl("traloib3").Caption, "X");
    QTest::keyClick(&t.window(study), Qt::Key_Return);
    qttest::settle();
    EXPECT_TRUE(study.ctl("nhansai").Visible);
    EXPECT_EQ(boxColour(study, study.ctl("traloib1")), 0x00FF00u) << "the key's box is green";
    EXPECT_EQ(boxColour(study, study.ctl("traloib2")), 0xFFC080u) << "a wrong tick stays light orange";
    EXPECT_EQ(boxColour(study, study.ctl("traloib3")), 0xFFC080u);

    QTest::keyClick(&t.window(study), Qt::Key_PageDown);
    qttest::settle();
    EXPECT_EQ(study.ctl("cautheosach").Caption, "4");
    EXPECT_FALSE(study.ctl("nhansai").Visible);
}

struct StudyStepsAtRatio : qttest::AtPixelRatio, StudyInAWindow {};

INSTANTIATE_TEST_SUITE_P(Ratios, StudyStepsAtRatio, qttest::kPixelRatios, qttest::ratioName);

// Ticks, checks, hover colours, page turns and the focus repaint the study screen in parts;
// after each step the window shows what a whole paint of the screen draws, on a desktop of any
// scale.
TEST_P(StudyStepsAtRatio, EveryStepLeavesNoStalePixels) {
    tk::Form* screen = studyOpenedAt("3");
    ASSERT_NE(screen, nullptr);
    tk::Form& study = *screen;
    QWidget& w = t.window(study);
    const std::function<void()> steps[] = {
        [&] { QTest::keyClick(&w, Qt::Key_2); },
        [&] { QTest::mouseClick(&w, Qt::LeftButton, {}, centreOf(study, study.ctl("traloib3"))); },
        [&] { QTest::keyClick(&w, Qt::Key_Return); },
        [&] { QTest::mouseMove(&w, centreOf(study, study.ctl("traloib1"))); },
        [&] { QTest::mouseMove(&w, QPoint(2, 2)); },
        [&] { QTest::keyClick(&w, Qt::Key_PageDown); },
        [&] { QTest::keyClick(&w, Qt::Key_Tab); },
        [&] { QTest::keyClick(&w, Qt::Key_1); },
        [&] { QTest::keyClick(&w, Qt::Key_PageUp); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i]();
        qttest::settle();
        ASSERT_TRUE(study.Visible());
        EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(w));
    }
}

}  // namespace
