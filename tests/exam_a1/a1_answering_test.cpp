// Answering on the twenty slots of both A1 layouts: keys, mouse and the slot colours.
#include <gtest/gtest.h>

#include <set>

#include "a1_program.h"
#include "toolkit/values.h"

namespace {

using namespace exam;

// A sheet width and the colour a slot button has before the sheet reaches it.
struct Layout {
    int width;
    tk::Color buttonAtRest;
};
constexpr Layout kLayouts[] = {{800, 0x00FFFFC0}, {1024, 0x00FFC0C0}};

struct A1Answering : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    // A generator fixed at 0.0 makes every opening draw the same sheet.
    A1Answering() {
        a1test::registerScreens(app);
        t.machine.rnd = [] { return 0.0; };
    }
    // Every open form is closed first so that each layout starts from a fresh program state.
    ExamScreen& open(int width) {
        app.dispatch([&] {
            for (tk::Form* f : app.forms()) app.close(*f);
        });
        return a1test::openA1(t, width);
    }
};

// In each slot, "1234" ticks only the options up to the slot's option count; "05a " changes
// nothing, and a second "1234" clears every tick. The sheet holds questions with two, three and
// four options.
TEST_F(A1Answering, DigitsToggleOnlyTheOptionsAQuestionHas) {
    for (const Layout& layout : kLayouts) {
        ExamScreen& sheet = open(layout.width);
        std::set<int> optionCounts;
        for (int slot = 1; slot <= 20; ++slot) {
            app.click(sheet.cau[slot]);
            const int options = tk::CInt(sheet.sodapa[slot].Caption);
            optionCounts.insert(options);
            app.type("1234");
            for (int option = 1; option <= 4; ++option)
                EXPECT_EQ(sheet.tick(option, slot).Value, option <= options ? 1 : 0)
                    << layout.width << " slot " << slot << " option " << option;
            app.type("05a ");
            EXPECT_EQ(sheet.traloi[slot].Caption, "") << "keys form no code before scoring";
            EXPECT_EQ(sheet.fr1[slot].BackColor, kCurrentFrame) << "keys change no colour";
            app.type("1234");
            for (int option = 1; option <= 4; ++option)
                EXPECT_EQ(sheet.tick(option, slot).Value, 0) << layout.width << " slot " << slot;
        }
        EXPECT_EQ(optionCounts, (std::set<int>{2, 3, 4})) << "the sheet has questions of every option count";
    }
}

// Moving down from slot 1, every third slot gets option 2 ticked. At slot 7, for example, slot 6
// shows answered, slot 5 not answered and slot 8 the resting button colour; only the current slot
// shows its picture and the current number colour.
TEST_F(A1Answering, TheCurrentQuestionIsRedAndTheOthersShowWhetherTheyAreAnswered) {
    for (const Layout& layout : kLayouts) {
        ExamScreen& sheet = open(layout.width);
        for (int slot = 1; slot <= 20; ++slot) {
            ASSERT_EQ(sheet.ActiveControl(), &sheet.cau[slot]) << layout.width;
            EXPECT_EQ(sheet.soindex.Caption, tk::CStr(slot));
            if (slot % 3 == 0) app.type("2");
            for (int other = 1; other <= 20; ++other) {
                const bool answered = other % 3 == 0;
                const tk::Color state = other == slot ? kCurrentFrame
                                        : other > slot ? kNotAnswered
                                        : answered     ? kAnswered
                                                       : kNotAnswered;
                const tk::Color button = other == slot ? kCurrentButton : other > slot ? layout.buttonAtRest : state;
                EXPECT_EQ(sheet.fr1[other].BackColor, state) << layout.width << " at " << slot << " slot " << other;
                EXPECT_EQ(sheet.cau[other].BackColor, button) << layout.width << " at " << slot << " slot " << other;
                EXPECT_EQ(sheet.anh[other].Visible, other == slot);
                EXPECT_EQ(sheet.number(1, other).ForeColor, other == slot ? kNumberCurrent : kNumberOther);
            }
            app.keyDown(tk::kKeyDown);
        }
    }
}

// A click on slot 15's box ticks it and makes slot 15 current, while slot 3, ticked by key, turns
// answered. A right-button press unticks it once, so after the move to slot 20 slot 15 shows not
// answered.
TEST_F(A1Answering, APressTogglesOnceAndMakesItsQuestionCurrent) {
    for (const Layout& layout : kLayouts) {
        ExamScreen& sheet = open(layout.width);
        app.click(sheet.cau[3]);
        app.type("1");
        app.click(sheet.c1b[15]);
        EXPECT_EQ(sheet.c1b[15].Value, 1) << layout.width;
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[15]);
        EXPECT_EQ(sheet.fr1[15].BackColor, kCurrentFrame);
        EXPECT_TRUE(sheet.anh[15].Visible);
        EXPECT_FALSE(sheet.anh[3].Visible);
        EXPECT_EQ(sheet.fr1[3].BackColor, kAnswered);
        EXPECT_EQ(sheet.cau[3].BackColor, kAnswered);
        app.mouseDown(sheet, &sheet.c1b[15], 2);
        app.mouseUp(sheet, &sheet.c1b[15], 2);
        EXPECT_EQ(sheet.c1b[15].Value, 0) << "any mouse button, once per press";
        app.click(sheet.c1a[20]);
        EXPECT_EQ(sheet.fr1[15].BackColor, kNotAnswered);
        EXPECT_EQ(sheet.c1a[20].Value, 1);
        app.click(sheet.Picture2);
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[20]) << "the panel gives the focus back to the current question";
    }
}

}  // namespace
