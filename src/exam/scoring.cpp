#include "exam/ketquathi.h"
#include "exam/sheet_core.h"
#include "toolkit/values.h"

namespace exam {

void SheetCore::Form_KeyPress(int& key) {
    tk::skipOnError([&] {
        if (key == tk::kKeyEscape) requestFinish();
    });
}

// A finish request that reaches the sheet while it is being scored has its answer already.
void SheetCore::requestFinish() {
    if (scoring_) return;
    if (!config.finish.confirmation) return tinhdiem_Click();
    standAside();
    app.form(config.finish.confirmation).Show();
}

void SheetCore::thilai_Click() {
    app.close(*this);
    takeRoadBack(app, *config.result.retake);
}

// The scorer whose class the sheet carries scores it; with no such class only the answers
// are formed.
void SheetCore::tinhdiem_Click() {
    if (scoring_) return;
    formAnswers();
    for (const PassMark& scorer : config.scoring.passMarks) {
        if (scorer.hangxe && hangxethi.Caption != scorer.hangxe) continue;
        score(scorer.mark);
        return;
    }
}

// Letting pending events run may bring input that scores again or closes the screen: the
// first is ignored, and after the second nothing here is touched again. Every slot is marked
// afresh, as its answer now stands.
void SheetCore::score(int passMark) {
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(scoring_);
    int right = 0;
    for (int i = 1; i <= slotCount; ++i) {
        const bool isRight = !traloi[i].Caption.empty() && traloi[i].Caption == DA1[i].Caption;
        if (isRight) ++right;
        markSlot(i, isRight);
    }
    rightCount.Caption = tk::CStr(right);
    verdict.Caption = right >= passMark ? kPass : kFail;
    Timer1.setEnabled(false);
    presentResult();
}

bool SheetCore::letPendingEventsRun() {
    app.DoEvents();
    return alive();
}

// A result dialog still open from an earlier scoring shows this scoring's figures.
void SheetCore::showResult() {
    bool open = app.existing(config.result.dialog) != nullptr;
    tk::Form& dialog = app.form(config.result.dialog);
    dialog.Show();
    if (auto* result = dynamic_cast<ketquathi*>(&dialog); open && result) result->showFigures();
}

}  // namespace exam
