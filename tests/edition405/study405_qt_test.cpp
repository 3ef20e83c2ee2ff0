// The 405 review menu and study screen in real windows: keys and clicks through Qt, painted
// colours read back.
#include <gtest/gtest.h>

#include <QTest>

#include "edition405/register_screens.h"
#include "qt_program.h"
#include "study_program.h"
#include "toolkit/qt/twips.h"

namespace {

// TempFolder supplies the program folder; QtProgram backs every form with a real window, so clicks
// and colours go through Qt.
struct Study405InAWindow : ::testing::Test {
    shelltest::TempFolder folder;
    qttest::QtProgram t{folder.path.string()};
    tk::Program& app = t.program;

    // thi2 is replaced by a StandIn. Choosing a practice set then only records sode and does not
    // run an exam.
    Study405InAWindow() {
        edition405::registerScreens(app);
        app.registerScreen("thi2", [](tk::Program& p) { return std::make_unique<study405test::StandIn>(p, "thi2"); });
    }
    // The menu is shown inside dispatch and the event loop is settled before Command2 is clicked
    // with the real mouse. That click is what loads ontap.
    tk::Form& reviewMenu() {
        app.dispatch([&] { app.form("chonde").Show(); });
        qttest::settle();
        tk::Form& menu = *app.existing("chonde");
        click(menu, menu.ctl("Command2"));
        return *app.existing("ontap");
    }
    // The control's rectangle is converted to pixels and clicked at its centre, followed by a
    // settle so that handlers and repaints have run.
    void click(tk::Form& form, const tk::Control& c) {
        QTest::mouseClick(&t.window(form), Qt::LeftButton, {}, tk::toPixels(form.screenRect(c)).center());
        qttest::settle();
    }
    // The colour painted just inside a label's edge, as 0xRRGGBB.
    unsigned colourOf(const tk::Form& form, const tk::Control& c) {
        // The sample is taken three pixels in from the corner, to read the label's fill rather
        // than its edge.
        QRect r = tk::toPixels(form.screenRect(c));
        return qttest::rgbAt(t.grab(form), r.left() + 3, r.top() + 3);
    }
};

// Enter in the review box opens frhoc at position 1. Key 1 is wrong there, because the key is
// option 2, so the answer is painted yellow. PageDown moves to 2 and empties the answer.
TEST_F(Study405InAWindow, ATypedWrongDigitIsPaintedYellowAndPageDownClearsIt) {
    tk::Form& review = reviewMenu();
    ASSERT_TRUE(review.Visible());
    QTest::keyClicks(&t.window(review), "1");
    QTest::keyClick(&t.window(review), Qt::Key_Return);
    qttest::settle();
    tk::Form& study = *app.existing("frhoc");
    ASSERT_TRUE(study.Visible());
    QTest::keyClick(&t.window(study), Qt::Key_1);  // question 1: option 2
    QTest::keyClick(&t.window(study), Qt::Key_Return);
    qttest::settle();
    EXPECT_TRUE(study.ctl("nhansai").Visible);
    EXPECT_EQ(colourOf(study, study.ctl("traloi")), 0xFFFF00u);
    QTest::keyClick(&t.window(study), Qt::Key_PageDown);
    qttest::settle();
    EXPECT_EQ(study.ctl("cautheosach").Caption, "2");
    EXPECT_EQ(study.ctl("traloi").Caption, "");
}

// Sets 15 to 17 stand on the screen over the lower frame; a click there reaches them.
TEST_F(Study405InAWindow, EverySetOptionTakesItsClick) {
    // Sets 1 and 14 sit in the upper area, and sets 15 to 17 in the lower one. All forms are
    // closed after each set, so the next reviewMenu starts from nothing.
    for (int set : {1, 14, 15, 16, 17}) {
        tk::Form& review = reviewMenu();
        click(review, review.ctl("Option1", set));
        auto* practice = dynamic_cast<study405test::StandIn*>(app.existing("thi2"));
        ASSERT_NE(practice, nullptr) << set;
        EXPECT_EQ(practice->sode, std::to_string(set));
        app.dispatch([&] {
            for (tk::Form* f : app.forms()) app.close(*f);
        });
        qttest::settle();
    }
}

}  // namespace
