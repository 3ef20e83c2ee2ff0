/*
 * Covers the timed behaviour of the study screens. This includes the song rotation paced by the
 * bangnhac lengths, the clock caption set each second and the banner that scrolls one character
 * per 120 ms. It also covers hover effects on arrows, buttons and answer boxes. Time moves only
 * through t.advance, so every expectation falls on an exact millisecond. The fixture collects the
 * message of each exception passed to the app's failure observer, which lets tests require that
 * timers and hover handlers report none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bank/songs.h"
#include "study/study_design.h"
#include "study_program.h"
#include "toolkit/text.h"

namespace {

using studytest::StudyProgram;
using study::StudyScreen;

struct MusicClockBanner : ::testing::Test, StudyProgram {
    MusicClockBanner() {
        app.setFailureObserver([this](const std::exception& e) { failures.push_back(e.what()); });
    }
    std::vector<std::string> failures;
};

// The songs that follow a first song: up to 24, then from 2 on, song 24 setting the number to 1.
std::vector<int> songOrder(int first, int count) {
    // For example, songOrder(22, 5) gives 22, 23, 24, 2, 3.
    std::vector<int> order{first};
    while (static_cast<int>(order.size()) < count) order.push_back(order.back() == 24 ? 2 : order.back() + 1);
    return order;
}

// No song file exists in the test's folder: the count follows the table all the same.
TEST_F(MusicClockBanner, SongsFollowEachOtherByTheTableOverAWholeRotation) {
    // Starting at 7 and at 0 covers a start inside the rotation and one below song 2. The clock
    // seconds are set so that the screen's first song is `first`, which the last check confirms.
    for (int first : {7, 0}) {
        SCOPED_TRACE(first);
        StudyProgram p;
        p.t.machine.seconds = 12 * 3600 + 10 + first;
        StudyScreen& s = p.study("1");
        // The count runs the first pass up to 24, then a whole pass from 2 to 24, then one more
        // wrap: for 7 that is 18 + 23 + 1 = 42 songs.
        std::vector<int> order = songOrder(first, (25 - first) + 23 + 1);
        // changeAt sums the song lengths in ms. One ms before it, the current song must still be
        // the last one played; one ms later, the next song starts, tgnhac shows its length and
        // tgnhac2 is back to "0".
        long long changeAt = 0;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            changeAt += 1000LL * *bank::bangnhac(order[i]);
            p.t.advance(changeAt - 1 - p.t.clock.now());
            ASSERT_EQ(p.t.audio.played.size(), i + 1) << "song " << order[i] << " still plays";
            p.t.advance(1);
            ASSERT_EQ(p.t.audio.played.size(), i + 2);
            EXPECT_EQ(p.t.audio.played.back(), p.file("audio/" + std::to_string(order[i + 1]) + ".mid"));
            EXPECT_EQ(s.tgnhac.Caption, tk::CStr(*bank::bangnhac(order[i + 1])));
            EXPECT_EQ(s.tgnhac2.Caption, "0");
        }
        EXPECT_EQ(p.t.audio.played.front(), p.file("audio/" + std::to_string(first) + ".mid"));
    }
}

TEST_F(MusicClockBanner, TheClockShowsTheTimeOfDayEachSecond) {
    StudyScreen& s = study("1");
    // The time is set before the one-second tick, and the clock captions show it as zero-padded
    // hh:mm:ss. thoigian carries it while hidden, and dongho displays it.
    t.machine.seconds = 9 * 3600 + 59 * 60 + 59;
    t.advance(1000);
    EXPECT_EQ(s.thoigian.Caption, "09:59:59");
    EXPECT_FALSE(s.thoigian.Visible);
    EXPECT_EQ(s.dongho->Caption, "09:59:59");
}

TEST_F(MusicClockBanner, TheBannerScrollsOneCharacterEvery120Ms) {
    StudyScreen& s = study("1");
    s.Label1.Caption = "abc";
    // Each 120 ms tick moves the first character to the end: "abc" becomes "bca", then "cab", then
    // "abc" again.
    const char* expected[] = {"bca", "cab", "abc"};
    for (const char* text : expected) {
        t.advance(120);
        EXPECT_EQ(s.Label1.Caption, text);
    }
    s.Label1.Caption = study::kBanner;
    // A full turn of kBanner takes 120 ms per character, with characters counted by utf8Length
    // rather than as bytes; one ms short of that, the text is still shifted.
    t.advance(120 * static_cast<long long>(tk::utf8Length(study::kBanner)) - 1);
    EXPECT_NE(s.Label1.Caption, study::kBanner);
    t.advance(1);
    EXPECT_EQ(s.Label1.Caption, study::kBanner);

    StudyScreen& quick = quickStudy();
    // Ten ticks over the quick screen's empty banner must neither change it nor report a failure.
    t.advance(1200);
    EXPECT_EQ(quick.Label1.Caption, "") << "an empty banner stays empty";
    EXPECT_TRUE(failures.empty());
}

// The arrows open on their design bitmaps; only the mouse reads the files.
TEST_F(MusicClockBanner, ArrowsShowTheirHoverBitmapsUntilTheBackground) {
    arrowBitmaps();
    StudyScreen& s = study("1");
    EXPECT_EQ(s.nutlui.picture().image, shell::pictures::pageBackArrow().image);
    EXPECT_EQ(s.nuttien.picture().image, shell::pictures::pageForwardArrow().image);
    // Hovering loads the lit bitmap from the folder. Moving straight on to the other arrow lights
    // that one without restoring the first, since only the background resets both.
    app.mouseMove(s, &s.nutlui);
    EXPECT_EQ(s.nutlui.picture().path, file("image/lui1b.BMP"));
    app.mouseMove(s, &s.nuttien);
    EXPECT_EQ(s.nuttien.picture().path, file("image/tien1b.BMP"));
    EXPECT_EQ(s.nutlui.picture().path, file("image/lui1b.BMP")) << "no background crossed";
    app.mouseMove(s, nullptr);
    EXPECT_EQ(s.nutlui.picture().path, file("image/lui1.BMP"));
    EXPECT_EQ(s.nuttien.picture().path, file("image/tien1.BMP"));
}

TEST_F(MusicClockBanner, MissingArrowBitmapsKeepThePictureAndTheResetGoesOn) {
    StudyScreen& s = study("1");
    app.mouseMove(s, &s.nutlui);
    // With no bitmap files present, the arrow keeps its design picture and the hover on thilai
    // still lights that button, so the failed load does not stop the handler.
    app.mouseMove(s, &s.thilai);
    EXPECT_EQ(s.nutlui.picture().image, shell::pictures::pageBackArrow().image);
    EXPECT_EQ(s.thilai.BackColor, study::kLit);
    app.mouseMove(s, nullptr);
    EXPECT_EQ(s.thilai.BackColor, study::kButtonRest);
    EXPECT_TRUE(failures.empty());
}

TEST_F(MusicClockBanner, ButtonsLightUnderTheMouseAndTheBackgroundPutsThemBack) {
    StudyScreen& s = study("1");
    EXPECT_EQ(s.tinhdiem.BackColor, study::kLit) << "lit by the focus";
    for (tk::Control* c : {&s.thoat, &s.thilai}) {
        app.mouseMove(s, c);
        EXPECT_EQ(c->BackColor, study::kLit);
    }
    // cauhoi has no hover handler of its own, so the light on thoat stays until the form's
    // background is reached.
    app.mouseMove(s, &s.cauhoi);
    EXPECT_EQ(s.thoat.BackColor, study::kLit) << "a control without its own handler keeps the light";
    app.mouseMove(s, nullptr);
    for (tk::Control* c : {&s.thoat, &s.thilai, &s.tinhdiem}) EXPECT_EQ(c->BackColor, study::kButtonRest);
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem) << "the background darkens it with the focus kept";
    // Tab moves the focus away, and tinhdiem takes the colour it has without the focus.
    app.keyDown(tk::kKeyTab);
    EXPECT_EQ(s.tinhdiem.BackColor, study::kCheckWithoutFocus);
}

TEST_F(MusicClockBanner, AnswerBoxesKeepTheLightOnTheBankScreenAndLoseItOnTheA1Screen) {
    StudyScreen& s = study("3");
    // Question 3's key is "1", so typing 2 gives a wrong check and box 1 turns green as a key box.
    app.type("2\r");
    ASSERT_EQ(s.traloib[1].BackColor, study::kBoxCorrect);
    app.mouseMove(s, &s.traloib[1]);
    app.mouseMove(s, nullptr);
    // On the bank screen, the background leaves the hovered box lit, in place of its green.
    EXPECT_EQ(s.traloib[1].BackColor, study::kLit);

    StudyProgram a1;
    StudyScreen& s1 = a1.studyA1("2");
    a1.app.type("2\r");
    ASSERT_EQ(s1.traloib[1].BackColor, study::kBoxCorrect);
    a1.app.mouseMove(s1, &s1.traloib[3]);
    EXPECT_EQ(s1.traloib[3].BackColor, study::kLit);
    a1.app.mouseMove(s1, nullptr);
    // On the A1 screen, the background repaints every box neutral, green and lit boxes alike.
    for (const tk::Control* box : s1.traloib) EXPECT_EQ(box->BackColor, study::kBoxNeutral);
    EXPECT_TRUE(s1.nhansai.Visible) << "the feedback stays";
}

}  // namespace
