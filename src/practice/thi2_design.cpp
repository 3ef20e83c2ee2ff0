// Design of the class B practice screen in its two layouts, `thi2` (compact) and `THI2B`
// (wide): one layout record each; the rows are built from them once.
#include "practice/thi2_design.h"

#include "bank/practice_sets.h"

namespace practice {
namespace {

using tk::Kind;

constexpr tk::Color kLightBlue = 0x00FFC0C0;
constexpr tk::Color kDarkRed = 0x000000C0;
constexpr tk::Font kSetCaptionFont{.name = "VNI-Helve", .size = 12, .bold = true};

struct Thi2Layout {
    exam::SheetLayout sheet;
    exam::SetNumberLayout setNumber;
};

// Both layouts load slot 1 again on the first tick, with six more; then ten and thirteen.
constexpr int kBatch1[] = {1, 2, 30, 3, 4, 5, 6};
constexpr int kBatch2[] = {7, 8, 27, 28, 29, 9, 10, 24, 25, 26};
constexpr int kBatch3[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2, kBatch3};

constexpr exam::SlotPicture kWidePicturesApart[] = {{1, {135, 405, 10695, 7995}}, {30, {45, 450, 10700, 8000}}};

const Thi2Layout kCompact{
    .sheet = {
        .form = {.caption = "THI TRAC NGHIEM LAI XE  O TO ", .width = 11970, .height = 8370, .back = kLightBlue,
                 .border = tk::Border::FixedToolWindow, .start = tk::StartPosition::CenterScreen,
                 .keyPreview = true},
        .panel = {8325, 0, 3495, 8430},
        .panelBack = 0x00FF8080,
        .countdownCaption = {0, 0, 2235, 375},
        .minutes = {2115, 0, 375, 375},
        .colon = {2385, 0, 405, 375},
        .seconds = {2790, 0, 600, 375},
        .countdownCaptionAlign = tk::Align::Left,
        .countdownFont = 12,
        .digitFont = 15.75,
        .grid = {.rowsPerColumn = 15, .buttonLeft = {90, 1770}, .boxLeft = {130, 1800}, .firstTop = 400,
                 .rowStep = 490, .buttonWidth = 465, .buttonHeight = 450, .buttonFont = 14.25,
                 .buttonBack = 0x00FFFFC0, .boxWidth = 1500, .boxHeight = 440,
                 .numberLeft = {495, 750, 1005, 1245}, .numberFont = 8.25, .tickLeft = {450, 720, 960, 1200},
                 .tickTop = 195, .tickWidth = 255, .tickHeight = 255, .picture = {0, 360, 8295, 6375},
                 .pictureExceptions = {}, .panelTab = 4},
        .finish = {90, 7785, 3270, 375},
        .retake = {90, 7785, 3285, 420},
        .finishFont = 12,
        .escHint = nullptr,
        .escHintPos = {},
        .escHintFont = 0,
        .escHintBold = false,
        .classCaption = {6120, 0, 1230, 375},
        .classLetter = {7560, 0, 495, 375},
        .classCaptionColour = 0x00800000,
        .classText = "B",
        .keyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím",
        .hintPanel = {90, 6795, 4215, 885},
        .hintPanelBack = tk::kSysButtonFace,
        .hintFont = 9.75,
        .legendRight = {4410, 6750, 2535, 645},
        .sampleBox = {6975, 7155, 255, 255},
        .legendWrong = {3960, 7380, 2535, 330},
        .banner = {-45, 7695, 8235, 765},
        .bannerColour = kDarkRed,
        .bannerFont = 11.25,
        .candidate = {120, 7080, 1932, 492},
        .candidateShown = true,
        .pictures = {kBatches, 4},
        .finishBack = 0x00C0E0FF,
    },
    .setNumber = {.caption = {0, 0, 1092, 372}, .captionFont = kSetCaptionFont, .captionColour = 0x00000080,
                  .number = {900, 0, 750, 375}, .designNumber = "2", .numberFont = 15.75,
                  .numberColour = kDarkRed, .numberBack = kLightBlue},
};

const Thi2Layout kWide{
    .sheet = {
        .form = {.caption = "THI TRAC NGHIEM LAI XE  O TO ", .width = 15195, .height = 10035,
                 .back = tk::kSysGrayText, .border = tk::Border::FixedToolWindow,
                 .start = tk::StartPosition::CenterScreen, .keyPreview = true},
        .panel = {10755, 0, 4440, 10005},
        .panelBack = tk::kSysActiveTitle,
        .countdownCaption = {0, 0, 2775, 450},
        .minutes = {2700, 0, 495, 450},
        .colon = {3195, 0, 315, 450},
        .seconds = {3510, 0, 720, 450},
        .countdownCaptionAlign = tk::Align::Left,
        .countdownFont = 14.25,
        .digitFont = 18,
        .grid = {.rowsPerColumn = 15, .buttonLeft = {80, 2160}, .boxLeft = {100, 2180}, .firstTop = 540,
                 .rowStep = 570, .buttonWidth = 520, .buttonHeight = 530, .buttonFont = 15.75,
                 .buttonBack = kLightBlue, .boxWidth = 1950, .boxHeight = 520,
                 .numberLeft = {585, 900, 1260, 1620}, .numberFont = 9.75, .tickLeft = {540, 900, 1260, 1620},
                 .tickTop = 225, .tickWidth = 260, .tickHeight = 255, .picture = {40, 420, 10700, 8000},
                 .pictureExceptions = kWidePicturesApart},
        .finish = {90, 9180, 4080, 420},
        .retake = {90, 9180, 4095, 465},
        .finishFont = 14.25,
        .escHint = "Nhấn nút ESC để kết thúc bài sát hạch lý thuyết",
        .escHintPos = {1935, 45, 4080, 270},
        .escHintFont = 9.75,
        .escHintBold = true,
        .classCaption = {7200, 45, 1230, 375},
        .classLetter = {8595, 45, 495, 375},
        .classCaptionColour = 0x00400000,
        .classText = "B",
        .keyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím",
        .hintPanel = {0, 8460, 4935, 900},
        .hintPanelBack = tk::kSysButtonFace,
        .hintFont = 11.25,
        .legendRight = {6165, 8415, 2535, 645},
        .sampleBox = {8730, 8820, 260, 255},
        .legendWrong = {5715, 9045, 2535, 330},
        .banner = {675, 9360, 9180, 765},
        .bannerColour = 0x00C00000,
        .bannerFont = 12,
        .candidate = {855, 7965, 720, 360},
        .candidateShown = false,
        .pictures = {kBatches, 4},
    },
    .setNumber = {.caption = {135, 45, 1095, 375}, .captionFont = kSetCaptionFont, .captionColour = 0x00400000,
                  .number = {1035, 0, 615, 465}, .designNumber = "1", .numberFont = 16.5,
                  .numberColour = 0x00800000, .numberBack = tk::kSysButtonShadow},
};

exam::SheetDesign build(const Thi2Layout& l, thi2::Layout layout, exam::DesignTable& table) {
    const exam::ExamConfig& rules = practiceB(layout);
    exam::addSheet(table, l.sheet, rules, bank::practice::builtin_numbers_b());
    exam::addSetNumber(table, l.setNumber);
    table.add({
        {.name = "tinhdiemb", .kind = Kind::CommandButton, .caption = "Tính điểm B", .visible = false},
        {.name = "tinhdiemc", .kind = Kind::CommandButton, .caption = "Tính điểm C-D", .visible = false},
    });
    exam::addMechanics(table, rules);
    return {l.sheet.form, table.rows(), l.sheet.pictures};
}

}  // namespace

const exam::SheetDesign& thi2Design(thi2::Layout layout) {
    static exam::DesignTable compactTable, wideTable;
    static const exam::SheetDesign compact = build(kCompact, thi2::Layout::compact, compactTable);
    static const exam::SheetDesign wide = build(kWide, thi2::Layout::wide, wideTable);
    return layout == thi2::Layout::compact ? compact : wide;
}

}  // namespace practice
