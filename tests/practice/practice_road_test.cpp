// The whole practice road on the virtual clock, through the real menu and review menu: a set
// answered by key and mouse, scored, reviewed, changed, scored again and left; and a
// practice that runs out of time.
#include <gtest/gtest.h>

#include "practice_program.h"
#include "toolkit/values.h"

namespace {

using namespace exam;

// Each test has a fresh program with all screens registered; the helpers below drive `app`.
struct PracticeRoad : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    PracticeRoad() { practicetest::registerScreens(app); }

    // Odd questions by key after a click on their button, even ones by mouse on the boxes.
    void answerEverySlot(ExamScreen& sheet, const std::set<int>& wrong) {
        // The key for each slot comes from its `DA1` caption, and slots listed in `wrong` get
        // `examtest::wrongFor` of it instead. Odd slots take the code by key after their question
        // button is clicked; even slots take one click on the tick box of each digit.
        for (int slot = 1; slot <= sheet.slotCount; ++slot) {
            std::string code = sheet.DA1[slot].Caption;
            if (wrong.count(slot)) code = examtest::wrongFor(code);
            if (slot % 2 == 1) {
                app.click(sheet.cau[slot]);
                app.type(code);
            } else {
                for (char digit : code) app.click(sheet.tick(digit - '0', slot));
            }
            // By either way, the slot's question button must end up with the focus.
            EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[slot]);
        }
    }

    void retryAndExpectTheReviewMenu(ExamScreen& sheet, const char* dialog) {
        // The name is copied before the click, since Command3 closes the sheet.
        const std::string name = sheet.name;
        app.click(practicetest::result(app, dialog).Command3);
        EXPECT_EQ(app.existing(name), nullptr);
        EXPECT_EQ(app.existing(dialog), nullptr);
        EXPECT_EQ(app.activeForm(), &app.form("ontap"));
        // The main menu stays hidden behind the review menu.
        EXPECT_FALSE(app.form<shell::chonde>().Visible());
    }
};

// Run at widths 800 and 1024, so that both class B layouts are tested.
TEST_F(PracticeRoad, ClassBAnsweredScoredReviewedChangedAndLeft) {
    for (int width : {800, 1024}) {
        SCOPED_TRACE(width);
        tk::Form& review = practicetest::openReviewMenu(t, width);
        EXPECT_EQ(app.activeForm(), &review);
        ExamScreen& sheet = practicetest::chooseSetB(app, "12");
        EXPECT_EQ(sheet.name, width == 800 ? "thi2" : "THI2B");
        t.advance(2500);
        // Three wrong slots out of 30 give 27 right and 3 wrong, which is still a pass.
        answerEverySlot(sheet, {4, 13, 30});
        app.keyPress(tk::kKeyEscape);
        ketquathi& first = practicetest::result(app, "ketquathi2");
        EXPECT_EQ(first.CAUDUNG2.Caption, "27");
        EXPECT_EQ(first.causai.Caption, "3");
        EXPECT_EQ(first.daurot2.Caption, kPass);
        EXPECT_EQ(sheet.fr1[13].BackColor, kWrong);

        app.click(first.Command1);
        app.click(sheet.cau[13]);
        // Typing the wrong code and then the right one leaves slot 13 with the key, so it turns
        // right.
        app.type(examtest::wrongFor(sheet.DA1[13].Caption) + sheet.DA1[13].Caption);  // now right
        // Clicking the key's boxes again on slot 2 unticks them and leaves it empty. The count is
        // 27 − 1 + 1, so it is still 27.
        for (char digit : sheet.DA1[2].Caption.get()) app.click(sheet.tick(digit - '0', 2));  // now empty
        app.keyPress(tk::kKeyEscape);
        ketquathi& second = practicetest::result(app, "ketquathi2");
        EXPECT_EQ(second.CAUDUNG2.Caption, "27");
        EXPECT_EQ(sheet.fr1[2].BackColor, kWrong);
        retryAndExpectTheReviewMenu(sheet, "ketquathi2");
    }
}

// A1 with slots 5 and 20 wrong gives 18 of 20; fixing slot 5 in review raises it to 19.
TEST_F(PracticeRoad, ClassA1AnsweredScoredReviewedChangedAndLeft) {
    practicetest::openReviewMenu(t, 800);
    ExamScreen& sheet = practicetest::chooseSetA1(app, "3");
    EXPECT_EQ(sheet.name, "thi2A1");
    t.advance(3000);
    answerEverySlot(sheet, {5, 20});
    app.keyPress(tk::kKeyEscape);
    ketquathi& first = practicetest::result(app, "ketquathi2A1");
    EXPECT_EQ(first.CAUDUNG2.Caption, "18");
    EXPECT_EQ(first.causai.Caption, "2");
    app.click(first.Command1);
    app.click(sheet.cau[5]);
    app.type(examtest::wrongFor(sheet.DA1[5].Caption) + sheet.DA1[5].Caption);
    app.keyPress(tk::kKeyEscape);
    EXPECT_EQ(practicetest::result(app, "ketquathi2A1").CAUDUNG2.Caption, "19");
    retryAndExpectTheReviewMenu(sheet, "ketquathi2A1");
}

// 25 right on class B is a failing score. The timeout must show one OK-only message, only after
// the extra second and not before; the countdown then reads 0:00.
TEST_F(PracticeRoad, APracticeEndedByTimeUp) {
    ExamScreen& sheet = practicetest::openB(t, 1024, "9");
    examtest::answerRight(sheet, 25);
    t.advance(1198 * 1000);
    EXPECT_TRUE(t.messages.shown.empty());
    t.advance(1000);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].style, 0) << "OK alone";
    EXPECT_EQ(practicetest::result(app, "ketquathi2").daurot2.Caption, kFail);
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "0:00");
    retryAndExpectTheReviewMenu(sheet, "ketquathi2");
}

// "THI LẠI" on the wide layout goes to the main menu, which starts its advertisement again,
// and closes the review menu, which then opens afresh.
TEST_F(PracticeRoad, THILAIOnTHI2BGoesToTheMainMenu) {
    // "77" is typed into the review menu's `socauhoi` so that the empty box after reopening shows
    // that a new review menu is built rather than the old one shown again.
    ExamScreen& sheet = practicetest::openB(t, 1024, "3");
    app.form("ontap").ctl("socauhoi").setText("77");
    app.keyPress(tk::kKeyEscape);
    app.click(practicetest::result(app, "ketquathi2").Command1);
    app.click(sheet.thilai);
    EXPECT_EQ(app.existing("THI2B"), nullptr);
    EXPECT_EQ(app.existing("ontap"), nullptr);
    auto& menu = app.form<shell::chonde>();
    EXPECT_EQ(app.activeForm(), &menu);
    t.advance(200);
    // The main menu's video plays again 200 ms after it returns.
    EXPECT_TRUE(menu.video.Playing());
    app.click(menu.Command2);
    EXPECT_EQ(app.form("ontap").ctl("socauhoi").Text(), "");
}

}  // namespace
