#include "study/study_screen.h"

#include "study/time_of_day.h"

namespace study {

StudyScreen::StudyScreen(tk::Program& program, const char* name, const tk::FormDesign& form,
                         std::span<const tk::Design> controls)
    : Form(program, name, form, controls) {
    thilai.Click = [this] { thilai_Click(); };
    thoat.Click = [this] { thoat_Click(); };
}

void StudyScreen::pickFirstSong() {
    std::string second = tk::CStr(app.secondsOfDay() % 60);
    napnhac.Caption = second.substr(second.size() - 1);
}

void StudyScreen::dsnhac_Click() {
    tk::skipOnError([&] {
        video.setURL(app.programFolder() + "\\audio\\" + tk::CStr(tk::CInt(napnhac.Caption)) + ".mid");
    });
}

void StudyScreen::loadQuestionPicture() { cauhoi.LoadPicture("\\image\\" + nhancauso.Caption + ".jpg"); }

void StudyScreen::showTimeOfDay() { thoigian.Caption = timeOfDayText(app.secondsOfDay()); }

void StudyScreen::thoat_Click() { app.end(); }

}  // namespace study
