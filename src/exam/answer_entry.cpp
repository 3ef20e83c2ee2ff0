#include "exam/exam_screen.h"
#include "toolkit/values.h"

namespace exam {

// Every character typed on a question button stops there; digits beyond the question's
// option count change nothing.
void ExamScreen::cau_KeyPress(int n, int& key) {
    const int option = key - '0';
    tk::skipOnError([&] {
        if (option < 1 || option > 4) return;
        const int slot =
            config.entry.digits == DigitsActOn::theirOwnSlot ? n : static_cast<int>(tk::Val(soindex.Caption));
        if (option >= 3 && tk::Val(sodapa[slot].Caption) < option) return;
        tk::Control& box = tick(option, slot);
        toggle(box);
        setLook(box, config.entry.byKey);
    });
    key = 0;
}

// A press toggles the box once and makes its slot current; any mouse button does.
void ExamScreen::c1_MouseDown(int option, int slot) {
    tk::skipOnError([&] { chonmaufr(); },
                    [&] { soindex.Caption = tk::CStr(slot); },
                    [&] {
                        tk::Control& box = tick(option, slot);
                        toggle(box);
                        number(option, slot).ForeColor = box.Value == 1 ? kNumberMouseTick : kNumberOther;
                        setLook(box, config.entry.byMouse);
                    },
                    [&] { chonnutcau(); });
}

void ExamScreen::toggle(tk::Control& box) { box.Value = box.Value == 0 ? 1 : 0; }

void ExamScreen::setLook(tk::Control& box, TickLook look) {
    if (look == TickLook::followsTheTick) box.Marked = box.Value == 1;
}

// Frames marked wrong by scoring stay yellow; every other frame shows its slot's state.
void ExamScreen::chonmaufr() {
    for (int s = 1; s <= slotCount; ++s) {
        if (fr1[s].BackColor == kWrong) continue;
        fr1[s].BackColor = answered(s) ? kAnswered : kNotAnswered;
    }
}

}  // namespace exam
