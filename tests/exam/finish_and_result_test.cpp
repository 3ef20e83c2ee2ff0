/*
 * Covers how an exam attempt ends: the confirmation thongbao1, the result dialogs ketquathi and
 * ketquathiA1, review with the retake button, and each way back to the menu. A ScreenJournal
 * installed as the display records form events as text such as "closed thib". since() slices those
 * events from a mark, so tests can check the order of closes. The generator is pinned at 0 so the
 * drawn questions repeat.
 */
#include <gtest/gtest.h>

#include "exam/ketquathi.h"
#include "exam/thongbao1.h"
#include "stand_in_screens.h"
#include "toolkit/test_program.h"

namespace {

using namespace exam;
using Events = std::vector<std::string>;

struct ExamFinishAndResult : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    // Collects "shown" and "closed" event strings in order. Its onShown hook lets a test inspect
    // the sheet at the moment a form appears.
    examtest::ScreenJournal journal;
    ExamFinishAndResult() {
        examtest::registerAll(app);
        t.machine.rnd = [] { return 0.0; };
        app.setDisplay(&journal);
    }
    // Taking the dialog name as a parameter lets the A1 dialog be fetched the same way.
    ketquathi& result(const char* name = "ketquathi") { return dynamic_cast<ketquathi&>(app.form(name)); }
    // Scored with `right` answers, the result dialog open.
    ExamScreen& scored(int right, const std::string& width = "1024") {
        // Opens a class-B sheet at the given width, answers `right` slots correctly, and confirms
        // the end, which leaves the result dialog open.
        ExamScreen& sheet = examtest::openExam(app, "B", width);
        examtest::answerRight(sheet, right);
        examtest::finishAndConfirm(app);
        return sheet;
    }
    // Returns the journal events from index `from` onward; `from` must not exceed the current
    // event count.
    Events since(size_t from) const {
        return Events(journal.events.begin() + static_cast<long>(from), journal.events.end());
    }
};

TEST_F(ExamFinishAndResult, TheConfirmationAsksAndLetsTheClockRun) {
    ExamScreen& sheet = examtest::openExam(app);
    app.click(sheet.cau[7]);
    // The same checks run first for Esc and then for a click on thoat. Each round ends on
    // Command2, so the next round starts from a live sheet.
    for (bool byLabel : {false, true}) {
        if (byLabel) app.click(sheet.thoat);
        else app.keyPress(tk::kKeyEscape);
        auto& confirm = dynamic_cast<thongbao1&>(app.form("thongbao1"));
        EXPECT_FALSE(sheet.Enabled);
        EXPECT_EQ(app.activeForm(), &confirm);
        EXPECT_EQ(confirm.ActiveControl(), &confirm.Command1) << "opens on \"Có\"";
        // Esc on the confirmation is ignored; only its buttons close it.
        app.keyPress(tk::kKeyEscape);
        EXPECT_NE(app.existing("thongbao1"), nullptr) << "Esc does nothing there";
        t.advance(3000);
        app.click(confirm.Command2);
        EXPECT_EQ(app.existing("thongbao1"), nullptr);
        EXPECT_TRUE(sheet.Enabled);
        EXPECT_EQ(app.activeForm(), &sheet);
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[7]) << "back on the same question";
        EXPECT_EQ(sheet.fr1[7].BackColor, kCurrentFrame);
    }
    // 3 s per round over two rounds is 6 s, leaving 1194 s, shown as "19:54". The clock kept
    // running while the confirmation was open.
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "19:54");
}

TEST_F(ExamFinishAndResult, TheDialogShowsCountsAndVerdict) {
    struct Case {
        int right;
        const char* counted;
        const char* missed;
        const char* verdict;
    };
    // 26 right is still a pass and 0 fails. The missed count is 30 minus the right count.
    const Case cases[] = {{30, "30", "0", kPass}, {26, "26", "4", kPass}, {0, "0", "30", kFail}};
    for (const Case& c : cases) {
        scored(c.right);
        ketquathi& dialog = result();
        EXPECT_EQ(dialog.CAUDUNG2.Caption, c.counted);
        EXPECT_EQ(dialog.causai.Caption, c.missed);
        EXPECT_EQ(dialog.daurot2.Caption, c.verdict);
        EXPECT_EQ(dialog.ActiveControl(), &dialog.Command1) << "opens on review";
        // Command3 closes the attempt, so the next case opens a fresh sheet.
        app.click(dialog.Command3);
    }
}

TEST_F(ExamFinishAndResult, TheWidthChoosesTheScreenEveryHandlerActsOn) {
    struct Case {
        const char* width;
        const char* screen;
    };
    // Only the exact text "800" picks the narrow screen; 799, 801 and empty text all fall to
    // "thib".
    const Case cases[] = {{"800", "thi"}, {"1024", "thib"}, {"799", "thib"}, {"801", "thib"}, {"", "thib"}};
    for (const Case& c : cases) {
        ExamScreen& sheet = scored(26, c.width);
        EXPECT_EQ(sheet.name, c.screen);
        EXPECT_EQ(result().CAUDUNG2.Caption, "26") << c.width;
        app.click(result().Command1);
        // Review re-enables the sheet and shows thilai. Finishing again disables it, and Command3
        // then closes whichever screen the width chose.
        EXPECT_TRUE(sheet.Visible() && sheet.Enabled && sheet.thilai.Visible) << c.width;
        examtest::finishAndConfirm(app);
        EXPECT_FALSE(sheet.Enabled) << c.width;
        app.click(result().Command3);
        EXPECT_EQ(app.existing(c.screen), nullptr) << c.width;
    }
}

TEST_F(ExamFinishAndResult, ReviewBringsTheMarkedSheetBackWithTheRetakeButton) {
    ExamScreen& sheet = scored(20);
    app.click(result().Command1);
    EXPECT_EQ(app.existing("ketquathi"), nullptr);
    EXPECT_EQ(app.activeForm(), &sheet);
    EXPECT_TRUE(sheet.Enabled);
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]);
    EXPECT_TRUE(sheet.thoat.Visible && sheet.thilai.Visible);
    // Review marks the key on slot 1 and leaves the timer stopped.
    EXPECT_TRUE(sheet.c1a[1].Marked);
    EXPECT_FALSE(t.clock.running(sheet.Timer1));
    const tk::Rect label = sheet.screenRect(sheet.thoat);
    // A point 10 px inside thoat's rectangle hits thilai, which lies on top of it.
    EXPECT_EQ(sheet.hitTest(label.left + 10, label.top + 10), &sheet.thilai) << "\"THI LẠI\" covers \"KẾT THÚC\"";
}

TEST_F(ExamFinishAndResult, EveryWayBackClosesTheAttemptInOrderAndRestartsTheAdvert) {
    struct Case {
        const char* way;
        Events events;
    };
    // For "THI LẠI" the dialog has already closed through review, so ketquathi is missing from its
    // closes. The other two ways close it third.
    const Case cases[] = {
        {"Làm lại", {"closed thib", "closed nhapbaodanh", "closed ketquathi", "closed nhapbaodanh1", "shown chonde"}},
        {"Esc", {"closed thib", "closed nhapbaodanh", "closed ketquathi", "closed nhapbaodanh1", "shown chonde"}},
        {"THI LẠI", {"closed thib", "closed nhapbaodanh", "closed nhapbaodanh1", "shown chonde"}},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = scored(10);
        const std::string way = c.way;
        if (way == "THI LẠI") app.click(result().Command1);
        const size_t from = journal.events.size();
        if (way == "Làm lại") app.click(result().Command3);
        if (way == "Esc") app.keyPress(tk::kKeyEscape);
        if (way == "THI LẠI") app.click(sheet.thilai);
        EXPECT_EQ(since(from), c.events) << c.way;
        auto& menu = dynamic_cast<examtest::Menu&>(app.form("chonde"));
        const int advertsBefore = menu.advertStarts;
        // The advert restarts exactly 200 ms after the menu shows: not at 199 ms, and once at 200
        // ms.
        t.advance(199);
        EXPECT_EQ(menu.advertStarts, advertsBefore) << c.way;
        t.advance(1);
        EXPECT_EQ(menu.advertStarts, advertsBefore + 1) << c.way;
    }
}

TEST_F(ExamFinishAndResult, KetThucEndsTheProgramAtOnce) {
    scored(10);
    size_t from = journal.events.size();
    // Command2 ends the program without recording any close event, and the dialog stays loaded.
    app.click(result().Command2);
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(since(from).empty()) << "no screen is closed first";
    EXPECT_NE(app.existing("ketquathi"), nullptr);
}

TEST_F(ExamFinishAndResult, HoverColours) {
    ExamScreen& sheet = examtest::openExam(app);
    app.mouseMove(sheet, &sheet.thoat);
    EXPECT_EQ(sheet.thoat.BackColor, 0x000080FFu);
    app.mouseMove(sheet, &sheet.cau[3]);
    // Moving onto another control leaves the hover colour in place. Only Picture2 resets it.
    EXPECT_EQ(sheet.thoat.BackColor, 0x000080FFu) << "another control leaves it";
    app.mouseMove(sheet, &sheet.Picture2);
    EXPECT_EQ(sheet.thoat.BackColor, tk::kSysButtonFace) << "the panel takes it to the button face";

    examtest::finishAndConfirm(app);
    ketquathi& dialog = result();
    // Command1 opens in kSysTitleText and keeps that colour while the hover moves to Command2.
    // Moving off every control resets all three buttons to kSysButtonFace.
    EXPECT_EQ(dialog.Command1.BackColor, tk::kSysTitleText);
    app.mouseMove(dialog, &dialog.Command2);
    EXPECT_EQ(dialog.Command2.BackColor, 0x0080C0FFu);
    EXPECT_EQ(dialog.Command1.BackColor, tk::kSysTitleText);
    app.mouseMove(dialog, &dialog.CAUDUNG2);
    EXPECT_EQ(dialog.Command2.BackColor, 0x0080C0FFu) << "a label leaves it";
    app.mouseMove(dialog, nullptr);
    for (tk::Control* c : {&dialog.Command1, &dialog.Command2, &dialog.Command3})
        EXPECT_EQ(c->BackColor, tk::kSysButtonFace) << c->name;
}

TEST_F(ExamFinishAndResult, TheCandidateCannotCloseTheseWindowsFromTheKeyboard) {
    // Opening a narrow and then a wide sheet makes both thi and thib exist, so both designs can be
    // checked.
    examtest::openExam(app, "B", "800");
    examtest::openExam(app, "B", "1024");
    for (const char* name : {"thi", "thib", "thongbao1", "ketquathi", "ketquathiA1"}) {
        const tk::FormDesign& design = app.form(name).design;
        EXPECT_FALSE(design.controlBox) << name;
    }
}

// The A1 dialog counts out of 20: 16 right passes, 15 fails.
TEST_F(ExamFinishAndResult, TheA1DialogCountsTwentyAndActsOnTheA1Screen) {
    struct Case {
        const char* width;
        const char* screen;
        int right;
        const char* counted;
        const char* missed;
        const char* verdict;
    };
    const Case cases[] = {
        {"800", "thiA1", 16, "16", "4", kPass},
        {"1024", "thiBA1", 15, "15", "5", kFail},
        {"1024", "thiBA1", 20, "20", "0", kPass},
    };
    for (const Case& c : cases) {
        ExamScreen& sheet = examtest::openExam(app, "A1", c.width);
        EXPECT_EQ(sheet.name, c.screen);
        examtest::answerRight(sheet, c.right);
        bool markedWhenShown = false;
        // Records whether slot 1 has a marked box at the moment ketquathiA1 appears.
        journal.onShown = [&](tk::Form& f) {
            if (f.name == "ketquathiA1") markedWhenShown = sheet.tick(1, 1).Marked || sheet.tick(2, 1).Marked;
        };
        app.keyPress(tk::kKeyEscape);
        journal.onShown = nullptr;
        EXPECT_TRUE(markedWhenShown) << "the A1 sheet marks the key before the dialog opens";
        ketquathi& dialog = result("ketquathiA1");
        EXPECT_EQ(dialog.Caption, "KET QUA THI A1");
        EXPECT_EQ(dialog.CAUDUNG2.Caption, c.counted);
        EXPECT_EQ(dialog.causai.Caption, c.missed);
        EXPECT_EQ(dialog.daurot2.Caption, c.verdict);
        app.click(dialog.Command1);
        EXPECT_TRUE(sheet.Enabled && sheet.thilai.Visible);
        app.keyPress(tk::kKeyEscape);
        // Two Esc presses from review lead back to the menu. Only the events of the second press
        // are compared, and they close the A1 screen first.
        size_t from = journal.events.size();
        app.keyPress(tk::kKeyEscape);
        EXPECT_EQ(since(from), (Events{"closed " + std::string(c.screen), "closed nhapbaodanh", "closed ketquathiA1",
                                       "closed nhapbaodanh1", "shown chonde"}));
    }
}

}  // namespace
