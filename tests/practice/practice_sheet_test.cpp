// The practice screens up to the first answer: the layout by width, the fixed sets in the
// slots, the opening state, the focus order and the staged pictures.
#include <gtest/gtest.h>

#include "bank/practice_sets.h"
#include "practice_program.h"
#include "toolkit/values.h"

namespace {

using Numbers = std::vector<int>;

// Each test has a fresh program with all screens registered.
struct PracticeSheet : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    PracticeSheet() { practicetest::registerScreens(app); }
};

// Starts from the screen's built-in numbers and writes the set's items over the front. A set
// shorter than 30 keeps the built-in numbers at the end: set 3 has 28 items, so its slots 29 and
// 30 keep built-in numbers, and slot 29 holds 356.
Numbers expectedB(int set) {
    const auto builtin = bank::practice::builtin_numbers_b();
    Numbers out(builtin.begin(), builtin.end());
    const auto items = bank::practice::set_b(set);
    std::copy(items.begin(), items.end(), out.begin());
    return out;
}

// Only a width of exactly 800 gives the compact `thi2`; 799 and every wider width give `THI2B`.
TEST_F(PracticeSheet, Width800OpensThi2AndAnyOtherTHI2B) {
    for (auto [width, screen] : {std::pair{800, "thi2"}, {799, "THI2B"}, {1024, "THI2B"}, {1280, "THI2B"}}) {
        exam::ExamScreen& sheet = practicetest::openB(t, width, "1");
        EXPECT_EQ(sheet.name, screen) << width;
        app.dispatch([&] { app.close(sheet); });
    }
}

// Sets 3 and 8 hold 28 items: their slots 29 and 30 keep the screen's own numbers, so set 8
// shows question 368 twice.
TEST_F(PracticeSheet, EveryClassBSetFillsTheSlotsOnBothLayouts) {
    // Every class B set is chosen in turn from the same review menu at each width, and each sheet
    // is closed before the next set is chosen.
    for (int width : {800, 1024}) {
        practicetest::openReviewMenu(t, width);
        for (int set = 1; set <= bank::practice::kSetsB; ++set) {
            exam::ExamScreen& sheet = practicetest::chooseSetB(app, tk::CStr(set));
            EXPECT_EQ(practicetest::questions(sheet), expectedB(set)) << sheet.name << " set " << set;
            EXPECT_EQ(sheet.ctl("sode").Caption, tk::CStr(set));
            // Slot 30's hidden key must match the bank's key for the question placed there, so
            // keys follow the numbers, the built-in ones included.
            EXPECT_EQ(sheet.DA1[30].Caption, bank::bangdapan(expectedB(set)[29])->code);
            app.dispatch([&] { app.close(sheet); });
        }
    }
    // Set 8's own items and a built-in number together put question 368 on the sheet twice.
    const Numbers set8 = expectedB(8);
    EXPECT_EQ(std::count(set8.begin(), set8.end(), 368), 2);
    EXPECT_EQ(expectedB(3)[28], 356);
}

// Each A1 set fills all 20 slots with its own items, so no built-in numbers are left.
TEST_F(PracticeSheet, EveryA1SetFillsTheTwentySlots) {
    practicetest::openReviewMenu(t, 1024);
    for (int set = 1; set <= bank::practice::kSetsA1; ++set) {
        exam::ExamScreen& sheet = practicetest::chooseSetA1(app, tk::CStr(set));
        const auto items = bank::practice::set_a1(set);
        EXPECT_EQ(practicetest::questions(sheet), Numbers(items.begin(), items.end())) << set;
        app.dispatch([&] { app.close(sheet); });
    }
}

// Numbers naming no set, whether out of range, empty or not numeric, leave every slot on the
// built-in numbers. The `sode` label still shows exactly what was chosen.
TEST_F(PracticeSheet, ANumberThatNamesNoSetLeavesTheScreensOwnNumbers) {
    const auto builtinB = bank::practice::builtin_numbers_b();
    const auto builtinA1 = bank::practice::builtin_numbers_a1();
    practicetest::openReviewMenu(t, 800);
    for (const char* set : {"0", "16", "", "x"}) {
        exam::ExamScreen& b = practicetest::chooseSetB(app, set);
        EXPECT_EQ(practicetest::questions(b), Numbers(builtinB.begin(), builtinB.end())) << set;
        EXPECT_EQ(b.ctl("sode").Caption, set);
        app.dispatch([&] { app.close(b); });
    }
    for (const char* set : {"0", "9", "", "x"}) {
        exam::ExamScreen& a1 = practicetest::chooseSetA1(app, set);
        EXPECT_EQ(practicetest::questions(a1), Numbers(builtinA1.begin(), builtinA1.end())) << set;
        app.dispatch([&] { app.close(a1); });
    }
}

// Each screen opens active, on question 1 with its first picture only. It shows its class letter
// and the fixed `sobaodanh` placeholder, hides the review menu and starts Timer1.
TEST_F(PracticeSheet, OpensOnQuestion1WithItsClassAndNoCandidate) {
    struct Case {
        int width;
        const char* set;
        bool a1;
        const char* hangxe;
    };
    for (const Case& c : {Case{800, "5", false, "B"}, Case{1024, "5", false, "B"}, Case{1024, "5", true, "A"}}) {
        practicetest::openReviewMenu(t, c.width);
        exam::ExamScreen& sheet = c.a1 ? practicetest::chooseSetA1(app, c.set) : practicetest::chooseSetB(app, c.set);
        SCOPED_TRACE(sheet.name);
        EXPECT_EQ(app.activeForm(), &sheet);
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]);
        EXPECT_TRUE(sheet.anh[1].Visible && !sheet.anh[2].Visible);
        EXPECT_EQ(sheet.cau[1].BackColor, exam::kCurrentButton);
        EXPECT_EQ(sheet.hangxethi.Caption, c.hangxe);
        EXPECT_EQ(sheet.ctl("sobd").Caption, "sobaodanh");
        EXPECT_FALSE(app.form("ontap").Visible());
        EXPECT_TRUE(t.clock.running(sheet.Timer1));
        app.dispatch([&] { app.close(sheet); });
    }
}

// On `thi2` the answer panel stands between questions 3 and 4 in the focus order.
TEST_F(PracticeSheet, TheFocusOrderOfEachLayout) {
    // After question 3, Tab reaches `Picture2` on `thi2` but `cau4` on `THI2B`.
    for (auto [width, afterThree] : {std::pair{800, "Picture2"}, {1024, "cau4"}}) {
        exam::ExamScreen& sheet = practicetest::openB(t, width, "2");
        app.click(sheet.cau[3]);
        app.keyDown(tk::kKeyTab);
        EXPECT_EQ(sheet.ActiveControl()->name, afterThree) << sheet.name;
        app.dispatch([&] { app.close(sheet); });
    }
}

// Every case builds its own program over a folder holding pictures for all 450 questions, so every
// slot could get one. Each 500 ms tick adds a batch: class B reaches all 30 slots on tick 3 and A1
// all 20 on tick 5. One more tick changes nothing, Timer3 then stops, and `dem` shows the number
// of ticks, 4 for B and 6 for A1.
TEST_F(PracticeSheet, PicturesArriveInBatchesOnTheTicksOfEachScreen) {
    struct Case {
        bool a1;
        std::vector<std::set<int>> afterTick;  // the slots with a picture after ticks 1, 2, ...
    };
    auto range = [](int from, int to, std::set<int> with = {}) {
        for (int i = from; i <= to; ++i) with.insert(i);
        return with;
    };
    const Case cases[] = {
        {false, {range(1, 6, {30}), range(1, 10, {24, 25, 26, 27, 28, 29, 30}), range(1, 30), range(1, 30)}},
        {true, {range(1, 4), range(1, 8), range(1, 15), range(1, 15), range(1, 20), range(1, 20)}},
    };
    for (const Case& c : cases) {
        std::vector<int> all;
        for (int q = 1; q <= 450; ++q) all.push_back(q);
        examtest::PictureFolder folder(all);
        tk::TestProgram program(folder.path());
        practicetest::registerScreens(program.program);
        exam::ExamScreen& sheet =
            c.a1 ? practicetest::openA1(program, "3") : practicetest::openB(program, 1024, "3");
        SCOPED_TRACE(sheet.name);
        // Before any tick, only slot 1 has its picture.
        EXPECT_EQ(examtest::slotsWithPictures(sheet), std::set<int>{1});
        for (size_t tick = 0; tick < c.afterTick.size(); ++tick) {
            program.advance(500);
            EXPECT_EQ(examtest::slotsWithPictures(sheet), c.afterTick[tick]) << "tick " << tick + 1;
        }
        EXPECT_FALSE(program.clock.running(sheet.Timer3));
        EXPECT_EQ(sheet.dem.Caption, tk::CStr(static_cast<int>(c.afterTick.size())));
    }
}

// A key tick gives the marked look everywhere; a mouse tick only on `THI2B`, so on the other
// screens a box ticked by key and unticked by mouse keeps its look.
TEST_F(PracticeSheet, KeysAndMouseTogetherLeaveTheLookOfEachScreen) {
    // `value` is the box's final value and `marked` its look after the presses in `ways`, all on
    // the same box.
    struct Case {
        int width;
        bool a1;
        const char* ways;  // 'k' a key, 'm' a mouse press, on option 1 of question 2
        int value;
        bool marked;
    };
    const Case cases[] = {
        {800, false, "km", 0, true},   {800, false, "mk", 0, false}, {800, false, "m", 1, false},
        {1024, false, "km", 0, false}, {1024, false, "mk", 0, false}, {1024, false, "m", 1, true},
        {1024, true, "km", 0, true},   {1024, true, "mk", 0, false},  {1024, true, "k", 1, true},
    };
    for (const Case& c : cases) {
        exam::ExamScreen& sheet = c.a1 ? practicetest::openA1(t, "1") : practicetest::openB(t, c.width, "1");
        app.click(sheet.cau[2]);
        for (const char* way = c.ways; *way; ++way) {
            if (*way == 'k') app.type("1");
            else app.click(sheet.c1a[2]);
        }
        EXPECT_EQ(sheet.c1a[2].Value, c.value) << sheet.name << " " << c.ways;
        EXPECT_EQ(sheet.c1a[2].Marked, c.marked) << sheet.name << " " << c.ways;
        app.dispatch([&] { app.close(sheet); });
    }
}

// The first slot whose `sodapa` reads "2" is used, and the test fails outright if set 1 has none.
TEST_F(PracticeSheet, KeysBeyondTheOptionCountAreRefusedAndEveryKeyIsConsumed) {
    exam::ExamScreen& sheet = practicetest::openB(t, 1024, "1");
    int twoOptions = 0;
    for (int slot = 1; slot <= 30 && !twoOptions; ++slot)
        if (sheet.sodapa[slot].Caption == "2") twoOptions = slot;
    ASSERT_NE(twoOptions, 0);
    app.click(sheet.cau[twoOptions]);
    // "3" and "4" are beyond two options and "x" and "9" are not option keys: none may tick a box,
    // and the third box stays hidden.
    app.type("34x9");
    for (int option = 1; option <= 4; ++option) EXPECT_EQ(sheet.tick(option, twoOptions).Value, 0) << option;
    EXPECT_FALSE(sheet.c1c[twoOptions].Visible);
    app.type("2");
    EXPECT_EQ(sheet.c1b[twoOptions].Value, 1);
}

// The practice screen has a close button of its own; closing it runs no handler, and with the
// review menu hidden behind it no screen is left, so the program ends.
TEST_F(PracticeSheet, ATitleBarCloseOfThePracticeScreenEndsTheProgram) {
    // The review menu is hidden while the sheet shows, so the title-bar close leaves no screen and
    // the program ends.
    exam::ExamScreen& sheet = practicetest::openB(t, 800, "1");
    EXPECT_TRUE(sheet.design.controlBox);
    app.closeByUser(sheet);
    EXPECT_TRUE(app.ended());
}

}  // namespace
