#include "exam/answer_codes.h"
#include "exam/exam_screen.h"
#include "exam/ketquathi.h"
#include "toolkit/values.h"

namespace exam {

void ExamScreen::Form_KeyPress(int& key) {
    tk::skipOnError([&] {
        if (key == tk::kKeyEscape) thoat_Click();
    });
}

// A finish request that reaches the sheet while it is being scored has its answer already.
void ExamScreen::thoat_Click() {
    if (scoring_) return;
    if (!config.finish.confirmation) return tinhdiem_Click();
    Enabled = false;
    app.form(config.finish.confirmation).Show();
}

void ExamScreen::thilai_Click() {
    app.close(*this);
    takeRoadBack(app, *config.result.retake);
}

// The scorer whose class the sheet carries scores it; with no such class only the answer
// codes are formed.
void ExamScreen::tinhdiem_Click() {
    if (scoring_) return;
    laytraloi();
    for (const PassMark& scorer : config.scoring.passMarks) {
        if (scorer.hangxe && hangxethi.Caption != scorer.hangxe) continue;
        score(scorer.mark);
        return;
    }
}

// Every scoring forms each slot's code from the ticks as they are now: ticks that form no
// code leave the slot without an answer.
void ExamScreen::laytraloi() {
    for (int i = 1; i <= slotCount; ++i)
        tk::skipOnError([&] {
            traloi[i].Caption =
                answerCode({c1a[i].Value, c1b[i].Value, c1c[i].Value, c1d[i].Value}, config.scoring.patterns);
        });
}

// Letting pending events run may bring input that scores again or closes the screen: the
// first is ignored, and after the second nothing here is touched again. A slot that is right
// now loses the yellow of an earlier scoring.
void ExamScreen::score(int passMark) {
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(scoring_);
    int right = 0;
    for (int i = 1; i <= slotCount; ++i) {
        if (!traloi[i].Caption.empty() && traloi[i].Caption == DA1[i].Caption) {
            ++right;
            if (fr1[i].BackColor == kWrong) fr1[i].BackColor = kAnswered;
        } else {
            fr1[i].BackColor = kWrong;
        }
    }
    rightCount.Caption = tk::CStr(right);
    verdict.Caption = right >= passMark ? kPass : kFail;
    Timer1.setEnabled(false);
    app.DoEvents();
    if (!alive()) return;
    if (config.scoring.order == AfterScoring::resultThenMarks) {
        showResult();
        danhdaudapan();
    } else {
        danhdaudapan();
        showResult();
    }
    Enabled = false;
}

// A result dialog still open from an earlier scoring shows this scoring's figures.
void ExamScreen::showResult() {
    bool open = app.existing(config.result.dialog) != nullptr;
    tk::Form& dialog = app.form(config.result.dialog);
    dialog.Show();
    if (auto* result = dynamic_cast<ketquathi*>(&dialog); open && result) result->showFigures();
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
