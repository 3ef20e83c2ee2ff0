#include <array>

#include "bank/hints.h"
#include "exam/answer_codes.h"
#include "study/study_screen.h"

namespace study {
namespace {

constexpr const char* kTitle = " THONG BAO CUA MAY TINH ";
constexpr const char* kLeaveQuestion = " BAN MUON KET THUC ?  ";
constexpr int kOkCancel = 33;
constexpr int kCancelTryContinue = 6;
constexpr int kOk = 1;

void toggle(tk::Control& box) { box.Caption = box.Caption.empty() ? "X" : ""; }

}  // namespace

// Every key hides the answering help and is consumed, except Esc answered with Cancel.
// Enter on the check button runs the check, as a focused button does; elsewhere it only
// moves the focus there.
void StudyScreen::Form_KeyPress(int& key) {
    bool onCheck = ActiveControl() == &tinhdiem;
    tk::skipOnError([&] { nhanhd1.Visible = false; });
    if (key == tk::kKeyEscape) {
        if (app.MsgBox(kLeaveQuestion, kOkCancel, kTitle) != kOk) return;
        takeRoad(config.escape);
    } else if (key == tk::kKeyReturn) {
        tk::skipOnError([&] { tinhdiem.SetFocus(); });
        if (onCheck) tinhdiem_Click();
    } else if (key >= '1' && key <= '4') {
        int digit = key - '0';
        if (config.answers == Answers::OneDigit) typeDigit(digit);
        else tickByKey(digit);
    }
    key = 0;
}

// A box beyond the option count only moves the focus; an untick keeps the box's colour.
void StudyScreen::tickByKey(int box) {
    tk::skipOnError(
        [&] {
            if (box >= 3 && tk::Val(sodapa.Caption) < box) return;
            tk::Control& b = traloib[box];
            toggle(b);
            if (b.Caption == "X") b.BackColor = kBoxTicked;
        },
        [&] { tinhdiem.SetFocus(); });
}

// A typed digit replaces the answer; a digit beyond the option count is refused with a sound.
void StudyScreen::typeDigit(int digit) {
    tk::skipOnError(
        [&] {
            traloi.Caption = tk::CStr(digit);
            traloi.BackColor = kDigitTyped;
        },
        [&] { tinhdiem.SetFocus(); },
        [&] {
            if (digit < 3 || tk::Val(sodapa.Caption) >= digit) return;
            traloi.Caption = "";
            video2.setURL(app.programFolder() + "\\audio\\sai.wav");
        });
}

void StudyScreen::traloib_Click(int box) {
    toggle(traloib[box]);
    if (config.boxClick == BoxClick::TicksAndLights) traloib[box].BackColor = kBoxTicked;
}

bool StudyScreen::nothingAnswered() const {
    if (config.answers == Answers::OneDigit) return traloi.Caption.empty();
    for (const tk::Control* box : traloib)
        if (!box->Caption.empty()) return false;
    return true;
}

// Every check counts, an empty one too. The answer code is formed from the ticks as they are
// now; a typed digit is looked for before the key is read again. Every step that fails is skipped.
void StudyScreen::tinhdiem_Click() {
    bool digit = config.answers == Answers::OneDigit;
    tk::skipOnError([&] { countCheck(demcaulam); }, [&] { if (!digit) napdapanhoc(); });
    if (nothingAnswered()) {
        app.MsgBox(config.noAnswerNotice, kCancelTryContinue, kTitle);
        return;
    }
    tk::skipOnError(
        [&] { if (digit) napdapanhoc(); },
        [&] {
            if (digit) return;
            std::array<int, 4> ticks{};
            for (int box = 1; box <= 4; ++box) ticks[static_cast<size_t>(box - 1)] = traloib[box].Caption == "X";
            traloi.Caption = exam::answerCode(ticks, exam::AnswerPatterns::nine);
        },
        [&] { if (config.answerPicture.after == ShownAfter::EveryCheck) showAnswerPicture(); },
        [&] { judge(); },
        [&] { causai.Caption = tk::CStr(tk::CInt(demcaulam.Caption) - tk::CInt(tongdiem.Caption)); },
        [&] { if (config.answers == Answers::TickBoxes) nhanhd1.Visible = false; },
        [&] {
            if (config.afterCheck != AfterCheck::ShowsTheHint) return;
            Label8->Visible = meoluat->Visible = true;
            napmeo();
        });
}

void StudyScreen::judge() {
    if (traloi.Caption == dapanhoc.Caption) {
        nhandung.Visible = true;
        nhansai.Visible = lbldapan.Visible = dapanhoc.Visible = false;
        tk::skipOnError([&] { countCheck(tongdiem); });
        traloi.BackColor = kAnswerRight;
        return;
    }
    markKey();
    nhandung.Visible = false;
    nhansai.Visible = dapanhoc.Visible = true;
    traloi.BackColor = kAnswerWrong;
    lbldapan.Visible = true;
    if (config.answerPicture.after == ShownAfter::WrongCheck) showAnswerPicture();
}

// A picture that does not load leaves the question picture on show.
void StudyScreen::showAnswerPicture() {
    cauhoi.LoadPicture(config.answerPicture.folder + nhancauso.Caption + ".jpg");
}

// The correct boxes of the key turn green; a question without a key row marks none.
void StudyScreen::markKey() {
    if (config.answers == Answers::OneDigit) return;
    for (int box : exam::markedOptions(tk::Val(dapanhoc.Caption))) traloib[box].BackColor = kBoxCorrect;
}

// A counter stops at the largest 16-bit number.
void StudyScreen::countCheck(tk::Control& counter) {
    counter.Caption = tk::CStr(tk::CInt(tk::CInt(counter.Caption) + 1.0));
}

void StudyScreen::napmeo() {
    if (meoluat) meoluat->Caption = std::string(bank::bangmeo(tk::CInt(cautheosach.Caption)));
}

}  // namespace study
