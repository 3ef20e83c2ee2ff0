// Design of the A1 practice screen `thi2A1`: the A1 exam's compact sheet with what the
// practice changes, the set number and a picture schedule of its own; the rows are built once.
#include "exam_a1/thi2A1_design.h"

#include "bank/practice_sets.h"
#include "exam_a1/thi2A1.h"
#include "exam_a1/thiA1_design.h"

namespace exam_a1 {
namespace {

constexpr tk::Color kLightBlue = 0x00FFC0C0;

// Nothing is loaded on the fourth tick; the sixth switches the loading off.
constexpr int kBatch1[] = {2, 3, 4};
constexpr int kBatch2[] = {5, 6, 7, 8};
constexpr int kBatch3[] = {9, 10, 11, 12, 13, 14, 15};
constexpr int kBatch5[] = {16, 17, 18, 19, 20};
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2, kBatch3, {}, kBatch5};

// The hint panel takes the bottom left, under which the candidate label lies unseen; the
// legend moves to its right.
exam::SheetLayout layout() {
    exam::SheetLayout l = thiA1Layout(thiA1::Layout::compact);
    l.form = {.caption = "THI TRAC NGHIEM LAI XE  MO TO  HANG A1", .width = 11820, .height = 8340,
              .back = kLightBlue, .border = tk::Border::FixedToolWindow, .start = tk::StartPosition::CenterScreen,
              .keyPreview = true};
    l.escHint = "Nhấn nút ESC để kết thúc";
    l.escHintPos = {2040, 90, 2265, 270};
    l.classText = "A";
    l.keyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím";
    l.hintPanel = {90, 7020, 3795, 660};
    l.hintPanelBack = tk::kSysButtonFace;
    l.hintFont = 9.75;
    l.legendRight = {3960, 7035, 2535, 645};
    l.sampleBox = {6525, 7245, 255, 255};
    l.legendWrong = {6825, 7035, 1455, 645};
    l.candidateShown = true;
    l.pictures = {kBatches, 6};
    return l;
}

const exam::SetNumberLayout kSetNumber{
    .caption = {120, 0, 1092, 372}, .captionFont = {.name = "VNI-Helve", .size = 12, .bold = true},
    .captionColour = 0x00000080, .number = {1020, 0, 750, 375}, .designNumber = "1", .numberFont = 15.75,
    .numberColour = 0x000000C0, .numberBack = kLightBlue};

struct Built {
    exam::SheetLayout layout;
    exam::DesignTable table;
};

exam::SheetDesign build(Built& b) {
    exam::addSheet(b.table, b.layout, kPracticeA1, bank::practice::builtin_numbers_a1());
    exam::addSetNumber(b.table, kSetNumber);
    exam::addMechanics(b.table, kPracticeA1);
    return {b.layout.form, b.table.rows(), b.layout.pictures};
}

}  // namespace

const exam::SheetDesign& thi2A1Design() {
    static Built built{layout(), {}};
    static const exam::SheetDesign design = build(built);
    return design;
}

}  // namespace exam_a1
