#pragma once
#include <optional>
#include <span>

#include "study/study_screen.h"

namespace edition405 {

// How a study screen of the 405-question edition differs from its twin.
struct Study405Setup {
    const char* name;
    std::span<const tk::Design> controls;
    // The order of the mode "2": the school's material, or the quick-study order.
    std::optional<int> (*ownOrder)(int position);
    // Moves run round positions 1 to `ring`.
    int ring;
    // Moves read the review menu's order again (and mark it), or always take the own order.
    bool movesFollowTheMenu;
    // Where a check finds the answer picture: after every check, or after a wrong one only.
    const char* answerPictures;
    bool answerPictureOnlyWhenWrong;
    // The ways back to the main menu close the review menu too.
    bool leavingClosesTheMenu;
};

// The study screen of the 405-question edition: one question picture at a time, the answer
// as one typed digit checked against the 405-question key, paging round a ring of positions.
class StudyScreen405 : public study::StudyScreen {
public:
    StudyScreen405(tk::Program& app, const Study405Setup& setup);

    tk::Control& traloi = ctl("traloi");
    tk::Control& lbldapan = ctl("lbldapan");
    tk::Control& nhandung = ctl("nhandung");
    tk::Control& nhansai = ctl("nhansai");
    tk::Control& demcaulam = ctl("demcaulam");
    tk::Control& tongdiem = ctl("tongdiem");
    tk::Control& causai = ctl("causai");
    tk::Control& tailieu = ctl("tailieu");
    tk::Control& nutlui = ctl("nutlui");
    tk::Control& nuttien = ctl("nuttien");
    tk::Control& tinhdiem = ctl("tinhdiem");
    tk::Control& tgnhac = ctl("tgnhac");
    tk::Control& tgnhac2 = ctl("tgnhac2");
    tk::Control& video2 = ctl("video2");
    tk::Control& DONGHO = ctl("DONGHO");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& Timer1 = ctl("Timer1");
    tk::Control& chaychu = ctl("chaychu");

    const Study405Setup& setup;

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void nutlui_Click();
    void nuttien_Click();
    void tinhdiem_Click();
    void thilai_Click() override;
    void Timer1_Timer();
    void dsnhac_Click();
    void theosach();
    void napdapanhoc();

private:
    void move(int step);
    void mapPosition(const std::string& mode);
    void answer(int digit);
    void leave();
};

// The two screens: the study screen `frhoc` and the quick-study screen `dayluat`.
extern const Study405Setup kFrhoc405;
extern const Study405Setup kDayluat405;

}  // namespace edition405
