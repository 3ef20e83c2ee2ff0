// Design of the 405-question sheets: thirty question buttons with the typed digit and the key
// digit beside each, a picture per question on one common area, the hints, the banner and the
// countdown box. The exam and the practice differ in the values of one record each.
#include "edition405/exam_sheet_design.h"

#include <span>

#include "bank/exam_pools_405.h"
#include "bank/practice_sets_405.h"
#include "edition405/thi.h"
#include "edition405/thi2.h"
#include "toolkit/values.h"

namespace edition405 {
namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kDarkRed = 0x000000C0;
constexpr tk::Color kRed = 0x000000FF;
constexpr tk::Color kBlue = 0x00FF0000;
constexpr tk::Color kLightBlue = 0x00FFC0C0;
// kKeyBack and kKeyText colour key digits 2 to 30 only; addSlots leaves the first key digit with
// the system colours.
constexpr tk::Color kKeyBack = 0x00C0FFFF;
constexpr tk::Color kKeyText = 0x00004000;

// Shown centred in Label12 on the lower middle panel (Picture4) of both sheets.
constexpr const char* kBanner =
    "TRƯỜNG DẠY LÁI XE MINH HỌA - Số 0 đường Mẫu, phường Mẫu, thành phố Mẫu"
    " - ĐT: 0000 000 000 - 0000 111 111";

// Batch t is loaded on tick t; the eighth tick switches the loading off.
constexpr int kBatch1[] = {2, 30};
constexpr int kBatch2[] = {3, 4, 5, 6};
constexpr int kBatch3[] = {7, 8, 27, 28, 29};
constexpr int kBatch4[] = {9, 10, 24, 25, 26};
constexpr int kBatch5[] = {11, 12, 13, 14};
constexpr int kBatch6[] = {15, 16, 17, 18, 19};
constexpr int kBatch7[] = {20, 21, 22, 23};
// The seven batches between them hold each of the questions 2 to 30 exactly once; question 1 is in
// none of them.
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2, kBatch3, kBatch4, kBatch5, kBatch6, kBatch7};
// The 8 is one past the seven batches. A batch added here needs this count raised too, or its tick
// would come after loading is switched off.
constexpr exam::PictureSchedule kPictures{kBatches, 8};

// Where the slots stand in the question panel: fifteen to a column, one row about every 400.
constexpr int kRowsPerColumn = 15;
// A slot's row is 400 high and rows step by 400, so the slots of a column touch with no gap.
constexpr int kRowStep = 400;
// Index 0 is the left column (questions 1 to 15) and index 1 the right one (16 to 30); addSlots
// reads each of these arrays with the same column index.
constexpr int kButtonLeft[] = {0, 1600};
// The columns start at different tops: the left one 36 twips lower than the right.
constexpr int kFirstTop[] = {636, 600};
constexpr int kAnswerLeft[] = {900, 2500};
constexpr int kKeyLeft[] = {1260, 2860};
// All thirty pictures use this one rectangle, left of the question panel Picture2, which starts at
// x 8280.
constexpr tk::Rect kPictureArea{0, 360, 8280, 6360};
// The hint panels and the countdown stand under the pictures, down to the foot of the window,
// the countdown's frame to its right edge.
constexpr int kPanelsTop = 6720;
// The countdown frame runs from here to the form's right edge: 11604 − 8400 = 3204 twips wide on
// both sheets.
constexpr int kCountdownLeft = 8400;

// What the exam and the practice sheet do not share.
struct SheetValues {
    tk::FormDesign form;
    // Held by reference, so the config it names has to outlive the record; both records refer to
    // namespace-scope configs.
    const exam::ExamConfig& config;
    // One built-in number per question, read by addSlots at indices 0 to 29, so at least thirty
    // are needed.
    std::span<const int> builtinNumbers;
    bool classScorers;  // the hidden scorers of class B and class C-D, and the class caption
    bool setNumber;     // the set number "Đề số : " at the top
    // Back colour of the hint and banner panels, Picture1 and Picture4.
    tk::Color hintBack;
};

// The exam form sets no back colour, so Picture2 and the countdown frame take the default back.
// Height 7932 makes the lower panels 7932 − 6720 = 1212 twips high.
const SheetValues kExam{
    .form = {.caption = "THI TRAC NGHIEM LAI XE  O TO ", .width = 11604, .height = 7932,
             .border = tk::Border::FixedSingle, .controlBox = true, .keyPreview = true},
    .config = kExam405,
    .builtinNumbers = bank::exam_405::builtin_numbers(),
    .classScorers = true,
    .setNumber = false,
    .hintBack = tk::kSysButtonFace,
};

// Height 7896 gives lower panels 1176 high. Its light-blue form back is also given to Picture2,
// the countdown frame and, through hintBack, the hint panels.
const SheetValues kPractice{
    .form = {.caption = "THI TRAC NGHIEM LAI XE  O TO ", .width = 11604, .height = 7896, .back = kLightBlue,
             .border = tk::Border::FixedSingle, .controlBox = true, .keyPreview = true},
    .config = kPractice405,
    .builtinNumbers = bank::practice::builtin_numbers_405(),
    .classScorers = false,
    .setNumber = true,
    .hintBack = kLightBlue,
};

// Takes the design by value and returns the copy with its container set by control name, so the
// panel has to be a control of the same sheet: Picture2, Frame1 or Picture1.
Design inPanel(Design d, const char* panel) {
    d.container = panel;
    return d;
}

// Index 0 serves the single labels; addSlots passes the question number for the per-question
// arrays hinh and sodapa.
Design hiddenLabel(const char* name, const char* caption, int index = 0) {
    return {.name = name, .kind = Kind::Label, .index = index, .caption = caption, .visible = false};
}

Design hiddenButton(const char* name, const char* caption) {
    return {.name = name, .kind = Kind::CommandButton, .caption = caption, .visible = false};
}

// Names Image1 to Image30 are built at run time, so each goes through table.keep before being
// stored; all are hidden and stretched over the common picture area.
void addPictures(exam::DesignTable& table) {
    for (int n = 1; n <= 30; ++n)
        table.add({.name = table.keep("Image" + tk::CStr(n)), .kind = Kind::Image,
                   .pos = kPictureArea, .visible = false, .stretch = true});
}

// Worked example: for question 17 the column is 16 / 15 = 1 and the top is 600 + 400 × (16 % 15) =
// 1000, so its button stands at left 1600, its answer at 2500 and its key at 2860. Question 15
// gets column 0 and top 636 + 400 × 14 = 6236.
void addSlots(exam::DesignTable& table, std::span<const int> builtinNumbers) {
    for (int n = 1; n <= 30; ++n) {
        // Integer division: questions 1 to 15 give 0 and 16 to 30 give 1, the only valid indices
        // of the column arrays.
        const int column = (n - 1) / kRowsPerColumn;
        const int top = kFirstTop[column] + kRowStep * ((n - 1) % kRowsPerColumn);
        table.add(inPanel({.name = table.keep("cau" + tk::CStr(n)), .kind = Kind::CommandButton,
                           .pos = {kButtonLeft[column], top, 950, 400}, .caption = table.keep("Câu " + tk::CStr(n)),
                           .font = {.size = 11.25, .bold = true}, .tabIndex = n - 1,
                           .style = tk::ButtonStyle::Graphical},
                          "Picture2"));
        // The answer digits form the indexed array traloi(1..30), one per question, on a
        // transparent back beside its button.
        table.add(inPanel({.name = "traloi", .kind = Kind::Label, .index = n, .pos = {kAnswerLeft[column], top, 330, 400},
                           .font = {.name = "Arial", .size = 12, .bold = true}, .fore = kDarkRed,
                           .backTransparent = true, .align = tk::Align::Center},
                          "Picture2"));
        // The key digit sits 45 lower and is 315 high, so it stays inside its 400-high row; keys
        // start hidden.
        Design key{.name = "DA1", .kind = Kind::Label, .index = n, .pos = {kKeyLeft[column], top + 45, 285, 315},
                   .font = {.name = "Arial", .size = 12, .bold = true}, .visible = false, .align = tk::Align::Center};
        // The first key digit keeps the toolkit's label colours.
        key.fore = n == 1 ? tk::kSysButtonText : kKeyText;
        if (n > 1) key.back = kKeyBack;
        table.add(inPanel(key, "Picture2"));
        // hinh(n) holds question n's built-in number as text, taken from builtinNumbers[n − 1].
        table.add(hiddenLabel("hinh", table.keep(tk::CStr(builtinNumbers[static_cast<size_t>(n - 1)])), n));
        table.add(hiddenLabel("sodapa", "", n));
    }
}

// For example, the exam's 7932 − 6720 gives 1212 and the practice's 7896 − 6720 gives 1176, so the
// lower panels reach the foot of each form.
int panelHeight(const SheetValues& v) { return v.form.height - kPanelsTop; }

// The frame takes the form's back colour, so it blends with the sheet. text2 starts at "20" and
// Text1 at "00", with two small red shapes stacked between them at left 1680.
void addCountdown(exam::DesignTable& table, const SheetValues& v) {
    const tk::Color back = v.form.back;
    const tk::Font digits{.name = "Arial", .size = 28.5, .bold = true};
    table.add({
        {.name = "Frame1", .kind = Kind::Frame, .pos = {kCountdownLeft, kPanelsTop, v.form.width - kCountdownLeft, panelHeight(v)},
         .back = back},
        inPanel({.name = "Label1", .kind = Kind::Label, .pos = {120, 180, 3000, 375},
                 .caption = "Thời gian còn lại để hoàn thành bài thi ", .font = {.size = 8.25, .bold = true},
                 .fore = kDarkRed, .backTransparent = true},
                "Frame1"),
        inPanel({.name = "text2", .kind = Kind::Label, .pos = {480, 600, 1095, 690}, .caption = "20", .font = digits,
                 .fore = kRed, .backTransparent = true, .align = tk::Align::Right},
                "Frame1"),
        inPanel({.name = "Shape3", .kind = Kind::Shape, .pos = {1680, 720, 96, 132}, .back = kRed}, "Frame1"),
        inPanel({.name = "Shape2", .kind = Kind::Shape, .pos = {1680, 960, 96, 132}, .back = kRed}, "Frame1"),
        inPanel({.name = "Text1", .kind = Kind::Label, .pos = {1920, 600, 1095, 690}, .caption = "00", .font = digits,
                 .fore = kRed, .backTransparent = true},
                "Frame1"),
        // In review the stopped countdown keeps its digits; the two ways on stand side by side
        // over the whole of its title, so that none of it shows between or around them.
        inPanel({.name = "thoat", .kind = Kind::CommandButton, .pos = {60, 120, 1530, 450}, .caption = "KẾT THÚC ",
                 .font = {.size = 12, .bold = true}, .back = kLightBlue, .visible = false,
                 .style = tk::ButtonStyle::Graphical},
                "Frame1"),
        inPanel({.name = "thilai", .kind = Kind::CommandButton, .pos = {1590, 120, 1530, 450}, .caption = "THI LẠI",
                 .font = {.size = 12, .bold = true}, .back = kLightBlue, .visible = false,
                 .style = tk::ButtonStyle::Graphical},
                "Frame1"),
    });
}

// Picture1 covers x 0 to 4215 and Picture4 covers 4320 to 8292, so both end before the countdown
// frame at 8400, with a gap of about 100 twips between each pair.
void addHintsAndBanner(exam::DesignTable& table, const SheetValues& v) {
    const tk::Color back = v.hintBack;
    const tk::Font hint{.size = 9.75, .bold = true};
    table.add({
        {.name = "Picture1", .kind = Kind::PictureBox, .pos = {0, kPanelsTop, 4215, panelHeight(v)}, .back = back},
        inPanel({.name = "Label6", .kind = Kind::Label, .pos = {60, 60, 4080, 375},
                 .caption = "Chú ý: Dùng mũi tên lên xuống để chọn câu ", .font = hint, .fore = kDarkRed,
                 .backTransparent = true},
                "Picture1"),
        inPanel({.name = "Label7", .kind = Kind::Label, .pos = {60, 450, 4080, 375},
                 .caption = "Chọn ý đúng bằng số 1 ---> 4 trên bàn phím", .font = hint, .fore = kDarkRed,
                 .backTransparent = true},
                "Picture1"),
        inPanel({.name = "Label8", .kind = Kind::Label, .pos = {60, 840, 4080, 375},
                 .caption = "Ví dụ : Câu 1 có ý 2 đúng thì bạn ấn phím số  2", .font = hint, .fore = kDarkRed,
                 .backTransparent = true},
                "Picture1"),
        {.name = "Picture4", .kind = Kind::PictureBox, .pos = {4320, kPanelsTop, 3972, panelHeight(v)}, .back = back},
        inPanel({.name = "Label12", .kind = Kind::Label, .pos = {60, 60, 3852, 1092}, .caption = kBanner,
                 .font = {.size = 12, .bold = true}, .fore = 0x00C00000, .backTransparent = true,
                 .align = tk::Align::Center},
                "Picture4"),
    });
}

// Rows are added in a fixed order: the number label, the pictures, the title line, the optional
// class or set captions, the question panel, the slots, the lower panels, the hidden helpers, any
// pool lists and the timers. The returned design carries table.rows(), so the table must outlive
// it.
exam::SheetDesign build(const SheetValues& v, exam::DesignTable& table) {
    // `sobd` lies under the hint panel, which covers it.
    table.add({.name = "sobd", .kind = Kind::Label, .pos = {120, 7080, 1935, 495}, .caption = "sobaodanh",
               .fore = kBlue, .backTransparent = true});
    addPictures(table);
    table.add({
        {.name = "Label4", .kind = Kind::Label, .index = 1, .pos = {120, 0, 6000, 330},
         .caption = "Nhấn nút ESC để kết thúc bài sát hạch lý thuyết", .font = {.size = 12, .bold = true},
         .fore = kDarkRed, .backTransparent = true},
        {.name = "hangxethi", .kind = Kind::Label, .pos = {7560, 0, 495, 375}, .caption = "B",
         .font = {.name = "Arial", .size = 14.25, .bold = true}, .fore = kRed, .backTransparent = true},
    });
    // Only the exam adds this caption; the class letter in hangxethi stands beside it at 7560.
    if (v.classScorers)
        table.add({.name = "Label4", .kind = Kind::Label, .pos = {6240, 0, 1230, 375}, .caption = "HẠNG XE:",
                   .font = {.size = 12, .bold = true}, .fore = 0x00800000, .backTransparent = true});
    // Only the practice shows the set number, in sode to the right of its caption.
    if (v.setNumber)
        table.add({
            {.name = "Label9", .kind = Kind::Label, .pos = {5520, 0, 1080, 375}, .caption = "Đề số : ",
             .font = {.size = 12, .bold = true}, .fore = 0x00800000, .backTransparent = true},
            {.name = "sode", .kind = Kind::Label, .pos = {6600, 0, 855, 375},
             .font = {.name = "Arial", .size = 14.25, .bold = true}, .fore = kRed, .backTransparent = true},
        });
    // Picture2 starts where the picture area ends (x 8280) and is 6732 high; the slot buttons,
    // answers and keys are placed inside it.
    table.add({.name = "Picture2", .kind = Kind::PictureBox, .pos = {8280, 0, 3372, 6732}, .back = v.form.back});
    table.add({
        inPanel({.name = "nhan1", .kind = Kind::Label, .pos = {60, 0, 3240, 600},
                 .caption = "Sát hạch lý thuyết  lái xe ô tô ", .font = {.size = 12, .bold = true}, .fore = kDarkRed,
                 .backTransparent = true, .align = tk::Align::Center},
                "Picture2"),
        inPanel({.name = "nhan2", .kind = Kind::Label, .pos = {60, 0, 3240, 600},
                 .caption = "Số màu xanh là đáp án đúng          Màu đỏ là câu trả lời không đúng",
                 .font = {.size = 9.75, .bold = true}, .fore = kBlue, .backTransparent = true, .visible = false},
                "Picture2"),
    });
    addSlots(table, v.builtinNumbers);
    addHintsAndBanner(table, v);
    addCountdown(table, v);
    table.add({
        hiddenLabel("dem", "0"), hiddenLabel("thoigian", "Label1"), hiddenLabel("socaudung", ""),
        hiddenLabel("daurot", ""), hiddenButton("napdeoto", "napde"), hiddenButton("tinhdiem", "Tính điểm "),
        {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    });
    if (v.classScorers)
        table.add({hiddenButton("tinhdiemb", "Tính điểm B"), hiddenButton("tinhdiemc", "Tính điểm C-D")});
    // Hidden list boxes are added only when the sheet's config names a blueprint, one per pool and
    // named after it; with no blueprint, none are added.
    if (const bank::ExamBlueprint* blueprint = v.config.sheet.drawnBy)
        for (const bank::ExamPool& pool : blueprint->pools)
            table.add({.name = table.keep(std::string(pool.name)), .kind = Kind::ListBox, .visible = false});
    // Timer1 ticks every second, Timer3 every half second.
    table.add({{.name = "Timer1", .kind = Kind::Timer, .interval = 1000},
               {.name = "Timer3", .kind = Kind::Timer, .interval = 500}});
    return {v.form, table.rows(), kPictures};
}

}  // namespace

// Both designs are built on the first call, whichever kind is asked for, and kept for the
// program's life. The tables are static because each design keeps the rows and the kept names of
// its table.
const exam::SheetDesign& sheetDesign(SheetKind kind) {
    static exam::DesignTable examTable, practiceTable;
    static const exam::SheetDesign exam = build(kExam, examTable);
    static const exam::SheetDesign practice = build(kPractice, practiceTable);
    return kind == SheetKind::exam ? exam : practice;
}

}  // namespace edition405
