/*
 * Tests the frhoc and dayluat study screens: where they start, what they load on opening, and
 * where their return and exit labels lead. StudyDriver writes the start into the review menu's box
 * and then shows frhoc inside dispatch, so the screen reads the box during its load without any
 * key press. dayluat is shown directly with no review menu, and creates a hidden one itself. Tests
 * read captions, pictures, played songs and which forms still exist.
 */
#include <gtest/gtest.h>

#include "shell_program.h"
#include "study/dayluat.h"
#include "study/frhoc.h"
#include "study/ontap.h"

namespace {

using shelltest::ShellProgram;
using study::dayluat;
using study::frhoc;
using study::ontap;

struct StudyDriver : ShellProgram {
    // The review menu over a hidden main menu, as "ÔN THI " leaves them.
    ontap& review() {
        app.click(start().Command2);
        return app.form<ontap>();
    }
    frhoc& openStudy(const std::string& startText) {
        review().socauhoi.setText(startText);
        frhoc* screen = nullptr;
        // The load runs inside dispatch, as an event would, so it reads the box written just
        // above.
        app.dispatch([&] {
            screen = &app.form<frhoc>();
            screen->Show();
        });
        return *screen;
    }
};

struct StudyScreens : ::testing::Test, StudyDriver {};

TEST_F(StudyScreens, StudyOpensAtTheReviewMenusStartPosition) {
    // The answer code and option count come from the bank's key; positions without a question
    // leave both empty.
    struct Case { const char* start; const char* position; const char* code; const char* options; };
    // Empty, zero and non-number starts all open at 1; 450 still has a key answer, while 451 and
    // -3 show their number with an empty code and option count.
    const Case cases[] = {
        {"", "1", "12", "3"},    {"0", "1", "12", "3"},    {"x", "1", "12", "3"},    {"3", "3", "1", "3"},
        {"450", "450", "2", "3"}, {"451", "451", "", ""},   {"-3", "-3", "", ""},
    };
    for (const Case& c : cases) {
        // A fresh driver for each case, so no screen stays open from the previous start.
        StudyDriver s;
        frhoc& screen = s.openStudy(c.start);
        EXPECT_EQ(screen.cautheosach.Caption, c.position) << c.start;
        EXPECT_EQ(screen.nhancauso.Caption, c.position) << c.start;
        EXPECT_EQ(screen.dapanhoc.Caption, c.code) << c.start;
        EXPECT_EQ(screen.sodapa.Caption, c.options) << c.start;
    }
    // Only the leading digits count: "12abc" opens at 12.
    EXPECT_EQ(StudyDriver().openStudy("12abc").cautheosach.Caption, "12");
}

TEST_F(StudyScreens, OpeningLoadsThePictureStartsSongAndClockAndHidesTheReviewMenu) {
    folder.picture("image/7.jpg");
    // The seconds for 10:05:43, as the clock caption shows; with them the first song is 3.
    t.machine.seconds = 10 * 3600 + 5 * 60 + 43;
    frhoc& screen = openStudy("7");
    EXPECT_TRUE(screen.Visible());
    EXPECT_FALSE(app.form<ontap>().Visible());
    ASSERT_TRUE(screen.cauhoi.picture());
    EXPECT_EQ(screen.cauhoi.picture().path, (folder.path / "image/7.jpg").string());
    EXPECT_EQ(screen.napnhac.Caption, "3");
    ASSERT_EQ(t.audio.played.size(), 1u);
    EXPECT_EQ(t.audio.played[0], (folder.path / "audio/3.mid").string());
    EXPECT_EQ(screen.dongho.Movie(), folderPath("\\image\\DONGHO.SWF"));
    EXPECT_EQ(screen.thoigian.Caption, "10:05:43");
    EXPECT_TRUE(screen.nhanhd1.Visible);
    EXPECT_TRUE(screen.nhanhd2.Visible);
}

TEST_F(StudyScreens, AMissingPictureLeavesTheQuestionAreaEmptyAndTheOpeningGoesOn) {
    // No picture was created for 451, so the load finds none and goes on.
    frhoc& screen = openStudy("451");
    EXPECT_FALSE(screen.cauhoi.picture());
    EXPECT_EQ(screen.dongho.Movie(), folderPath("\\image\\DONGHO.SWF"));
    EXPECT_FALSE(app.form<ontap>().Visible());
}

TEST_F(StudyScreens, ShowingAnOpenStudyScreenReadsNothingAgain) {
    frhoc& screen = openStudy("5");
    // The box is changed and the screen shown again; it must keep 5, the same object, with nothing
    // re-read.
    app.form<ontap>().socauhoi.setText("9");
    app.dispatch([&] { app.form<frhoc>().Show(); });
    EXPECT_EQ(&app.form<frhoc>(), &screen);
    EXPECT_EQ(screen.cautheosach.Caption, "5");
}

TEST_F(StudyScreens, StudyReturnsToTheMenuClosingTheReviewMenu) {
    frhoc& screen = openStudy("5");
    shell::chonde* hidden = menu();
    app.click(screen.thilai);
    EXPECT_EQ(app.existing<frhoc>(), nullptr);
    EXPECT_EQ(app.existing<ontap>(), nullptr);
    // The same hidden main menu object comes back, not a new one.
    ASSERT_EQ(menu(), hidden);
    EXPECT_TRUE(hidden->Visible());
    t.advance(200);
    EXPECT_TRUE(hidden->video.Playing());
}

TEST_F(StudyScreens, ExitLabelsEndTheProgram) {
    frhoc& screen = openStudy("5");
    app.click(screen.thoat);
    EXPECT_TRUE(app.ended());

    // A second program, since the first one has ended, checks dayluat's exit label.
    ShellProgram p;
    p.app.dispatch([&] { p.app.form<dayluat>().Show(); });
    p.app.click(p.app.form<dayluat>().thoat);
    EXPECT_TRUE(p.app.ended());
}

TEST_F(StudyScreens, QuickStudyStartsAtQuestion15AndHidesTheReviewMenuItCreates) {
    folder.picture("image/15.jpg");
    app.dispatch([&] { app.form<dayluat>().Show(); });
    dayluat& screen = app.form<dayluat>();
    // Position 1 of quick study shows question 15's picture, so its positions are not question
    // numbers.
    EXPECT_EQ(screen.cautheosach.Caption, "1");
    ASSERT_TRUE(screen.cauhoi.picture());
    EXPECT_EQ(screen.cauhoi.picture().path, (folder.path / "image/15.jpg").string());
    ASSERT_NE(app.existing<ontap>(), nullptr);
    EXPECT_FALSE(app.existing<ontap>()->Visible());
    // Opening starts exactly one song.
    EXPECT_EQ(t.audio.played.size(), 1u);
}

TEST_F(StudyScreens, QuickStudyReturnsToANewMenuAndKeepsTheReviewMenu) {
    app.dispatch([&] { app.form<dayluat>().Show(); });
    app.click(app.form<dayluat>().thilai);
    EXPECT_EQ(app.existing<dayluat>(), nullptr);
    // No main menu existed before; thilai creates one, while the review menu created on opening
    // remains.
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->Visible());
    EXPECT_NE(app.existing<ontap>(), nullptr);
    t.advance(200);
    EXPECT_TRUE(menu()->video.Playing());
}

}  // namespace
