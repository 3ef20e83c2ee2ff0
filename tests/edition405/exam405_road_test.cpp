// The whole road of a 405-question exam and practice on the virtual clock, as a candidate
// takes it with the keyboard: thirty answers moving down the questions, Esc, "Có", the
// result, the review, a second scoring, "Làm lại" and the menu.
#include <gtest/gtest.h>

#include "exam405_program.h"
#include "toolkit/values.h"

namespace {

struct Road {
    const char* screen;
    const char* hangxe;
    const char* set;
    const char* confirmation;
    const char* dialog;
};

const Road kRoads[] = {
    {"thi", "B", nullptr, "thongbao1", "ketquathi"},
    {"thi", "C", nullptr, "thongbao1", "ketquathi"},
    {"thi2", nullptr, "11", "thongbao2", "ketquathi2"},
};

TEST(Exam405Road, ThirtyAnswersByKeyboardToTheMenuAndBack) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.screen + std::string(" ") + (road.hangxe ? road.hangxe : road.set));
        tk::TestProgram t;
        tk::Program& app = t.program;
        exam405test::registerScreens(app);
        app.dispatch([&] { app.form("chonde").Show(); });
        exam::DigitSheet& sheet =
            road.hangxe ? exam405test::openExam(app, road.hangxe) : exam405test::openPractice(app, road.set);
        // Right answers but in slots 5, 10 and 15, where the digit after the key is typed.
        for (int slot = 1; slot <= 30; ++slot) {
            t.advance(700);
            ASSERT_EQ(sheet.ActiveControl(), &sheet.cau[slot]);
            char digit = sheet.DA1[slot].Caption.get()[0];
            if (slot % 5 == 0 && slot <= 15) digit = digit == '1' ? '2' : '1';
            app.keyPress(digit);
            app.keyDown(tk::kKeyDown);
        }
        app.keyPress(tk::kKeyEscape);
        app.keyPress(tk::kKeyReturn);  // "Có" has the focus
        EXPECT_EQ(app.activeForm(), &app.form(road.dialog));
        exam::ketquathi& result = exam405test::result(app, road.dialog);
        EXPECT_EQ(result.CAUDUNG2.Caption, "27");
        EXPECT_EQ(result.daurot2.Caption, road.hangxe && std::string(road.hangxe) == "C" ? exam::kFail : exam::kPass);
        EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "19:39");
        app.keyPress(tk::kKeyReturn);  // review, which has the focus
        EXPECT_EQ(app.activeForm(), &sheet);
        app.click(sheet.cau[5]);
        app.keyPress(sheet.DA1[5].Caption.get()[0]);
        app.keyPress(tk::kKeyEscape);
        app.keyPress(tk::kKeyReturn);
        EXPECT_EQ(exam405test::result(app, road.dialog).CAUDUNG2.Caption, "28");
        EXPECT_EQ(exam405test::result(app, road.dialog).daurot2.Caption, exam::kPass);
        app.click(exam405test::result(app, road.dialog).Command3);
        EXPECT_EQ(app.existing(road.screen), nullptr);
        EXPECT_EQ(app.activeForm(), &app.form("chonde"));
        EXPECT_GE(dynamic_cast<exam405test::Menu&>(app.form("chonde")).activations, 2);
    }
}

}  // namespace
