// The study roads as a learner takes them, on the virtual clock.
#include <gtest/gtest.h>

#include "bank/a1_subset.h"
#include "bank/answer_key.h"
#include "study_program.h"

namespace {

using studytest::StudyProgram;

struct StudyRoad : ::testing::Test, StudyProgram {
    // The keys that tick the right options of a question, and keys that tick a wrong one.
    static std::string rightKeys(int question) { return std::string(bank::bangdapan(question)->code); }
    // Code "1" is answered with "2" and every other code with "1", so the keys never equal the
    // right code.
    static std::string wrongKeys(int question) { return rightKeys(question) == "1" ? "2" : "1"; }
};

TEST_F(StudyRoad, FromTheMenuThroughTheBankAndBack) {
    questionPictures({12, 13});
    t.machine.seconds = 8 * 3600 + 8;  // the first song is song 8, 38 seconds long
    shell::chonde& menu = start();
    t.advance(1000);
    app.click(menu.Command2);
    study::ontap& review = app.form<study::ontap>();
    ASSERT_TRUE(review.Visible());
    // The start and the carriage return go through the focused review box as typed keys, not
    // through setText.
    app.type("12");
    app.type("\r");
    study::frhoc* screen = app.existing<study::frhoc>();
    ASSERT_NE(screen, nullptr);
    study::frhoc& s = *screen;
    EXPECT_EQ(app.activeForm(), &s);
    EXPECT_FALSE(review.Visible());
    EXPECT_EQ(s.cautheosach.Caption, "12");
    EXPECT_EQ(shownPicture(s), file("image/12.jpg"));

    // A right answer shows nhandung and swaps in question 12's answer picture.
    app.type(rightKeys(12) + "\r");
    EXPECT_TRUE(s.nhandung.Visible);
    EXPECT_EQ(shownPicture(s), file("image/image2/12.jpg"));
    // PageDown moves on to question 13, whose question picture replaces the answer.
    app.keyDown(tk::kKeyPageDown);
    EXPECT_EQ(shownPicture(s), file("image/13.jpg"));
    app.type(wrongKeys(13) + "\r");
    EXPECT_TRUE(s.nhansai.Visible);
    EXPECT_EQ(s.dapanhoc.Caption, rightKeys(13));
    // Going back to 12 keeps the counts: two answered, one point, one wrong.
    app.keyDown(tk::kKeyPageUp);
    EXPECT_EQ(s.cautheosach.Caption, "12");
    EXPECT_EQ(s.demcaulam.Caption, "2");
    EXPECT_EQ(s.tongdiem.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "1");

    // 38000 covers the 38 seconds of the first song, so the second song, 9, has begun.
    t.advance(38000);
    ASSERT_EQ(t.audio.played.size(), 2u);
    EXPECT_EQ(t.audio.played[1], file("audio/9.mid"));

    // The answer is queued before Escape, for the message shown while leaving.
    t.messages.answers.push_back(1);
    app.keyPress(tk::kKeyEscape);
    EXPECT_EQ(app.existing<study::frhoc>(), nullptr);
    EXPECT_EQ(app.existing<study::ontap>(), nullptr);
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(menu.video.Playing());
    // The advertisement is not playing right away; 200 more let it restart.
    t.advance(200);
    EXPECT_TRUE(menu.video.Playing()) << "the menu's advertisement restarts";
    size_t songs = t.audio.played.size();
    // 600000 is ten minutes with no new song, so the music must have stopped with the study
    // screen.
    t.advance(600000);
    EXPECT_EQ(t.audio.played.size(), songs) << "the music went with the study screen";
}

TEST_F(StudyRoad, TheA1SubsetFromTheReviewMenu) {
    shell::chonde& menu = start();
    app.click(menu.Command2);
    study::ontap& review = app.form<study::ontap>();
    app.click(review.Command1);
    study::hoca1* screen = app.existing<study::hoca1>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->cautheosach.Caption, "1");
    for (int position = 1; position <= 3; ++position) {
        // bocauA1 turns a position in the A1 subset into a question number; each of the first
        // three is answered right and left with nuttien.
        int question = *bank::bocauA1(position);
        EXPECT_EQ(screen->nhancauso.Caption, tk::CStr(question));
        app.type(rightKeys(question) + "\r");
        EXPECT_TRUE(screen->nhandung.Visible) << position;
        app.click(screen->nuttien);
    }
    // nutlui returns to the third question; answering it wrong makes a fourth attempt, still with
    // three points and now one wrong.
    app.click(screen->nutlui);
    app.type(wrongKeys(*bank::bocauA1(3)) + "\r");
    EXPECT_EQ(screen->demcaulam.Caption, "4");
    EXPECT_EQ(screen->tongdiem.Caption, "3");
    EXPECT_EQ(screen->causai.Caption, "1");
    app.click(screen->thilai);
    EXPECT_EQ(app.existing<study::hoca1>(), nullptr);
    EXPECT_EQ(app.existing<study::ontap>(), nullptr);
    EXPECT_TRUE(menu.Visible());
    t.advance(200);
    EXPECT_TRUE(menu.video.Playing());
}

}  // namespace
