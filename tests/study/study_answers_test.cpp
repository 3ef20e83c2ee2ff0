/*
 * Checks how the bank study screen judges a learner's ticks against the answer key. Ticks come
 * from digit keys or clicks on the traloib boxes. Enter or a click on tinhdiem runs the check,
 * which sets the right or wrong labels, paints the boxes, updates the three counters and swaps the
 * question picture for the answer picture. The table test replays each key sequence in a fresh
 * StudyProgram, so no case sees another's counters or messages.
 */
#include <gtest/gtest.h>

#include "bank/answer_key.h"
#include "study_program.h"

namespace {

using studytest::StudyProgram;
using study::StudyScreen;

// Named by colour for the table below: orange marks a ticked box, green a box the key holds after
// a wrong check, and neutral an untouched box.
constexpr tk::Color kOrange = study::kBoxTicked;
constexpr tk::Color kGreen = study::kBoxCorrect;
constexpr tk::Color kNeutral = study::kBoxNeutral;

struct Checking : ::testing::Test, StudyProgram {};

// Question 1's key is "12", question 3's is "1"; both have three options.
TEST_F(Checking, TheCheckCases) {
    // Each row gives the starting question and the keys typed, then whether the last check is
    // right, the expected traloi caption, the colours of boxes 1 to 4, and then demcaulam,
    // tongdiem and causai.
    struct Case {
        const char* name;
        const char* start;
        const char* keys;  // typed on the study screen; "\r" is Enter
        bool right;
        const char* answer;
        std::array<tk::Color, 4> boxes;
        const char* counted;
        const char* rightCount;
        const char* notRight;
    };
    // Traces: on question 1, "12\r" matches the key, so the ticked boxes stay orange. "123\r" adds
    // box 3, so the check fails, boxes 1 and 2 turn green, box 3 stays orange and the answer
    // caption stays empty. "12\r3\r" runs two checks, one right and one not, giving 2, 1 and 1.
    // "124\r" drops the 4 because the question has three options.
    const Case cases[] = {
        {"right", "1", "12\r", true, "12", {kOrange, kOrange, kNeutral, kNeutral}, "1", "1", "0"},
        {"wrong with marks", "3", "13\r", false, "13", {kGreen, kNeutral, kOrange, kNeutral}, "1", "0", "1"},
        {"ticks outside the table", "1", "123\r", false, "", {kGreen, kGreen, kOrange, kNeutral}, "1", "0", "1"},
        {"a tick added after a right check", "1", "12\r3\r", false, "", {kGreen, kGreen, kOrange, kNeutral}, "2", "1", "1"},
        {"Enter three times", "1", "12\r\r\r", true, "12", {kOrange, kOrange, kNeutral, kNeutral}, "3", "3", "0"},
        {"a key beyond the option count", "1", "124\r", true, "12", {kOrange, kOrange, kNeutral, kNeutral}, "1", "1", "0"},
        {"untick by key keeps the colour", "3", "232\r", false, "3", {kGreen, kOrange, kOrange, kNeutral}, "1", "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyProgram p;
        p.questionPictures({1, 3});
        StudyScreen& s = p.study(c.start);
        // Boxes 2 to 4 start neutral so that an expected colour can only come from a tick or the
        // check.
        s.traloib[2].BackColor = s.traloib[3].BackColor = s.traloib[4].BackColor = kNeutral;
        p.app.type(c.keys);
        EXPECT_EQ(s.nhandung.Visible, c.right);
        EXPECT_EQ(s.nhansai.Visible, !c.right);
        EXPECT_EQ(s.lbldapan.Visible, !c.right);
        EXPECT_EQ(s.dapanhoc.Visible, !c.right);
        EXPECT_EQ(s.traloi.Caption, c.answer);
        EXPECT_EQ(s.traloi.BackColor, c.right ? study::kAnswerRight : study::kAnswerWrong);
        for (int box = 1; box <= 4; ++box) EXPECT_EQ(s.traloib[box].BackColor, c.boxes[box - 1]) << box;
        EXPECT_EQ(s.demcaulam.Caption, c.counted);
        EXPECT_EQ(s.tongdiem.Caption, c.rightCount);
        EXPECT_EQ(s.causai.Caption, c.notRight);
        // Right or wrong, the check swaps the question picture for image2/<question>.jpg, which
        // questionPictures supplied.
        EXPECT_EQ(p.shownPicture(s), p.file("image/image2/" + s.nhancauso.Caption + ".jpg"));
        // Typing leaves nhanhd1 hidden, and no row raises a message box.
        EXPECT_FALSE(s.nhanhd1.Visible);
        EXPECT_TRUE(p.t.messages.shown.empty());
    }
}

TEST_F(Checking, ACheckWithoutTicksIsCountedAndTellsTheLearnerHowToAnswer) {
    StudyScreen& s = study("3");
    app.click(s.tinhdiem);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, study::kNoTickNotice);
    EXPECT_EQ(t.messages.shown[0].style, 6);
    EXPECT_EQ(t.messages.shown[0].title, " THONG BAO CUA MAY TINH ");
    // The empty check counts as done but leaves causai blank. The next check fills it in as
    // counted minus right: 2 - 1 = 1.
    EXPECT_EQ(s.demcaulam.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "");
    EXPECT_FALSE(s.nhandung.Visible || s.nhansai.Visible);
    app.type("1\r");
    EXPECT_EQ(s.demcaulam.Caption, "2");
    EXPECT_EQ(s.tongdiem.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "1") << "the empty check counts as not right";
}

TEST_F(Checking, CountersGrowAcrossPagesAndStopAtTheLargestNumber) {
    StudyScreen& s = study("1");
    app.type("12\r");
    app.keyDown(tk::kKeyPageDown);
    app.keyDown(tk::kKeyPageDown);
    app.type("1\r");
    EXPECT_EQ(s.nhancauso.Caption, "3");
    EXPECT_EQ(s.demcaulam.Caption, "2");
    EXPECT_EQ(s.tongdiem.Caption, "2");
    EXPECT_EQ(s.causai.Caption, "0");
    // Forcing the counter to its ceiling shows it does not pass 32767. The next check keeps 32767,
    // tongdiem goes to 3 and causai shows 32767 - 3 = 32764.
    s.demcaulam.Caption = "32767";
    app.keyPress(tk::kKeyReturn);
    EXPECT_EQ(s.demcaulam.Caption, "32767");
    EXPECT_EQ(s.tongdiem.Caption, "3");
    EXPECT_EQ(s.causai.Caption, "32764");
}

TEST_F(Checking, ClicksTickAndUntickTheBoxes) {
    StudyScreen& s = study("1");
    app.click(s.traloib[2]);
    EXPECT_EQ(s.traloib[2].Caption, "X");
    EXPECT_EQ(s.traloib[2].BackColor, kOrange);
    // Resetting the colour before the second click shows that the untick paints orange as well.
    s.traloib[2].BackColor = kNeutral;
    app.click(s.traloib[2]);
    EXPECT_EQ(s.traloib[2].Caption, "");
    EXPECT_EQ(s.traloib[2].BackColor, kOrange) << "an untick by a click paints the box too";
    EXPECT_TRUE(s.nhanhd1.Visible) << "a click is not a key";

    // A separate program opens the A1 screen for the same two clicks.
    StudyProgram a1;
    StudyScreen& s1 = a1.studyA1("1");
    a1.app.click(s1.traloib[2]);
    EXPECT_EQ(s1.traloib[2].Caption, "X");
    EXPECT_EQ(s1.traloib[2].BackColor, tk::kSysButtonFace) << "the A1 screen's click only ticks";
    a1.app.click(s1.traloib[2]);
    EXPECT_EQ(s1.traloib[2].Caption, "");
}

TEST_F(Checking, EnterElsewhereOnlyMovesTheFocusAndOtherKeysDoNothing) {
    StudyScreen& s = study("1");
    // With the focus on nutlui, Enter only hands the focus to tinhdiem. There is no check and no
    // count, though nhanhd1 is hidden.
    app.setFocus(s.nutlui);
    app.keyPress(tk::kKeyReturn);
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem);
    EXPECT_EQ(s.demcaulam.Caption, "0");
    EXPECT_FALSE(s.nhanhd1.Visible);
    // Neither a letter nor a space ticks a box or runs the check.
    app.type("a ");
    EXPECT_EQ(s.demcaulam.Caption, "0") << "a space does not press the focused check button";
    EXPECT_EQ(s.traloib[1].Caption, "");
}

TEST_F(Checking, AQuestionWithoutAKeyRowMarksNoBox) {
    StudyScreen& s = study("1");
    // Question number 451 lies past the 450-row key, so the check has no row to compare with. It
    // is judged wrong, shows an empty key and paints no box green.
    s.nhancauso.Caption = "451";
    app.click(s.traloib[1]);
    app.keyPress(tk::kKeyReturn);
    EXPECT_TRUE(s.nhansai.Visible);
    EXPECT_TRUE(s.dapanhoc.Visible);
    EXPECT_EQ(s.dapanhoc.Caption, "");
    EXPECT_EQ(s.traloib[1].BackColor, kOrange);
    for (int box = 2; box <= 4; ++box) EXPECT_NE(s.traloib[box].BackColor, kGreen) << box;
}

TEST_F(Checking, AMissingAnswerPictureLeavesTheQuestionOnShow) {
    // Only the question picture exists, so after a right check the image2 picture is missing and
    // the question picture stays.
    folder.picture("image/1.jpg");
    StudyScreen& s = study("1");
    app.type("12\r");
    EXPECT_TRUE(s.nhandung.Visible);
    EXPECT_EQ(shownPicture(s), file("image/1.jpg"));
}

TEST_F(Checking, EscapeAsksAndCancelChangesNothing) {
    StudyScreen& s = study("1");
    app.type("1");
    t.messages.answers.push_back(2);
    // Calling Form_KeyPress directly with the key held in a variable lets the test see whether the
    // handler clears it. Answer 2 cancels the prompt.
    int key = tk::kKeyEscape;
    app.dispatch([&] { s.Form_KeyPress(key); });
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " BAN MUON KET THUC ?  ");
    EXPECT_EQ(t.messages.shown[0].style, 33);
    EXPECT_EQ(key, tk::kKeyEscape) << "the key is not consumed";
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.traloib[1].Caption, "X");
    EXPECT_NE(app.existing<study::ontap>(), nullptr);
}

TEST_F(Checking, EscapeConfirmedReturnsToTheMenuFromBothScreens) {
    for (bool a1 : {false, true}) {
        SCOPED_TRACE(a1);
        StudyProgram p;
        if (a1) p.studyA1("2");
        else p.study("2");
        // Taken while the study screen is open, so the check below sees this same menu object on
        // view again.
        shell::chonde* hidden = p.menu();
        // Answer 1 confirms the Escape prompt.
        p.t.messages.answers.push_back(1);
        p.app.keyPress(tk::kKeyEscape);
        EXPECT_EQ(p.app.existing(a1 ? "hoca1" : "frhoc"), nullptr);
        EXPECT_EQ(p.app.existing<study::ontap>(), nullptr);
        EXPECT_TRUE(hidden->Visible());
        p.t.advance(200);
        EXPECT_TRUE(hidden->video.Playing());
    }
}

}  // namespace
