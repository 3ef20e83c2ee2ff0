/*
 * Checks that the sheet's pictures load in timed batches from a temporary folder holding one JPG
 * per question listed in kPicturesOnDisk, and that a missing file leaves its slot without a
 * picture. The fixture builds the folder first so its path can be given to the TestProgram, then
 * registers the screens and fixes the generator at 0 so the sheet matches that list. Time moves
 * only through t.advance, 500 ms per batch tick.
 */
#include <gtest/gtest.h>

#include <set>

#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

using Slots = std::set<int>;

// With a generator fixed at 0 the sheet is known; the picture of slot 7 (question 27) is missing.
const std::vector<int> kPicturesOnDisk = {1,   22,  23,  24,  25,  26,  28,  131, 146, 176, 201, 256, 257, 258, 259,
                                          260, 261, 262, 263, 264, 356, 357, 358, 359, 360, 361, 362, 363, 364};

// Inclusive on both ends, so range(1, 30) is every slot; the set is empty when first > last.
Slots range(int first, int last) {
    Slots out;
    for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

struct ExamPictureLoading : ::testing::Test {
    // Declared before t, and members initialize in declaration order, so the folder exists when
    // t's initializer reads its path.
    examtest::PictureFolder folder{kPicturesOnDisk};
    tk::TestProgram t{folder.path()};
    ExamPictureLoading() {
        examtest::registerAll(t.program);
        t.machine.rnd = [] { return 0.0; };
    }
};

TEST_F(ExamPictureLoading, BatchesComeOneATickAndAMissingPictureIsSkipped) {
    struct Case {
        const char* width;
        std::vector<Slots> afterTick;  // what has been loaded after creation, then after each tick
        int lastTick;
    };
    // Both widths have every slot loaded after three ticks, but with different batches in between.
    // lastTick is the dem count at which Timer3 stops: 4 at width 800, 8 at width 1024.
    const Case cases[] = {
        {"800",
         {{1}, {1, 2, 30, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 24, 25, 26, 27, 28, 29, 30}, range(1, 30)},
         4},
        {"1024",
         {{1},
          {1, 2, 3, 4, 5, 6, 8, 27, 28, 29, 30},
          {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29, 30},
          range(1, 30)},
         8},
    };
    for (const Case& c : cases) {
        exam::ExamScreen& sheet = examtest::openExam(t.program, "B", c.width);
        for (size_t tick = 0; tick < c.afterTick.size(); ++tick) {
            if (tick > 0) t.advance(500);
            Slots expected = c.afterTick[tick];
            // Slot 7 holds question 27, which has no file, so it is removed from every expected
            // set.
            expected.erase(7);
            EXPECT_EQ(examtest::slotsWithPictures(sheet), expected) << c.width << " after tick " << tick;
        }
        // Three ticks have already passed, so this reaches lastTick. At width 800 that is 500 x (4
        // - 3) = 500 ms more; at width 1024 it is 2500 ms.
        t.advance(500 * (c.lastTick - 3));
        EXPECT_EQ(sheet.dem.Caption, std::to_string(c.lastTick)) << c.width;
        EXPECT_FALSE(t.clock.running(sheet.Timer3)) << c.width;
        // Another 5 s must leave dem unchanged, which shows Timer3 stays stopped.
        t.advance(5000);
        EXPECT_EQ(sheet.dem.Caption, std::to_string(c.lastTick)) << c.width;
        // The sheet is closed through dispatch before the next width opens its own sheet in the
        // same program.
        t.program.dispatch([&] { t.program.close(sheet); });
    }
}

TEST_F(ExamPictureLoading, ACurrentSlotShowsItsPictureOnceItsBatchArrives) {
    exam::ExamScreen& sheet = examtest::openExam(t.program, "B", "800");
    EXPECT_TRUE(sheet.anh[1].Visible && sheet.anh[1].picture());
    // Slot 20 becomes current before its batch has loaded: its anh is shown but empty. At width
    // 800 slot 20 arrives with the third batch, 3 x 500 = 1500 ms later.
    t.program.click(sheet.cau[20]);
    EXPECT_TRUE(sheet.anh[20].Visible);
    EXPECT_FALSE(sheet.anh[20].picture());
    t.advance(1500);
    EXPECT_TRUE(sheet.anh[20].Visible && sheet.anh[20].picture());
    // Pictures are read from the image subfolder of the given path, with the file named by the
    // question number.
    EXPECT_EQ(sheet.anh[1].picture().path, folder.path() + "/image/1.jpg");
}

}  // namespace
