// The staged loading of the A1 question pictures: slot 1 at load, then two batches and a stop.
#include <gtest/gtest.h>

#include <set>

#include "a1_program.h"
#include "bank/answer_key.h"

namespace {

using Slots = std::set<int>;

// The sheet of a generator fixed at 0, the same on both layouts.
const std::vector<int> kSheetAtZero = {1,   22,  24,  25,  26,  27,  28,  29,  133, 186,
                                       256, 257, 258, 262, 263, 356, 359, 361, 362, 364};

// Copies the sheet without one question, so the folder lacks that picture. For example,
// without(27) drops the sixth entry, which leaves slot 6 with no picture.
std::vector<int> without(int question) {
    std::vector<int> out;
    for (int q : kSheetAtZero)
        if (q != question) out.push_back(q);
    return out;
}

// Both ends are included: range(2, 5) gives {2, 3, 4, 5}.
Slots range(int first, int last) {
    Slots out;
    for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

TEST(A1Pictures, TwoBatchesThenTheLoaderStopsOnItsSixthTick) {
    for (int width : {800, 1024}) {
        examtest::PictureFolder folder{without(27)};  // slot 6 has no picture
        tk::TestProgram t{folder.path()};
        a1test::registerScreens(t.program);
        t.machine.rnd = [] { return 0.0; };
        exam::ExamScreen& sheet = a1test::openA1(t, width);
        Slots all = range(1, 20);
        all.erase(6);
        // Expected slots after each 500 ms tick. At load only slot 1 has its picture, tick 1 adds
        // slots 2 to 4, tick 2 adds all the rest except 6, and ticks 3 to 6 add nothing.
        const std::vector<Slots> afterTick = {{1}, {1, 2, 3, 4}, all, all, all, all, all};
        for (size_t tick = 0; tick < afterTick.size(); ++tick) {
            if (tick > 0) t.advance(500);
            EXPECT_EQ(examtest::slotsWithPictures(sheet), afterTick[tick]) << width << " after tick " << tick;
            EXPECT_EQ(sheet.dem.Caption, std::to_string(tick)) << width;
            // Timer3 runs until the sixth tick, and dem counts ticks. The further 5000 ms below
            // show that dem stays at 6.
            EXPECT_EQ(t.clock.running(sheet.Timer3), tick < 6) << width << " after tick " << tick;
        }
        t.advance(5000);
        EXPECT_EQ(sheet.dem.Caption, "6") << width;
        EXPECT_TRUE(t.messages.shown.empty()) << "a missing picture says nothing";
        EXPECT_EQ(sheet.anh[20].picture().path, folder.path() + "/image/364.jpg");
    }
}

// With question 1's picture missing, anh[1] is visible but empty. The rest of the load still runs,
// and two ticks later slots 2 to 20 have their pictures.
TEST(A1Pictures, WithoutThePictureOfQuestionOneTheSheetOpensOnAnEmptyArea) {
    examtest::PictureFolder folder{without(1)};
    tk::TestProgram t{folder.path()};
    a1test::registerScreens(t.program);
    t.machine.rnd = [] { return 0.0; };
    exam::ExamScreen& sheet = a1test::openA1(t, 800);
    EXPECT_EQ(t.program.activeForm(), &sheet);
    EXPECT_TRUE(sheet.anh[1].Visible);
    EXPECT_FALSE(sheet.anh[1].picture());
    EXPECT_EQ(sheet.DA1[20].Caption, bank::bangdapan(364)->code) << "the rest of the load runs";
    t.advance(1000);
    EXPECT_EQ(examtest::slotsWithPictures(sheet), range(2, 20));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(A1Pictures, AQuestionMadeCurrentEarlyShowsItsPictureWhenItsBatchArrives) {
    examtest::PictureFolder folder{kSheetAtZero};
    tk::TestProgram t{folder.path()};
    a1test::registerScreens(t.program);
    t.machine.rnd = [] { return 0.0; };
    exam::ExamScreen& sheet = a1test::openA1(t, 1024);
    // Making slot 10 current before its batch shows an empty anh[10]. The picture fills in when
    // tick 2 loads the rest of the batch.
    t.program.click(sheet.cau[10]);
    EXPECT_TRUE(sheet.anh[10].Visible);
    EXPECT_FALSE(sheet.anh[10].picture());
    t.advance(1000);
    EXPECT_TRUE(sheet.anh[10].Visible && sheet.anh[10].picture());
}

}  // namespace
