/*
 * Feeds synthetic Qt mouse and key events into the Desk screen and checks what its handlers log.
 * The log records clicks, focus changes, mouse positions in twips, key preview and typing into a
 * text box. Desk has keyPreview on, so Form_KeyPress sees each typed character. Its Form_MouseMove
 * logs positions that fall on no control. SetUp shows Desk and clears the log, so each test sees
 * only the events it causes; Other is registered for the test where Enter switches screens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "qt_program.h"

namespace {

using tk::Design;
using tk::Kind;
using ::testing::ElementsAre;

// Comments give pixels.
const Design kDeskDesign[] = {
    {.name = "ok", .kind = Kind::CommandButton, .pos = {150, 150, 1500, 450}, .caption = "OK", .tabIndex = 0},      // 10,10 100x30
    {.name = "next", .kind = Kind::CommandButton, .pos = {150, 750, 1500, 450}, .caption = "Tiếp", .tabIndex = 1},  // 10,50
    {.name = "entry", .kind = Kind::TextBox, .pos = {1800, 150, 1500, 375}, .tabIndex = 2},                         // 120,10 100x25
    {.name = "pad", .kind = Kind::Label, .pos = {1800, 750, 1500, 450}},                                            // 120,50 100x30
};

struct Desk : tk::Form {
    static constexpr const char* kName = "Desk";
    explicit Desk(tk::Program& p) : Form(p, kName, {.width = 4500, .height = 3000, .keyPreview = true}, kDeskDesign) {
        for (const char* n : {"ok", "next"}) {
            std::string name = n;
            ctl(n).Click = [this, name] { log.push_back("click " + name); };
            ctl(n).GotFocus = [this, name] { log.push_back("got " + name); };
            ctl(n).LostFocus = [this, name] { log.push_back("lost " + name); };
        }
        // The position arrives in the control's twips; the int casts drop the fraction before
        // logging.
        ctl("pad").MouseDown = [this](int button, int, double x, double y) {
            log.push_back("pad down " + std::to_string(button) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        ctl("pad").MouseMove = [this](int, int, double, double) { log.push_back("pad move"); };
    }
    void Form_KeyPress(int& key) override { log.push_back("key " + std::to_string(key)); }
    void Form_KeyDown(int& key, int) override {
        if (key == tk::kKeyReturn && showOtherOnEnter) app.form("Other").Show();
    }
    void Form_MouseMove(int, int, double x, double y) override {
        log.push_back("background move " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    std::vector<std::string> log;
    bool showOtherOnEnter = false;
};

const Design kOtherDesign[] = {{.name = "only", .kind = Kind::CommandButton, .pos = {0, 0, 1500, 450}}};

struct Other : tk::Form {
    static constexpr const char* kName = "Other";
    explicit Other(tk::Program& p) : Form(p, kName, {}, kOtherDesign) {
        ctl("only").Click = [this] { clicked = true; };
    }
    bool clicked = false;
};

struct InputTest : ::testing::Test {
    void SetUp() override {
        t.program.registerScreen<Other>();
        t.program.dispatch([&] { desk.Show(); });
        desk.log.clear();
    }
    QWidget& window() { return t.window(desk); }
    void moveTo(QPoint at) {
        // Sends a move with no button held straight to the window, so handlers see a plain hover.
        QMouseEvent move(QEvent::MouseMove, at, window().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &move);
    }

    qttest::QtProgram t;
    // Registering before form<Desk>() lets the reference bind during member initialisation; t must
    // be declared first.
    Desk& desk = (t.program.registerScreen<Desk>(), t.program.form<Desk>());
};

TEST_F(InputTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(60, 25));
    EXPECT_THAT(desk.log, ElementsAre("click ok"));
    desk.log.clear();
    QTest::mousePress(&window(), Qt::LeftButton, {}, QPoint(60, 25));
    // Press lands on ok (10,10 100x30), release on next (10,50): different buttons, so neither
    // clicks.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, QPoint(60, 65));
    EXPECT_TRUE(desk.log.empty());
}

TEST_F(InputTest, MouseDownGivesButtonAndPositionInTheControlsTwips) {
    QTest::mouseClick(&window(), Qt::RightButton, {}, QPoint(124, 56));
    QTest::mouseClick(&window(), Qt::MiddleButton, {}, QPoint(120, 50));
    // Right is 2, middle 4. The pad starts at pixel 120,50, so 124,56 is 4,6 into it. The expected
    // values fit each pixel's middle at 15 twips per pixel: (4 + 0.5) × 15 = 67.5, truncated to
    // 67. By the same rule, 120,50 gives 7,7.
    EXPECT_THAT(desk.log, ElementsAre("pad down 2 67,97", "pad down 4 7,7"));
}

TEST_F(InputTest, MouseMoveReachesControlOrBackground) {
    moveTo(QPoint(150, 60));
    moveTo(QPoint(250, 150));
    // 150,60 lies on pad. 250,150 lies on no control, so the form logs 250.5 × 15 and 150.5 × 15
    // truncated, 3757,2257.
    EXPECT_THAT(desk.log, ElementsAre("pad move", "background move 3757,2257"));
}

TEST_F(InputTest, TabAndShiftTabMoveAlongTheFocusOrder) {
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab, Qt::ShiftModifier);
    // Focus starts on ok, tab index 0; its first got was cleared in SetUp.
    EXPECT_THAT(desk.log, ElementsAre("lost ok", "got next", "lost next", "got ok"));
    EXPECT_EQ(desk.ActiveControl(), &desk.ctl("ok"));
}

TEST_F(InputTest, TypedCharactersReachKeyPreviewAndButtons) {
    QTest::keyClick(&window(), Qt::Key_1);
    QTest::keyClick(&window(), Qt::Key_Escape);
    QTest::keyClick(&window(), Qt::Key_Return);
    // Key preview logs every character, then Return also clicks ok, the focused button; Escape
    // clicks nothing here.
    EXPECT_THAT(desk.log, ElementsAre("key 49", "key 27", "key 13", "click ok"));
}

TEST_F(InputTest, TypingFillsTheFocusedTextBox) {
    t.program.dispatch([&] { desk.ctl("entry").SetFocus(); });
    QTest::keyClicks(&window(), "12a");
    // A key event with no Qt key, only text, still types its character.
    QKeyEvent vietnamese(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ệ"));
    QCoreApplication::sendEvent(&window(), &vietnamese);
    EXPECT_EQ(desk.ctl("entry").Text(), "12aệ");
    QTest::keyClick(&window(), Qt::Key_Backspace);
    // Backspace removes ệ as one whole character.
    EXPECT_EQ(desk.ctl("entry").Text(), "12a");
}

// Enter's key-down shows another screen; its character must not click that screen's button.
TEST_F(InputTest, KeyDownThatSwitchesScreensTypesNothingIntoTheNext) {
    desk.showOtherOnEnter = true;
    QTest::keyClick(&window(), Qt::Key_Return);
    auto* other = t.program.existing<Other>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(t.program.activeForm(), other);
    EXPECT_FALSE(other->clicked);
    // The empty log shows Desk's Form_KeyPress never saw 13: the Return's character went to
    // neither screen.
    EXPECT_TRUE(desk.log.empty());
}

TEST_F(InputTest, DisabledScreenTakesNoInput) {
    // Set directly rather than through dispatch; every mouse, key and hover event after it must be
    // ignored.
    desk.Enabled = false;
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(60, 25));
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_1);
    moveTo(QPoint(250, 150));
    EXPECT_TRUE(desk.log.empty());
}

}  // namespace
