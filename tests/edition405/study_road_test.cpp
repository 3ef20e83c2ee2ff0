// The study roads of Velomar on the virtual clock: from the main menu through "ÔN THI " to the
// study screen and back, and to a practice set of each option group.
#include <gtest/gtest.h>

#include "edition405/chonde.h"
#include "edition405/ontap405.h"
#include "edition405/study405.h"
#include "edition405/flash.h"
#include "edition405/register_screens.h"
#include "study_program.h"

namespace {

using edition405::chonde;
using edition405::ontap;
using study::StudyScreen;

// The whole program, with stand-ins only for the exam and practice screens.
struct StudyRoad : ::testing::Test {
    StudyRoad() {
        edition405::registerScreens(app);
        for (const char* name : {"thi", "thi2"})
            app.registerScreen(name, [name](tk::Program& p) { return std::make_unique<study405test::StandIn>(p, name); });
    }
    // Clicks Command2 on the main menu and returns the review menu it opens. The main menu must
    // already exist, because existing<chonde>() is dereferenced without a check.
    ontap& reviewFromMenu() {
        chonde& menu = *app.existing<chonde>();
        app.click(menu.Command2);
        return *app.existing<ontap>();
    }

    // The advert path checked near the end of the first test is built from this folder, joined
    // with a backslash.
    tk::TestProgram t{"/program"};
    tk::Program& app = t.program;
};

TEST_F(StudyRoad, MenuReviewStudyAnswersPagingEscOkAndBackOnTheMenu) {
    app.dispatch([&] { app.form(edition405::kStartScreen).Show(); });
    // 28 × 500 = 14,000 ms on the virtual clock is enough for the start screen to hand over to the
    // main menu, which the ASSERT below needs.
    t.advance(28 * 500);
    ASSERT_NE(app.existing<chonde>(), nullptr);
    ontap& review = reviewFromMenu();
    EXPECT_EQ(app.existing<chonde>(), nullptr) << "the menu closes behind the review menu";
    EXPECT_TRUE(review.Visible());
    EXPECT_EQ(review.ActiveControl(), &review.socauhoi);

    // socauhoi holds the focus, so "12" and Enter typed there open the study screen at question
    // 12.
    app.type("12\r");
    auto& study = dynamic_cast<StudyScreen&>(*app.existing("frhoc"));
    EXPECT_TRUE(study.Visible());
    EXPECT_FALSE(review.Visible());
    EXPECT_EQ(study.cautheosach.Caption, "12");
    app.type("2\r");  // question 12: option 2 of three
    EXPECT_TRUE(study.nhandung.Visible);
    app.keyDown(tk::kKeyPageDown);
    EXPECT_EQ(study.cautheosach.Caption, "13");
    app.type("3\r");  // question 13: option 1
    EXPECT_TRUE(study.nhansai.Visible);
    EXPECT_EQ(study.dapanhoc.Caption, "1");
    app.keyDown(tk::kKeyPageUp);
    app.keyDown(tk::kKeyPageUp);
    EXPECT_EQ(study.cautheosach.Caption, "11");
    // Five seconds after paging back to 11, the three counters read 2, 1 and 1. This matches one
    // answer scored right at 12 and one scored wrong at 13.
    t.advance(5'000);
    EXPECT_EQ(study.demcaulam.Caption, "2");
    EXPECT_EQ(study.tongdiem.Caption, "1");
    EXPECT_EQ(study.causai.Caption, "1");

    // The queued answer 1 goes to the message box that Esc raises. The study screen and the review
    // menu then both close, and the main menu returns playing its advert.
    t.messages.answers = {1};
    app.keyPress(tk::kKeyEscape);
    EXPECT_EQ(app.existing("frhoc"), nullptr);
    EXPECT_EQ(app.existing("ontap"), nullptr);
    chonde* menu = app.existing<chonde>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Visible());
    EXPECT_TRUE(menu->video.Playing());
    EXPECT_EQ(menu->video.Movie(), "/program\\image\\quangcao.swf");

    // The second visit builds the review menu again, so socauhoi starts empty.
    EXPECT_EQ(reviewFromMenu().socauhoi.Text(), "") << "the next visit starts afresh";
}

TEST_F(StudyRoad, APracticeSetFromEachOptionGroup) {
    app.dispatch([&] { app.form(edition405::kStartScreen).Show(); });
    // Clicking Command1 on the flash screen reaches the main menu without waiting on the clock.
    app.click(app.existing<edition405::flash>()->Command1);
    ontap& review = reviewFromMenu();
    app.click(review.Option1[3]);
    auto* practice = dynamic_cast<study405test::StandIn*>(app.existing("thi2"));
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(practice->Visible());
    EXPECT_FALSE(review.Visible());
    EXPECT_EQ(practice->sode, "3");

    // "THI LẠI" in review: the practice screen closes, the review menu stays loaded and hidden.
    app.dispatch([&] {
        // Closing thi2 and showing chonde in one dispatch is how the practice screen's "THI LẠI"
        // way back is imitated.
        app.close("thi2");
        app.form("chonde").Show();
    });
    ontap& again = reviewFromMenu();
    ASSERT_EQ(&again, &review) << "the same review menu, with its earlier choice";
    EXPECT_EQ(review.Option1[3].Value, 1);
    // Picking set 16 clears set 3, because the Option1 options behave as a single group.
    app.click(review.Option1[16]);
    practice = dynamic_cast<study405test::StandIn*>(app.existing("thi2"));
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->sode, "16");
    EXPECT_EQ(review.Option1[3].Value, 0);
    EXPECT_EQ(review.Option1[16].Value, 1);
}

}  // namespace
