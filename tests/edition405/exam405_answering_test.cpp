// Answering on the 405-question sheets: the current question's picture and colours, the one
// answer digit, its refusal with the sound, and moving between questions.
#include <gtest/gtest.h>

#include "exam405_program.h"
#include "sheet_driver.h"
#include "toolkit/values.h"

namespace {

// The back colour of the question button with the focus; kVisited marks buttons already left, and
// untouched ones keep the system button face.
constexpr tk::Color kCurrent = 0x0080C0FF;
constexpr tk::Color kVisited = 0x00C0E0FF;

struct Exam405Answering : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    // Every test pins the generator at 0, so each sheet draws the same questions.
    Exam405Answering() {
        exam405test::registerScreens(app);
        t.machine.rnd = [] { return 0.0; };
    }
    // A slot given the option count wanted, whatever its question has.
    exam::DigitSheet& sheetWithCounts(const char* screen = "thi") {
        exam::DigitSheet& sheet = std::string(screen) == "thi" ? exam405test::openExam(app)
                                                               : exam405test::openPractice(app, "3");
        for (int slot = 1; slot <= 30; ++slot) sheet.sodapa[slot].Caption = tk::CStr(2 + slot % 3);
        return sheet;
    }
    // Counts plays of the refusal sound over the whole test, so callers compare the count before
    // and after typing.
    size_t refusals() const {
        size_t n = 0;
        for (const std::string& path : t.audio.played)
            if (path.ends_with("sai.wav")) ++n;
        return n;
    }
};

TEST_F(Exam405Answering, TheCurrentQuestionShowsItsPictureAndColour) {
    exam::DigitSheet& sheet = exam405test::openExam(app);
    EXPECT_TRUE(sheet.Image[1].Visible);
    EXPECT_EQ(sheet.cau[1].BackColor, kCurrent);
    for (int slot = 2; slot <= 30; ++slot) EXPECT_EQ(sheet.cau[slot].BackColor, tk::kSysButtonFace) << slot;
    app.click(sheet.cau[5]);
    // Down from question 5 moves the focus to 6 and paints 5 as visited. Question 1, current at
    // load, keeps the visited colour too.
    app.keyDown(tk::kKeyDown);
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[6]);
    EXPECT_EQ(sheet.cau[5].BackColor, kVisited);
    EXPECT_FALSE(sheet.Image[5].Visible);
    EXPECT_TRUE(sheet.Image[6].Visible);
    EXPECT_EQ(sheet.cau[6].BackColor, kCurrent);
    EXPECT_EQ(sheet.cau[1].BackColor, kVisited);
    app.keyDown(tk::kKeyUp);
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[5]);
}

// Only the current question's picture is shown: question 1's no longer shows through under a
// question whose own picture has not arrived.
TEST_F(Exam405Answering, AQuestionWithoutItsPictureShowsAnEmptyArea) {
    exam::DigitSheet& sheet = exam405test::openExam(app);
    app.click(sheet.cau[20]);
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(sheet.Image[slot].Visible, slot == 20) << slot;
    app.click(sheet.cau[1]);
    app.click(sheet.cau[2]);
    EXPECT_FALSE(sheet.Image[1].Visible);
}

TEST_F(Exam405Answering, DigitsByOptionCount) {
    struct Case {
        const char* count;
        const char* typed;
        const char* answer;
        size_t refused;
    };
    // Each case types on slot 7 with the given count. A digit above the count is refused with one
    // sound and clears the answer. A later accepted digit replaces an earlier one ("21" leaves
    // "1"). Digits from 5 up, letters, space and Return leave it empty and silent.
    const Case cases[] = {
        {"2", "1", "1", 0}, {"2", "2", "2", 0}, {"2", "3", "", 1}, {"2", "4", "", 1},
        {"3", "3", "3", 0}, {"3", "4", "", 1},  {"4", "4", "4", 0}, {"4", "21", "1", 0},
        {"2", "23", "", 1},  // a refused digit wipes the answer held before
        {"x", "3", "", 1},   {"x", "2", "2", 0},  // a count that is not a number reads as 0
        {"3", "5a 9\r", "", 0},
    };
    // The exam and the practice sheet follow the same rules. Each case closes its sheet, so the
    // next one loads fresh.
    for (const char* screen : {"thi", "thi2"}) {
        for (const Case& c : cases) {
            exam::DigitSheet& sheet = sheetWithCounts(screen);
            sheet.sodapa[7].Caption = c.count;
            app.click(sheet.cau[7]);
            const size_t before = refusals();
            app.type(c.typed);
            EXPECT_EQ(sheet.traloi[7].Caption, c.answer) << screen << " " << c.count << " " << c.typed;
            EXPECT_EQ(refusals() - before, c.refused) << screen << " " << c.count << " " << c.typed;
            EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[7]) << "every key stops at the button";
            if (c.refused) {
                EXPECT_EQ(sheet.video.URL(), app.programFolder() + "\\audio\\sai.wav");
            }
            app.dispatch([&] { app.close(sheet); });
        }
    }
}

TEST_F(Exam405Answering, BeyondTheLastQuestionDigitsDoNothing) {
    exam::DigitSheet& sheet = sheetWithCounts();
    app.click(sheet.cau[30]);
    // Down from the last question leaves no question button focused, so the digit typed next lands
    // nowhere and no picture shows.
    app.keyDown(tk::kKeyDown);
    EXPECT_NE(sheet.ActiveControl(), &sheet.cau[30]);
    app.type("1");
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(sheet.traloi[slot].Caption, "") << slot;
    for (int slot = 1; slot <= 30; ++slot) EXPECT_FALSE(sheet.Image[slot].Visible) << slot;
}

}  // namespace
