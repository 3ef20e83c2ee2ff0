// Design of the exam screen in its two layouts, `thi` (compact) and `thib` (wide): the values
// that differ stand in one layout record each; the rows are built from them once.
#include "exam/thi_design.h"

#include "bank/exam_pools_b.h"

namespace exam {
namespace {

using tk::Kind;

constexpr tk::Color kDarkRed = 0x000000C0;

// One exam layout, plus the place of the hidden B scorer button in the focus order.
struct ThiLayout {
    SheetLayout sheet;
    int scorerBTab;
};

// Compact slot 30's picture sits 45 lower than the common area (405 against 360). Wide slot 1's
// picture differs from the common area in every coordinate.
constexpr SlotPicture kCompactPictureOf30[] = {{30, {10, 405, 8295, 6375}}};
constexpr SlotPicture kWidePictureOf1[] = {{1, {135, 405, 10620, 7995}}};

// Across each layout's three batches, every slot but 1, which Form_Load loads first, appears
// exactly once: compact 6 + 11 + 12 = 29, wide 11 + 14 + 4 = 29.
constexpr int kCompactBatch1[] = {2, 30, 3, 4, 5, 6};
constexpr int kCompactBatch2[] = {7, 8, 27, 28, 29, 9, 10, 24, 25, 26, 11};
constexpr int kCompactBatch3[] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::span<const int> kCompactBatches[] = {kCompactBatch1, kCompactBatch2, kCompactBatch3};
constexpr int kWideBatch1[] = {2, 30, 3, 4, 5, 6, 7, 8, 27, 28, 29};
constexpr int kWideBatch2[] = {9, 10, 24, 25, 26, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int kWideBatch3[] = {20, 21, 22, 23};
constexpr std::span<const int> kWideBatches[] = {kWideBatch1, kWideBatch2, kWideBatch3};

// The compact layout has its panel on the right from 8325, with two columns of 15 slots.
const ThiLayout kCompact{
    .sheet = {
        .form = {.caption = "THI TRAC NGHIEM LAI XE  O TO ", .width = 11805, .height = 8490,
                 .back = tk::kSysActiveTitle, .border = tk::Border::None, .controlBox = false, .keyPreview = true},
        .panel = {8325, 0, 3495, 8430},
        .panelBack = tk::kSysActiveTitle,
        .countdownCaption = {0, 0, 2160, 375},
        .minutes = {2160, 0, 375, 375},
        .colon = {2430, 0, 315, 375},
        .seconds = {2745, 0, 600, 375},
        .countdownCaptionAlign = tk::Align::Left,
        .countdownFont = 12,
        .digitFont = 15.75,
        .grid = {.rowsPerColumn = 15, .buttonLeft = {90, 1770}, .boxLeft = {130, 1800}, .firstTop = 400,
                 .rowStep = 490, .buttonWidth = 465, .buttonHeight = 450, .buttonFont = 14.25,
                 .buttonBack = 0x00FFFFC0, .boxWidth = 1500, .boxHeight = 440,
                 .numberLeft = {495, 750, 1005, 1245}, .numberFont = 8.25, .tickLeft = {450, 720, 960, 1200},
                 .tickTop = 195, .tickWidth = 255, .tickHeight = 255, .picture = {10, 360, 8295, 6375},
                 .pictureExceptions = kCompactPictureOf30},
        .finish = {90, 7875, 3270, 375},
        .retake = {90, 7875, 3285, 420},
        .finishFont = 12,
        .escHint = "Nhấn nút ESC để kết thúc",
        .escHintPos = {135, 45, 3000, 270},
        .escHintFont = 9.75,
        .escHintBold = false,
        .classCaption = {6120, 0, 1230, 375},
        .classLetter = {7515, 45, 495, 375},
        .classCaptionColour = 0x00800000,
        .classText = "B",
        .keyHint = "Chọn ý đúng bằng phím số trên bàn phím",
        .hintPanel = {45, 6795, 4170, 840},
        .hintPanelBack = tk::kSysButtonFace,
        .hintFont = 9.75,
        .legendRight = {4410, 6750, 2535, 480},
        .sampleBox = {6975, 6975, 255, 255},
        .legendWrong = {4410, 7275, 2535, 330},
        .banner = {-45, 7740, 8235, 765},
        .bannerColour = kDarkRed,
        .bannerFont = 11.25,
        .candidate = {120, 7080, 1932, 492},
        .candidateShown = true,
        .pictures = {kCompactBatches, 4},
    },
    .scorerBTab = 0,
};

// The wide layout is larger and hides the candidate number. It gives the B scorer a tab index of
// -1 where the compact layout gives 0.
const ThiLayout kWide{
    .sheet = {
        .form = {.caption = "Form2", .width = 15240, .height = 10125, .back = tk::kSysActiveTitle,
                 .border = tk::Border::None, .controlBox = false, .keyPreview = true},
        .panel = {10755, 0, 4440, 10005},
        .panelBack = tk::kSysActiveTitle,
        .countdownCaption = {0, 0, 2700, 450},
        .minutes = {2700, 0, 495, 450},
        .colon = {3195, 0, 315, 450},
        .seconds = {3510, 0, 720, 450},
        .countdownCaptionAlign = tk::Align::Left,
        .countdownFont = 14.25,
        .digitFont = 18,
        .grid = {.rowsPerColumn = 15, .buttonLeft = {80, 2160}, .boxLeft = {100, 2180}, .firstTop = 540,
                 .rowStep = 570, .buttonWidth = 520, .buttonHeight = 530, .buttonFont = 15.75,
                 .buttonBack = 0x00FFC0C0, .boxWidth = 1950, .boxHeight = 520,
                 .numberLeft = {585, 900, 1260, 1620}, .numberFont = 9.75, .tickLeft = {540, 900, 1260, 1620},
                 .tickTop = 225, .tickWidth = 260, .tickHeight = 255, .picture = {40, 420, 10700, 8000},
                 .pictureExceptions = kWidePictureOf1},
        .finish = {90, 9180, 4080, 420},
        .retake = {90, 9180, 4095, 465},
        .finishFont = 14.25,
        .escHint = "Nhấn nút ESC để kết thúc bài sát hạch lý thuyết",
        .escHintPos = {180, 45, 6000, 330},
        .escHintFont = 12,
        .escHintBold = true,
        .classCaption = {7200, 45, 1230, 375},
        .classLetter = {8595, 45, 495, 375},
        .classCaptionColour = 0x00000080,
        .classText = "B",
        .keyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím",
        .hintPanel = {0, 8460, 4935, 795},
        .hintPanelBack = tk::kSysHighlight,
        .hintFont = 11.25,
        .legendRight = {6165, 8460, 2535, 480},
        .sampleBox = {8730, 8685, 260, 255},
        .legendWrong = {5715, 9000, 2535, 330},
        .banner = {900, 9405, 8550, 765},
        .bannerColour = 0x00C00000,
        .bannerFont = 12,
        .candidate = {855, 7965, 720, 360},
        .candidateShown = false,
        .pictures = {kWideBatches, 8},
    },
    .scorerBTab = -1,
};

// Both layouts seed hinh with the same fallback numbers. The two hidden scorer buttons come after
// the visible rows and before the mechanics, so they stack in that order.
SheetDesign build(const ThiLayout& l, DesignTable& table) {
    addSheet(table, l.sheet, kExamB, bank::exam_b::fallback_numbers());
    table.add({
        {.name = "tinhdiemb", .kind = Kind::CommandButton, .caption = "Tính điểm B", .visible = false,
         .tabIndex = l.scorerBTab},
        {.name = "tinhdiemc", .kind = Kind::CommandButton, .caption = "Tính điểm C-D", .visible = false},
    });
    addMechanics(table, kExamB);
    // The returned span points into the table's row vector. Nothing is added after build, so no
    // reallocation moves those rows, and the table must outlive the design.
    return {l.sheet.form, table.rows(), l.sheet.pictures};
}

}  // namespace

// The record also carries the form settings and the picture schedule.
const SheetLayout& thiLayout(thi::Layout layout) {
    return layout == thi::Layout::compact ? kCompact.sheet : kWide.sheet;
}

// Function-local statics are built once, on first use. Each table is declared before the design
// built into it, so it is destroyed after that design.
const SheetDesign& thiDesign(thi::Layout layout) {
    static DesignTable compactTable, wideTable;
    // Both layouts are built on the first call, whichever one is asked for.
    static const SheetDesign compact = build(kCompact, compactTable);
    static const SheetDesign wide = build(kWide, wideTable);
    return layout == thi::Layout::compact ? compact : wide;
}

}  // namespace exam
