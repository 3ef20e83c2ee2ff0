#pragma once
#include "exam/sheet_core.h"

namespace exam {

// Colours of the digit slots: the question button before its first visit (the button face),
// while current and once left; the typed digit as typed and when scoring finds it right.
inline constexpr tk::Color kDigitCurrent = 0x0080C0FF;
inline constexpr tk::Color kDigitVisited = 0x00C0E0FF;
inline constexpr tk::Color kDigitTyped = 0x000000C0;
inline constexpr tk::Color kDigitRight = 0x00FF0000;

// A sheet of digit slots, the exam and practice screens of the 405-question edition: a slot is
// its question button, the one answer digit in `traloi`, the key digit `DA1` beside it (shown
// by scoring) and its own picture `Image`N. A digit above the question's option count is
// refused with a sound and leaves the slot unanswered. While it waits for its confirmation
// and once scored, the sheet is hidden.
class DigitSheet : public SheetCore {
public:
    DigitSheet(tk::Program& app, std::string name, const tk::FormDesign& form,
               std::span<const tk::Design> controls, const ExamConfig& config,
               const PictureSchedule& pictures);

    void review(tk::Form& resultDialog) override;

    tk::ControlArray Image;
    tk::Control& nhan1;
    tk::Control& nhan2;
    tk::Control& video;

protected:
    tk::Control& picture(int slot) const override { return Image[slot]; }
    void markSlot(int slot, bool right) override;
    void presentResult() override;
    void standAside() override { Hide(); }

private:
    void cau_GotFocus(int n);
    void cau_LostFocus(int n);
    void cau_KeyPress(int n, int& key);
};

}  // namespace exam
