// The study screens in their own windows: nothing runs past the client area, the A1 screen keeps
// the bank screen's margins in its narrower window, and the music picture shows with its tooltip.
#include <gtest/gtest.h>

#include "study_program.h"

namespace {

using studytest::StudyProgram;
using study::StudyScreen;

StudyScreen& open(StudyProgram& p, const char* screen) {
    if (std::string(screen) == "hoca1") return p.studyA1("1");
    if (std::string(screen) == "dayluat") return p.quickStudy();
    return p.study("1");
}

// Controls in panels are placed within their panel; the panel itself is checked.
void expectEveryControlInside(const tk::Form& screen) {
    for (const auto& c : screen.controls()) {
        if (!c->Visible || c->Container || c->Width == 0) continue;
        EXPECT_GE(c->Left, 0) << c->name;
        EXPECT_GE(c->Top, 0) << c->name;
        EXPECT_LE(c->Left + c->Width, screen.Width) << c->name;
        EXPECT_LE(c->Top + c->Height, screen.Height) << c->name;
    }
}

TEST(StudyLayout, EveryVisibleControlLiesInsideItsWindow) {
    for (const char* screen : {"frhoc", "hoca1", "dayluat"}) {
        SCOPED_TRACE(screen);
        StudyProgram p;
        expectEveryControlInside(open(p, screen));
    }
}

// The buttons of the right-hand column stand as far from the right edge as on the bank screen,
// and the Esc reminder just under the picture on both.
TEST(StudyLayout, TheA1ScreenKeepsTheBankScreensMargins) {
    StudyProgram bank, a1;
    StudyScreen& wide = bank.study("1");
    StudyScreen& narrow = a1.studyA1("1");
    for (const char* name : {"tinhdiem", "thilai", "thoat", "nuttien", "cautheosach", "traloib4", "nhanhd2"}) {
        const tk::Control& w = wide.ctl(name);
        const tk::Control& n = narrow.ctl(name);
        EXPECT_EQ(narrow.Width - (n.Left + n.Width), wide.Width - (w.Left + w.Width)) << name;
        EXPECT_EQ(n.Top, w.Top) << name;
        EXPECT_EQ(n.Width, w.Width) << name;
    }
    for (StudyScreen* s : {&wide, &narrow}) {
        const tk::Control& reminder = s->ctl("Label7");
        EXPECT_EQ(reminder.Left, 120) << s->name;
        EXPECT_EQ(reminder.Top, 6960) << s->name;
        EXPECT_EQ(s->Label1.Top + s->Label1.Height, s->Height) << s->name << ": the banner closes the window";
    }
}

TEST(StudyLayout, TheA1ScreenShowsItsMusicPictureWithItsTooltip) {
    StudyProgram p;
    StudyScreen& s = p.studyA1("1");
    const tk::Control& music = s.ctl("Imgdoinhac");
    EXPECT_TRUE(music.shownOnScreen());
    EXPECT_TRUE(music.Enabled) << "the tooltip shows only over an enabled control";
    EXPECT_EQ(music.ToolTipText, "nhan vao de doi nhac hay nghe doc");
    EXPECT_TRUE(music.picture());
    StudyProgram bank;
    EXPECT_FALSE(bank.study("1").ctl("Imgdoinhac").Visible) << "hidden on the bank screen";
}

}  // namespace
