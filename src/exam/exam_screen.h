#pragma once
#include <array>
#include <span>
#include <string>

#include "exam/exam_config.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace exam {

// Slot state colours (`maukhung`) and the marks of the key.
inline constexpr tk::Color kCurrentButton = 0x00C0C0FF;
inline constexpr tk::Color kCurrentFrame = 0x000000FF;
inline constexpr tk::Color kAnswered = tk::kSysButtonShadow;
inline constexpr tk::Color kNotAnswered = tk::kSysInactiveBorder;
inline constexpr tk::Color kWrong = 0x0000FFFF;
inline constexpr tk::Color kNumberAfterReset = tk::kSysInfoText;
inline constexpr tk::Color kNumberCurrent = tk::kSysHighlightText;
inline constexpr tk::Color kNumberOther = tk::kBlack;
inline constexpr tk::Color kNumberMouseTick = 0x0000FF00;
inline constexpr tk::Color kNumberCorrect = 0x000000C0;

// The verdicts, blanks included.
inline constexpr const char* kPass = " Đạt ";
inline constexpr const char* kFail = "  Không đạt ";

// The exam engine: one sheet of question slots (`ocau`) with its draw or fixed set, key fill,
// staged picture loading, countdown, navigation, answer entry, scoring, marking of the key and
// the finish and retake controls. Every exam and practice screen is this class with its own
// configuration and design table.
class ExamScreen : public tk::Form {
public:
    ExamScreen(tk::Program& app, std::string name, const tk::FormDesign& form,
               std::span<const tk::Design> controls, const ExamConfig& config,
               const PictureSchedule& pictures);

    const ExamConfig& config;
    const int slotCount;

    // The sheet's public operations, as the countdown and the dialogs call them.
    void tinhdiem_Click();
    void chumautrang();
    void CHONANH();
    void chonmaufr();

    void Form_Load() override;
    void Form_KeyPress(int& key) override;

    // The question slots, indexed from 1; `cau` gathers the buttons `cau1`, `cau2`, ...
    tk::ControlArray cau, fr1, c1a, c1b, c1c, c1d, na, nb, nc, nd, anh, hinh, DA1, sodapa, traloi;
    tk::Control& tick(int option, int slot) const;
    tk::Control& number(int option, int slot) const;

    tk::Control& Picture2;
    tk::Control& soindex;
    tk::Control& dem;
    tk::Control& text1;
    tk::Control& text2;
    tk::Control& thoigian;
    tk::Control& hangxethi;
    // The figures scoring leaves for the result dialog, in the labels the configuration names.
    tk::Control& rightCount;
    tk::Control& verdict;
    tk::Control& thoat;
    tk::Control& thilai;
    tk::Control& nhancausai;
    tk::Control& nhancaudung;
    tk::Control& hopchon;
    tk::Control& Timer1;
    tk::Control& Timer3;

private:
    void bindHandlers();
    tk::Form& login();

    // Loading the sheet.
    void napdeoto_Click();
    void drawFromPools();
    void loadFixedSet();
    void napdapan();
    void datlaibang();
    void loadPicture(int slot);

    // Timers.
    void Timer1_Timer();
    void timeUp();
    void Timer3_Timer();

    // Navigation.
    void cau_GotFocus(int n);
    void cau_LostFocus(int n);
    void chonnutcau();
    void Picture2_Click();
    bool answered(int slot) const;

    // Answer entry.
    void cau_KeyPress(int n, int& key);
    void c1_MouseDown(int option, int slot);
    void toggle(tk::Control& box);

    // Finishing and scoring.
    void thoat_Click();
    void thilai_Click();
    void laytraloi();
    void score(int passMark);
    void showResult();
    void danhdaudapan();
    void setLook(tk::Control& box, TickLook look);

    const PictureSchedule& pictures_;
    std::array<int, 452> chiso{};  // the list index drawn for each slot
    tk::Hover hover_;
    bool scoring_ = false;
};

}  // namespace exam
