/*
 * Checks QtMessageBoxes, which shows a Qt message box for a classic style number and returns a
 * classic answer code. Because show blocks in the box's modal loop, each test first arms
 * whenBoxOpens or a QTimer. Its callback finds the box as the active modal widget, records what it
 * shows and presses a button or sends a key, so show can return. The parametrised cases pin
 * buttons, default, icon and answer per style. The last two tests drive a screen whose timer
 * closes it or ends the program while MsgBox is open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "qt_program.h"
#include "toolkit/qt/message_boxes.h"

namespace {

// Acts on the next message box once it is open.
void whenBoxOpens(std::function<void(QMessageBox&)> act) {
    // A zero-delay timer fires only once control reaches an event loop, which here is the box's
    // modal loop after show has opened it.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ASSERT_NE leaves only this lambda, not the test.
        ASSERT_NE(box, nullptr) << "no message box is open";
        act(*box);
    });
}

using B = QMessageBox;

// A button's caption as the user reads it, without its mnemonic mark.
QString plain(const QAbstractButton* button) { return button->text().remove('&'); }

// The buttons from left to right, as the box lays them out.
std::vector<QAbstractButton*> buttonsInOrder(QMessageBox& box) {
    QList<QAbstractButton*> list = box.buttons();
    std::vector<QAbstractButton*> buttons(list.begin(), list.end());
    // Sorted by each button's left edge mapped into the box, so the order is the one the user sees
    // rather than the order buttons() lists them.
    std::sort(buttons.begin(), buttons.end(),
              [&](auto* a, auto* b) { return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x(); });
    return buttons;
}

QAbstractButton* buttonCaptioned(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons())
        if (plain(button) == caption) return button;
    return nullptr;
}

// style is the number passed to show, press names the button clicked, and answer is what show must
// return.
struct BoxCase {
    int style;
    std::vector<QString> captions;  // left to right
    QString defaultCaption;
    QMessageBox::Icon icon;
    QString press;
    int answer;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << "style " << c.style << " answers " << c.answer; }

class MessageBoxAnswerTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswerTest, ShowsTheButtonsOfItsSetAndAnswersWithTheClassicCode) {
    const BoxCase& c = GetParam();
    std::vector<QString> shown;
    QString defaulted;
    QMessageBox::Icon icon = B::NoIcon;
    whenBoxOpens([&](QMessageBox& box) {
        for (QAbstractButton* button : buttonsInOrder(box))
            if (button->isVisible()) shown.push_back(plain(button));
        if (box.defaultButton()) defaulted = plain(box.defaultButton());
        icon = box.icon();
        QAbstractButton* press = buttonCaptioned(box, c.press);
        // With no such button, done(0) closes the box so show returns and the test fails instead
        // of hanging.
        if (!press) {
            ADD_FAILURE() << "no button " << c.press.toStdString();
            box.done(0);
            return;
        }
        press->click();
    });
    tk::QtMessageBoxes boxes;
    EXPECT_EQ(boxes.show("?", c.style, ""), c.answer);
    EXPECT_EQ(shown, c.captions);
    EXPECT_EQ(defaulted, c.defaultCaption);
    EXPECT_EQ(icon, c.icon);
}

const std::vector<QString> kOkCancel{"OK", "Cancel"};
const std::vector<QString> kAbortRetryIgnore{"Abort", "Retry", "Ignore"};
const std::vector<QString> kYesNoCancel{"Yes", "No", "Cancel"};
const std::vector<QString> kCancelTryContinue{"Cancel", "Try Again", "Continue"};

// Per the rows, the low number picks the button set. Adding 0x100 or 0x200 makes the second or
// third button default, and 0x300 on three buttons leaves the first. 16, 32, 48 and 64 give
// Critical, Question, Warning and Information. Answers run OK 1, Cancel 2, Abort 3, Retry 4,
// Ignore 5, Yes 6, No 7, Try Again 10, Continue 11.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxAnswerTest,
    ::testing::Values(BoxCase{0, {"OK"}, "OK", B::NoIcon, "OK", 1},
                      BoxCase{1, kOkCancel, "OK", B::NoIcon, "Cancel", 2},
                      BoxCase{2, kAbortRetryIgnore, "Abort", B::NoIcon, "Abort", 3},
                      BoxCase{2, kAbortRetryIgnore, "Abort", B::NoIcon, "Retry", 4},
                      BoxCase{2 + 0x200, kAbortRetryIgnore, "Ignore", B::NoIcon, "Ignore", 5},
                      BoxCase{3, kYesNoCancel, "Yes", B::NoIcon, "Yes", 6},
                      BoxCase{3 + 0x200, kYesNoCancel, "Cancel", B::NoIcon, "No", 7},
                      BoxCase{4 + 0x100, {"Yes", "No"}, "No", B::NoIcon, "Yes", 6},
                      BoxCase{5, {"Retry", "Cancel"}, "Retry", B::NoIcon, "Retry", 4},
                      BoxCase{6, kCancelTryContinue, "Cancel", B::NoIcon, "Cancel", 2},
                      BoxCase{6 + 0x100, kCancelTryContinue, "Try Again", B::NoIcon, "Try Again", 10},
                      BoxCase{6 + 0x200, kCancelTryContinue, "Continue", B::NoIcon, "Continue", 11},
                      BoxCase{6 + 0x300, kCancelTryContinue, "Cancel", B::NoIcon, "Continue", 11},  // no fourth
                      BoxCase{16 + 6, kCancelTryContinue, "Cancel", B::Critical, "Try Again", 10},
                      BoxCase{32 + 1, kOkCancel, "OK", B::Question, "OK", 1},
                      BoxCase{48 + 4, {"Yes", "No"}, "Yes", B::Warning, "No", 7},
                      BoxCase{64 + 2, kAbortRetryIgnore, "Abort", B::Information, "Ignore", 5}),
    [](const auto& info) {
        // A copy, since remove changes the string in place; dropping spaces turns 6 + 0x100
        // pressing Try Again into style262_TryAgain.
        QString press = info.param.press;
        return "style" + std::to_string(info.param.style) + "_" + press.remove(' ').toStdString();
    });

TEST(MessageBoxTest, TitleAndTextAsGiven) {
    tk::QtMessageBoxes boxes;
    QString title, text;
    whenBoxOpens([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        // Any button closes the box; only title and text are checked.
        box.buttons().first()->click();
    });
    boxes.show("Hết giờ làm bài", 64, "Thông báo");
    EXPECT_EQ(title, QString::fromUtf8("Thông báo"));
    EXPECT_EQ(text, QString::fromUtf8("Hết giờ làm bài"));
}

enum class Gesture { Escape, TitleBarClose, Return };

struct GestureCase {
    int style;
    Gesture gesture;
    int answer;  // 0: the box stays open
};

void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << "style " << c.style << " gesture " << static_cast<int>(c.gesture);
}

class MessageBoxGestureTest : public ::testing::TestWithParam<GestureCase> {};

// Esc and the title-bar close give the cancelling answer where the set has one; Return
// presses the default button.
TEST_P(MessageBoxGestureTest, AnswersAsItsSetAllows) {
    const GestureCase& c = GetParam();
    bool stayedOpen = false;
    whenBoxOpens([&](QMessageBox& box) {
        switch (c.gesture) {
            case Gesture::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
            case Gesture::TitleBarClose: box.close(); break;
            case Gesture::Return: QTest::keyClick(&box, Qt::Key_Return); break;
        }
        // Lets the gesture take effect before asking whether the box is still shown.
        QApplication::processEvents();
        stayedOpen = box.isVisible();
        // A box that ignored the gesture is closed through its leftmost button so show returns.
        if (stayedOpen) buttonsInOrder(box).front()->click();
    });
    tk::QtMessageBoxes boxes;
    int answer = boxes.show("?", c.style, "");
    EXPECT_EQ(stayedOpen, c.answer == 0);
    if (c.answer != 0) {
        EXPECT_EQ(answer, c.answer);
    }
}

// Per the rows, styles 2 and 4 ignore Esc and the close, having no cancelling button. Return gives
// the default, so 6 + 0x200 answers Continue, 11.
INSTANTIATE_TEST_SUITE_P(
    Gestures, MessageBoxGestureTest,
    ::testing::Values(GestureCase{0, Gesture::Escape, 1}, GestureCase{0, Gesture::TitleBarClose, 1},
                      GestureCase{1, Gesture::Escape, 2}, GestureCase{1, Gesture::TitleBarClose, 2},
                      GestureCase{2, Gesture::Escape, 0}, GestureCase{2, Gesture::TitleBarClose, 0},
                      GestureCase{3, Gesture::Escape, 2}, GestureCase{4, Gesture::Escape, 0},
                      GestureCase{4, Gesture::TitleBarClose, 0}, GestureCase{5, Gesture::Escape, 2},
                      GestureCase{5, Gesture::TitleBarClose, 2},
                      GestureCase{6, Gesture::Escape, 2}, GestureCase{6, Gesture::TitleBarClose, 2},
                      GestureCase{6 + 0x100, Gesture::Return, 10}, GestureCase{6 + 0x200, Gesture::Return, 11},
                      GestureCase{33, Gesture::Return, 1}),
    [](const auto& info) {
        std::string name = info.param.gesture == Gesture::Escape          ? "Escape"
                           : info.param.gesture == Gesture::TitleBarClose ? "TitleBarClose"
                                                                          : "Return";
        return "style" + std::to_string(info.param.style) + "_" + name;
    });

const tk::Design kNoticeDesign[] = {{.name = "ender", .kind = tk::Kind::Timer, .enabled = false, .interval = 30}};

// A screen whose timer ends the program, or closes the screen, while a box is open.
struct Notice : tk::Form {
    static constexpr const char* kName = "Notice";
    explicit Notice(tk::Program& p) : Form(p, kName, {}, kNoticeDesign) {
        // Fires inside MsgBox's modal loop, 30 after the timer is enabled.
        ctl("ender").TimerTick = [this] { closeOnly ? Close() : app.end(); };
    }
    bool closeOnly = false;
};

TEST(MessageBoxTest, BoxOutlivesTheScreenThatWasActiveWhenItOpened) {
    qttest::QtProgram t(".", true);
    t.program.registerScreen<Notice>();
    auto& notice = t.program.form<Notice>();
    notice.closeOnly = true;
    int answer = 0;
    // The timer takes testScope as context, so its callback is dropped if it has not fired when
    // the test returns.
    QObject testScope;
    QTimer::singleShot(300, &testScope, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->buttons().first()->click();
    });
    t.program.dispatch([&] { notice.Show(); });
    // Waits until the screen is really the active window, so the box opens while Notice is active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t.window(notice); }, 2000));
    t.program.dispatch([&] {
        notice.ctl("ender").setEnabled(true);
        // The box opens with the timer running. The tick closes Notice under it, and the 300 timer
        // then clicks OK, answer 1.
        answer = t.program.MsgBox("Hết giờ", 0, "Thông báo");
    });
    EXPECT_EQ(answer, 1);
    // The screen is gone, yet the box stayed up and the program did not end.
    EXPECT_EQ(t.program.existing<Notice>(), nullptr);
    EXPECT_FALSE(t.program.ended());
}

TEST(MessageBoxTest, BoxClosesWhenATimerEndsTheProgram) {
    qttest::QtProgram t(".", true);
    t.program.registerScreen<Notice>();
    auto& notice = t.program.form<Notice>();
    bool after = false;
    bool timedOut = false;
    QObject testScope;
    // Fallback: if a box is still open after 3000, note it and click it so the test can finish.
    QTimer::singleShot(3000, &testScope, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timedOut = true;
            box->buttons().first()->click();
        }
    });
    t.program.dispatch([&] {
        notice.Show();
        notice.ctl("ender").setEnabled(true);
        t.program.MsgBox("Hết giờ", 0, "Thông báo");
        after = true;
    });
    EXPECT_FALSE(timedOut) << "the box stayed open";
    // Ending the program inside MsgBox must not return into this handler.
    EXPECT_FALSE(after) << "the handler went on after the end";
    EXPECT_TRUE(t.program.ended());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // After the end no modal box remains and the screen's window is hidden.
    EXPECT_FALSE(t.window(notice).isVisible());
}

}  // namespace
