/*
 * Tests how the study screens open and move between questions. A typed start on the review menu
 * picks the position, and the menu's mode picks the order and the tailieu colour. frhoc, hoca1 and
 * dayluat turn as rings of 450, 150 and 135 positions, with PageUp and PageDown acting only while
 * tinhdiem has the focus. Other tests follow what opening and turning show or clear: picture, key,
 * song, clock, the boxes beyond the option count and the answer area. They also cover how thilai,
 * thoat and the title bar leave a study screen.
 */
#include <gtest/gtest.h>

#include "bank/answer_key.h"
#include "study_program.h"

namespace {

using studytest::StudyProgram;
using study::StudyScreen;

struct StudyOpening : ::testing::Test, StudyProgram {};

// A typed start is read by its leading number; one that names no question opens position 1,
// and the review menu shows that 1 in its box. "2.5" keeps its reading and names position 2.
TEST_F(StudyOpening, TypedStartsOnBothStudyScreens) {
    // box is what the review menu's socauhoi ends up showing; position and question are the bank
    // screen's captions, and a1Position and a1Question are the A1 screen's.
    struct Case { const char* start; const char* box; const char* position; const char* question;
                  const char* a1Position; const char* a1Question; };
    // Traces: "12abc" keeps its text in the box but reads as 12. "450" is a bank position but lies
    // past the A1 screen's 150, so that screen opens at 1. "2.5" and "450.5" keep their text as
    // the position but name questions 2 and 450, while "2.6" names 3, so halves go to the even
    // neighbour. "0.4" reads as 0, names nothing and becomes 1. "1e2" reads as 100.
    const Case cases[] = {
        {"12", "12", "12", "12", "12", "17"},
        {"150", "150", "150", "150", "150", "437"},
        {"450", "450", "450", "450", "1", "1"},
        {"451", "1", "1", "1", "1", "1"},
        {"0", "1", "1", "1", "1", "1"},
        {"-3", "1", "1", "1", "1", "1"},
        {"", "1", "1", "1", "1", "1"},
        {"abc", "1", "1", "1", "1", "1"},
        {"12abc", "12abc", "12", "12", "12", "17"},
        {" +7 x", " +7 x", "7", "7", "7", "9"},
        {"2.5", "2.5", "2.5", "2", "2.5", "3"},
        {"2.6", "2.6", "2.6", "3", "2.6", "4"},
        {"450.5", "450.5", "450.5", "450", "1", "1"},
        {"0.4", "1", "1", "1", "1", "1"},
        {"1e2", "1e2", "100", "100", "100", "281"},
        {"99999", "1", "1", "1", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        StudyProgram bank;
        StudyScreen& s = bank.study(c.start);
        EXPECT_EQ(bank.app.form<study::ontap>().socauhoi.Text(), c.box);
        EXPECT_EQ(s.cautheosach.Caption, c.position);
        EXPECT_EQ(s.nhancauso.Caption, c.question);
        StudyProgram a1;
        StudyScreen& s1 = a1.studyA1(c.start);
        EXPECT_EQ(s1.cautheosach.Caption, c.a1Position);
        EXPECT_EQ(s1.nhancauso.Caption, c.a1Question);
    }
}

TEST_F(StudyOpening, OpeningShowsQuestionKeySongClockAndHidesTheReviewMenu) {
    questionPictures({7});
    t.machine.seconds = 10 * 3600 + 5 * 60 + 43;
    study::frhoc& s = study("7");
    EXPECT_TRUE(s.Visible());
    EXPECT_FALSE(app.form<study::ontap>().Visible());
    EXPECT_EQ(shownPicture(s), file("image/7.jpg"));
    EXPECT_EQ(s.dapanhoc.Caption, std::string(bank::bangdapan(7)->code));
    // The first song's number shows in napnhac, and that song is the only sound played so far.
    EXPECT_EQ(s.napnhac.Caption, "3");
    ASSERT_EQ(t.audio.played.size(), 1u);
    EXPECT_EQ(t.audio.played[0], file("audio/3.mid"));
    EXPECT_EQ(s.dongho->Movie(), folderPath("\\image\\DONGHO.SWF"));
    EXPECT_EQ(s.thoigian.Caption, "10:05:43");
    EXPECT_EQ(s.dongho->Caption, "10:05:43") << "the clock shows the time of day";
    EXPECT_TRUE(s.nhanhd1.Visible && s.nhanhd2.Visible);
    EXPECT_EQ(s.tongdiem.Caption, "0");
    EXPECT_EQ(s.demcaulam.Caption, "0");
    // causai stays blank until the first check, while the other two counters start at "0".
    EXPECT_EQ(s.causai.Caption, "");
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem);
    EXPECT_EQ(s.tinhdiem.BackColor, study::kLit);
}

// Mode "2" is reached by setting it, its option being disabled; any other mode maps nothing.
TEST_F(StudyOpening, TheReviewMenusModeChoosesTheOrder) {
    // backFromOne is where PageUp from position 1 wraps to, which gives each mode's order length.
    struct Case { const char* mode; const char* question; tk::Color tailieu; const char* backFromOne; };
    const Case cases[] = {
        {"1", "12", tk::kSysScrollBar, "450"},
        {"2", "51", 0x00C0FFFF, "405"},
        {"x", "1", 0x00E0E0E0, "450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        StudyProgram p;
        // The mode is written straight into the caption before the screen opens.
        p.review().tailieuon.Caption = c.mode;
        StudyScreen& s = p.study("12");
        EXPECT_EQ(s.nhancauso.Caption, c.question);
        EXPECT_EQ(s.tailieu.BackColor, c.tailieu);
        s.cautheosach.Caption = "1";
        p.app.keyDown(tk::kKeyPageUp);
        EXPECT_EQ(s.cautheosach.Caption, c.backFromOne);
    }
}

TEST_F(StudyOpening, TheRingTurnsAtBothEndsOnEachScreen) {
    struct Case { const char* screen; const char* start; int key; const char* position; const char* question; };
    const Case cases[] = {
        {"frhoc", "1", tk::kKeyPageUp, "450", "450"},    {"frhoc", "450", tk::kKeyPageDown, "1", "1"},
        {"frhoc", "12", tk::kKeyPageDown, "13", "13"},   {"hoca1", "1", tk::kKeyPageUp, "150", "437"},
        {"hoca1", "150", tk::kKeyPageDown, "1", "1"},    {"hoca1", "75", tk::kKeyPageDown, "76", "186"},
        {"dayluat", "1", tk::kKeyPageUp, "135", "77"},   {"dayluat", "135", tk::kKeyPageDown, "1", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.start);
        StudyProgram p;
        StudyScreen* s = nullptr;
        if (std::string(c.screen) == "frhoc") s = &p.study(c.start);
        else if (std::string(c.screen) == "hoca1") s = &p.studyA1(c.start);
        else {
            s = &p.quickStudy();
            // dayluat opens only at position 1, so the case for 135 first sets 134 and pages down
            // to reach it.
            if (std::string(c.start) != "1") {
                s->cautheosach.Caption = "134";
                p.app.keyDown(tk::kKeyPageDown);
            }
        }
        p.app.keyDown(c.key);
        EXPECT_EQ(s->cautheosach.Caption, c.position);
        EXPECT_EQ(s->nhancauso.Caption, c.question);
        // Every turn, by either key, leaves the focus on tinhdiem.
        EXPECT_EQ(s->ActiveControl(), &s->tinhdiem);
    }
}

TEST_F(StudyOpening, PageKeysTurnOnlyWhileTheCheckButtonHasTheFocus) {
    StudyScreen& s = study("20");
    // Tab takes the focus off tinhdiem, after which PageDown does nothing.
    app.keyDown(tk::kKeyTab);
    EXPECT_NE(s.ActiveControl(), &s.tinhdiem);
    app.keyDown(tk::kKeyPageDown);
    EXPECT_EQ(s.cautheosach.Caption, "20");
    app.setFocus(s.tinhdiem);
    for (int i = 0; i < 3; ++i) app.keyDown(tk::kKeyPageDown);
    EXPECT_EQ(s.cautheosach.Caption, "23") << "each turn gives the focus back, so the key pages on";
    // The arrow of the last turn keeps a border, and PageDown counts as nuttien.
    EXPECT_TRUE(s.nuttien.BorderStyle);
    EXPECT_FALSE(s.nutlui.BorderStyle);
    app.click(s.nutlui);
    EXPECT_EQ(s.cautheosach.Caption, "22");
    EXPECT_TRUE(s.nutlui.BorderStyle) << "the arrow used last looks pressed";
    EXPECT_FALSE(s.nuttien.BorderStyle);
    // Turning hides nhanhd2, which the opening shows.
    EXPECT_FALSE(s.nhanhd2.Visible);
}

int firstQuestionWithOptions(int options) {
    // Returns the lowest question in the 450-row key with that option count, or 0 when none has
    // it.
    for (int q = 1; q <= 450; ++q)
        if (bank::bangdapan(q)->options == options) return q;
    return 0;
}

TEST_F(StudyOpening, BoxesBeyondTheOptionCountAreHidden) {
    struct Case { int options; bool third, fourth; };
    for (Case c : {Case{2, false, false}, Case{3, true, false}, Case{4, true, true}}) {
        SCOPED_TRACE(c.options);
        StudyProgram p;
        int q = firstQuestionWithOptions(c.options);
        // Opening at q + 1 and paging back means the boxes are set by a turn rather than by the
        // opening.
        StudyScreen& s = p.study(tk::CStr(q + 1));
        p.app.keyDown(tk::kKeyPageUp);
        ASSERT_EQ(s.nhancauso.Caption, tk::CStr(q));
        EXPECT_EQ(s.traloib[3].Visible, c.third);
        EXPECT_EQ(s.tl[3].Visible, c.third);
        EXPECT_EQ(s.traloib[4].Visible, c.fourth);
        EXPECT_EQ(s.tl[4].Visible, c.fourth);
        StudyProgram a1;
        // A second program opens straight at q, so the opening also has to hide the fourth box.
        EXPECT_EQ(a1.study(tk::CStr(q)).traloib[4].Visible, c.fourth) << "and so from the opening";
    }
}

TEST_F(StudyOpening, MissingPicturesLeaveTheAreaEmptyAndTheRoadGoesOn) {
    questionPictures({5});
    StudyScreen& s = study("5");
    EXPECT_EQ(shownPicture(s), file("image/5.jpg"));
    app.keyDown(tk::kKeyPageDown);
    EXPECT_EQ(s.cautheosach.Caption, "6");
    EXPECT_FALSE(s.cauhoi.picture()) << "not question 5's picture under number 6";
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem);
    app.keyDown(tk::kKeyPageUp);
    EXPECT_EQ(shownPicture(s), file("image/5.jpg"));

    StudyProgram a1;
    StudyScreen& s1 = a1.studyA1("3");
    // No question pictures exist here, yet the A1 screen still sets its clock movie and hides the
    // review menu.
    EXPECT_FALSE(s1.cauhoi.picture());
    EXPECT_EQ(s1.dongho->Movie(), a1.folderPath("\\image\\DONGHO.SWF"));
    EXPECT_FALSE(a1.app.form<study::ontap>().Visible());
}

TEST_F(StudyOpening, APageTurnClearsTheAnswerAreaAndKeepsTheCounters) {
    StudyScreen& s = study("3");
    // Question 3's key is "1", so "13" is judged wrong.
    app.type("13\r");
    ASSERT_TRUE(s.nhansai.Visible);
    app.keyDown(tk::kKeyPageDown);
    for (const tk::Control* box : s.traloib) {
        EXPECT_EQ(box->Caption, "");
        EXPECT_EQ(box->BackColor, study::kBoxNeutral);
    }
    EXPECT_EQ(s.traloi.Caption, "");
    EXPECT_EQ(s.traloi.BackColor, tk::kSysWindow);
    EXPECT_FALSE(s.nhansai.Visible || s.nhandung.Visible || s.lbldapan.Visible || s.dapanhoc.Visible);
    EXPECT_EQ(s.demcaulam.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "1");
}

TEST_F(StudyOpening, WaysBackCloseTheReviewMenuAndRestartTheAdvertisement) {
    for (bool a1 : {false, true}) {
        SCOPED_TRACE(a1);
        StudyProgram p;
        StudyScreen& s = a1 ? static_cast<StudyScreen&>(p.studyA1("4")) : p.study("4");
        // Taken before the click on thilai, so the menu shown afterwards must be this same object.
        shell::chonde* hidden = p.menu();
        p.app.click(s.thilai);
        EXPECT_EQ(p.app.existing(a1 ? "hoca1" : "frhoc"), nullptr);
        EXPECT_EQ(p.app.existing<study::ontap>(), nullptr);
        ASSERT_EQ(p.menu(), hidden);
        EXPECT_TRUE(hidden->Visible());
        p.t.advance(200);
        EXPECT_TRUE(hidden->video.Playing());
        // Command2 opens the review menu again; the old one was closed, so its box starts empty.
        p.app.click(hidden->Command2);
        EXPECT_EQ(p.app.form<study::ontap>().socauhoi.Text(), "");
    }
}

TEST_F(StudyOpening, ExitEndsTheProgramFromEveryStudyScreen) {
    // Three programs, one per screen, because thoat ends the whole program.
    StudyProgram a, b, c;
    a.app.click(a.study("3").thoat);
    b.app.click(b.studyA1("3").thoat);
    c.app.click(c.quickStudy().thoat);
    EXPECT_TRUE(a.app.ended() && b.app.ended() && c.app.ended());
}

}  // namespace

namespace {

// No handler runs; with the review menu and the main menu hidden, nothing is left on view.
TEST(StudyTitleBar, ClosingAStudyWindowWithNothingElseOnViewEndsTheProgram) {
    // Two programs, because the first close ends its own program.
    StudyProgram a, b;
    a.app.closeByUser(a.study("3"));
    EXPECT_TRUE(a.app.ended());
    b.app.closeByUser(b.quickStudy());
    EXPECT_TRUE(b.app.ended());
}

}  // namespace
