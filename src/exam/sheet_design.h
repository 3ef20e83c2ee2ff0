#pragma once
#include <array>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "exam/exam_config.h"
#include "toolkit/control.h"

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
};

// The controls of the slots (`ocau`): `cau`N, `fr1`, `c1a`..`c1d`, `na`..`nd`, `anh`, and
// the hidden labels `hinh` (the built-in numbers), `DA1`, `sodapa`, `traloi`.
void addSlots(DesignTable& table, const SlotGrid& grid, std::span<const int> builtinNumbers);

// The hidden controls every sheet works with: state labels, the draw and scoring buttons,
// the question pools and the two timers.
void addMechanics(DesignTable& table, const ExamConfig& config);

}  // namespace exam
