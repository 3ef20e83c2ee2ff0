// The 405-question exam in real windows on the offscreen platform: the sheet's size, a digit
// typed through Qt, the blue of a right answer, and the dialogs' close buttons.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>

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

TEST_F(Exam405InWindows, ThePracticeSheetIsLightBlue) {
    exam::DigitSheet& sheet = exam405test::openPractice(app, "3");
    qttest::settle();
    const QImage image = t.grab(sheet);
    EXPECT_EQ(qttest::rgbAt(image, 300, 200), 0xC0C0FFu) << "the picture area";
    EXPECT_EQ(qttest::rgbAt(image, 600, 445), 0xC0C0FFu) << "the question panel";
}

}  // namespace
