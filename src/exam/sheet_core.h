#pragma once
#include <array>
#include <span>
#include <string>

#include "exam/exam_config.h"
#include "toolkit/program.h"

namespace exam {

// The verdicts, blanks included.
inline constexpr const char* kPass = " Đạt ";
inline constexpr const char* kFail = "  Không đạt ";

// The controls named prefix + "1" to prefix + count (`cau1` ..., `Image1` ...), as an array.
tk::ControlArray numberedControls(const tk::Form& form, const std::string& prefix, int count);

// The core of every exam and practice sheet: its question numbers (drawn or a fixed set), the
// key fill, the staged pictures, the countdown, the finish request, the scoring with its
// figures, the result dialog and the retake. How a slot takes, shows and marks its answer is
// the slot kind's: tick slots (ExamScreen, the 450-question edition) or digit slots
// (DigitSheet, the 405-question edition).
class SheetCore : public tk::Form {
public:
    const ExamConfig& config;
    const int slotCount;

    // The scoring entry: the countdown's and the confirmation's way in.
    void tinhdiem_Click();
    // The result dialog's review: the sheet comes back with its ways out and the dialog closes.
    virtual void review(tk::Form& resultDialog) = 0;

    void Form_Load() override;
    void Form_KeyPress(int& key) override;

    // The question slots, indexed from 1; `cau` gathers the buttons `cau1`, `cau2`, ...
    tk::ControlArray cau, hinh, DA1, sodapa, traloi;

    tk::Control& dem;
    tk::Control& text1;  // the seconds of the countdown (`Text1` on the 405-question sheets)
    tk::Control& text2;  // its minutes
    tk::Control& thoigian;
    tk::Control& hangxethi;
    // The figures scoring leaves for the result dialog, in the labels the configuration names.
    tk::Control& rightCount;
    tk::Control& verdict;
    tk::Control& thoat;
    tk::Control& thilai;
    tk::Control& Timer1;
    tk::Control& Timer3;

protected:
    SheetCore(tk::Program& app, std::string name, const tk::FormDesign& form, std::span<const tk::Design> controls,
              const ExamConfig& config, const PictureSchedule& pictures, const char* secondsLabel);

    // The slot kind's part of the core's steps.
    virtual tk::Control& picture(int slot) const = 0;
    virtual void afterFirstPicture() {}   // the last steps of loading
    virtual void formAnswers() {}         // each slot's answer as it stands now, before counting
    virtual void markSlot(int slot, bool right) = 0;
    virtual void presentResult() = 0;     // after the figures: the result dialog and the marks
    virtual void standAside() = 0;        // while the confirmation is open

    // Esc, and "KẾT THÚC" where it finishes: the confirmation, or the scoring at once.
    void requestFinish();
    void thilai_Click();
    // Lets pending events run; false when they closed the sheet.
    bool letPendingEventsRun();
    void showResult();

private:
    void napdeoto_Click();
    void drawFromPools();
    void loadFixedSet();
    void napdapan();
    void loadPicture(int slot);

    void Timer1_Timer();
    void timeUp();
    void Timer3_Timer();

    void score(int passMark);

    const PictureSchedule& pictures_;
    std::array<int, 452> chiso{};  // the list index drawn for each slot
    bool scoring_ = false;
};

}  // namespace exam
