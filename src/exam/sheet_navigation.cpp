#include "exam/exam_screen.h"
#include "toolkit/values.h"

namespace exam {

// The current question is the one whose button has the focus; everything that makes a
// question current does it by moving the focus.
void ExamScreen::cau_GotFocus(int n) {
    soindex.Caption = tk::CStr(n);
    CHONANH();
    cau[n].BackColor = kCurrentButton;
    fr1[n].BackColor = kCurrentFrame;
    chumautrang();
}

// The slot named by `soindex` takes its state colour, and so does the button losing the focus.
void ExamScreen::cau_LostFocus(int n) {
    int slot = static_cast<int>(tk::Val(soindex.Caption));
    tk::Color state = answered(slot) ? kAnswered : kNotAnswered;
    fr1[slot].BackColor = state;
    cau[n].BackColor = state;
    anh[slot].Visible = false;
}

bool ExamScreen::answered(int slot) const {
    for (int option = 1; option <= 4; ++option)
        if (tick(option, slot).Value == 1) return true;
    return false;
}

void ExamScreen::CHONANH() {
    double current = tk::Val(soindex.Caption);
    for (int i = 1; i <= slotCount; ++i) anh[i].Visible = current == i;
}

void ExamScreen::chumautrang() {
    for (int i = 1; i <= slotCount; ++i) {
        tk::Color colour = fr1[i].BackColor == kCurrentFrame ? kNumberCurrent : kNumberOther;
        for (int option = 1; option <= 4; ++option) number(option, i).ForeColor = colour;
    }
}

void ExamScreen::chonnutcau() {
    double current = tk::Val(soindex.Caption);
    for (int i = 1; i <= slotCount; ++i)
        if (current == i) cau[i].SetFocus();
}

void ExamScreen::Picture2_Click() { chonnutcau(); }

}  // namespace exam
