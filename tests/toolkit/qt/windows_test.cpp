/*
 * Checks that the Qt front end's top-level windows follow each screen's design and the program's
 * requests. It covers style flags from border and control box, title, size and place, owners, the
 * stacking of a disabled screen, the maximized state, hide versus close, close requests from the
 * window system, program end and activation. WindowsTest registers a Plain screen under any name
 * with the given FormDesign, and show() routes Show through dispatch as the program does. Sizes
 * are in design units, 15 to a pixel: 4500 by 3000 is 300 by 200.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "qt_program.h"
#include "toolkit/qt/activation.h"

namespace {

using tk::Border;

// The single command button that every Plain screen carries.
const tk::Design kPlainDesign[] = {{.name = "go", .kind = tk::Kind::CommandButton, .pos = {0, 0, 1500, 450}}};

struct Plain : tk::Form {
    Plain(tk::Program& p, const std::string& name, const tk::FormDesign& d) : Form(p, name, d, kPlainDesign) {}
    // Counts how many times the program took this screen to be activated.
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

struct WindowsTest : ::testing::Test {
    Plain& screen(const std::string& name, const tk::FormDesign& design = {}) {
        // The factory captures name and design by value, and form(name) then makes the screen. The
        // dynamic_cast on a reference throws std::bad_cast if the screen is not Plain.
        t.program.registerScreen(name, [name, design](tk::Program& p) { return std::make_unique<Plain>(p, name, design); });
        return dynamic_cast<Plain&>(t.program.form(name));
    }
    void show(tk::Form& f, tk::Form* owner = nullptr) {
        t.program.dispatch([&] { f.Show(owner); });
    }
    // sendEvent delivers the close at once, so its outcome can be checked as soon as this returns.
    static void userCloses(QWidget& w) {
        QCloseEvent close;
        QCoreApplication::sendEvent(&w, &close);
    }
    qttest::QtProgram t;
};

// The window properties expected for one combination of border and control box.
struct StyleCase {
    const char* what;
    Border border;
    bool controlBox;
    bool frameless, tool, closeButton, fixedSize, title;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.what; }

class WindowStyleTest : public WindowsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(WindowStyleTest, WindowFollowsTheDesign) {
    const StyleCase& c = GetParam();
    Plain& f = screen("Styled", {.border = c.border, .controlBox = c.controlBox});
    show(f);
    QWidget& w = t.window(f);
    Qt::WindowFlags flags = w.windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless);
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, c.tool);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeButton);
    // A window counts as fixed size when its minimum and maximum sizes are equal.
    EXPECT_EQ(w.minimumSize() == w.maximumSize(), c.fixedSize);
    EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), c.title) << "no title bar, where window managers put buttons";
}

INSTANTIATE_TEST_SUITE_P(
    Borders, WindowStyleTest,
    ::testing::Values(StyleCase{"sizable", Border::Sizable, true, false, false, true, false, true},
                      StyleCase{"fixed single", Border::FixedSingle, true, false, false, true, true, true},
                      StyleCase{"dialog without close button", Border::FixedDialog, false, false, false, false, true, false},
                      StyleCase{"sizable without control box", Border::Sizable, false, false, false, false, false, false},
                      StyleCase{"borderless", Border::None, true, true, false, false, true, false},
                      StyleCase{"fixed tool window", Border::FixedToolWindow, true, false, true, true, true, true},
                      StyleCase{"sizable tool window", Border::SizableToolWindow, true, false, true, true, false, true}),
    [](const auto& info) {
        // gtest names allow only letters, digits and underscores, so spaces become underscores.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(WindowsTest, TitleSizeAndPlaceFollowTheScreen) {
    Plain& centred = screen("Centred", {.caption = "Thi sát hạch", .width = 4500, .height = 3000});
    Plain& placed = screen("Placed", {.width = 1500, .height = 1500, .start = tk::StartPosition::Manual,
                                      .left = 1500, .top = 750});
    show(centred);
    show(placed);
    QWidget& w = t.window(centred);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Thi sát hạch"));
    // 4500 by 3000 units is 300 by 200 pixels. Centring may round, so a Manhattan distance of up
    // to two pixels from the area's centre is allowed. Left 1500 and top 750 give 100,50.
    EXPECT_EQ(w.size(), QSize(300, 200));
    QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((w.geometry().center() - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(t.window(placed).pos(), QPoint(100, 50));

    t.program.dispatch([&] {
        centred.Caption = "Kết quả";
        centred.Width = 6000;
    });
    // Checked without settle: caption and width reach the window within the dispatch itself, with
    // 6000 giving 400.
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Kết quả"));
    EXPECT_EQ(w.width(), 400);
}

TEST_F(WindowsTest, OwnedScreenStaysInFrontOfItsOwner) {
    Plain& owner = screen("Owner");
    Plain& owned = screen("Owned", {.border = Border::FixedDialog});
    show(owner);
    // The owned dialog is shown with its owner, so its window handle must name the owner's as its
    // transient parent.
    show(owned, &owner);
    ASSERT_NE(t.window(owned).windowHandle(), nullptr);
    EXPECT_EQ(t.window(owned).windowHandle()->transientParent(), t.window(owner).windowHandle());
    EXPECT_EQ(t.window(owned).windowType(), Qt::Dialog) << "X names the transient parent of dialogs only";
}

TEST_F(WindowsTest, DisabledScreenStaysBelowTheOthersUntilEnabledAgain) {
    Plain& exam = screen("Exam", {.border = Border::None});
    Plain& dialog = screen("Dialog", {.controlBox = false});
    show(exam);
    auto below = [&](tk::Form& f) { return t.window(f).windowHandle()->flags().testFlag(Qt::WindowStaysOnBottomHint); };
    EXPECT_FALSE(below(exam));
    t.program.dispatch([&] {
        dialog.Show();
        // While disabled, the exam's window carries the stays-on-bottom hint. Enabling it again
        // clears the hint on the same window.
        exam.Enabled = false;  // after the dialog's show, as the result dialog is opened
    });
    EXPECT_TRUE(below(exam));
    EXPECT_FALSE(below(dialog));
    t.program.dispatch([&] {
        dialog.Close();
        exam.Enabled = true;
    });
    EXPECT_FALSE(below(exam));
    EXPECT_TRUE(t.window(exam).isVisible()) << "the window is not recreated";
}

TEST_F(WindowsTest, MaximizedScreenCoversTheAvailableArea) {
    Plain& big = screen("Big", {.maximized = true});
    show(big);
    EXPECT_TRUE(t.window(big).windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(t.window(big).size(), QGuiApplication::primaryScreen()->availableGeometry().size());
}

TEST_F(WindowsTest, CentredScreenAsWideAsTheScreenStartsAtItsEdge) {
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The width times 15 is exactly the available area's width in pixels, so centring leaves no
    // margin and the window starts at the area's left edge.
    Plain& wide = screen("Wide", {.width = area.width() * 15, .height = 3000, .border = Border::None});
    show(wide);
    EXPECT_EQ(t.window(wide).x(), area.x());
}

TEST_F(WindowsTest, SystemPlacedScreenIsLeftToTheWindowSystem) {
    Plain& placed = screen("SystemPlaced", {.start = tk::StartPosition::SystemDefault});
    show(placed);
    EXPECT_FALSE(t.window(placed).testAttribute(Qt::WA_Moved));
}

TEST_F(WindowsTest, HideKeepsTheWindowAndCloseDestroysIt) {
    Plain& f = screen("Kept");
    show(f);
    // A QPointer becomes null when the widget is deleted, which tells whether Hide and Close
    // destroyed the window.
    QPointer<QWidget> first = &t.window(f);
    EXPECT_TRUE(first->isVisible());
    t.program.dispatch([&] { f.Hide(); });
    EXPECT_FALSE(first->isVisible());
    show(f);
    EXPECT_EQ(&t.window(f), first.data());
    EXPECT_TRUE(first->isVisible());
    t.program.dispatch([&] { f.Close(); });
    // After Close, the display forgets the window at once, but the widget is deleted only once
    // settle runs Qt's queued deletions.
    EXPECT_EQ(t.display.window(f), nullptr);
    qttest::settle();
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowsTest, TitleBarCloseOfTheLastWindowEndsTheProgram) {
    Plain& first = screen("First");
    Plain& second = screen("Second");
    show(first);
    show(second);
    QPointer<QWidget> secondWindow = &t.window(second);
    // Closing one of two windows ends only that screen. Closing the last one ends the program.
    userCloses(*secondWindow);
    EXPECT_FALSE(t.program.ended());
    EXPECT_EQ(t.program.existing("Second"), nullptr);
    EXPECT_FALSE(secondWindow->isVisible());

    QWidget& last = t.window(first);
    userCloses(last);
    EXPECT_TRUE(t.program.ended());
    EXPECT_FALSE(last.isVisible());
}

TEST_F(WindowsTest, CloseIsIgnoredWithoutCloseButtonAndOnADisabledScreen) {
    Plain& noBox = screen("NoBox", {.controlBox = false});
    Plain& disabled = screen("Disabled");
    show(noBox);
    show(disabled);
    // Disabled here outside dispatch. Neither close may take effect: both screens and windows stay
    // visible.
    disabled.Enabled = false;
    userCloses(t.window(noBox));
    userCloses(t.window(disabled));
    EXPECT_FALSE(t.program.ended());
    EXPECT_TRUE(noBox.Visible() && disabled.Visible());
    EXPECT_TRUE(t.window(noBox).isVisible() && t.window(disabled).isVisible());
}

TEST_F(WindowsTest, ProgramEndLeavesTheApplicationLoopAndHidesEveryWindow) {
    Plain& a = screen("A");
    Plain& b = screen("B");
    show(a);
    show(b);
    QWidget& wa = t.window(a);
    QWidget& wb = t.window(b);
    QObject testScope;
    // The zero-delay timer ends the program from inside the running loop. The 3000 ms timer exits
    // with 1, so exec returns 0 only if the program's end left the loop. testScope is the timers'
    // context, so both are dropped when it is destroyed.
    QTimer::singleShot(0, &testScope, [&] { t.program.dispatch([&] { t.program.end(); }); });
    QTimer::singleShot(3000, &testScope, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the application loop ran on";
    EXPECT_FALSE(wa.isVisible());
    EXPECT_FALSE(wb.isVisible());
}

// The window system confirms activations late; the program's own requests must not come
// back as the user's and switch screens to and fro.
TEST_F(WindowsTest, OnlyTheUsersActivationSwitchesScreens) {
    Plain& a = screen("A");
    Plain& b = screen("B");
    t.program.dispatch([&] {
        a.Show();
        b.Show();
    });
    // Waits up to two seconds for the window system to activate b. The further 50 ms lets late
    // confirmations arrive, and after them each screen must have been activated once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t.window(b); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(t.program.activeForm(), &b);
    EXPECT_EQ(QApplication::activeWindow(), &t.window(b));
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(b.activations, 1);

    // Activating a's window directly stands for the user, and must make a the active form again.
    t.window(a).activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.program.activeForm() == &a; }, 2000));
    EXPECT_EQ(a.activations, 2);
}

// A disabled screen that the user activates, long after the program's last request, hands the
// activation back to the dialog that disabled it.
TEST_F(WindowsTest, ActivatingADisabledScreenActivatesItsDialog) {
    Plain& exam = screen("Exam");
    Plain& dialog = screen("Dialog", {.controlBox = false});
    t.program.dispatch([&] {
        exam.Show();
        exam.Enabled = false;
        dialog.Show();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t.window(dialog); }, 2000));
    // Waits past the tracker's settle time, so that the user's activation is not taken as a late
    // echo of the program's own request.
    QTest::qWait(static_cast<int>(tk::ActivationTracker::kSettleTime.count()) + 50);
    struct ActivationCount : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::WindowActivate;
            return false;
        }
    } examActivations;
    // Counts the WindowActivate events the exam's window receives. The activation must reach the
    // exam, and then end up on the dialog, both in Qt and in the program.
    t.window(exam).installEventFilter(&examActivations);
    t.window(exam).activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return examActivations.n > 0; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t.window(dialog); }, 2000));
    EXPECT_EQ(t.program.activeForm(), &dialog);
}

}  // namespace
