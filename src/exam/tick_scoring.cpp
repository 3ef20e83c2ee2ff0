#include "exam/answer_codes.h"
#include "exam/exam_screen.h"
#include "toolkit/values.h"

namespace exam {

// Every scoring forms each slot's code from the ticks as they are now: ticks that form no
// code leave the slot without an answer.
void ExamScreen::formAnswers() {
    for (int i = 1; i <= slotCount; ++i)
        tk::skipOnError([&] {
            traloi[i].Caption =
                answerCode({c1a[i].Value, c1b[i].Value, c1c[i].Value, c1d[i].Value}, config.scoring.patterns);
        });
}

// A wrong slot's frame turns yellow; a slot that is right now loses the yellow of an earlier scoring.
void ExamScreen::markSlot(int slot, bool right) {
    if (!right) fr1[slot].BackColor = kWrong;
    else if (fr1[slot].BackColor == kWrong) fr1[slot].BackColor = kAnswered;
}

void ExamScreen::presentResult() {
    if (!letPendingEventsRun()) return;
    if (config.scoring.order == AfterScoring::resultThenMarks) {
        showResult();
        danhdaudapan();
    } else {
        danhdaudapan();
        showResult();
    }
    Enabled = false;
}

void ExamScreen::danhdaudapan() {
    for (int i = 1; i <= slotCount; ++i) {
        if (config.scoring.marking == Marking::afterResettingEveryLook)
            for (int option = 1; option <= 4; ++option) tick(option, i).Marked = false;
        std::vector<int> options = markedOptions(tk::Val(DA1[i].Caption));
        for (int option : options) number(option, i).ForeColor = kNumberCorrect;
        for (int option : options) tick(option, i).Marked = true;
    }
    nhancausai.Visible = true;
    nhancaudung.Visible = true;
    hopchon.Visible = true;
}

}  // namespace exam
