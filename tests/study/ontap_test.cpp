#include <gtest/gtest.h>

#include <array>

#include "shell_program.h"
#include "study/ontap.h"

namespace {

using shelltest::ShellProgram;
using study::ontap;

struct ReviewMenu : ::testing::Test, ShellProgram {
    ontap& openFromMenu(int width = 1024) {
        app.click(start(width).Command2);
        return app.form<ontap>();
    }
};

TEST_F(ReviewMenu, EachActivationCopiesTheMenuWidthAndFocusesTheStartBox) {
    for (int width : {800, 0}) {
        ShellProgram p;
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

TEST_F(ReviewMenu, ComingBackToTheFrontPutsTheFocusInTheStartBoxAgain) {
    ontap& review = openFromMenu();
    review.chieux.Caption = "";
    app.form<shell::chonde>().Show();
    app.activate(review);
    EXPECT_EQ(review.chieux.Caption, "1024");
    EXPECT_EQ(review.ActiveControl(), &review.socauhoi);
}

TEST_F(ReviewMenu, BackImageReturnsToTheMenuAndDiscardsTheReviewMenu) {
    ontap& review = openFromMenu();
    shell::chonde* hidden = menu();
    review.socauhoi.setText("42");
    t.advance(1000);
    app.click(review.imgve);
    EXPECT_EQ(app.existing<ontap>(), nullptr);
    ASSERT_EQ(menu(), hidden);
    EXPECT_TRUE(hidden->Visible());
    t.advance(200);
    EXPECT_TRUE(hidden->video.Playing());
    app.click(hidden->Command2);
    EXPECT_EQ(app.form<ontap>().socauhoi.Text(), "") << "a new visit starts from the design";
}

TEST_F(ReviewMenu, BackImageFrameIsShownAtDesignUntilTheFirstBackgroundMove) {
    ontap& review = openFromMenu();
    for (const tk::Control* line : {&review.Line1, &review.Line2, &review.Line3, &review.Line4})
        EXPECT_TRUE(line->Visible);
    app.mouseMove(review, &review.imgve);
    EXPECT_TRUE(review.nhanve.Visible);
    EXPECT_EQ((std::array{review.Line1.X1, review.Line1.Y1, review.Line1.X2, review.Line1.Y2}),
              (std::array{810, 0, 810, 540}));
    app.mouseDown(review, &review.imgve);
    EXPECT_EQ(review.Line1.BorderColor, 0x00C0C0C0u);
    EXPECT_EQ(review.Line3.BorderColor, 0x00000000u);
    app.mouseMove(review, nullptr);
    for (const tk::Control* line : {&review.Line1, &review.Line2, &review.Line3, &review.Line4})
        EXPECT_FALSE(line->Visible);
    EXPECT_FALSE(review.nhanve.Visible);
}

}  // namespace
