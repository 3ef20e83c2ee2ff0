// The whole road of a class A1 exam on the virtual clock, through the real menu and login:
// menu, login, 20 answers, end, result, review, a changed answer, a second scoring, back to
// the menu, and a second attempt with a new draw.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "a1_program.h"

namespace {

using namespace exam;

struct A1Road : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    // A fixed seed keeps the draws the same from run to run. The generator keeps advancing, so a
    // second attempt in the same test draws a different sheet.
    std::mt19937 generator{2024};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};

    A1Road() {
        a1test::registerScreens(app);
        t.machine.rnd = [this] { return uniform(generator); };
    }

    // Checks that no A1 screen is left over, that chonde is active, and that its video is playing
    // again after 200 ms.
    void expectBackOnTheMenu() {
        for (const char* name : {"thiA1", "thiBA1", "nhapbaodanh", "ketquathiA1", "nhapbaodanh1", "thongbao1A1"})
            EXPECT_EQ(app.existing(name), nullptr) << name;
        auto* menu = app.existing<shell::chonde>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(app.activeForm(), menu);
        t.advance(200);
        EXPECT_TRUE(menu->video.Playing()) << "the advertisement starts again";
    }
};

TEST_F(A1Road, AnswerScoreReviewChangeRescoreAndStartAgain) {
    for (int width : {1024, 800}) {
        SCOPED_TRACE(width);
        shell::chonde& menu = a1test::startMenu(t, width);
        t.advance(200);
        EXPECT_TRUE(menu.video.Playing());
        app.click(menu.thiA);
        EXPECT_FALSE(menu.Visible());
        app.type("1234");
        app.keyPress(tk::kKeyReturn);
        auto& sheet = dynamic_cast<ExamScreen&>(*app.activeForm());
        EXPECT_EQ(sheet.name, width == 800 ? "thiA1" : "thiBA1");
        EXPECT_EQ(sheet.ctl("sobd").Caption, "1234");
        EXPECT_EQ(sheet.hangxethi.Caption, "A1");
        const std::vector<int> drawn = a1test::questions(sheet);

        t.advance(4000);
        // The listed slots are answered wrong, three out of twenty, which gives the expected 17
        // right and 3 wrong.
        examtest::answerAll(app, sheet, {4, 13, 20});
        t.advance(60 * 1000);
        a1test::confirmEnd(app);
        ketquathi& result = a1test::result(app);
        EXPECT_EQ(result.Caption, "KET QUA THI A1");
        EXPECT_EQ(result.CAUDUNG2.Caption, "17");
        EXPECT_EQ(result.causai.Caption, "3");
        EXPECT_EQ(result.daurot2.Caption, kPass);
        // 4000 ms plus 60000 ms make 64 seconds used, which the clock shows as 13:56.
        EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "13:56");

        app.click(result.Command1);
        app.click(sheet.cau[13]);
        app.type(examtest::wrongFor(sheet.DA1[13].Caption) + sheet.DA1[13].Caption);  // now right
        // Clicking each tick named by the key clears a correct answer. So slot 13 gains one and
        // slots 7 and 8 lose one each: 17 + 1 - 2 = 16, still a pass.
        for (int slot : {7, 8})                                               // now unanswered
            for (char digit : sheet.DA1[slot].Caption.get()) app.click(sheet.tick(digit - '0', slot));
        // Slot 20 keeps its kWrong colour from the first scoring until the next scoring runs.
        EXPECT_EQ(sheet.fr1[20].BackColor, kWrong);
        a1test::confirmEnd(app);
        EXPECT_EQ(a1test::result(app).CAUDUNG2.Caption, "16");
        EXPECT_EQ(a1test::result(app).daurot2.Caption, kPass);

        app.click(a1test::result(app).Command3);
        expectBackOnTheMenu();

        shell::chonde& again = a1test::startMenu(t, width);
        app.click(again.thiA);
        app.type("1234");
        app.keyPress(tk::kKeyReturn);
        // The generator has moved on since the first attempt, so the new sheet differs from drawn.
        EXPECT_NE(a1test::questions(dynamic_cast<ExamScreen&>(*app.activeForm())), drawn) << "a new draw";
        app.dispatch([&] {
            for (tk::Form* f : app.forms()) app.close(*f);
        });
    }
}

// After 898 s nothing has happened. The 899th second ends the exam with one message and a result
// of 15, since five slots were answered wrong.
TEST_F(A1Road, TheTimeRunsOutAfter899TicksAndEscReturnsToTheMenu) {
    for (int width : {800, 1024}) {
        SCOPED_TRACE(width);
        ExamScreen& sheet = a1test::openA1(t, width);
        examtest::answerAll(app, sheet, {1, 2, 3, 4, 5});
        t.advance(898 * 1000);
        EXPECT_TRUE(t.messages.shown.empty());
        EXPECT_EQ(app.existing("ketquathiA1"), nullptr);
        t.advance(1000);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(a1test::result(app).CAUDUNG2.Caption, "15");
        EXPECT_EQ(a1test::result(app).daurot2.Caption, kFail);
        EXPECT_FALSE(sheet.Enabled);
        app.keyPress(tk::kKeyEscape);
        expectBackOnTheMenu();
        // The messages are cleared so that the empty check in the next width's case starts from
        // nothing.
        t.messages.shown.clear();
    }
}

}  // namespace
