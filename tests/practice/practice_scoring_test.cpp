// Scoring a class B practice sheet: the eleven answer patterns, the marking of the key over
// looks reset first, and scoring again in review with the ticks as they now stand.
#include <gtest/gtest.h>

#include "practice_program.h"
#include "toolkit/values.h"

namespace {

using namespace exam;

struct PracticeScoring : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    PracticeScoring() { practicetest::registerScreens(app); }
    ketquathi& result() { return practicetest::result(app, "ketquathi2"); }
};

// Four ticks read "123" and 1, 2 and 4 read "124": neither is a key, so both are wrong.
TEST_F(PracticeScoring, ElevenPatternsFormTheCodesAndTheRestFormNone) {
    struct Case {
        const char* ticks;
        const char* code;
    };
    const Case cases[] = {
        {"1", "1"},     {"2", "2"},     {"3", "3"},   {"4", "4"},   {"12", "12"}, {"23", "23"},
        {"34", "34"},   {"13", "13"},   {"14", "14"}, {"124", "124"}, {"1234", "123"}, {"", ""},
        {"24", ""},     {"123", ""},    {"134", ""},  {"234", ""},
    };
    ExamScreen& sheet = practicetest::openB(t, 1024, "1");
    for (size_t i = 0; i < std::size(cases); ++i) examtest::tickCode(sheet, static_cast<int>(i) + 1, cases[i].ticks);
    app.keyPress(tk::kKeyEscape);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int slot = static_cast<int>(i) + 1;
        EXPECT_EQ(sheet.traloi[slot].Caption, cases[i].code) << cases[i].ticks;
        if (std::string(cases[i].code).size() == 3) {
            EXPECT_EQ(sheet.fr1[slot].BackColor, kWrong);
        }
    }
}

// Question 195, the only key "14", stands in slot 13 of set 15.
TEST_F(PracticeScoring, TheKeyIsMarkedOverLooksResetFirst) {
    ExamScreen& sheet = practicetest::openB(t, 800, "15");
    ASSERT_EQ(sheet.hinh[13].Caption, "195");
    app.click(sheet.cau[13]);
    app.type("2");
    EXPECT_TRUE(sheet.c1b[13].Marked);
    ASSERT_EQ(sheet.DA1[1].Caption, "1") << "question 15";
    app.click(sheet.cau[1]);
    app.type("12");
    app.click(sheet.thoat);
    EXPECT_EQ(sheet.rightCount.Caption, "0");
    for (int option = 1; option <= 4; ++option) {
        EXPECT_EQ(sheet.tick(option, 13).Marked, option == 1 || option == 4) << option;
        EXPECT_EQ(sheet.number(option, 13).ForeColor == kNumberCorrect, option == 1 || option == 4) << option;
    }
    EXPECT_EQ(sheet.c1b[13].Value, 1) << "the ticks stay";
    EXPECT_TRUE(sheet.c1a[1].Marked);
    EXPECT_FALSE(sheet.c1b[1].Marked) << "a key tick outside the key loses its look";
    EXPECT_TRUE(sheet.nhancausai.Visible && sheet.nhancaudung.Visible && sheet.hopchon.Visible);
}

// An earlier code is never kept: a slot emptied, or given ticks that form no code, counts
// wrong at the next scoring.
TEST_F(PracticeScoring, ScoringAgainReadsTheTicksAsTheyNowStand) {
    ExamScreen& sheet = practicetest::openB(t, 1024, "6");
    examtest::answerRight(sheet, 30);
    app.keyPress(tk::kKeyEscape);
    EXPECT_EQ(result().CAUDUNG2.Caption, "30");
    app.click(result().Command1);
    examtest::tickCode(sheet, 1, "");
    examtest::tickCode(sheet, 2, "123");
    examtest::tickCode(sheet, 3, "24");
    app.keyPress(tk::kKeyEscape);
    EXPECT_EQ(sheet.rightCount.Caption, "27");
    EXPECT_EQ(result().causai.Caption, "3");
    for (int slot : {1, 2, 3}) {
        EXPECT_EQ(sheet.traloi[slot].Caption, "") << slot;
        EXPECT_EQ(sheet.fr1[slot].BackColor, kWrong) << slot;
    }
}

TEST_F(PracticeScoring, KetThucScoresAtOnceWhileTheCountdownRuns) {
    for (bool a1 : {false, true}) {
        ExamScreen& sheet = a1 ? practicetest::openA1(t, "2") : practicetest::openB(t, 800, "2");
        t.advance(3000);
        EXPECT_TRUE(t.clock.running(sheet.Timer1));
        app.click(sheet.thoat);
        EXPECT_FALSE(t.clock.running(sheet.Timer1)) << sheet.name;
        EXPECT_NE(app.existing(a1 ? "ketquathi2A1" : "ketquathi2"), nullptr);
        EXPECT_FALSE(sheet.Enabled);
        EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, a1 ? "14:57" : "19:57");
    }
}

}  // namespace
