/*
 * Checks keyFill, which looks up each slot's question number in a key table and returns that row's
 * code and option count. By default a slot with no row repeats the previous slot; with
 * leavesTheSlotEmpty it stays empty. The last test opens a sheet and checks that only boxes within
 * a question's option count are shown.
 */
#include "exam/key_fill.h"

#include <gtest/gtest.h>

#include "bank/answer_key_405.h"
#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

using Texts = std::vector<std::string>;

// Flattens each SlotKey to "code/options", e.g. "12/3".
std::vector<std::string> codes(const std::vector<exam::SlotKey>& keys) {
    std::vector<std::string> out;
    for (const auto& k : keys) out.push_back(k.code + "/" + k.options);
    return out;
}

TEST(ExamKeyFill, EachSlotTakesItsQuestionsRow) {
    EXPECT_EQ(codes(exam::keyFill(Texts{"1", "9", "19", "195", "233", "440", "256", "450", "9"}, &bank::bangdapan)),
              (Texts{"12/3", "12/2", "23/4", "14/4", "34/4", "34/4", "3/4", "2/3", "12/2"}));
}

TEST(ExamKeyFill, ASlotWithoutARowRepeatsThePreviousSlot) {
    struct Case {
        Texts numbers;
        Texts expected;
    };
    // "0", "451", "abc" and "" have no row in bangdapan, so each repeats "12/2" from "9". A
    // missing row at the start gives "/" because no slot came before it.
    const Case cases[] = {
        {{"9", "0", "451", "abc", "", "19"}, {"12/2", "12/2", "12/2", "12/2", "12/2", "23/4"}},
        {{"0", "9"}, {"/", "12/2"}},
        {{"abc", "451", "7"}, {"/", "/", "1/3"}},
        // Text that is not a number keeps the previous number, which here has no row either.
        {{"9", "451", "x"}, {"12/2", "12/2", "12/2"}},
        {{"07", " 19 "}, {"1/3", "23/4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(exam::keyFill(c.numbers, &bank::bangdapan)), c.expected) << c.numbers.front();
}

// Where a missing row leaves the slot empty, nothing carries over from the slot before; the
// 405-question key gives each row its digit.
TEST(ExamKeyFill, ASlotWithoutARowCanBeLeftEmpty) {
    struct Case {
        Texts numbers;
        Texts expected;
    };
    // "0", "406", "x" and "" each give "/", and the valid number after them, 405, still finds its
    // own row.
    const Case cases[] = {
        {{"2", "0", "406", "x", "", "405"}, {"3/3", "/", "/", "/", "/", "3/4"}},
        {{"01", " 22 ", "0"}, {"2/3", "4/4", "/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(exam::keyFill(c.numbers, &bank::bangdapan405_code, exam::MissingKeyRow::leavesTheSlotEmpty)),
                  c.expected)
            << c.numbers.front();
}

TEST(ExamKeyFill, TheGridShowsNoOptionBeyondTheQuestionsCount) {
    tk::TestProgram t;
    examtest::registerAll(t.program);
    t.machine.rnd = [] { return 0.0; };  // slot 1 question 1 (3 options), 2 question 22 (2), 3 question 23 (4)
    exam::ExamScreen& sheet = examtest::openExam(t.program);
    struct Case {
        int slot;
        const char* code;
        const char* options;
        std::array<bool, 4> shown;
    };
    // Slot 2's question has two options, so its boxes and numbers 3 and 4 are hidden; slot 3 shows
    // all four.
    const Case cases[] = {
        {1, "12", "3", {true, true, true, false}},
        {2, "12", "2", {true, true, false, false}},
        {3, "2", "4", {true, true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet.DA1[c.slot].Caption, c.code) << c.slot;
        EXPECT_EQ(sheet.sodapa[c.slot].Caption, c.options) << c.slot;
        for (int option = 1; option <= 4; ++option) {
            EXPECT_EQ(sheet.tick(option, c.slot).Visible, c.shown[option - 1]) << c.slot << " box " << option;
            EXPECT_EQ(sheet.number(option, c.slot).Visible, c.shown[option - 1]) << c.slot << " number " << option;
        }
    }
    // A fresh sheet has no answer text in any slot, frames slot 1 as current, and leaves every
    // other slot kNotAnswered.
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_TRUE(sheet.traloi[slot].Caption.empty());
        EXPECT_EQ(sheet.fr1[slot].BackColor, slot == 1 ? exam::kCurrentFrame : exam::kNotAnswered);
    }
}

}  // namespace
