#include <cstdio>

#include "exam/sheet_core.h"
#include "toolkit/values.h"

namespace exam {
namespace {

constexpr const char* kTimeUpText = " HET GIO THI , CHON NUT OK DE KET THUC ";
constexpr const char* kTimeUpTitle = "THONG BAO CUA MAY TINH ";

std::string timeOfDay(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

// The clock lives in the texts of `text2` and `text1`; the tick that brings it to 0:01 ends
// the exam, 1,199 ticks after the start from 20:00.
void SheetCore::Timer1_Timer() {
    text1.Caption = tk::CStr(tk::Val(text1.Caption) - 1);
    if (tk::Val(text1.Caption) == -1) {
        text2.Caption = tk::CStr(tk::Val(text2.Caption) - 1);
        text1.Caption = "59";
    }
    if (tk::Val(text2.Caption) == 0 && tk::Val(text1.Caption) == 1) timeUp();
    if (!alive()) return;
    double seconds = tk::Val(text1.Caption);
    if (seconds >= 0 && seconds <= 9) text1.Caption = "0" + tk::CStr(seconds);
    thoigian.Caption = timeOfDay(app.secondsOfDay());
}

// The clock stops before the notice, so it never runs on below 0:01, and a confirmation
// still open is closed first, so the sheet cannot change once the time is up.
void SheetCore::timeUp() {
    Timer1.setEnabled(false);
    if (config.finish.confirmation) app.close(config.finish.confirmation);
    app.MsgBox(kTimeUpText, 0, kTimeUpTitle);
    tinhdiem_Click();
    if (alive()) text1.Caption = "00";
}

// Ticks are counted, not timed: each tick loads the next batch, whatever came in between.
void SheetCore::Timer3_Timer() {
    tk::skipOnError([&] { dem.Caption = tk::CStr(tk::Val(dem.Caption) + 1); });
    const double tick = tk::Val(dem.Caption);
    for (size_t batch = 1; batch <= pictures_.batches.size(); ++batch) {
        if (tick != static_cast<double>(batch)) continue;
        for (int slot : pictures_.batches[batch - 1]) tk::skipOnError([&] { loadPicture(slot); });
    }
    if (tick == pictures_.lastTick) Timer3.setEnabled(false);
}

}  // namespace exam
