#pragma once
#include <array>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "exam/exam_config.h"
#include "toolkit/control.h"
#include "toolkit/form.h"

namespace exam {

// Design rows built once from compact layout data; the texts they point to live as long
// as the table.
class DesignTable {
public:
    const char* keep(std::string text);
    void add(const tk::Design& row) { rows_.push_back(row); }
    void add(std::initializer_list<tk::Design> rows) { rows_.insert(rows_.end(), rows.begin(), rows.end()); }
    std::span<const tk::Design> rows() const { return rows_; }

private:
    std::deque<std::string> texts_;
    std::vector<tk::Design> rows_;
};

// A slot whose picture stands apart from the common picture area.
struct SlotPicture {
    int slot;
    tk::Rect pos;
};

// Where the question slots of a layout stand. Slots fill the columns of the panel
// `Picture2`(1) top to bottom; each button lies over the left end of its answer box, and
// inside the box the option numbers stand in a row above the tick boxes.
struct SlotGrid {
    int rowsPerColumn;
    std::array<int, 2> buttonLeft;
    std::array<int, 2> boxLeft;
    int firstTop, rowStep;
    int buttonWidth, buttonHeight;
    double buttonFont;
    tk::Color buttonBack;
    int boxWidth, boxHeight;
    std::array<int, 4> numberLeft;
    double numberFont;
    std::array<int, 4> tickLeft;
    int tickTop, tickWidth, tickHeight;
    tk::Rect picture;
    std::span<const SlotPicture> pictureExceptions;
    int panelTab = 0;  // the panel's place in the focus order: before button `panelTab`; 0 after them all
};

// The controls of the slots (`ocau`): `cau`N, `fr1`, `c1a`..`c1d`, `na`..`nd`, `anh`, and
// the hidden labels `hinh` (the built-in numbers), `DA1`, `sodapa`, `traloi`.
void addSlots(DesignTable& table, const SlotGrid& grid, std::span<const int> builtinNumbers);

// Where the furniture of an exam screen stands in one of its layouts: the question panel with
// the countdown row, the slots and the finish and retake controls; the Esc hint, the licence
// class, the hint panel, the legend of the key and the banner.
struct SheetLayout {
    tk::FormDesign form;
    tk::Rect panel;
    tk::Color panelBack;
    tk::Rect countdownCaption, minutes, colon, seconds;
    tk::Align countdownCaptionAlign;  // right where the caption's place reaches past the panel's left edge
    double countdownFont, digitFont;
    SlotGrid grid;
    tk::Rect finish, retake;
    double finishFont;
    const char* escHint;  // nullptr: the layout has no Esc hint
    tk::Rect escHintPos;
    double escHintFont;
    bool escHintBold;
    tk::Rect classCaption, classLetter;
    tk::Color classCaptionColour;
    const char* classText;
    const char* keyHint;  // nullptr: the layout has no hint panel
    tk::Rect hintPanel;
    tk::Color hintPanelBack;
    double hintFont;
    tk::Rect legendRight, sampleBox, legendWrong;
    tk::Rect banner;
    tk::Color bannerColour;
    double bannerFont;
    tk::Rect candidate;
    bool candidateShown;
    PictureSchedule pictures;
    tk::Color finishBack = tk::kSysMenu;
};

// The rows of an exam screen's visible controls, laid over each other in this order; the
// screen adds its own hidden controls and the mechanics after them.
void addSheet(DesignTable& table, const SheetLayout& layout, const ExamConfig& config,
              std::span<const int> builtinNumbers);

// The set number of a fixed-set sheet, "Đề số : " and `sode`.
struct SetNumberLayout {
    tk::Rect caption;
    tk::Font captionFont;
    tk::Color captionColour;
    tk::Rect number;
    const char* designNumber;
    double numberFont;
    tk::Color numberColour, numberBack;
};
void addSetNumber(DesignTable& table, const SetNumberLayout& layout);

// One layout of an exam screen, as its constructor takes it.
struct SheetDesign {
    tk::FormDesign form;
    std::span<const tk::Design> controls;
    const PictureSchedule& pictures;
};

// The hidden controls every sheet works with: state labels, the draw and scoring buttons,
// the question pools and the two timers.
void addMechanics(DesignTable& table, const ExamConfig& config);

}  // namespace exam
