#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "qt_program.h"
#include "toolkit/qt/message_boxes.h"

namespace {

// Acts on the next message box once it is open.
void whenBoxOpens(std::function<void(QMessageBox&)> act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is open";
        act(*box);
    });
}

using B = QMessageBox;

struct BoxCase {
    int style;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton click;
    int answer;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << "style " << c.style << " answers " << c.answer; }

class MessageBoxAnswerTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswerTest, ButtonsOfTheStyleAnswerWithClassicCodes) {
    const BoxCase& c = GetParam();
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton defaulted = B::NoButton;
    whenBoxOpens([&](QMessageBox& box) {
        shown = box.standardButtons();
        defaulted = box.standardButton(box.defaultButton());
        box.button(c.click)->click();
    });
    tk::QtMessageBoxes boxes;
    EXPECT_EQ(boxes.show("?", c.style, ""), c.answer);
    EXPECT_EQ(shown, c.buttons);
    EXPECT_EQ(defaulted, c.defaultButton);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxAnswerTest,
    ::testing::Values(BoxCase{0, B::Ok, B::Ok, B::Ok, 1},
                      BoxCase{1, B::Ok | B::Cancel, B::Ok, B::Cancel, 2},
                      BoxCase{2, B::Abort | B::Retry | B::Ignore, B::Abort, B::Abort, 3},
                      BoxCase{2, B::Abort | B::Retry | B::Ignore, B::Abort, B::Retry, 4},
                      BoxCase{2, B::Abort | B::Retry | B::Ignore, B::Abort, B::Ignore, 5},
                      BoxCase{3, B::Yes | B::No | B::Cancel, B::Yes, B::Yes, 6},
                      BoxCase{4, B::Yes | B::No, B::Yes, B::No, 7},
                      BoxCase{5, B::Retry | B::Cancel, B::Retry, B::Retry, 4},
                      BoxCase{4 + 0x100, B::Yes | B::No, B::No, B::Yes, 6},                   // second is default
                      BoxCase{3 + 0x200, B::Yes | B::No | B::Cancel, B::Cancel, B::No, 7},    // third is default
                      BoxCase{64 + 1, B::Ok | B::Cancel, B::Ok, B::Ok, 1}),                   // icon bits aside
    [](const auto& info) {
        return "style" + std::to_string(info.param.style) + "_answers" + std::to_string(info.param.answer);
    });

TEST(MessageBoxTest, IconTitleAndTextAsGiven) {
    const std::pair<int, QMessageBox::Icon> icons[] = {
        {0, B::NoIcon}, {16, B::Critical}, {32, B::Question}, {48, B::Warning}, {64, B::Information}};
    tk::QtMessageBoxes boxes;
    for (auto [style, icon] : icons) {
        QMessageBox::Icon seen = B::NoIcon;
        QString title, text;
        whenBoxOpens([&](QMessageBox& box) {
            seen = box.icon();
            title = box.windowTitle();
            text = box.text();
            box.button(B::Ok)->click();
        });
        boxes.show("Hết giờ làm bài", style, "Thông báo");
        EXPECT_EQ(seen, icon) << style;
        EXPECT_EQ(title, QString::fromUtf8("Thông báo"));
        EXPECT_EQ(text, QString::fromUtf8("Hết giờ làm bài"));
    }
}

TEST(MessageBoxTest, EscapeAnswersCancelOrTheOnlyButton) {
    tk::QtMessageBoxes boxes;
    for (auto [style, answer] : {std::pair{1, 2}, std::pair{0, 1}, std::pair{5, 2}}) {
        whenBoxOpens([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(boxes.show("?", style, ""), answer) << style;
    }
}

const tk::Design kNoticeDesign[] = {{.name = "ender", .kind = tk::Kind::Timer, .enabled = false, .interval = 30}};

// A screen whose timer ends the program, or closes the screen, while a box is open.
struct Notice : tk::Form {
    static constexpr const char* kName = "Notice";
    explicit Notice(tk::Program& p) : Form(p, kName, {}, kNoticeDesign) {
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
    QObject testScope;
    QTimer::singleShot(300, &testScope, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(B::Ok)->click();
    });
    t.program.dispatch([&] { notice.Show(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t.window(notice); }, 2000));
    t.program.dispatch([&] {
        notice.ctl("ender").setEnabled(true);
        answer = t.program.MsgBox("Hết giờ", 0, "Thông báo");
    });
    EXPECT_EQ(answer, 1);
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
    QTimer::singleShot(3000, &testScope, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timedOut = true;
            box->button(B::Ok)->click();
        }
    });
    t.program.dispatch([&] {
        notice.Show();
        notice.ctl("ender").setEnabled(true);
        t.program.MsgBox("Hết giờ", 0, "Thông báo");
        after = true;
    });
    EXPECT_FALSE(timedOut) << "the box stayed open";
    EXPECT_FALSE(after) << "the handler went on after the end";
    EXPECT_TRUE(t.program.ended());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(t.window(notice).isVisible());
}

}  // namespace
