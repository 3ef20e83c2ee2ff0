/*
 * Tests the nhapbaodanh login opened from a class button of the chonde menu. On its own, its timer
 * types "8", then "85", moves dangnhap and logs in. A candidate can log in first by Enter, a click
 * on dangnhap, or leaving the box. The tests cover what an empty box does, which exam screen each
 * class and screen width selects, and the exits by Cancel and Esc. They also check the sample
 * details, the photo and the label buttons' hover colours. LoginDriver starts the menu at a given
 * width, waits 300 ms and clicks the class button, and the login's clock counts from that click.
 */
#include <gtest/gtest.h>

#include "shell/nhapbaodanh1.h"
#include "shell_program.h"

namespace {

using shell::chonde;
using shell::nhapbaodanh;
using shelltest::ShellProgram;

// kOrange marks a label button under the mouse and the empty box. kYellow is the label buttons'
// resting colour.
constexpr tk::Color kOrange = 0x0080C0FF;
constexpr tk::Color kYellow = 0x00C0FFFF;

// A login opened from a class button of the menu; its clock starts with the click.
struct LoginDriver : ShellProgram {
    // By default this opens the login for class B (CMlambai) at width 1024, which leads to the
    // thib exam. The lambda captures nothing, so it converts to the function pointer.
    nhapbaodanh& open(tk::Control& (*button)(chonde&) = [](chonde& m) -> tk::Control& { return m.CMlambai; },
                      int width = 1024) {
        chonde& menu = start(width);
        t.advance(300);  // the advert plays by now
        app.click(button(menu));
        return app.form<nhapbaodanh>();
    }
    // Sends both the key-down and the key-press events, so a handler on either one sees the key.
    void pressKey(int key) {
        app.keyDown(key);
        app.keyPress(key);
    }
    bool anyExam() {
        for (const char* name : shelltest::kExamScreens)
            if (app.existing(name)) return true;
        return false;
    }
};

struct Login : ::testing::Test, LoginDriver {};

// Timeline after the click: at 7900 ms the box gets "8" and nhansobd shows. At 8400 ms it becomes
// "85" and dangnhap turns orange at 2550,7250. At 9400 ms dangnhap moves to 2600,7350. At 9900 ms,
// the 99th tick of 100 ms, the login happens.
TEST_F(Login, UnattendedLoginTypesTheNumberAndLogsInAfter99Ticks) {
    nhapbaodanh& login = open();
    t.advance(7899);
    EXPECT_EQ(login.sobaodanh.Text(), "");
    EXPECT_FALSE(login.nhansobd.Visible);
    t.advance(1);
    EXPECT_EQ(login.sobaodanh.Text(), "8");
    EXPECT_TRUE(login.nhansobd.Visible);

    t.advance(499);
    EXPECT_EQ(login.sobaodanh.Text(), "8");
    t.advance(1);
    EXPECT_EQ(login.sobaodanh.Text(), "85");
    EXPECT_EQ(login.dangnhap.BackColor, kOrange);
    EXPECT_EQ(login.dangnhap.Left, 2550);
    EXPECT_EQ(login.dangnhap.Top, 7250);

    t.advance(999);
    EXPECT_EQ(login.dangnhap.Left, 2550);
    t.advance(1);
    EXPECT_EQ(login.dangnhap.Left, 2600);
    EXPECT_EQ(login.dangnhap.Top, 7350);

    t.advance(499);
    EXPECT_FALSE(anyExam());
    t.advance(1);
    // Class B at width 1024 opens thib. The login hides, the nhapbaodanh1 backdrop stays visible,
    // and Timer3 stops.
    ASSERT_NE(exam("thib"), nullptr);
    EXPECT_TRUE(exam("thib")->Visible());
    EXPECT_EQ(exam("thib")->sobd, "85");
    EXPECT_EQ(exam("thib")->hangxethi, "B");
    EXPECT_FALSE(login.Visible());
    EXPECT_TRUE(app.form<shell::nhapbaodanh1>().Visible()) << "the backdrop stays behind the exam";
    EXPECT_FALSE(login.Timer3.TimerEnabled());
}

// What the candidate typed at 7000 ms is replaced by "8" at 7900 ms. A key typed after that
// appends, and the next step overwrites the box again with "85".
TEST_F(Login, TheTimerOverwritesWhatTheCandidateTyped) {
    nhapbaodanh& login = open();
    t.advance(7000);
    app.type("12");
    t.advance(900);
    EXPECT_EQ(login.sobaodanh.Text(), "8");
    app.type("3");
    EXPECT_EQ(login.sobaodanh.Text(), "83");
    t.advance(500);
    EXPECT_EQ(login.sobaodanh.Text(), "85");
    t.advance(1500);
    EXPECT_EQ(exam("thib")->sobd, "85");
}

// A login at 5000 ms stops the timer. The counter DEM freezes, the typed number stays, and the
// prompt never shows.
TEST_F(Login, ALoginBeforeTheTimerStopsIt) {
    nhapbaodanh& login = open();
    t.advance(5000);
    app.type("123");
    pressKey(tk::kKeyReturn);
    ASSERT_NE(exam("thib"), nullptr);
    EXPECT_EQ(exam("thib")->sobd, "123");
    const std::string dem = login.DEM.Caption;
    t.advance(20000);
    EXPECT_EQ(login.sobaodanh.Text(), "123");
    EXPECT_EQ(login.DEM.Caption, dem);
    EXPECT_FALSE(login.nhansobd.Visible);
}

TEST_F(Login, EnterTheLoginLabelAndLeavingTheBoxAllLogIn) {
    // "leave" calls the box's LostFocus handler directly, so losing the focus alone logs in.
    struct Case { const char* how; void (*act)(LoginDriver&, nhapbaodanh&); };
    const Case cases[] = {
        {"Enter", [](LoginDriver& l, nhapbaodanh&) { l.pressKey(tk::kKeyReturn); }},
        {"click", [](LoginDriver& l, nhapbaodanh& d) { l.app.click(d.dangnhap); }},
        {"leave", [](LoginDriver& l, nhapbaodanh& d) { l.app.dispatch([&] { d.sobaodanh.LostFocus(); }); }},
    };
    for (const Case& c : cases) {
        LoginDriver l;
        nhapbaodanh& login = l.open();
        l.app.type("4");
        c.act(l, login);
        ASSERT_NE(l.exam("thib"), nullptr) << c.how;
        EXPECT_EQ(l.exam("thib")->sobd, "4") << c.how;
        EXPECT_FALSE(login.Visible()) << c.how;
    }
}

// Enter and a click with an empty box open no exam. They show the prompt, colour the box orange
// and return the focus to it.
TEST_F(Login, AnEmptyNumberOnlyPrompts) {
    nhapbaodanh& login = open();
    pressKey(tk::kKeyReturn);
    app.click(login.dangnhap);
    EXPECT_FALSE(anyExam());
    EXPECT_TRUE(login.Visible());
    EXPECT_TRUE(login.nhansobd.Visible);
    EXPECT_EQ(login.sobaodanh.BackColor, kOrange);
    EXPECT_EQ(login.ActiveControl(), &login.sobaodanh);
}

// The timer's "85" is erased with two Backspaces. At 9900 ms the timer's login finds the box empty
// and only prompts, while DEM reads "100" and keeps counting one per 100 ms tick.
TEST_F(Login, ABoxEmptiedAfterTheTimerTypedIsNeverLoggedIn) {
    nhapbaodanh& login = open();
    t.advance(8400);
    pressKey(tk::kKeyBack);
    pressKey(tk::kKeyBack);
    t.advance(1500);
    EXPECT_FALSE(anyExam());
    EXPECT_TRUE(login.Visible());
    EXPECT_TRUE(login.nhansobd.Visible);
    EXPECT_EQ(login.sobaodanh.BackColor, kOrange);
    EXPECT_EQ(login.DEM.Caption, "100");
    t.advance(1000);
    EXPECT_EQ(login.DEM.Caption, "110") << "the timer counts on";
    EXPECT_EQ(login.sobaodanh.Text(), "");
}

// One tick adds one past 32767 and past 2147483647. The expected text comes from std::stoll, so
// "2147483648" is required. With the counter set far past the login point, ten more seconds bring
// no login.
TEST_F(Login, TheTickCounterNeverOverflows) {
    nhapbaodanh& login = open();
    for (const char* from : {"32767", "2147483647"}) {
        login.DEM.Caption = from;
        t.advance(100);
        EXPECT_EQ(login.DEM.Caption, tk::CStr(std::stoll(from) + 1));
    }
    t.advance(10000);
    EXPECT_FALSE(anyExam());
}

// The fifth character typed is dropped. Two blanks, set directly, still count as a number and are
// passed to the exam as they are.
TEST_F(Login, BlanksCountAsANumberAndTheBoxTakesAtMostFourCharacters) {
    nhapbaodanh& login = open();
    app.type("12345");
    EXPECT_EQ(login.sobaodanh.Text(), "1234");
    login.sobaodanh.setText("  ");
    pressKey(tk::kKeyReturn);
    ASSERT_NE(exam("thib"), nullptr);
    EXPECT_EQ(exam("thib")->sobd, "  ");
}

// Only a width of exactly 800 picks the narrow screen, thi or thiA1. A width of 640, 1024 or 0
// picks thib or thiBA1. Class C uses the same screens as B and passes "C".
TEST_F(Login, TheExamScreenFollowsTheClassAndTheExactWidth800) {
    struct Case { tk::Control& (*button)(chonde&); const char* hangxe; int width; const char* screen; };
    auto B = [](chonde& m) -> tk::Control& { return m.CMlambai; };
    auto C = [](chonde& m) -> tk::Control& { return m.thic; };
    auto A1 = [](chonde& m) -> tk::Control& { return m.thiA; };
    const Case cases[] = {
        {B, "B", 800, "thi"},      {B, "B", 640, "thib"},      {B, "B", 1024, "thib"},      {B, "B", 0, "thib"},
        {C, "C", 800, "thi"},      {C, "C", 640, "thib"},      {C, "C", 1024, "thib"},      {C, "C", 0, "thib"},
        {A1, "A1", 800, "thiA1"},  {A1, "A1", 640, "thiBA1"},  {A1, "A1", 1024, "thiBA1"},  {A1, "A1", 0, "thiBA1"},
    };
    for (const Case& c : cases) {
        LoginDriver l;
        l.open(c.button, c.width);
        l.app.type("7");
        l.pressKey(tk::kKeyReturn);
        // Exactly one exam screen exists afterwards: the one chosen.
        for (const char* name : shelltest::kExamScreens) {
            bool chosen = std::string(name) == c.screen;
            EXPECT_EQ(l.exam(name) != nullptr, chosen) << c.hangxe << " at " << c.width << ": " << name;
        }
        ASSERT_NE(l.exam(c.screen), nullptr);
        EXPECT_TRUE(l.exam(c.screen)->Visible());
        EXPECT_EQ(l.exam(c.screen)->hangxethi, c.hangxe);
        EXPECT_EQ(l.exam(c.screen)->sobd, "7");
    }
}

// With chieux emptied, a menu opened at 800 still leads to the wide thiBA1.
TEST_F(Login, AnEmptyWidthChoosesTheWideExam) {
    nhapbaodanh& login = open([](chonde& m) -> tk::Control& { return m.thiA; }, 800);
    login.chieux.Caption = "";
    app.type("7");
    pressKey(tk::kKeyReturn);
    EXPECT_NE(exam("thiBA1"), nullptr);
    EXPECT_EQ(exam("thiA1"), nullptr);
}

// A second login with "9" makes no new exam. The first one, still holding "7", becomes the active
// form again.
TEST_F(Login, ASecondLoginShowsTheSameExamAgain) {
    nhapbaodanh& login = open();
    app.type("7");
    pressKey(tk::kKeyReturn);
    shelltest::StandInExam* first = exam("thib");
    login.sobaodanh.setText("9");
    app.dispatch([&] { login.dangnhap_Click(); });
    EXPECT_EQ(exam("thib"), first);
    EXPECT_EQ(first->sobd, "7") << "no new exam is drawn";
    EXPECT_EQ(app.activeForm(), first);
}

// huy closes both the login and the nhapbaodanh1 backdrop. It shows the very menu hidden earlier,
// and that menu's video restarts after exactly 200 ms.
TEST_F(Login, CancelReturnsToTheSameHiddenMenuAndRestartsItsAdvert) {
    nhapbaodanh& login = open();
    chonde* hidden = menu();
    t.advance(3000);
    app.click(login.huy);
    EXPECT_EQ(app.existing<nhapbaodanh>(), nullptr);
    EXPECT_EQ(app.existing<shell::nhapbaodanh1>(), nullptr);
    ASSERT_EQ(menu(), hidden);
    EXPECT_TRUE(hidden->Visible());
    EXPECT_EQ(app.activeForm(), hidden);
    t.advance(199);
    EXPECT_FALSE(hidden->video.Playing());
    t.advance(1);
    EXPECT_TRUE(hidden->video.Playing());
    t.advance(20000);
    EXPECT_FALSE(anyExam()) << "the closed login's timer is gone";
}

// Esc ends the program whatever came before, and the login's timer never opens an exam afterwards.
TEST_F(Login, EscEndsTheProgramAtAnyMoment) {
    struct Case { const char* when; void (*before)(LoginDriver&, nhapbaodanh&); };
    const Case cases[] = {
        {"at once", [](LoginDriver&, nhapbaodanh&) {}},
        {"after the sample details", [](LoginDriver& l, nhapbaodanh& d) { l.app.click(d.KIEMTRATT); }},
        {"after the timer typed", [](LoginDriver& l, nhapbaodanh&) { l.t.advance(9000); }},
    };
    for (const Case& c : cases) {
        LoginDriver l;
        nhapbaodanh& login = l.open();
        c.before(l, login);
        l.pressKey(tk::kKeyEscape);
        EXPECT_TRUE(l.app.ended()) << c.when;
        l.t.advance(2000);
        EXPECT_FALSE(l.anyExam()) << c.when;
    }
}

// folder.picture supplies image/hinhmau.jpg for Image1. Each of the four detail captions must
// start with a blank, hold more than it, and contain no dotted run. The typed number and the class
// label stay as they were.
TEST_F(Login, SampleDetailsFillTheFourValuesAndThePhoto) {
    folder.picture("image/hinhmau.jpg");
    nhapbaodanh& login = open();
    app.type("12");
    app.click(login.KIEMTRATT);
    for (const tk::Control* value : {&login.TEN, &login.NGAYSINH, &login.CM, &login.DC}) {
        EXPECT_EQ(value->Caption.get().substr(0, 1), " ") << value->name;
        EXPECT_GT(value->Caption.size(), 1u) << value->name;
        EXPECT_EQ(value->Caption.get().find(".........."), std::string::npos) << value->name;
    }
    ASSERT_TRUE(login.Image1.picture());
    EXPECT_EQ(login.Image1.picture().path, (folder.path / "image/hinhmau.jpg").string());
    EXPECT_EQ(login.sobaodanh.Text(), "12");
    EXPECT_EQ(login.hangxe.Caption, "B");
}

// Without the sample photo, Image1 keeps the picture it had, the details are still filled, and the
// program keeps running.
TEST_F(Login, AMissingSamplePhotoLeavesThePictureShown) {
    nhapbaodanh& login = open();
    const auto placeholder = login.Image1.picture().image;
    ASSERT_NE(placeholder, nullptr);
    app.click(login.KIEMTRATT);
    EXPECT_EQ(login.Image1.picture().image, placeholder);
    EXPECT_EQ(login.TEN.Caption.get().substr(0, 1), " ") << "the details are filled all the same";
    EXPECT_FALSE(app.ended());
}

// The label buttons start orange, and the first move over the background turns all three yellow.
// Moving from huy to dangnhap leaves huy orange, so only the background resets them.
TEST_F(Login, LabelButtonsLookHighlightedUntilTheFirstMoveOverTheBackground) {
    nhapbaodanh& login = open();
    for (const tk::Control* b : {&login.dangnhap, &login.huy, &login.KIEMTRATT}) EXPECT_EQ(b->BackColor, kOrange);
    app.mouseMove(login, nullptr);
    for (const tk::Control* b : {&login.dangnhap, &login.huy, &login.KIEMTRATT}) EXPECT_EQ(b->BackColor, kYellow);
    app.mouseMove(login, &login.huy);
    app.mouseMove(login, &login.dangnhap);
    EXPECT_EQ(login.huy.BackColor, kOrange);
    EXPECT_EQ(login.dangnhap.BackColor, kOrange);
    EXPECT_EQ(login.KIEMTRATT.BackColor, kYellow);
}

// ShellProgram built with false: the A1 button's login then opens no exam. It leaves the login
// visible, so huy can still return to the menu.
TEST(LoginWithoutA1Exam, TheA1ButtonLeavesTheLoginOpenAndTheProgramRunning) {
    ShellProgram p(false);
    p.app.click(p.start().thiA);
    p.app.type("7");
    p.app.keyPress(tk::kKeyReturn);
    EXPECT_FALSE(p.app.ended());
    EXPECT_TRUE(p.app.form<nhapbaodanh>().Visible());
    p.app.click(p.app.form<nhapbaodanh>().huy);
    EXPECT_TRUE(p.menu()->Visible());
}

}  // namespace
