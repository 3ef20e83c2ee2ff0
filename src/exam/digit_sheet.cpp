#include "exam/digit_sheet.h"

#include "toolkit/values.h"

namespace exam {

DigitSheet::DigitSheet(tk::Program& program, std::string screenName, const tk::FormDesign& form,
                       std::span<const tk::Design> controls, const ExamConfig& examConfig,
                       const PictureSchedule& schedule)
    : SheetCore(program, std::move(screenName), form, controls, examConfig, schedule, "Text1"),
      Image(numberedControls(*this, "Image", examConfig.sheet.slots)),
      nhan1(ctl("nhan1")),
      nhan2(ctl("nhan2")),
      video(ctl("video")) {
    for (int n = 1; n <= slotCount; ++n) {
        cau[n].GotFocus = [this, n] { cau_GotFocus(n); };
        cau[n].LostFocus = [this, n] { cau_LostFocus(n); };
        cau[n].KeyPress = [this, n](int& key) { cau_KeyPress(n, key); };
    }
    thoat.Click = [this] { app.end(); };
}

// The current question is the one whose button has the focus.
void DigitSheet::cau_GotFocus(int n) {
    tk::skipOnError([&] { Image[n].Visible = true; }, [&] { cau[n].BackColor = kDigitCurrent; });
}

// Every picture is hidden with its question, the first one too: a question whose own picture
// is not loaded shows an empty area.
void DigitSheet::cau_LostFocus(int n) {
    Image[n].Visible = false;
    cau[n].BackColor = kDigitVisited;
}

// The digit is written before it is checked, so a refused digit also wipes the answer the
// slot held. Every key stops here.
void DigitSheet::cau_KeyPress(int n, int& key) {
    if (key >= '1' && key <= '4') {
        const std::string digit(1, static_cast<char>(key));
        tk::skipOnError([&] { traloi[n].Caption = digit; },
                        [&] {
                            if (key >= '3' && tk::Val(sodapa[n].Caption) < tk::Val(traloi[n].Caption)) {
                                traloi[n].Caption = "";
                                video.setURL(app.programFolder() + "\\audio\\sai.wav");
                            }
                        });
    }
    key = 0;
}

// Each scoring colours every answer afresh: a right digit blue, any other the typed colour.
void DigitSheet::markSlot(int slot, bool right) {
    traloi[slot].ForeColor = right ? kDigitRight : kDigitTyped;
    DA1[slot].Visible = true;
}

void DigitSheet::presentResult() {
    Hide();
    if (!letPendingEventsRun()) return;
    showResult();
}

// The review keeps the question that was current at scoring.
void DigitSheet::review(tk::Form& resultDialog) {
    Show();
    app.close(resultDialog);
    thoat.Visible = true;
    thilai.Visible = true;
    nhan1.Visible = false;
    nhan2.Visible = true;
}

}  // namespace exam
