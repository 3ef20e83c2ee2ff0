// The whole road of an official exam on the virtual clock, through the real menu and login:
// menu, login, answers, end, result, review, a changed answer, a second scoring, a new attempt.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "exam/exam_screen.h"
#include "exam/ketquathi.h"
#include "exam/register_screens.h"
#include "sheet_driver.h"
#include "shell/chonde.h"
#include "shell/register_screens.h"
#include "toolkit/test_program.h"

namespace {

using namespace exam;

struct ExamRoad : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    // The fixed seed 2024 makes question draws repeatable from run to run.
    std::mt19937 generator{2024};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};

    ExamRoad() {
        shell::registerScreens(app);
        exam::registerScreens(app);
        // Every draw takes a uniform value in [0, 1) from this seeded generator.
        t.machine.rnd = [this] { return uniform(generator); };
    }

    // The menu measures the screen once, when it loads.
    shell::chonde& start(int width) {
        // The width is set before the menu is rebuilt, since the menu reads it only when it loads.
        // Any earlier menu is closed first so that form() builds a new one.
        t.machine.width = width;
        app.dispatch([&] { app.close<shell::chonde>(); });
        shell::chonde& menu = app.form<shell::chonde>();
        app.dispatch([&] { menu.Show(); });
        // 200 ms on the clock is enough for the advert to start, as the next check expects.
        t.advance(200);
        EXPECT_TRUE(menu.video.Playing());
        return menu;
    }

    // The class button opens the login, "1234" is the candidate number typed there, and Enter
    // leaves the exam sheet as the active form.
    ExamScreen& logIn(tk::Control& classButton) {
        app.click(classButton);
        app.type("1234");
        app.keyPress(tk::kKeyReturn);
        return dynamic_cast<ExamScreen&>(*app.activeForm());
    }

    // Esc raises thongbao1, and its Command1 confirms the end and opens the result dialog.
    void confirmEnd() {
        app.keyPress(tk::kKeyEscape);
        app.click(app.form("thongbao1").ctl("Command1"));
    }

    ketquathi& result() { return dynamic_cast<ketquathi&>(app.form("ketquathi")); }

    // Every screen of the attempt must be gone and the menu active. Its advert stays stopped until
    // 200 ms later.
    void expectBackOnTheMenu() {
        for (const char* name : {"thi", "thib", "nhapbaodanh", "ketquathi", "nhapbaodanh1", "thongbao1"})
            EXPECT_EQ(app.existing(name), nullptr) << name;
        auto* menu = app.existing<shell::chonde>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(app.activeForm(), menu);
        EXPECT_FALSE(menu->video.Playing());
        t.advance(200);
        EXPECT_TRUE(menu->video.Playing()) << "the advertisement starts again";
    }
};

TEST_F(ExamRoad, AnswerScoreReviewChangeRescoreAndStartAgain) {
    for (int width : {1024, 800}) {
        shell::chonde& menu = start(width);
        ExamScreen& sheet = logIn(menu.CMlambai);
        // Only a width of 800 uses "thi"; 1024 uses "thib".
        EXPECT_EQ(sheet.name, width == 800 ? "thi" : "thib");
        EXPECT_EQ(sheet.ctl("sobd").Caption, "1234");
        EXPECT_EQ(sheet.hangxethi.Caption, "B");
        EXPECT_FALSE(menu.Visible());
        t.advance(4000);
        // Leaving slots 7 and 30 wrong gives 28 right and 2 wrong, which is a pass.
        examtest::answerAll(app, sheet, {7, 30});
        t.advance(60 * 1000);
        confirmEnd();
        EXPECT_EQ(result().CAUDUNG2.Caption, "28");
        EXPECT_EQ(result().causai.Caption, "2");
        EXPECT_EQ(result().daurot2.Caption, kPass);
        // 4 s + 60 s = 64 s elapsed; 1200 − 64 = 1136 s remain, shown as "18:56".
        EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "18:56");

        app.click(result().Command1);
        app.click(sheet.cau[7]);
        // The text typed on slot 7 is wrongFor's digits followed by the key code. The second
        // scoring then counts slot 7 right, giving 29, while slot 30 is still marked wrong.
        app.type(examtest::wrongFor(sheet.DA1[7].Caption) + sheet.DA1[7].Caption);
        EXPECT_EQ(sheet.fr1[30].BackColor, kWrong);
        confirmEnd();
        EXPECT_EQ(result().CAUDUNG2.Caption, "29");
        EXPECT_EQ(result().daurot2.Caption, kPass);

        // Command3 leaves the attempt, so the next width starts again from a fresh menu.
        app.click(result().Command3);
        expectBackOnTheMenu();
    }
}

TEST_F(ExamRoad, TheTimeRunsOutAfter1199Ticks) {
    shell::chonde& menu = start(1024);
    ExamScreen& sheet = logIn(menu.thic);
    EXPECT_EQ(sheet.hangxethi.Caption, "C");
    examtest::answerAll(app, sheet, {1, 2, 3});
    // After 1198 s nothing has happened yet; the 1199th second brings the notice and the scoring.
    t.advance(1198 * 1000);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(app.existing("ketquathi"), nullptr);
    t.advance(1000);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(result().CAUDUNG2.Caption, "27");
    // Three slots left wrong give 27, one short of the 28 class C needs.
    EXPECT_EQ(result().daurot2.Caption, kFail) << "class C needs 28";
    EXPECT_FALSE(sheet.Enabled);
    // With the sheet disabled after scoring, Esc on the result dialog takes the program back to
    // the menu.
    app.keyPress(tk::kKeyEscape);
    expectBackOnTheMenu();
}

}  // namespace
