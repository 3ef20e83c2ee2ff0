#pragma once
#include <span>
#include <string>

#include "study/study_config.h"
#include "study/study_design.h"
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace study {

// Colours of the answer area.
inline constexpr tk::Color kBoxNeutral = tk::kSysMenu;
inline constexpr tk::Color kBoxTicked = 0x0080C0FF;
inline constexpr tk::Color kBoxCorrect = 0x0000FF00;
inline constexpr tk::Color kLit = 0x00C0FFFF;
inline constexpr tk::Color kAnswerRight = 0x0000FF00;
inline constexpr tk::Color kAnswerWrong = 0x0000FFFF;
inline constexpr tk::Color kAnswerCleared = tk::kSysWindow;
inline constexpr tk::Color kDigitTyped = 0x00FFFFC0;
inline constexpr tk::Color kButtonRest = tk::kSysScrollBar;
inline constexpr tk::Color kCheckWithoutFocus = tk::kSysInactiveTitleText;

// The study mechanism: one question of an order at a time, answered by ticks or by a digit,
// checked against a key with the answer picture, paged round a ring, with music, a clock and
// a scrolling banner. The study screens are this class with their own configuration and
// design table.
class StudyScreen : public tk::Form {
public:
    StudyScreen(tk::Program& app, const char* name, const tk::FormDesign& form,
                std::span<const tk::Design> controls, std::span<const DesignPicture> pictures,
                const StudyConfig& config);

    const StudyConfig& config;

    tk::Control& cauhoi = ctl("cauhoi");
    tk::Control& cautheosach = ctl("cautheosach");
    tk::Control& nhancauso = ctl("nhancauso");
    tk::Control& tailieu = ctl("tailieu");
    tk::Control& dapanhoc = ctl("dapanhoc");
    tk::Control& sodapa = ctl("sodapa");
    tk::Control& lbldapan = ctl("lbldapan");
    tk::Control& traloi = ctl("traloi");
    tk::Control& tinhdiem = ctl("tinhdiem");
    tk::Control& nhandung = ctl("nhandung");
    tk::Control& nhansai = ctl("nhansai");
    tk::Control& nhanhd1 = ctl("nhanhd1");
    tk::Control& nhanhd2 = ctl("nhanhd2");
    tk::Control& demcaulam = ctl("demcaulam");
    tk::Control& tongdiem = ctl("tongdiem");
    tk::Control& causai = ctl("causai");
    tk::Control& nutlui = ctl("nutlui");
    tk::Control& nuttien = ctl("nuttien");
    tk::Control& thilai = ctl("thilai");
    tk::Control& thoat = ctl("thoat");
    tk::Control& video = ctl("video");
    tk::Control& video2 = ctl("video2");
    tk::Control& napnhac = ctl("napnhac");
    tk::Control& tgnhac = ctl("tgnhac");
    tk::Control& tgnhac2 = ctl("tgnhac2");
    tk::Control& Timer1 = ctl("Timer1");
    tk::Control& thoigian = ctl("thoigian");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& chaychu = ctl("chaychu");
    // Present on the screens that have them: the answer boxes and their numbers, the clock
    // movie, the hint labels.
    tk::ControlArray traloib, tl;
    tk::Control* const dongho;
    tk::Control* const Label8;
    tk::Control* const meoluat;

    // Opening and paging.
    void Form_Load() override;
    void nutlui_Click();
    void nuttien_Click();
    void tinhdiem_KeyDown(int& key, int shift);
    void napdapanhoc();
    void napmeo();

    // Answering and checking.
    void Form_KeyPress(int& key) override;
    void traloib_Click(int box);
    void tinhdiem_Click();

    // Music, clock, banner and hover.
    void dsnhac_Click();
    void Timer1_Timer();
    void chaychu_Timer();
    void Form_MouseMove(int button, int shift, double x, double y) override;

    void thilai_Click();
    void thoat_Click();

private:
    void bindHandlers();
    tk::Control* optional(const char* name) const;

    // Opening and paging.
    void takeStart();
    const ModeOrder* orderOf(std::span<const ModeOrder> orders) const;
    void mapPosition(std::span<const ModeOrder> orders);
    int ringOf(std::span<const ModeOrder> orders) const;
    void turnPage(int step);
    void showQuestionPicture();
    void loadNeighboursAhead();
    void clearAnswerArea();
    void fitBoxesToOptionCount();
    void takeRoad(const RoadBack& road);

    // Answering and checking.
    void tickByKey(int box);
    void typeDigit(int digit);
    bool nothingAnswered() const;
    void judge();
    void showAnswerPicture();
    void markKey();
    void countCheck(tk::Control& counter);

    // Music, clock and hover.
    void pickFirstSong();
    void showTimeOfDay();
    void showArrows(const char* back, const char* forward);

    tk::Hover mausang;
};

}  // namespace study
