// Design of the A1 practice screen `thi2A1`: the A1 exam's compact sheet with the set number,
// the hint panel and a schedule of its own; the rows are built once.
#include "exam_a1/thi2A1_design.h"

#include "bank/practice_sets.h"
#include "exam_a1/thi2A1.h"

namespace exam_a1 {
namespace {

constexpr tk::Color kLightBlue = 0x00FFC0C0;
constexpr tk::Color kBlue = 0x00FF0000;

// Nothing is loaded on the fourth tick; the sixth switches the loading off.
constexpr int kBatch1[] = {2, 3, 4};
constexpr int kBatch2[] = {5, 6, 7, 8};
constexpr int kBatch3[] = {9, 10, 11, 12, 13, 14, 15};
constexpr int kBatch5[] = {16, 17, 18, 19, 20};
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2, kBatch3, {}, kBatch5};

const exam::SheetLayout kLayout{
    .form = {.caption = "THI TRAC NGHIEM LAI XE  MO TO  HANG A1", .width = 11820, .height = 8340,
             .back = kLightBlue, .border = tk::Border::FixedToolWindow, .start = tk::StartPosition::CenterScreen,
             .keyPreview = true},
    .panel = {8325, 0, 3450, 8925},
    .panelBack = kBlue,
    .countdownCaption = {-45, 0, 1890, 375},
    .minutes = {1845, 0, 405, 435},
    .colon = {2250, 0, 450, 435},
    .seconds = {2700, 0, 600, 435},
    .countdownCaptionAlign = tk::Align::Right,
    .countdownFont = 12,
    .digitFont = 18,
    .grid = {.rowsPerColumn = 10, .buttonLeft = {80, 1750}, .boxLeft = {120, 1750}, .firstTop = 600,
             .rowStep = 650, .buttonWidth = 465, .buttonHeight = 480, .buttonFont = 14.25,
             .buttonBack = 0x00FFFFC0, .boxWidth = 1500, .boxHeight = 470,
             .numberLeft = {495, 750, 1005, 1260}, .numberFont = 8.25, .tickLeft = {450, 720, 960, 1200},
             .tickTop = 195, .tickWidth = 255, .tickHeight = 255, .picture = {30, 500, 8200, 6495},
             .pictureExceptions = {}},
    .finish = {405, 7470, 2595, 375},
    .retake = {360, 7470, 2700, 420},
    .finishFont = 12,
    .escHint = "Nhấn nút ESC để kết thúc",
    .escHintPos = {2040, 90, 2265, 270},
    .escHintFont = 9.75,
    .escHintBold = false,
    .classCaption = {6120, 0, 1230, 375},
    .classLetter = {7425, 0, 495, 375},
    .classCaptionColour = 0x00800000,
    .classText = "A",
    .keyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím",
    .hintPanel = {90, 7020, 4215, 660},
    .hintPanelBack = tk::kSysButtonFace,
    .hintFont = 9.75,
    .legendRight = {4410, 7035, 2535, 645},
    .sampleBox = {6975, 7245, 255, 255},
    .legendWrong = {5580, 7380, 1380, 330},
    .banner = {-90, 7695, 8235, 765},
    .bannerColour = 0x000000C0,
    .bannerFont = 11.25,
    .candidate = {120, 7080, 1932, 492},
    .candidateShown = true,
    .pictures = {kBatches, 6},
};

const exam::SetNumberLayout kSetNumber{
    .caption = {120, 0, 1092, 372}, .captionFont = {.name = "VNI-Helve", .size = 12, .bold = true},
    .captionColour = 0x00000080, .number = {1020, 0, 750, 375}, .designNumber = "1", .numberFont = 15.75,
    .numberColour = 0x000000C0, .numberBack = kLightBlue};

exam::SheetDesign build(exam::DesignTable& table) {
    exam::addSheet(table, kLayout, kPracticeA1, bank::practice::builtin_numbers_a1());
    exam::addSetNumber(table, kSetNumber);
    exam::addMechanics(table, kPracticeA1);
    return {kLayout.form, table.rows(), kLayout.pictures};
}

}  // namespace

const exam::SheetDesign& thi2A1Design() {
    static exam::DesignTable table;
    static const exam::SheetDesign design = build(table);
    return design;
}

}  // namespace exam_a1
