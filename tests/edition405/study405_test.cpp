// The study and quick-study screens of the 405-question edition: starts, the ring, the orders,
// typed answers, the check and its counters, music, banner and pictures, and the ways out.
#include <gtest/gtest.h>

#include "shell/design_pictures.h"
#include "study_program.h"
#include "toolkit/text.h"

namespace {

using study::StudyScreen;
using study405test::StudyProgram;

// The fixture exposes study, quickStudy, review, page, app, t and folder as members. Cases that
// need independent state build their own StudyProgram.
struct Study405 : ::testing::Test, StudyProgram {};

// A typed start is read by its leading number; one that names no position of the bank opens
// position 1, which the review menu shows in its box. The box takes three characters.
TEST_F(Study405, TypedAndFixedStartsOpenAPositionOfTheBank) {
    struct Case { const char* typed; const char* box; const char* position; const char* question; };
    // The box keeps what was typed unless the start falls outside 1 to 405, in which case both
    // show 1. The position keeps the number as read, while the question is rounded: "2.5" opens
    // question 2 and "2.6" opens 3. "0.4", "9e9", "abc", "" and "-3" all fall back to 1. "12a"
    // reads as 12 and "4e2" as 400.
    for (Case c : {Case{"1", "1", "1", "1"}, Case{"405", "405", "405", "405"}, Case{"406", "1", "1", "1"},
                   Case{"500", "1", "1", "1"}, Case{"0", "1", "1", "1"}, Case{"-3", "1", "1", "1"},
                   Case{"", "1", "1", "1"}, Case{"abc", "1", "1", "1"}, Case{"12a", "12a", "12", "12"},
                   Case{" +9", " +9", "9", "9"}, Case{"2.5", "2.5", "2.5", "2"}, Case{"2.6", "2.6", "2.6", "3"},
                   Case{"0.4", "1", "1", "1"}, Case{"4e2", "4e2", "400", "400"}, Case{"9e9", "1", "1", "1"}}) {
        StudyProgram p;
        StudyScreen& s = p.study(c.typed);
        EXPECT_EQ(p.app.form<edition405::ontap>().socauhoi.Text(), c.box) << c.typed;
        EXPECT_EQ(s.cautheosach.Caption, c.position) << c.typed;
        EXPECT_EQ(s.nhancauso.Caption, c.question) << c.typed;
        EXPECT_TRUE(s.Visible());
        EXPECT_FALSE(p.app.form<edition405::ontap>().Visible());
    }
    // The quick-study screen reads its start the same way, against its own 21 positions.
    struct Quick { const char* typed; const char* position; const char* question; };
    // The quick-study screen has 21 positions with order "2": "21" gives question 13, "22" falls
    // back to 1, and "5th" reads as 5 and gives question 14.
    for (Quick c : {Quick{"21", "21", "13"}, Quick{"22", "1", "1"}, Quick{"5th", "5", "14"}}) {
        StudyProgram p;
        StudyScreen& s = p.quickStudy(c.typed, "2");
        EXPECT_EQ(s.cautheosach.Caption, c.position) << c.typed;
        EXPECT_EQ(s.nhancauso.Caption, c.question) << c.typed;
    }
    struct Fixed { int option; const char* order; const char* position; const char* question; };
    // The three start buttons ignore the typed 77 and open positions 1, 226 and 326. With the
    // second order those positions show questions 1, 232 and 367 instead of their own numbers.
    for (Fixed c : {Fixed{1, "1", "1", "1"}, Fixed{2, "1", "226", "226"}, Fixed{3, "1", "326", "326"},
                    Fixed{1, "2", "1", "23"}, Fixed{2, "2", "226", "232"}, Fixed{3, "2", "326", "367"}}) {
        StudyProgram p;
        edition405::ontap& menu = p.review();
        menu.socauhoi.setText("77");
        // Clicking tailieu selects the second order. The study screen's tailieu then takes the
        // highlight colour instead of the scroll-bar colour.
        if (std::string(c.order) == "2") p.app.click(menu.tailieu);
        // A null pointer fills index 0, so the case's option number indexes the array directly.
        tk::Control* starts[] = {nullptr, &menu.luat, &menu.bienbao, &menu.sahinh};
        p.app.click(*starts[c.option]);
        StudyScreen& s = p.screen("frhoc");
        EXPECT_EQ(s.cautheosach.Caption, c.position);
        EXPECT_EQ(s.nhancauso.Caption, c.question);
        EXPECT_EQ(s.tailieu.BackColor, std::string(c.order) == "2" ? 0x00C0FFFFu : tk::kSysScrollBar);
    }
}

TEST_F(Study405, TheSchoolOrderShowsItsQuestionsAsStored) {
    struct Case { const char* start; const char* question; const char* key; const char* options; };
    // In the school order a position maps to a stored question with its own key and number of
    // options. Positions 189 and 207 both show question 199, with key 1 of 3.
    for (Case c : {Case{"1", "23", "2", "4"}, Case{"6", "197", "2", "2"}, Case{"189", "199", "1", "3"},
                   Case{"207", "199", "1", "3"}, Case{"405", "398", "1", "4"}}) {
        StudyProgram p;
        StudyScreen& s = p.study(c.start, "2");
        EXPECT_EQ(s.nhancauso.Caption, c.question) << c.start;
        EXPECT_EQ(s.dapanhoc.Caption, c.key) << c.start;
        EXPECT_EQ(s.sodapa.Caption, c.options) << c.start;
    }
}

// Each move reads the order from the review menu again; the quick-study screen always takes its own.
TEST_F(Study405, MovesRunRoundTheRingAtBothEnds) {
    // A negative steps value moves back. From 1, one step back reaches 405, and from 405 one step
    // forward returns to 1. On dayluat with order "2", start 30 falls back to 1 at zero steps.
    // With order "1" it stays at 30, one step forward wraps to 1, and one step back lands on 21
    // (question 13).
    struct Case { const char* screen; const char* order; const char* start; int steps; const char* position;
                  const char* question; };
    const Case cases[] = {
        {"frhoc", "1", "1", -1, "405", "405"},     {"frhoc", "1", "405", 1, "1", "1"},
        {"frhoc", "1", "404", 3, "2", "2"},        {"frhoc", "1", "2", -3, "404", "404"},
        {"frhoc", "2", "1", -1, "405", "398"},     {"frhoc", "2", "405", 1, "1", "23"},
        {"frhoc", "2", "188", 1, "189", "199"},    {"frhoc", "2", "206", 1, "207", "199"},
        {"dayluat", "2", "1", -1, "21", "13"},     {"dayluat", "2", "21", 1, "1", "1"},
        {"dayluat", "2", "1", 4, "5", "14"},       {"dayluat", "2", "30", 0, "1", "1"},
        {"dayluat", "1", "30", 0, "30", "30"},     {"dayluat", "1", "30", 1, "1", "1"},
        {"dayluat", "1", "30", -1, "21", "13"},    {"dayluat", "1", "3", 1, "4", "19"},
    };
    for (const Case& c : cases) {
        StudyProgram p;
        StudyScreen& s = std::string(c.screen) == "frhoc" ? p.study(c.start, c.order) : p.quickStudy(c.start, c.order);
        p.page(c.steps);
        std::string at = std::string(c.screen) + " " + c.order + " from " + c.start + " by " + std::to_string(c.steps);
        EXPECT_EQ(s.cautheosach.Caption, c.position) << at;
        EXPECT_EQ(s.nhancauso.Caption, c.question) << at;
        // After every move, the focus goes back to the check button.
        EXPECT_EQ(s.ActiveControl(), &s.tinhdiem) << at;
    }
}

TEST_F(Study405, AMoveClearsTheAnswerAndFeedbackAndMarksTheArrowUsed) {
    StudyScreen& s = study("1");
    app.type("1\r");
    ASSERT_TRUE(s.nhansai.Visible);
    // A move empties the answer and restores the window colour. It hides the help, the verdict and
    // the key labels.
    page(1);
    EXPECT_EQ(s.traloi.Caption, "");
    EXPECT_EQ(s.traloi.BackColor, tk::kSysWindow);
    for (const tk::Control* c : {&s.nhanhd2, &s.nhandung, &s.nhansai, &s.dapanhoc, &s.lbldapan})
        EXPECT_FALSE(c->Visible) << c->name;
    // The border marks the arrow used last: after page(1) it is on nuttien, and a click on nutlui
    // moves it there.
    EXPECT_TRUE(s.nuttien.BorderStyle);
    EXPECT_FALSE(s.nutlui.BorderStyle);
    app.click(s.nutlui);
    EXPECT_EQ(s.cautheosach.Caption, "1");
    EXPECT_TRUE(s.nutlui.BorderStyle);
    EXPECT_FALSE(s.nuttien.BorderStyle);
    EXPECT_EQ(s.demcaulam.Caption, "1") << "moves leave the counters";
}

// Question 1 has option 2 of three, question 10 option 1 of two.
TEST_F(Study405, TypedDigitsAndTheCheck) {
    // refused means sai.wav was played for a digit beyond the question's options. total, rightOnes
    // and notRight are the three counter captions.
    struct Case { const char* start; const char* keys; const char* answer; tk::Color colour; bool refused;
                  bool right; const char* total, *rightOnes, *notRight; };
    // A right check and a wrong check each leave their own colour. A refused digit with no check
    // keeps the untouched colour. In "4x2\r", the 4 is refused and the 2 is kept and checked
    // right.
    const Case cases[] = {
        {"1", "2\r", "2", 0x0000FF00, false, true, "1", "1", "0"},
        {"1", "1\r", "1", 0x0000FFFF, false, false, "1", "0", "1"},
        {"1", "3\r", "3", 0x0000FFFF, false, false, "1", "0", "1"},
        {"1", "4", "", 0x00FFFFC0, true, false, "0", "0", ""},
        {"10", "3", "", 0x00FFFFC0, true, false, "0", "0", ""},
        {"10", "4", "", 0x00FFFFC0, true, false, "0", "0", ""},
        {"1", "2\r\r\r", "2", 0x0000FF00, false, true, "3", "3", "0"},
        {"1", "4x2\r", "2", 0x0000FF00, true, true, "1", "1", "0"},
    };
    for (const Case& c : cases) {
        StudyProgram p;
        StudyScreen& s = p.study(c.start);
        p.app.type(c.keys);
        std::string at = std::string(c.start) + " keys " + c.keys;
        EXPECT_EQ(s.traloi.Caption, c.answer) << at;
        EXPECT_EQ(s.traloi.BackColor, c.colour) << at;
        EXPECT_EQ(s.video2.URL() == p.t.folder + "\\audio\\sai.wav", c.refused) << at;
        EXPECT_EQ(s.demcaulam.Caption, c.total) << at;
        EXPECT_EQ(s.tongdiem.Caption, c.rightOnes) << at;
        EXPECT_EQ(s.causai.Caption, c.notRight) << at;
        // A case counts as checked when the total counter moved off "0". Only then is one of the
        // verdict labels shown.
        bool checked = std::string(c.total) != "0";
        EXPECT_EQ(s.nhandung.Visible, checked && c.right) << at;
        EXPECT_EQ(s.nhansai.Visible, checked && !c.right) << at;
        EXPECT_EQ(s.dapanhoc.Visible, checked && !c.right) << at;
        EXPECT_EQ(s.lbldapan.Visible, checked && !c.right) << at;
        // dapanhoc holds the key's digit from the moment the screen opens, even while it is
        // hidden.
        EXPECT_EQ(s.dapanhoc.Caption, std::string(c.start) == "1" ? "2" : "1") << "the key's digit";
        EXPECT_FALSE(s.nhanhd1.Visible) << "any key hides the key help";
        EXPECT_TRUE(p.t.messages.shown.empty()) << at;
    }
}

// Checking with nothing typed shows a style-6 message and still raises the total to 1, while
// causai stays empty. The next right check gives total 2 and right 1, so causai becomes 2 - 1 = 1.
TEST_F(Study405, AnEmptyCheckCountsButLeavesTheWrongCountUntilTheNextCheck) {
    StudyScreen& s = study("1");
    app.click(s.tinhdiem);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " ban chua tra loi cau hoi - nhan so 1->4 tren ban phim de tra loi ");
    EXPECT_EQ(t.messages.shown[0].style, 6);
    EXPECT_EQ(t.messages.shown[0].title, " THONG BAO CUA MAY TINH ");
    EXPECT_EQ(s.demcaulam.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "");
    EXPECT_FALSE(s.nhansai.Visible);
    app.type("2\r");
    EXPECT_EQ(s.demcaulam.Caption, "2");
    EXPECT_EQ(s.tongdiem.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "1") << "the empty check counts as not right";
}

// Five checks are traced here: q1 right, q2 wrong, q3 empty, then q1 right twice. That gives 3
// right, and 5 - 3 = 2 not right.
TEST_F(Study405, CountersRunAcrossPages) {
    StudyScreen& s = study("1");
    app.type("2\r");  // question 1: right
    page(1);
    app.type("1\r");  // question 2, option 3: wrong
    page(1);
    app.keyPress(tk::kKeyReturn);  // question 3: nothing typed
    page(-2);
    app.type("2\r2\r");  // question 1 again, twice
    EXPECT_EQ(s.demcaulam.Caption, "5");
    EXPECT_EQ(s.tongdiem.Caption, "3");
    EXPECT_EQ(s.causai.Caption, "2");
}

// When Enter reaches a control other than the check button, it only moves the focus to that
// button. The second Enter then does the check.
TEST_F(Study405, EnterElsewhereOnlyBringsTheFocusToTheCheck) {
    StudyScreen& s = study("1");
    app.type("2");
    app.dispatch([&] { s.nuttien.SetFocus(); });
    ASSERT_EQ(s.ActiveControl(), &s.nuttien);
    app.keyPress(tk::kKeyReturn);
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem);
    EXPECT_EQ(s.demcaulam.Caption, "0");
    app.keyPress(tk::kKeyReturn);
    EXPECT_EQ(s.demcaulam.Caption, "1") << "Enter on the focused check button checks";
    EXPECT_TRUE(s.nhandung.Visible);
}

TEST_F(Study405, TheAnswerPictureOfACheckAndMissingPictures) {
    // frhoc: every completed check shows "\image\image2\"; a missing one leaves the question picture.
    folder.picture("image/1.jpg");
    // The image2 picture exists only for question 1, so only question 1 has an answer picture to
    // swap in.
    folder.picture("image/image2/1.jpg");
    folder.picture("image/3.jpg");
    // A separate program opens at 2, for which no image/2.jpg exists, so the picture area starts
    // empty.
    EXPECT_FALSE(StudyProgram().study("2").cauhoi.picture()) << "opening on a question without its picture";
    StudyScreen& s = study("1");
    ASSERT_TRUE(s.cauhoi.picture());
    EXPECT_EQ(s.cauhoi.picture().path, (folder.path / "image/1.jpg").string());
    app.type("2\r");
    EXPECT_EQ(s.cauhoi.picture().path, (folder.path / "image/image2/1.jpg").string());
    page(1);
    // Moving to a question without a file clears the picture instead of keeping the previous one.
    EXPECT_FALSE(s.cauhoi.picture()) << "question 2 has no picture: the area is empty";
    app.type("1\r");
    EXPECT_FALSE(s.cauhoi.picture());
    page(1);
    EXPECT_EQ(s.cauhoi.picture().path, (folder.path / "image/3.jpg").string());
    app.type("1\r");
    EXPECT_EQ(s.cauhoi.picture().path, (folder.path / "image/3.jpg").string()) << "no answer picture for 3";
}

TEST_F(Study405, QuickStudyShowsItsAnswerPictureAfterAWrongCheckOnly) {
    folder.picture("image/5.jpg");
    folder.picture("image/hinhanh/5.jpg");
    folder.picture("image/image2/5.jpg");
    // For quick study from start "2", the question is 5. A right check keeps the question picture.
    // A wrong check shows the hinhanh file, and image2 is not used here.
    StudyScreen& s = quickStudy("2", "2");  // question 5: option 2 of three
    ASSERT_EQ(s.nhancauso.Caption, "5");
    app.type("2\r");
    EXPECT_TRUE(s.nhandung.Visible);
    EXPECT_EQ(s.cauhoi.picture().path, (folder.path / "image/5.jpg").string());
    app.type("3\r");
    EXPECT_TRUE(s.nhansai.Visible);
    EXPECT_EQ(s.cauhoi.picture().path, (folder.path / "image/hinhanh/5.jpg").string());
}

TEST_F(Study405, OpeningHidesTheMenuAndStartsHelpMusicClockAndMovie) {
    // The machine clock is set to 10:05:47; the time label shows this clock formatted as hh:mm:ss.
    t.machine.seconds = 10 * 3600 + 5 * 60 + 47;
    StudyScreen& s = study("3");
    EXPECT_TRUE(s.nhanhd1.Visible);
    EXPECT_TRUE(s.nhanhd2.Visible);
    EXPECT_EQ(s.tongdiem.Caption, "0");
    EXPECT_EQ(s.demcaulam.Caption, "0");
    EXPECT_EQ(s.causai.Caption, "");
    EXPECT_EQ(s.napnhac.Caption, "7");
    EXPECT_EQ(s.tgnhac.Caption, "263");
    EXPECT_EQ(s.video.URL(), t.folder + "\\audio\\7.mid");
    EXPECT_EQ(s.thoigian.Caption, "10:05:47");
    EXPECT_TRUE(s.thoigian.Visible) << "the study screen shows the time of day";
    // A second screen is opened from the fixture only to read its time label, which is hidden.
    EXPECT_FALSE(quickStudy("1").thoigian.Visible) << "the quick-study screen hides it";
    ASSERT_NE(s.dongho, nullptr);
    EXPECT_EQ(s.dongho->Movie(), t.folder + "\\image\\DONGHO.SWF");
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem);
    EXPECT_EQ(s.tinhdiem.BackColor, 0x00C0FFFFu);
}

// The folder holds no song files: the count follows the song table all the same.
TEST_F(Study405, SongsFollowTheirLengthsWithoutTheirFilesAndTheBannerTurnsRound) {
    // No .mid files exist, so the song change is driven only by the length in the table. At 37 s
    // song 8 is still counted, and the 38th second switches to song 9, of 154 s. The clock value
    // of 100 s reads as 00:01:40.
    t.machine.seconds = 8;  // song 8, 38 seconds, then 9
    StudyScreen& s = study("1");
    t.advance(37'000);
    EXPECT_EQ(s.napnhac.Caption, "8");
    t.machine.seconds = 100;
    t.advance(1'000);
    EXPECT_EQ(s.napnhac.Caption, "9");
    EXPECT_EQ(s.tgnhac.Caption, "154");
    EXPECT_EQ(s.video.URL(), t.folder + "\\audio\\9.mid");
    EXPECT_EQ(s.thoigian.Caption, "00:01:40");

    StudyProgram p;
    StudyScreen& late = p.study("1");
    // Setting napnhac to 24 and calling dsnhac_Click plays 24.mid. The caption then reads 1, and
    // 262 s later it reads 2.
    p.app.dispatch([&] {
        late.napnhac.Caption = "24";
        late.dsnhac_Click();
    });
    EXPECT_EQ(late.napnhac.Caption, "1");
    EXPECT_EQ(late.video.URL(), p.t.folder + "\\audio\\24.mid");
    p.t.advance(262'000);
    EXPECT_EQ(late.napnhac.Caption, "2") << "song 24 is followed by song 2";

    // utf8Length counts characters rather than bytes. The banner changes after one 120 ms tick and
    // reads as it started after length ticks in all.
    std::string banner = s.Label1.Caption;
    size_t length = tk::utf8Length(banner);
    t.advance(120);
    EXPECT_NE(s.Label1.Caption, banner);
    t.advance(120 * static_cast<long long>(length - 1));
    EXPECT_EQ(s.Label1.Caption, banner);
}

TEST_F(Study405, EscAsksAndOkGoesBackToTheMainMenu) {
    struct Case { const char* screen; bool menuClosed; };
    for (Case c : {Case{"frhoc", true}, Case{"dayluat", false}}) {
        StudyProgram p;
        StudyScreen& s = std::string(c.screen) == "frhoc" ? p.study("5") : p.quickStudy("5");
        p.app.type("1");
        // The answer queue feeds the confirmation: 2 cancels and leaves the typed answer and
        // position as they were, and 1 then accepts.
        p.t.messages.answers = {2};
        p.app.keyPress(tk::kKeyEscape);
        ASSERT_EQ(p.t.messages.shown.size(), 1u);
        EXPECT_EQ(p.t.messages.shown[0].text, " BAN MUON KET THUC ?  ");
        EXPECT_EQ(p.t.messages.shown[0].style, 33);
        EXPECT_EQ(p.t.messages.shown[0].title, " THONG BAO CUA MAY TINH ");
        EXPECT_EQ(s.traloi.Caption, "1") << "Cancel changes nothing";
        EXPECT_EQ(s.cautheosach.Caption, "5");
        p.t.messages.answers = {1};
        p.app.keyPress(tk::kKeyEscape);
        EXPECT_EQ(p.app.existing(c.screen), nullptr);
        EXPECT_EQ(p.app.existing("ontap") == nullptr, c.menuClosed) << c.screen;
        ASSERT_NE(p.standIn("chonde"), nullptr);
        EXPECT_TRUE(p.standIn("chonde")->Visible());
    }
}

TEST_F(Study405, BackAndExitButtons) {
    StudyScreen& s = study("5");
    app.click(s.thilai);
    EXPECT_EQ(app.existing("frhoc"), nullptr);
    EXPECT_EQ(app.existing("ontap"), nullptr);
    EXPECT_TRUE(standIn("chonde")->Visible());

    StudyProgram p;
    StudyScreen& quick = p.quickStudy("5");
    // thilai on quick study closes only dayluat and keeps ontap loaded but hidden. On frhoc it
    // closes both.
    p.app.click(quick.thilai);
    EXPECT_EQ(p.app.existing("dayluat"), nullptr);
    ASSERT_NE(p.app.existing("ontap"), nullptr);
    EXPECT_FALSE(p.app.existing("ontap")->Visible()) << "the review menu stays loaded and hidden";

    // thoat on the study screen ends the program.
    StudyProgram q;
    q.app.click(q.study("5").thoat);
    EXPECT_TRUE(q.app.ended());
}

// Both screens open with the arrows' design bitmaps, whether or not the bitmaps beside the
// program are there (only the mouse reads those), and show the music picture with its tooltip;
// nothing stands past the window.
TEST_F(Study405, TheArrowsAndTheMusicPictureComeWithTheDesign) {
    // Both screens are checked with and without the arrow bitmap files in the program folder.
    for (const char* screen : {"frhoc", "dayluat"})
        for (bool bitmapsBesideTheProgram : {false, true}) {
            SCOPED_TRACE(std::string(screen) + (bitmapsBesideTheProgram ? " with" : " without") + " the bitmaps");
            StudyProgram p;
            if (bitmapsBesideTheProgram)
                for (const char* file : {"lui1", "lui1b", "tien1", "tien1b"})
                    p.folder.picture(std::string("image/") + file + ".BMP");
            StudyScreen& s = std::string(screen) == "frhoc" ? p.study("1") : p.quickStudy("1");
            EXPECT_EQ(s.nutlui.picture().image, shell::pictures::pageBackArrow().image);
            EXPECT_EQ(s.nuttien.picture().image, shell::pictures::pageForwardArrow().image);
            const tk::Control& music = s.ctl("Imgdoinhac");
            EXPECT_TRUE(music.shownOnScreen() && music.Enabled);
            EXPECT_EQ(music.ToolTipText, "nhan vao de doi nhac hay nghe doc");
            EXPECT_TRUE(music.picture());
            // Only visible, non-container controls with a width are held to the window's bounds.
            for (const auto& c : s.controls())
                if (c->Visible && !c->Container && c->Width > 0) {
                    EXPECT_LE(c->Left + c->Width, s.Width) << c->name;
                    EXPECT_LE(c->Top + c->Height, s.Height) << c->name;
                }
            // Hovering over nutlui and then leaving it loads lui1.BMP from the folder when it
            // exists. Without the file, the path stays empty.
            p.app.mouseMove(s, &s.nutlui);
            p.app.mouseMove(s, nullptr);
            const std::string rest = (p.folder.path / "image/lui1.BMP").string();
            EXPECT_EQ(s.nutlui.picture().path, bitmapsBesideTheProgram ? rest : "");
        }
}

// lui1b.BMP and tien1.BMP exist here, but lui1.BMP does not. Hovering lights the three buttons,
// and moving over the background returns them to the scroll-bar colour.
TEST_F(Study405, HoverLightsTheButtonsAndTheBackgroundRestoresThem) {
    folder.picture("image/lui1b.BMP");
    folder.picture("image/tien1.BMP");
    StudyScreen& s = study("1");
    for (tk::Control* c : {&s.thilai, &s.thoat, &s.tinhdiem}) {
        app.mouseMove(s, c);
        EXPECT_EQ(c->BackColor, 0x00C0FFFFu) << c->name;
    }
    app.mouseMove(s, &s.nutlui);
    EXPECT_EQ(s.nutlui.picture().path, (folder.path / "image/lui1b.BMP").string());
    app.mouseMove(s, nullptr);
    for (tk::Control* c : {&s.thilai, &s.thoat, &s.tinhdiem}) EXPECT_EQ(c->BackColor, tk::kSysScrollBar) << c->name;
    // Leaving nutlui tries to load lui1.BMP. nuttien keeps the tien1.BMP that was loaded from the
    // folder.
    EXPECT_EQ(s.nuttien.picture().path, (folder.path / "image/tien1.BMP").string()) << "lui1.BMP is missing";
}

}  // namespace
