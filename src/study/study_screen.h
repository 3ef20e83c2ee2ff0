#pragma once
#include <span>

#include "toolkit/form.h"
#include "toolkit/program.h"

namespace study {

// What the study screens share: the question picture, the position and its question number,
// the background song and the ways out.
class StudyScreen : public tk::Form {
public:
    tk::Control& cauhoi = ctl("cauhoi");
    tk::Control& cautheosach = ctl("cautheosach");
    tk::Control& nhancauso = ctl("nhancauso");
    tk::Control& dapanhoc = ctl("dapanhoc");
    tk::Control& sodapa = ctl("sodapa");
    tk::Control& nhanhd1 = ctl("nhanhd1");
    tk::Control& nhanhd2 = ctl("nhanhd2");
    tk::Control& thilai = ctl("thilai");
    tk::Control& thoat = ctl("thoat");
    tk::Control& video = ctl("video");
    tk::Control& napnhac = ctl("napnhac");
    tk::Control& thoigian = ctl("thoigian");

    void dsnhac_Click();
    void thoat_Click();
    virtual void thilai_Click() = 0;

protected:
    StudyScreen(tk::Program& app, const char* name, const tk::FormDesign& form, std::span<const tk::Design> controls);

    // The first song is one of songs 0 to 9: the last digit of the current second.
    void pickFirstSong();
    void loadQuestionPicture();
    void showTimeOfDay();
};

}  // namespace study
