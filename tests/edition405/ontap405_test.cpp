// The review menu of the 405-question edition: orders, practice sets, hover and the way back.
#include <gtest/gtest.h>

#include "study_program.h"

namespace {

using edition405::ontap;
using study405test::StudyProgram;

// The fixture is a StudyProgram, so review(), app and standIn() are used unqualified.
struct ReviewMenu405 : ::testing::Test, StudyProgram {};

// Returns the index of each practice-set option whose Value is set, in the control array's order;
// empty when none is chosen.
std::vector<int> chosenSets(const ontap& menu) {
    std::vector<int> chosen;
    for (const tk::Control* option : menu.Option1)
        if (option->Value) chosen.push_back(option->index);
    return chosen;
}

TEST_F(ReviewMenu405, OpensInBookOrderWithTheFocusInTheStartBox) {
    ontap& menu = review();
    EXPECT_EQ(menu.tailieuon.Caption, "1");
    EXPECT_EQ(menu.sachcuc.Value, 1);
    EXPECT_EQ(menu.sachcuc.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.socauhoi.Text(), "");
    EXPECT_EQ(menu.socauhoi.MaxLength, 3);
    EXPECT_TRUE(chosenSets(menu).empty());
    // Seventeen practice sets, one option each.
    EXPECT_EQ(menu.Option1.count(), 17);
    EXPECT_EQ(menu.ActiveControl(), &menu.socauhoi);
}

TEST_F(ReviewMenu405, TheOrderIsHeldByItsLabelAfterAStartOptionTakesTheGroup) {
    ontap& menu = review();
    app.click(menu.tailieu);
    EXPECT_EQ(menu.tailieuon.Caption, "2");
    EXPECT_EQ(menu.tailieu.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.sachcuc.BackColor, tk::kSysButtonFace);
    EXPECT_EQ(menu.ActiveControl(), &menu.socauhoi);
    app.click(menu.sachcuc);
    EXPECT_EQ(menu.tailieuon.Caption, "1");
    EXPECT_EQ(menu.sachcuc.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.tailieu.BackColor, tk::kSysButtonFace);
    app.click(menu.tailieu);
    // The press alone leaves the order option set.
    app.mouseDown(menu, &menu.luat);  // the study screen is not released onto the menu here
    EXPECT_EQ(menu.tailieu.Value, 1);
    app.mouseUp(menu, &menu.luat);
    // The release on luat clears tailieu, yet the order label still reads "2", so the order is
    // held by the label and not by the option values.
    EXPECT_EQ(menu.tailieu.Value, 0) << "the start options share the order options' group";
    EXPECT_EQ(menu.tailieuon.Caption, "2");
}

// Each set opens from a fresh practice screen, as after "THI LẠI" (the menu stays loaded and
// the main menu's "ÔN THI " shows it again with its earlier choice).
TEST_F(ReviewMenu405, ASetFromEachGroupOpensTheSetClickedAndClearsTheOtherGroup) {
    struct Case { int first, second; };
    // Each pair is clicked in turn on one menu; the second click must leave only the second set
    // chosen.
    for (Case c : {Case{3, 16}, Case{16, 3}, Case{15, 1}, Case{14, 17}, Case{16, 17}}) {
        // A fresh program per pair, so no earlier choice carries over.
        StudyProgram p;
        ontap& menu = p.review();
        for (int set : {c.first, c.second}) {
            p.app.click(menu.Option1[set]);
            ASSERT_NE(p.standIn("thi2"), nullptr);
            EXPECT_EQ(p.standIn("thi2")->sode, tk::CStr(set)) << c.first << " then " << c.second;
            EXPECT_EQ(menu.dethi.Text(), tk::CStr(set));
            // Each set click also sets the menu's player to the button sound under the program
            // folder.
            EXPECT_EQ(menu.video.URL(), p.t.folder + "\\audio\\nut.wav");
            EXPECT_FALSE(menu.Visible());
            EXPECT_EQ(chosenSets(menu), std::vector<int>{set});
            // Closing the practice screen and showing the menu reproduces the way back before the
            // next click.
            p.app.dispatch([&] {
                p.app.close("thi2");
                menu.Show();
            });
        }
    }
}

TEST_F(ReviewMenu405, APracticeScreenThatCannotBeShownLeavesTheMenuOnView) {
    // This program is built with {"chonde"}; here the set click still records "2" in dethi, but
    // the menu stays visible.
    StudyProgram p({"chonde"});
    ontap& menu = p.review();
    p.app.click(menu.Option1[2]);
    EXPECT_EQ(menu.dethi.Text(), "2");
    EXPECT_TRUE(menu.Visible());
}

TEST_F(ReviewMenu405, HoverLightsTheSetsAndTheStartsAndTheBackgroundRestoresThem) {
    ontap& menu = review();
    // Over bangthi all seventeen options light together and the nhanthi hint shows.
    app.mouseMove(menu, &menu.bangthi);
    for (const tk::Control* option : menu.Option1) {
        EXPECT_EQ(option->BackColor, tk::kSysInfoBackground) << option->index;
        EXPECT_EQ(option->ForeColor, 0x00000040u) << option->index;
    }
    EXPECT_TRUE(menu.nhanthi.Visible);
    app.mouseMove(menu, &menu.bienbao);
    EXPECT_EQ(menu.bienbao.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(menu.bienbao.ForeColor, 0x00000040u);
    EXPECT_TRUE(menu.nhanhoc2.Visible);
    app.mouseMove(menu, &menu.hoc);
    EXPECT_TRUE(menu.nhanhoc.Visible);
    EXPECT_EQ(menu.hoc.BackColor, 0x00C0FFFFu);

    // The background resets every option and hides all hints and frame lines.
    app.mouseMove(menu, nullptr);
    for (const tk::Control* option : menu.Option1) {
        EXPECT_EQ(option->BackColor, 0x00E0E0E0u) << option->index;
        EXPECT_EQ(option->ForeColor, 0x00400000u) << "sets 3 to 17 too, after the first reset";
    }
    for (const tk::Control* c : {&menu.nhanhoc, &menu.nhanhoc2, &menu.nhanthi, &menu.nhanve, &menu.Line1,
                                 &menu.Line2, &menu.Line3, &menu.Line4})
        EXPECT_FALSE(c->Visible) << c->name;
    EXPECT_EQ(menu.hoc.BackColor, 0x00E0E0E0u);
    EXPECT_EQ(menu.bienbao.BackColor, 0x00E0E0E0u);
    // After the background bienbao keeps its lit text colour; only moving over banghoc restores it
    // to 0x00400000.
    EXPECT_EQ(menu.bienbao.ForeColor, 0x00000040u) << "only the study frame restores the start text";
    app.mouseMove(menu, &menu.banghoc);
    EXPECT_EQ(menu.bienbao.ForeColor, 0x00400000u);
}

TEST_F(ReviewMenu405, BackImageShowsTheMainMenuAndClosesTheReviewMenu) {
    ontap& menu = review();
    app.mouseMove(menu, &menu.imgve);
    EXPECT_TRUE(menu.nhanve.Visible);
    EXPECT_TRUE(menu.Line1.Visible);
    // Clicking the back image unloads the review menu and shows the main menu.
    app.click(menu.imgve);
    EXPECT_EQ(app.existing<ontap>(), nullptr);
    ASSERT_NE(standIn("chonde"), nullptr);
    EXPECT_TRUE(standIn("chonde")->Visible());
}

}  // namespace
