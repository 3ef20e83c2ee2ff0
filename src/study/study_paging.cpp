#include "study/study_screen.h"

namespace study {

void StudyScreen::nutlui_Click() { turnPage(-1); }
void StudyScreen::nuttien_Click() { turnPage(+1); }

void StudyScreen::tinhdiem_KeyDown(int& key, int) {
    if (key == tk::kKeyPageUp) nutlui_Click();
    if (key == tk::kKeyPageDown) nuttien_Click();
}

// One step round the ring of the order in use: back from the first position to the last,
// forward from the last to the first. Every step that fails is skipped; the counters, the
// music, the clock and the banner stay as they are.
void StudyScreen::turnPage(int step) {
    std::string position;
    tk::skipOnError([&] { position = tk::CStr(tk::CInt(cautheosach.Caption) + step); });
    int ring = ringOf(config.pagingOrder);
    tk::skipOnError(
        [&] {
            // A position the paging order does not hold (the quick-study screen opened in the
            // book's order) also comes back onto the ring.
            if (position.empty() || tk::Val(position) < 1 || tk::Val(position) > ring)
                position = step < 0 ? tk::CStr(ring) : "1";
        },
        [&] { cautheosach.Caption = position; },
        [&] { mapPosition(config.pagingOrder); },
        [&] { showQuestionPicture(); },
        [&] { napdapanhoc(); },
        [&] { clearAnswerArea(); },
        [&] {
            nutlui.BorderStyle = step < 0;
            nuttien.BorderStyle = step > 0;
        },
        [&] { fitBoxesToOptionCount(); },
        [&] { tinhdiem.SetFocus(); },
        [&] {
            if (Label8) Label8->Visible = false;
            if (meoluat) meoluat->Visible = false;
        });
}

// A question whose picture does not load leaves the area empty, never the previous question.
void StudyScreen::showQuestionPicture() {
    cauhoi.setPicture({});
    tk::skipOnError([&] { loadNeighboursAhead(); });
    cauhoi.LoadPicture("\\image\\" + nhancauso.Caption + ".jpg");
}

// The pictures of the positions one page turn away, read and decoded before the turn.
void StudyScreen::loadNeighboursAhead() {
    const ModeOrder* chosen = orderOf(config.pagingOrder);
    if (!chosen) return;
    const StudyOrder& order = *chosen->order;
    const int position = tk::CInt(cautheosach.Caption);
    for (int step : {-1, +1}) {
        long long next = static_cast<long long>(position) + step;
        if (next < 1 || next > order.positions) next = step < 0 ? order.positions : 1;
        const int at = static_cast<int>(next);
        std::optional<int> question = order.question ? order.question(at) : std::optional<int>(at);
        if (question) app.LoadPictureAhead(cauhoi, "\\image\\" + tk::CStr(*question) + ".jpg");
    }
}

void StudyScreen::clearAnswerArea() {
    for (tk::Control* box : traloib) {
        box->Caption = "";
        box->BackColor = kBoxNeutral;
    }
    traloi.Caption = "";
    for (tk::Control* c : {&nhanhd2, &dapanhoc, &nhandung, &nhansai, &lbldapan}) c->Visible = false;
    traloi.BackColor = kAnswerCleared;
}

// Boxes and numbers beyond the question's option count are hidden; a question without a key
// row shows all four.
void StudyScreen::fitBoxesToOptionCount() {
    if (traloib.count() == 0) return;
    for (int box = 3; box <= 4; ++box) traloib[box].Visible = tl[box].Visible = true;
    double options = tk::Val(sodapa.Caption);
    if (options == 3) traloib[4].Visible = tl[4].Visible = false;
    if (options == 2)
        for (int box = 3; box <= 4; ++box) traloib[box].Visible = tl[box].Visible = false;
}

}  // namespace study
