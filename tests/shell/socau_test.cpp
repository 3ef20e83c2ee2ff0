/*
 * Tests of the socau start-question dialog, which opens the frhoc study screen. Each option writes
 * its own number into the dialog's box. The study screen, however, opens at the number in the
 * review menu's socauhoi box, and an empty box there gives question 1. The fixture's open() shows
 * the dialog inside a dispatch. The later tests cover a repeat choice, Enter handling, focus on
 * activation, the back image and the hover colours.
 */
#include <gtest/gtest.h>

#include "shell/socau.h"
#include "shell_program.h"
#include "study/frhoc.h"
#include "study/ontap.h"

namespace {

using shell::socau;
using shelltest::ShellProgram;

struct StartQuestion : ::testing::Test, ShellProgram {
    // Showing the dialog inside dispatch runs its load handling. The second form<socau>() call
    // must return that same instance, which the identity checks in these tests rely on.
    socau& open() {
        app.dispatch([&] { app.form<socau>().Show(); });
        return app.form<socau>();
    }
};

TEST_F(StartQuestion, OptionsWriteTheirOwnNumbersButTheStudyScreenReadsTheReviewMenu) {
    struct Case { tk::Control& (*option)(socau&); const char* written; const char* reviewStart; const char* opensAt; };
    // Take the sahinh case: it writes "81" into the dialog, but the review box holds "7", so frhoc
    // opens at 7. With the review box empty, as in the luat and bienbao cases, the study screen
    // opens at 1.
    const Case cases[] = {
        {[](socau& s) -> tk::Control& { return s.luat; }, "1", "", "1"},
        {[](socau& s) -> tk::Control& { return s.bienbao; }, "51", "", "1"},
        {[](socau& s) -> tk::Control& { return s.sahinh; }, "81", "7", "7"},
    };
    for (const Case& c : cases) {
        ShellProgram p;
        p.app.form<study::ontap>().socauhoi.setText(c.reviewStart);
        p.app.dispatch([&] { p.app.form<socau>().Show(); });
        socau& dialog = p.app.form<socau>();
        p.app.click(c.option(dialog));
        EXPECT_EQ(dialog.socauhoi.Text(), c.written);
        auto* study = p.app.existing<study::frhoc>();
        ASSERT_NE(study, nullptr);
        EXPECT_TRUE(study->Visible());
        EXPECT_EQ(study->cautheosach.Caption, c.opensAt);
        EXPECT_EQ(p.app.existing<socau>(), &dialog) << "the dialog stays open behind";
    }
}

// The second choice still rewrites the box, to 81, but it reuses the study screen already open and
// only makes it active again.
TEST_F(StartQuestion, ChoosingAgainRewritesTheNumberAndOnlyBringsTheStudyScreenBack) {
    socau& dialog = open();
    app.click(dialog.bienbao);
    study::frhoc* study = app.existing<study::frhoc>();
    app.activate(dialog);
    app.click(dialog.Command1);
    EXPECT_EQ(app.activeForm(), study);
    dialog.socauhoi.setText("");
    app.activate(dialog);
    app.click(dialog.sahinh);
    EXPECT_EQ(dialog.socauhoi.Text(), "81");
    EXPECT_EQ(app.existing<study::frhoc>(), study);
    EXPECT_EQ(app.activeForm(), study);
}

// In the box, Enter moves the focus to Command1. On Command1, Enter moves it on to luat. Neither
// Enter opens a study screen. The advance(0) calls let the deferred focus move run before the
// check.
TEST_F(StartQuestion, EnterMovesTheFocusOnAndIsSwallowed) {
    socau& dialog = open();
    ASSERT_EQ(dialog.ActiveControl(), &dialog.socauhoi);
    app.type("12");
    app.keyPress(tk::kKeyReturn);
    t.advance(0);
    EXPECT_EQ(dialog.ActiveControl(), &dialog.Command1);
    EXPECT_EQ(dialog.socauhoi.Text(), "12");
    EXPECT_EQ(app.existing<study::frhoc>(), nullptr) << "Enter on the button's turn is swallowed too";
    app.keyPress(tk::kKeyReturn);
    t.advance(0);
    EXPECT_EQ(app.existing<study::frhoc>(), nullptr);
    EXPECT_EQ(dialog.ActiveControl(), &dialog.luat);
}

// Showing the main menu and then reactivating the dialog sends the focus back to socauhoi, even
// though Tab had moved it to Command1.
TEST_F(StartQuestion, EachActivationPutsTheFocusBackInTheBox) {
    socau& dialog = open();
    app.keyDown(tk::kKeyTab);
    ASSERT_EQ(dialog.ActiveControl(), &dialog.Command1);
    app.dispatch([&] { app.form<shell::chonde>().Show(); });
    app.activate(dialog);
    EXPECT_EQ(dialog.ActiveControl(), &dialog.socauhoi);
}

TEST_F(StartQuestion, BackImageShowsTheReviewMenuAndClosesTheDialog) {
    socau& dialog = open();
    app.click(dialog.imgve);
    EXPECT_EQ(app.existing<socau>(), nullptr);
    ASSERT_NE(app.existing<study::ontap>(), nullptr);
    EXPECT_TRUE(app.existing<study::ontap>()->Visible());
}

// Hovered options turn info-background and stay that way as the pointer moves on. Command1 lights
// 0x00C0FFFF, and imgve shows its frame. The background returns all four controls to the
// inactive-title colour and hides the frame lines.
TEST_F(StartQuestion, HoverColoursAndFrameResetByTheBackground) {
    socau& dialog = open();
    app.mouseMove(dialog, &dialog.luat);
    app.mouseMove(dialog, &dialog.sahinh);
    app.mouseMove(dialog, &dialog.Command1);
    app.mouseMove(dialog, &dialog.imgve);
    EXPECT_EQ(dialog.luat.BackColor, tk::kSysInfoBackground);
    EXPECT_EQ(dialog.sahinh.BackColor, tk::kSysInfoBackground);
    EXPECT_EQ(dialog.Command1.BackColor, 0x00C0FFFFu);
    EXPECT_TRUE(dialog.Line1.Visible);
    app.mouseMove(dialog, nullptr);
    for (const tk::Control* c : {&dialog.luat, &dialog.bienbao, &dialog.sahinh, &dialog.Command1})
        EXPECT_EQ(c->BackColor, tk::kSysInactiveTitleText) << c->name;
    for (const tk::Control* line : {&dialog.Line1, &dialog.Line2, &dialog.Line3, &dialog.Line4})
        EXPECT_FALSE(line->Visible);
}

}  // namespace
