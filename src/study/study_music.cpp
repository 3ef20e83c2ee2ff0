#include "bank/songs.h"
#include "study/study_screen.h"
#include "study/time_of_day.h"
#include "toolkit/text.h"

namespace study {

// The first song is one of songs 0 to 9: the last digit of the current second.
void StudyScreen::pickFirstSong() {
    std::string second = tk::CStr(app.secondsOfDay() % 60);
    napnhac.Caption = second.substr(second.size() - 1);
}

// Song 24 sets the number to 1 while it plays, so the song after it is 2. Every step that
// fails is skipped: a song that cannot be played leaves silence for its length.
void StudyScreen::dsnhac_Click() {
    int song = 0;
    int seconds = 0;
    tk::skipOnError([&] { song = tk::CInt(napnhac.Caption); },
                    [&] { video.setURL(app.programFolder() + "\\audio\\" + tk::CStr(song) + ".mid"); },
                    [&] {
                        std::optional<int> length = bank::bangnhac(song);
                        if (!length) throw tk::Error("Subscript out of range");
                        seconds = *length;
                        if (song == 24) napnhac.Caption = "1";
                    },
                    [&] { tgnhac.Caption = tk::CStr(seconds); },
                    [&] { Timer1.setEnabled(true); },
                    [&] { tgnhac2.Caption = "0"; });
}

// The count follows the song table, not the player.
void StudyScreen::Timer1_Timer() {
    tgnhac2.Caption = tk::CStr(tk::Val(tgnhac2.Caption) + 1);
    if (tk::Val(tgnhac.Caption) == tk::Val(tgnhac2.Caption)) {
        napnhac.Caption = tk::CStr(tk::Val(napnhac.Caption) + 1);
        dsnhac_Click();
    }
    showTimeOfDay();
}

// The clock movie's stand-in shows the time of day that the screen keeps.
void StudyScreen::showTimeOfDay() {
    thoigian.Caption = timeOfDayText(app.secondsOfDay());
    if (dongho) dongho->Caption = thoigian.Caption;
}

// An empty banner has nothing to scroll.
void StudyScreen::chaychu_Timer() { Label1.Caption = tk::utf8RotateLeft(Label1.Caption); }

// A bitmap that cannot be loaded leaves the arrow as it was.
void StudyScreen::showArrows(const char* back, const char* forward) {
    tk::skipOnError([&] { if (back) nutlui.LoadPicture(back); },
                    [&] { if (forward) nuttien.LoadPicture(forward); });
}

void StudyScreen::Form_MouseMove(int, int, double, double) {
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) ctl(line).Visible = false;
    showArrows("\\image\\lui1.BMP", "\\image\\tien1.BMP");
    mausang.reset();
}

}  // namespace study
