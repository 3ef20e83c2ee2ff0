// Design of the class B practice screen in its two layouts, `thi2` (compact) and `THI2B`
// (wide): each is the official exam's layout of its width with what the practice changes, the
// set number and the scorer buttons; the rows are built once.
#include "practice/thi2_design.h"

#include "bank/practice_sets.h"
#include "exam/thi_design.h"

namespace practice {
namespace {

using tk::Kind;

constexpr tk::Color kLightBlue = 0x00FFC0C0;
constexpr const char* kKeyHint = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím";
constexpr tk::Font kSetCaptionFont{.name = "VNI-Helve", .size = 12, .bold = true};

// Both layouts load slot 1 again on the first tick, with six more; then ten and thirteen.
constexpr int kBatch1[] = {1, 2, 30, 3, 4, 5, 6};
constexpr int kBatch2[] = {7, 8, 27, 28, 29, 9, 10, 24, 25, 26};
constexpr int kBatch3[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2, kBatch3};

constexpr exam::SlotPicture kWidePicturesApart[] = {{1, {135, 405, 10620, 7995}}, {30, {45, 450, 10700, 8000}}};

tk::FormDesign formOf(int width, int height, tk::Color back) {
    return {.caption = "THI TRAC NGHIEM LAI XE  O TO ", .width = width, .height = height, .back = back,
            .border = tk::Border::FixedToolWindow, .start = tk::StartPosition::CenterScreen, .keyPreview = true};
}

// On `thi2` the answer panel stands between questions 3 and 4 in the focus order, and the
// screen has no Esc hint.
exam::SheetLayout compact() {
    exam::SheetLayout l = exam::thiLayout(exam::thi::Layout::compact);
    l.form = formOf(11970, 8370, kLightBlue);
    l.panelBack = 0x00FF8080;
    l.countdownCaption = {0, 0, 2235, 375};
    l.minutes = {2115, 0, 375, 375};
    l.colon = {2385, 0, 405, 375};
    l.seconds = {2790, 0, 600, 375};
    l.grid.picture = {0, 360, 8295, 6375};
    l.grid.pictureExceptions = {};
    l.grid.panelTab = 4;
    l.finish = {90, 7785, 3270, 375};
    l.retake = {90, 7785, 3285, 420};
    l.finishBack = 0x00C0E0FF;
    l.escHint = nullptr;
    l.classLetter = {7560, 0, 495, 375};
    l.keyHint = kKeyHint;
    l.hintPanel = {90, 6795, 4215, 885};
    l.banner = {-45, 7695, 8235, 765};
    l.pictures = {kBatches, 4};
    return l;
}

exam::SheetLayout wide() {
    exam::SheetLayout l = exam::thiLayout(exam::thi::Layout::wide);
    l.form = formOf(15195, 10035, tk::kSysGrayText);
    l.countdownCaption = {0, 0, 2775, 450};
    l.grid.pictureExceptions = kWidePicturesApart;
    l.escHintPos = {1935, 45, 4080, 270};
    l.escHintFont = 9.75;
    l.classCaptionColour = 0x00400000;
    l.hintPanel = {0, 8460, 4935, 900};
    l.hintPanelBack = tk::kSysButtonFace;
    l.banner = {675, 9360, 9180, 765};
    l.pictures = {kBatches, 4};
    return l;
}

const exam::SetNumberLayout kCompactSetNumber{
    .caption = {0, 0, 1092, 372}, .captionFont = kSetCaptionFont, .captionColour = 0x00000080,
    .number = {900, 0, 750, 375}, .designNumber = "2", .numberFont = 15.75, .numberColour = 0x000000C0,
    .numberBack = kLightBlue};
const exam::SetNumberLayout kWideSetNumber{
    .caption = {135, 45, 1095, 375}, .captionFont = kSetCaptionFont, .captionColour = 0x00400000,
    .number = {1035, 0, 615, 405}, .designNumber = "1", .numberFont = 16.5, .numberColour = 0x00800000,
    .numberBack = tk::kSysButtonShadow};

struct Built {
    exam::SheetLayout layout;
    exam::DesignTable table;
};

exam::SheetDesign build(Built& b, thi2::Layout layout, const exam::SetNumberLayout& setNumber) {
    const exam::ExamConfig& rules = practiceB(layout);
    exam::addSheet(b.table, b.layout, rules, bank::practice::builtin_numbers_b());
    exam::addSetNumber(b.table, setNumber);
    b.table.add({
        {.name = "tinhdiemb", .kind = Kind::CommandButton, .caption = "Tính điểm B", .visible = false},
        {.name = "tinhdiemc", .kind = Kind::CommandButton, .caption = "Tính điểm C-D", .visible = false},
    });
    exam::addMechanics(b.table, rules);
    return {b.layout.form, b.table.rows(), b.layout.pictures};
}

}  // namespace

const exam::SheetDesign& thi2Design(thi2::Layout layout) {
    static Built compactBuilt{compact(), {}}, wideBuilt{wide(), {}};
    static const exam::SheetDesign compactDesign = build(compactBuilt, thi2::Layout::compact, kCompactSetNumber);
    static const exam::SheetDesign wideDesign = build(wideBuilt, thi2::Layout::wide, kWideSetNumber);
    return layout == thi2::Layout::compact ? compactDesign : wideDesign;
}

}  // namespace practice
