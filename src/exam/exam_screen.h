#pragma once
#include "exam/sheet_core.h"
#include "toolkit/hover.h"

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

// A sheet of tick slots, the exam and practice screens of the 450-question edition: each slot
// (`ocau`) has a frame, four tick boxes with their number labels and a picture; the answer
// code is formed from the ticks when the sheet is scored, and the key is marked on the boxes.
// While it waits for its confirmation and once scored, the sheet is disabled.
class ExamScreen : public SheetCore {
public:
    ExamScreen(tk::Program& app, std::string name, const tk::FormDesign& form,
               std::span<const tk::Design> controls, const ExamConfig& config,
               const PictureSchedule& pictures);

    void chumautrang();
    void CHONANH();
    void chonmaufr();
    void review(tk::Form& resultDialog) override;

    tk::ControlArray fr1, c1a, c1b, c1c, c1d, na, nb, nc, nd, anh;
    tk::Control& tick(int option, int slot) const;
    tk::Control& number(int option, int slot) const;

    tk::Control& Picture2;
    tk::Control& soindex;
    tk::Control& nhancausai;
    tk::Control& nhancaudung;
    tk::Control& hopchon;

protected:
    tk::Control& picture(int slot) const override { return anh[slot]; }
    void afterFirstPicture() override;
    void formAnswers() override;
    void markSlot(int slot, bool right) override;
    void presentResult() override;
    void standAside() override { Enabled = false; }

private:
    void bindHandlers();
    void datlaibang();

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
    void setLook(tk::Control& box, TickLook look);

    void danhdaudapan();

    tk::Hover hover_;
};

}  // namespace exam
