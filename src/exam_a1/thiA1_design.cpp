// Design of the A1 exam screen in its two layouts, `thiA1` (compact) and `thiBA1` (wide):
// one layout record each, and the built-in question numbers of each; the rows are built once.
#include "exam_a1/thiA1_design.h"

#include "bank/exam_pools_a1.h"

namespace exam_a1 {
namespace {

constexpr tk::Color kBlue = 0x00FF0000;

// Both layouts load slots 2 to 4 on the first tick, 5 to 20 on the second, and stop on the sixth.
constexpr int kBatch1[] = {2, 3, 4};
constexpr int kBatch2[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// Each span is one tick's batch; the second field of pictures, 6, is the tick that ends the
// loading.
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2};

// Compact layout: a borderless 11835×8355 form with the answer panel on the right spanning x 8325
// to 8325 + 3450 = 11775. It has two answer columns of ten rows and the picture to the panel's
// left. It has no key hint or hint panel, and the candidate label is hidden.
const exam::SheetLayout kCompact{
    .form = {.caption = "THI TRAC NGHIEM LAI XE  MOTO HANG A1 - 150 CAU", .width = 11835, .height = 8355,
             .back = kBlue, .border = tk::Border::None, .controlBox = false, .keyPreview = true},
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
    .escHint = "Nhấn nút ESC để kết thúc ",
    .escHintPos = {900, 180, 2265, 270},
    .escHintFont = 9.75,
    .escHintBold = false,
    .classCaption = {6120, 0, 1230, 375},
    .classLetter = {7425, 0, 495, 375},
    .classCaptionColour = 0x00800000,
    .classText = "A1",
    .keyHint = nullptr,
    .hintPanel = {},
    .hintPanelBack = tk::kSysButtonFace,
    .hintFont = 0,
    .legendRight = {540, 7110, 2535, 480},
    .sampleBox = {3105, 7335, 255, 255},
    .legendWrong = {4725, 7155, 2535, 330},
    .banner = {-90, 7695, 8235, 765},
    .bannerColour = 0x000000C0,
    .bannerFont = 11.25,
    .candidate = {120, 7080, 1932, 492},
    .candidateShown = false,
    .pictures = {kBatches, 6},
};

// Wide layout: the same parts on a 15360×10185 form in a system colour, with a wider grid stepping
// 700 per row. It adds the key hint and its panel along the bottom and shows a longer, bold Esc
// hint.
const exam::SheetLayout kWide{
    .form = {.caption = "Thi A1 B", .width = 15360, .height = 10185, .back = tk::kSysInactiveTitle,
             .border = tk::Border::None, .controlBox = false, .keyPreview = true},
    .panel = {10755, 0, 4620, 10125},
    .panelBack = tk::kSysInactiveTitle,
    .countdownCaption = {-270, 0, 2970, 450},
    .minutes = {2700, 0, 495, 450},
    .colon = {3195, 0, 315, 450},
    .seconds = {3510, 0, 720, 450},
    .countdownCaptionAlign = tk::Align::Right,
    .countdownFont = 14.25,
    .digitFont = 18,
    .grid = {.rowsPerColumn = 10, .buttonLeft = {230, 2430}, .boxLeft = {250, 2450}, .firstTop = 600,
             .rowStep = 700, .buttonWidth = 520, .buttonHeight = 540, .buttonFont = 15.75,
             .buttonBack = 0x00FFC0C0, .boxWidth = 1950, .boxHeight = 520,
             .numberLeft = {585, 900, 1260, 1620}, .numberFont = 9.75, .tickLeft = {540, 900, 1260, 1620},
             .tickTop = 225, .tickWidth = 260, .tickHeight = 255, .picture = {40, 420, 10700, 8000},
             .pictureExceptions = {}},
    .finish = {360, 8775, 4080, 420},
    .retake = {360, 8775, 4095, 465},
    .finishFont = 14.25,
    .escHint = "Nhấn nút ESC để kết thúc bài sát hạch lý thuyết",
    .escHintPos = {45, 0, 5055, 315},
    .escHintFont = 12,
    .escHintBold = true,
    .classCaption = {7200, 45, 1230, 375},
    .classLetter = {8595, 45, 495, 375},
    .classCaptionColour = 0x00000080,
    .classText = "A1",
    .keyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím",
    .hintPanel = {0, 8460, 4935, 840},
    .hintPanelBack = tk::kSysButtonFace,
    .hintFont = 11.25,
    .legendRight = {6750, 8460, 2535, 480},
    .sampleBox = {9315, 8685, 260, 255},
    .legendWrong = {6300, 9000, 2535, 330},
    .banner = {135, 9405, 10305, 765},
    .bannerColour = 0x00C00000,
    .bannerFont = 12,
    .candidate = {855, 7965, 720, 360},
    .candidateShown = false,
    .pictures = {kBatches, 6},
};

// The table comes from a static in thiA1Design, so it lives as long as the design built from its
// rows.
exam::SheetDesign build(const exam::SheetLayout& l, bank::exam_a1::Layout numbers, exam::DesignTable& table) {
    // Each layout has its own built-in question numbers, chosen by bank::exam_a1::Layout.
    exam::addSheet(table, l, kExamA1, bank::exam_a1::builtin_numbers(numbers));
    // The mechanics rows are added after the sheet's, so they follow them in the table.
    exam::addMechanics(table, kExamA1);
    return {l.form, table.rows(), l.pictures};
}

}  // namespace

// Returns the constant record itself; the A1 practice layout copies the compact one and overrides
// parts of it.
const exam::SheetLayout& thiA1Layout(thiA1::Layout layout) {
    return layout == thiA1::Layout::compact ? kCompact : kWide;
}

const exam::SheetDesign& thiA1Design(thiA1::Layout layout) {
    // One table per layout, each kept for the lifetime of the program.
    static exam::DesignTable compactTable, wideTable;
    // On the first call both designs are built in declaration order, whichever layout was asked
    // for; later calls only pick one.
    static const exam::SheetDesign compact = build(kCompact, bank::exam_a1::Layout::thiA1, compactTable);
    static const exam::SheetDesign wide = build(kWide, bank::exam_a1::Layout::thiBA1, wideTable);
    return layout == thiA1::Layout::compact ? compact : wide;
}

}  // namespace exam_a1
