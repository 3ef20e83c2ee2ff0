// The 405-question exam in real windows on the offscreen platform: the sheet's size, a digit
// typed through Qt, the blue of a right answer, the dialogs' close buttons, and the review's ways on
// over the countdown.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <cstddef>
#include <functional>

#include "exam405_program.h"
#include "qt_program.h"

namespace {

struct Exam405InWindows : ::testing::Test {
    qttest::QtProgram t;
    tk::Program& app = t.program;
    Exam405InWindows() { exam405test::registerScreens(app); }

    void userCloses(const char* screen) {
        QCloseEvent close;
        QCoreApplication::sendEvent(&t.window(app.form(screen)), &close);
        qttest::settle();
    }
};

TEST_F(Exam405InWindows, ADigitThroughQtAndTheDialogsCloseButtons) {
    exam::DigitSheet& sheet = exam405test::openExam(app);
    qttest::settle();
    EXPECT_EQ(t.window(sheet).size(), QSize(774, 529));
    QTest::keyClick(&t.window(sheet), static_cast<char>(sheet.DA1[1].Caption.get()[0]));
    qttest::settle();
    EXPECT_EQ(sheet.traloi[1].Caption, sheet.DA1[1].Caption);
    QTest::keyClick(&t.window(sheet), Qt::Key_Escape);
    qttest::settle();
    userCloses("thongbao1");
    EXPECT_EQ(app.existing("thongbao1"), nullptr);
    EXPECT_TRUE(sheet.Visible()) << "the close is \"Không \"";
    app.keyPress(tk::kKeyEscape);
    app.click(app.form("thongbao1").ctl("Command1"));
    app.click(exam405test::result(app).Command1);
    qttest::settle();
    const tk::Rect answer = sheet.screenRect(sheet.traloi[1]);
    bool blue = false;
    const QImage image = t.grab(sheet);
    for (int x = answer.left / 15; x < (answer.left + answer.width) / 15; ++x)
        for (int y = answer.top / 15; y < (answer.top + answer.height) / 15; ++y)
            blue = blue || qttest::rgbAt(image, x, y) == 0x0000FF;
    EXPECT_TRUE(blue) << "the right digit is painted blue";
    app.keyPress(tk::kKeyEscape);
    app.click(app.form("thongbao1").ctl("Command1"));
    qttest::settle();
    userCloses("ketquathi");
    EXPECT_EQ(app.existing("thi"), nullptr);
    EXPECT_TRUE(app.form("chonde").Visible()) << "the close is \"Làm lại\"";
}

struct Exam405StepsAtRatio : qttest::AtPixelRatio, Exam405InWindows {};

INSTANTIATE_TEST_SUITE_P(Ratios, Exam405StepsAtRatio, qttest::kPixelRatios, qttest::ratioName);

// Digits, moves between questions, the sheet shown again after the confirmation and the marks
// after scoring repaint the sheet in parts; after each step it shows what a whole paint draws,
// on a desktop of any scale.
TEST_P(Exam405StepsAtRatio, EveryStepLeavesNoStalePixels) {
    exam::DigitSheet& sheet = exam405test::openExam(app);
    qttest::settle();
    QWidget& w = t.window(sheet);
    const std::function<void()> steps[] = {
        [&] { QTest::keyClick(&w, static_cast<char>(sheet.DA1[1].Caption.get()[0])); },
        [&] { QTest::keyClick(&w, Qt::Key_Down); },
        [&] { QTest::keyClick(&w, Qt::Key_3); },
        [&] { QTest::keyClick(&w, Qt::Key_Up); },
        [&] { QTest::keyClick(&w, Qt::Key_PageDown); },
        [&] { QTest::keyClick(&w, Qt::Key_Escape); },
        [&] { app.click(app.form("thongbao1").ctl("Command2")); },  // "Không ": the sheet shows again
        [&] {
            app.keyPress(tk::kKeyEscape);
            app.click(app.form("thongbao1").ctl("Command1"));
            app.click(exam405test::result(app).Command1);
        },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i]();
        qttest::settle();
        if (sheet.Visible()) {  // not under the confirmation
            EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(w));
        }
    }
}

TEST_F(Exam405InWindows, ThePracticeSheetIsLightBlue) {
    exam::DigitSheet& sheet = exam405test::openPractice(app, "3");
    qttest::settle();
    const QImage image = t.grab(sheet);
    EXPECT_EQ(qttest::rgbAt(image, 300, 200), 0xC0C0FFu) << "the picture area";
    EXPECT_EQ(qttest::rgbAt(image, 600, 445), 0xC0C0FFu) << "the question panel";
}

// In review "KẾT THÚC " and "THI LẠI" stand over the stopped countdown's title: none of it may
// show between or around them, and the digits stay in view below them.
TEST(Exam405Review, TheWaysOnCoverTheWholeCountdownTitleAndLeaveTheDigits) {
    struct Sheet { const char* confirmation; const char* result; };
    for (Sheet kind : {Sheet{"thongbao1", "ketquathi"}, Sheet{"thongbao2", "ketquathi2"}}) {
        SCOPED_TRACE(kind.result);
        qttest::QtProgram t;
        tk::Program& app = t.program;
        exam405test::registerScreens(app);
        exam::DigitSheet& sheet = kind.result == std::string("ketquathi") ? exam405test::openExam(app)
                                                                          : exam405test::openPractice(app, "3");
        exam405test::finishAndConfirm(app, kind.confirmation);
        app.click(exam405test::result(app, kind.result).Command1);
        qttest::settle();
        ASSERT_TRUE(sheet.Visible() && sheet.ctl("thoat").Visible && sheet.ctl("thilai").Visible);
        const QImage image = t.grab(sheet);
        // Dark red, the title's colour, and nothing else on that row is reddish.
        auto reddish = [&](const tk::Rect& twips) {
            int count = 0;
            for (int x = twips.left / 15; x < (twips.left + twips.width) / 15; ++x)
                for (int y = twips.top / 15; y < (twips.top + twips.height) / 15; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.red() > 0x90 && c.green() < 0x70 && c.blue() < 0x70;
                }
            return count;
        };
        EXPECT_EQ(reddish(sheet.screenRect(sheet.ctl("Label1"))), 0);
        EXPECT_GT(reddish(sheet.screenRect(sheet.ctl("text2"))), 0) << "the minutes stay in view";
    }
}

}  // namespace
