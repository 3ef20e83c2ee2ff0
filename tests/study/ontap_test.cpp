#include <gtest/gtest.h>

#include <array>

#include "study_program.h"

namespace {

using studytest::StudyProgram;
using study::ontap;

struct ReviewMenu : ::testing::Test, StudyProgram {};

// Showing ontap creates the main menu without showing it, only so its width can be read. A width
// of 0 is copied as it is.
TEST_F(ReviewMenu, EachActivationCopiesTheMenuWidthAndFocusesTheStartBox) {
    for (int width : {800, 0}) {
        StudyProgram p;
        p.t.machine.width = width;
        ontap* review = nullptr;
        p.app.dispatch([&] {
            review = &p.app.form<ontap>();
            review->Show();
        });
        ASSERT_NE(p.menu(), nullptr) << "the menu is created to read its width";
        EXPECT_FALSE(p.menu()->Visible());
        EXPECT_EQ(review->chieux.Caption, tk::CStr(width));
        EXPECT_EQ(review->ActiveControl(), &review->socauhoi);
    }
}

// The width copy and the focus reset happen on every activation, not just at load. A cleared
// chieux is filled again with the width review() started from, which is 1024 here.
TEST_F(ReviewMenu, ComingBackToTheFrontPutsTheFocusInTheStartBoxAgain) {
    ontap& menu = review();
    menu.chieux.Caption = "";
    app.form<shell::chonde>().Show();
    app.activate(menu);
    EXPECT_EQ(menu.chieux.Caption, "1024");
    EXPECT_EQ(menu.ActiveControl(), &menu.socauhoi);
}

// The back image closes ontap and shows the same hidden main menu. That menu's advert starts 200
// ms later. A second visit through Command2 builds a new ontap, so the earlier "42" is gone.
TEST_F(ReviewMenu, BackImageReturnsToTheMenuAndDiscardsTheReviewMenu) {
    ontap& menu = review();
    shell::chonde* hidden = this->menu();
    menu.socauhoi.setText("42");
    t.advance(1000);
    app.click(menu.imgve);
    EXPECT_EQ(app.existing<ontap>(), nullptr);
    ASSERT_EQ(this->menu(), hidden);
    EXPECT_TRUE(hidden->Visible());
    t.advance(200);
    EXPECT_TRUE(hidden->video.Playing());
    app.click(hidden->Command2);
    EXPECT_EQ(app.form<ontap>().socauhoi.Text(), "") << "a new visit starts from the design";
    EXPECT_EQ(app.form<ontap>().tailieuon.Caption, "1");
}

// All four frame lines show at design time. Pressing imgve swaps Line1 and Line3 to a sunk look.
// Releasing over the background raises the frame again, with no click, so the menu stays on view.
TEST_F(ReviewMenu, BackImageFrameIsShownAtDesignUntilTheFirstBackgroundMove) {
    ontap& menu = review();
    for (const tk::Control* line : {&menu.Line1, &menu.Line2, &menu.Line3, &menu.Line4})
        EXPECT_TRUE(line->Visible);
    app.mouseMove(menu, &menu.imgve);
    EXPECT_TRUE(menu.nhanve.Visible);
    EXPECT_EQ((std::array<int, 4>{menu.Line1.X1, menu.Line1.Y1, menu.Line1.X2, menu.Line1.Y2}),
              (std::array{810, 45, 810, 480}));
    app.mouseDown(menu, &menu.imgve);
    EXPECT_EQ(menu.Line1.BorderColor, 0x00C0C0C0u);
    EXPECT_EQ(menu.Line3.BorderColor, 0x00000000u);
    app.mouseUp(menu, nullptr);
    EXPECT_EQ(menu.Line1.BorderColor, 0x00000000u) << "released elsewhere: raised again, and no click";
    EXPECT_EQ(menu.Line3.BorderColor, 0x00C0C0C0u);
    EXPECT_TRUE(menu.Visible());
}

TEST_F(ReviewMenu, BackgroundHidesTheFrameAndTheHints) {
    ontap& menu = review();
    app.mouseMove(menu, &menu.imgve);
    app.mouseMove(menu, nullptr);
    for (const tk::Control* line : {&menu.Line1, &menu.Line2, &menu.Line3, &menu.Line4})
        EXPECT_FALSE(line->Visible);
    EXPECT_FALSE(menu.nhanve.Visible);
}

// Each fixed start button overwrites the typed "77" with its own position, 1, 256 or 356. It keeps
// mode "1", hides the menu and opens frhoc at that position.
TEST_F(ReviewMenu, FixedStartsIgnoreTheStartBoxAndKeepTheMode) {
    struct Case { tk::Control& (*button)(ontap&); const char* position; };
    const Case cases[] = {
        {[](ontap& m) -> tk::Control& { return m.luat; }, "1"},
        {[](ontap& m) -> tk::Control& { return m.bienbao; }, "256"},
        {[](ontap& m) -> tk::Control& { return m.sahinh; }, "356"},
    };
    for (const Case& c : cases) {
        StudyProgram p;
        ontap& menu = p.review();
        menu.socauhoi.setText("77");
        p.app.click(c.button(menu));
        EXPECT_EQ(menu.socauhoi.Text(), c.position);
        EXPECT_EQ(menu.tailieuon.Caption, "1");
        EXPECT_FALSE(menu.Visible());
        ASSERT_NE(p.app.existing<study::frhoc>(), nullptr);
        EXPECT_EQ(p.app.existing<study::frhoc>()->cautheosach.Caption, c.position);
    }
}

// sachcuc moves the mode from "2" back to "1" and returns the focus from hoc to the start box.
// tailieu stays disabled.
TEST_F(ReviewMenu, BookOrderOptionSetsTheModeAndGivesTheFocusBack) {
    ontap& menu = review();
    menu.tailieuon.Caption = "2";
    app.setFocus(menu.hoc);
    app.click(menu.sachcuc);
    EXPECT_EQ(menu.tailieuon.Caption, "1");
    EXPECT_EQ(menu.ActiveControl(), &menu.socauhoi);
    EXPECT_EQ(menu.sachcuc.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.tailieu.BackColor, tk::kSysButtonFace);
    EXPECT_FALSE(menu.tailieu.Enabled) << "the school-material order cannot be chosen";
}

// Enter studies from the typed position and goes on to the focused control, which the hidden
// menu no longer offers: one study screen opens, whatever had the focus.
TEST_F(ReviewMenu, EnterWithTheFocusOnAnotherButtonOpensOneStudyScreen) {
    // With "5" typed and the focus on Command1, Enter opens frhoc only. No hoca1 screen appears,
    // and the mode stays "1".
    ontap& menu = review();
    menu.socauhoi.setText("5");
    app.setFocus(menu.Command1);
    app.keyPress(tk::kKeyReturn);
    ASSERT_NE(app.existing<study::frhoc>(), nullptr);
    EXPECT_EQ(app.existing<study::hoca1>(), nullptr);
    EXPECT_EQ(menu.tailieuon.Caption, "1");
}

// A class-B set writes its number to dethi, plays nut.wav once and opens thi2 only at width 800,
// otherwise THI2B, including at width 0. The practice screen sees the menu still on view while it
// loads, so it is shown before the menu hides.
TEST_F(ReviewMenu, ClassBPracticeSetOpensTheLayoutOfTheScreenWidth) {
    struct Case { int width; const char* screen; };
    for (Case c : {Case{800, "thi2"}, Case{1024, "THI2B"}, Case{0, "THI2B"}}) {
        StudyProgram p;
        ontap& menu = p.review(c.width);
        p.app.click(menu.Option1[12]);
        EXPECT_EQ(menu.dethi.Text(), "12");
        ASSERT_EQ(p.t.audio.played.size(), 1u);
        EXPECT_EQ(p.t.audio.played[0], p.file("audio/nut.wav"));
        studytest::StandInPractice* practice = p.practice(c.screen);
        ASSERT_NE(practice, nullptr) << c.width;
        EXPECT_TRUE(practice->Visible());
        EXPECT_EQ(practice->sode, "12");
        EXPECT_TRUE(practice->reviewMenuOnViewAtLoad) << "the practice screen shows before the menu hides";
        EXPECT_FALSE(menu.Visible());
        EXPECT_EQ(p.practice(c.width == 800 ? "THI2B" : "thi2"), nullptr);
    }
}

// Sets 9 and 10 are hidden. An A1 set hides the menu before the practice screen loads, puts the
// focus on cau1 and plays no sound.
TEST_F(ReviewMenu, A1PracticeSetHidesTheMenuFirstAndFocusesTheFirstQuestion) {
    ontap& menu = review();
    EXPECT_FALSE(menu.A1[9].Visible);
    EXPECT_FALSE(menu.A1[10].Visible);
    app.click(menu.A1[3]);
    EXPECT_EQ(menu.dethi.Text(), "3");
    studytest::StandInPractice* practice = this->practice("thi2A1");
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->sode, "3");
    EXPECT_FALSE(practice->reviewMenuOnViewAtLoad);
    EXPECT_TRUE(practice->Visible());
    EXPECT_EQ(practice->ActiveControl(), &practice->ctl("cau1"));
    EXPECT_TRUE(t.audio.played.empty()) << "no click sound for the A1 sets";
}

TEST_F(ReviewMenu, APracticeScreenThatIsMissingLeavesTheMenuOnView) {
    // StudyProgram(false) registers no practice screens. Both kinds of set then still write dethi,
    // but the menu stays on view.
    StudyProgram p(false);
    ontap& menu = p.review();
    p.app.click(menu.Option1[1]);
    EXPECT_TRUE(menu.Visible());
    p.app.click(menu.A1[1]);
    EXPECT_TRUE(menu.Visible());
    EXPECT_EQ(menu.dethi.Text(), "1");
}

TEST_F(ReviewMenu, A1ButtonSetsModeThreeAndOpensTheA1StudyScreen) {
    // studyA1 sets the mode to "3". The A1 screen opens at the start passed in, with nhancauso
    // showing "9".
    study::hoca1& screen = studyA1("7");
    EXPECT_EQ(app.form<ontap>().tailieuon.Caption, "3");
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.cautheosach.Caption, "7");
    EXPECT_EQ(screen.nhancauso.Caption, "9");
}

// Hover lights one control at a time. bangthi lights every Option1 entry and BANGA1 lights the A1
// entries. The background puts each group back to its resting colour, which is not always the
// design colour. bienbao's text colour comes back only after hovering banghoc.
TEST_F(ReviewMenu, HoverLightsWhatIsUnderTheMouseAndTheBackgroundPutsItBack) {
    ontap& menu = review();
    app.mouseMove(menu, &menu.bienbao);
    EXPECT_EQ(menu.bienbao.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.bienbao.ForeColor, 0x00000040u);
    EXPECT_TRUE(menu.nhanhoc2.Visible);
    app.mouseMove(menu, &menu.hoc);
    EXPECT_TRUE(menu.nhanhoc.Visible);
    EXPECT_EQ(menu.hoc.BackColor, 0x00C0FFFFu);
    app.mouseMove(menu, &menu.Command1);
    EXPECT_EQ(menu.Command1.BackColor, 0x00FF8080u);

    app.mouseMove(menu, &menu.bangthi);
    for (const tk::Control* option : menu.Option1) {
        EXPECT_EQ(option->BackColor, tk::kSysInfoBackground);
        EXPECT_EQ(option->ForeColor, 0x00000040u);
    }
    EXPECT_TRUE(menu.nhanthi.Visible);
    app.mouseMove(menu, &menu.BANGA1);
    EXPECT_EQ(menu.BANGA1.BackColor, 0x00C0C0FFu);
    EXPECT_EQ(menu.A1[1].BackColor, tk::kSysInfoBackground);

    app.mouseMove(menu, nullptr);
    for (const tk::Control* option : menu.Option1) EXPECT_EQ(option->BackColor, 0x00E0E0E0u);
    for (const tk::Control* option : menu.A1) EXPECT_EQ(option->ForeColor, 0x00400000u);
    EXPECT_EQ(menu.BANGA1.BackColor, 0x00FFFFC0u);
    EXPECT_EQ(menu.Command1.BackColor, 0x00E0E0E0u) << "grey, not its design colour";
    EXPECT_EQ(menu.bienbao.BackColor, 0x00E0E0E0u);
    EXPECT_EQ(menu.bienbao.ForeColor, 0x00000040u) << "only the study frame restores the text colour";
    EXPECT_FALSE(menu.nhanhoc.Visible || menu.nhanhoc2.Visible || menu.nhanthi.Visible);

    app.mouseMove(menu, &menu.banghoc);
    EXPECT_EQ(menu.bienbao.ForeColor, 0x00400000u);
}

}  // namespace
