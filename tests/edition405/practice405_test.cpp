// The 405-question practice `thi2`: its fixed sets, its class-free pass mark, its confirmation
// `thongbao2`, its result dialog `ketquathi2` and its roads back.
#include <gtest/gtest.h>

#include "bank/answer_key_405.h"
#include "exam405_program.h"
#include "toolkit/values.h"

namespace {

using exam::DigitSheet;
using Numbers = std::vector<int>;

constexpr tk::Color kLightBlue = 0x00FFC0C0;

// A non-windowed program with the exam screens registered; result() is the practice's own result
// dialog.
struct Practice405 : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    Practice405() { exam405test::registerScreens(app); }
    exam::ketquathi& result() { return exam405test::result(app, "ketquathi2"); }
    // Opens the set, answers `right` questions correctly, then finishes and confirms through the
    // practice's confirmation and returns the sheet.
    DigitSheet& scored(const std::string& set, int right) {
        DigitSheet& sheet = exam405test::openPractice(app, set);
        exam405test::answerRight(app, sheet, right);
        exam405test::finishAndConfirm(app, "thongbao2");
        return sheet;
    }
};

// Thirty slots holding question 2, except index 19 and 22 (slots 20 and 23), which hold question
// 0.
Numbers builtin() {
    Numbers out(30, 2);
    out[19] = out[22] = 0;
    return out;
}

TEST_F(Practice405, TheSetNumberChoosesTheSheet) {
    struct Case {
        const char* set;
        std::vector<std::pair<int, int>> slots;  // slot, question
    };
    const Case cases[] = {
        {"1", {{1, 1}, {13, 205}, {30, 373}}},
        {"14", {{1, 14}, {13, 218}, {14, 222}, {30, 397}}},
        {"15", {{29, 399}, {30, 2}}},
        {"16", {{28, 328}, {30, 2}}},
        {"17", {{1, 17}, {30, 2}}},
    };
    for (const Case& c : cases) {
        DigitSheet& sheet = exam405test::openPractice(app, c.set);
        EXPECT_EQ(sheet.ctl("sode").Caption, c.set);
        for (auto [slot, q] : c.slots) EXPECT_EQ(sheet.hinh[slot].Caption, tk::CStr(q)) << c.set << " slot " << slot;
        // Every slot, not only the listed ones, must show the key option and option count of the
        // question it holds.
        for (int slot = 1; slot <= 30; ++slot) {
            auto row = *bank::bangdapan405(tk::CInt(sheet.hinh[slot].Caption));
            EXPECT_EQ(sheet.DA1[slot].Caption, tk::CStr(row.option)) << c.set << " slot " << slot;
            EXPECT_EQ(sheet.sodapa[slot].Caption, tk::CStr(row.options)) << c.set << " slot " << slot;
        }
        // The sheet is closed between cases so each set opens a new one.
        app.dispatch([&] { app.close(sheet); });
    }
}

// Slots 20 and 23 keep question 0, which has no key row: they get neither key nor option
// count, not the slot before's.
TEST_F(Practice405, ANumberThatNamesNoSetKeepsTheBuiltInNumbers) {
    // None of these is a set number from 1 to 17.
    for (const char* set : {"0", "18", "x", ""}) {
        DigitSheet& sheet = exam405test::openPractice(app, set);
        EXPECT_EQ(exam405test::questions(sheet), builtin()) << set;
        for (int slot : {20, 23}) {
            EXPECT_EQ(sheet.DA1[slot].Caption, "") << set;
            EXPECT_EQ(sheet.sodapa[slot].Caption, "") << set;
        }
        // Slot 21 holds question 2 (index 20 of builtin), whose key is option 3 of 3.
        EXPECT_EQ(sheet.DA1[21].Caption, "3") << "question 2: option 3 of 3";
        app.dispatch([&] { app.close(sheet); });
    }
}

TEST_F(Practice405, ReadsNoCandidateAndPassesAt26WhateverTheClass) {
    tk::Form& login = app.form("nhapbaodanh");
    // Class C and number 77 are put on the login form, but the practice sheet must ignore them.
    login.ctl("hangxe").Caption = "C";
    login.ctl("sobaodanh").setText("77");
    // 26 right gives the pass mark and 25 the fail mark, the same for any class.
    for (int right : {26, 25}) {
        DigitSheet& sheet = scored("5", right);
        EXPECT_EQ(sheet.ctl("sobd").Caption, "sobaodanh");
        EXPECT_EQ(sheet.hangxethi.Caption, "B");
        EXPECT_EQ(result().daurot2.Caption, right >= 26 ? exam::kPass : exam::kFail);
        EXPECT_EQ(result().CAUDUNG2.Caption, tk::CStr(right));
        // Command3 on the result dialog is clicked before the next round.
        app.click(result().Command3);
    }
}

TEST_F(Practice405, TheConfirmationAndResultAreThePracticesOwn) {
    DigitSheet& sheet = exam405test::openPractice(app, "2");
    EXPECT_EQ(sheet.BackColor, kLightBlue);
    app.keyPress(tk::kKeyEscape);
    tk::Form& confirm = app.form("thongbao2");
    EXPECT_EQ(confirm.BackColor, kLightBlue);
    EXPECT_EQ(app.existing("thongbao1"), nullptr);
    // A title-bar close of the confirmation returns the focus to the sheet, as Không does.
    app.closeByUser(confirm);
    EXPECT_EQ(app.activeForm(), &sheet) << "a title-bar close is \"Không \"";
    app.keyPress(tk::kKeyEscape);
    app.click(app.form("thongbao2").ctl("Command2"));
    EXPECT_EQ(app.activeForm(), &sheet);
    // Nothing was answered, so the result counts 0 right.
    exam405test::finishAndConfirm(app, "thongbao2");
    EXPECT_EQ(app.existing("ketquathi"), nullptr);
    EXPECT_EQ(result().BackColor, kLightBlue);
    EXPECT_EQ(result().CAUDUNG2.Caption, "0");
    // Command1 on the result shows the sheet again with its review buttons and nhan2, and nhan1
    // hidden.
    app.click(result().Command1);
    EXPECT_TRUE(sheet.Visible());
    EXPECT_TRUE(sheet.nhan2.Visible && sheet.thilai.Visible && sheet.thoat.Visible);
    EXPECT_FALSE(sheet.nhan1.Visible);
}

}  // namespace
