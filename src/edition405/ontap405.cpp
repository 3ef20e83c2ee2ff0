/*
 * Lays out the review menu from one design table and routes its clicks. An upper frame sets up
 * study: an order pair, three start ranges, a start box and a continue button. A lower frame and
 * the space just below it hold the seventeen practice sets, which form one control array named
 * Option1. The constructor passes the table and the bank's section starts to StudyFrameMenu and
 * wires the back image, the sets and the lower frame. A set click writes its number into the
 * hidden `dethi`, plays a sound through the hidden player and swaps the menu for the practice
 * screen, while pointer movement lights or rests the sets.
 */
#include "edition405/ontap405.h"

#include "bank/answer_key_405.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

// kOptionRest and kOptionText are the colours Form_MouseMove puts back on every set, and kSetLit
// and kLitText are the ones bangthi_MouseMove paints, so changing either pair changes the hover
// look.
constexpr tk::Color kMenu = tk::kSysButtonHighlight;
constexpr tk::Color kFrame = 0x00FFC0C0;
constexpr tk::Color kOptionRest = 0x00E0E0E0;
constexpr tk::Color kOptionText = 0x00400000;
constexpr tk::Color kLit = 0x00C0FFFF;
constexpr tk::Color kLitText = 0x00000040;
constexpr tk::Color kSetLit = tk::kSysInfoBackground;
constexpr tk::Color kOrderText = 0x00000080;
constexpr tk::Font kOptionFont{.size = 12, .bold = true};

// Each start range is 3000 wide and 450 high at x 240, and the three callers place them 600 apart
// at tops 900, 1500 and 2100, below the order pair, which ends at 750 (330 + 420).
Design start(const char* name, int top, const char* caption) {
    return {.name = name, .kind = Kind::OptionButton, .pos = {240, top, 3000, 450}, .caption = caption,
            .font = kOptionFont, .fore = kOptionText, .back = kOptionRest, .container = "banghoc"};
}

// Sets 1 to 14 stand in the frame in rows of five, five and four; 15 ends the third row and
// 16 and 17 make a fourth, all three on the screen itself and so a group of their own.
Design set(int n, const char* caption) {
    constexpr int kColumns[] = {240, 1860, 3480, 5100, 6720};
    constexpr int kRows[] = {480, 1020, 1560, 2100};
    // This must equal the position of `bangthi` in kControls, because sets outside the frame add
    // it to line up with the columns inside; for example, set 15 lands at 7080, 5160.
    constexpr tk::Rect kFrameAt{360, 3600, 8415, 2892};
    // The slot `at` skips slot 15, so 16 and 17 start the fourth row one column in: set 14 takes
    // slot 13 (column 3, row 2), set 15 slot 14 (column 4, row 2), set 16 slot 16 (column 1, row
    // 3) and set 17 slot 17 (column 2, row 3).
    int at = n <= 15 ? n - 1 : n;
    tk::Rect pos{kColumns[at % 5], kRows[at / 5], 1500, 420};
    bool inFrame = n <= 14;
    if (!inFrame) {
        pos.left += kFrameAt.left;
        pos.top += kFrameAt.top;
    }
    // Every set shares the name "Option1" and carries its number as the index, which makes them
    // one array and is what Option1_Click receives. Sets 1 and 2 keep kOptionText, and the others
    // take a second text colour.
    return {.name = "Option1", .kind = Kind::OptionButton, .index = n, .pos = pos, .caption = caption,
            .font = kOptionFont, .fore = n <= 2 ? kOptionText : 0x00800000, .back = kOptionRest,
            .container = inFrame ? "bangthi" : nullptr};
}

Design line(const char* name, tk::Color colour, int x1, int y1, int x2, int y2) {
    return {.name = name, .kind = Kind::Line, .fore = colour, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
            .borderWidth = 3};
}

// Children name their frame through `.container`, so "banghoc" and "bangthi" must match the frame
// entries. `tailieuon` starts at "1", which the study screens' order tables read as the book's
// order, matching `sachcuc` starting chosen. `socauhoi` takes three characters, which is enough
// for any position up to 405.
const Design kControls[] = {
    {.name = "tailieuon", .kind = Kind::Label, .pos = {8160, 0, 615, 375}, .caption = "1",
     .font = {.size = 14.25, .bold = true}, .fore = 0x00004080, .back = kMenu},
    {.name = "imgve", .kind = Kind::Image, .pos = {360, 45, 450, 495}, .stretch = true},
    {.name = "nhanve", .kind = Kind::Label, .pos = {840, 60, 1095, 375}, .caption = "Trở về ",
     .font = {.size = 12, .bold = true}, .back = kMenu, .visible = false},

    {.name = "banghoc", .kind = Kind::Frame, .pos = {360, 540, 8415, 2892}, .caption = "HỌC  405 CÂU HỎI ",
     .font = {.size = 12, .bold = true}, .back = kFrame},
    {.name = "sachcuc", .kind = Kind::OptionButton, .pos = {240, 330, 2640, 420}, .caption = "Theo Sách ",
     .font = kOptionFont, .fore = kOrderText, .back = kLit, .container = "banghoc", .value = 1},
    {.name = "tailieu", .kind = Kind::OptionButton, .pos = {3000, 330, 3000, 420},
     .caption = "Theo Tài liệu Trường ", .font = kOptionFont, .fore = kOrderText, .back = tk::kSysButtonFace,
     .container = "banghoc"},
    start("luat", 900, "Từ câu 1 ( Luật )"),
    start("bienbao", 1500, "Từ câu 226 ( Biển báo )"),
    start("sahinh", 2100, "Từ câu 326 ( Sa hình "),
    {.name = "Label1", .kind = Kind::Label, .pos = {6000, 840, 2295, 375}, .caption = "Học từ câu số  :",
     .font = {.size = 12, .bold = true}, .backTransparent = true, .container = "banghoc"},
    {.name = "socauhoi", .kind = Kind::TextBox, .pos = {6240, 1260, 1815, 585}, .font = {.size = 15.75, .bold = true},
     .fore = 0x000000C0, .back = tk::kSysWindow, .container = "banghoc", .align = tk::Align::Center,
     .maxLength = 3},
    {.name = "hoc", .kind = Kind::CommandButton, .pos = {6240, 2040, 1845, 585}, .caption = "Tiếp tục ",
     .font = {.size = 14.25, .bold = true}, .back = kOptionRest, .container = "banghoc",
     .style = tk::ButtonStyle::Graphical},
    {.name = "nhanhoc", .kind = Kind::Label, .pos = {3480, 2160, 2640, 375}, .caption = "Nhấn Enter để ôn tập ",
     .font = {.size = 9.75, .bold = true}, .fore = 0x00000080, .back = kFrame, .visible = false,
     .container = "banghoc"},
    {.name = "nhanhoc2", .kind = Kind::Label, .pos = {3480, 900, 2400, 1095},
     .caption = "Click chuột vào hộp chọn để học từng câu hỏi thi theo phân lọai ",
     .font = {.size = 9.75, .bold = true}, .fore = 0x00000080, .back = kLit, .visible = false,
     .container = "banghoc", .border = true},

    {.name = "bangthi", .kind = Kind::Frame, .pos = {360, 3600, 8415, 2892},
     .caption = "THI THỬ 17 BỘ ĐỀ  (Đề thi  hạng B2)", .font = {.size = 12, .bold = true}, .back = kFrame},
    set(1, "Đề số 1"), set(2, "Đề số 2"), set(3, "Đề số 3"), set(4, "Đề số 4"), set(5, "Đề số 5"),
    set(6, "Đề số 6"), set(7, "Đề số 7"), set(8, "Đề số 8"), set(9, "Đề số 9"), set(10, "Đề số 10"),
    set(11, "Đề số 11"), set(12, "Đề số 12"), set(13, "Đề số 13"), set(14, "Đề số 14"),
    set(15, "Đề số 15"), set(16, "Đề số 16"), set(17, "Đề số 17"),
    {.name = "nhanthi", .kind = Kind::Label, .pos = {3480, 2220, 4680, 375},
     .caption = "Kích chuột vào 1 trong các bộ đề để thi thử ", .font = {.size = 9.75, .bold = true},
     .fore = 0x00000080, .back = kFrame, .visible = false, .container = "bangthi"},

    {.name = "dethi", .kind = Kind::TextBox, .visible = false},
    {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    line("Line1", tk::kSysButtonText, 4920, 6540, 6000, 6540),
    line("Line2", tk::kSysButtonText, 0, 0, 960, 0),
    line("Line3", tk::kSysButtonFace, 120, 0, 1080, 0),
    line("Line4", tk::kSysButtonFace, 240, 0, 1200, 0),
};

const tk::FormDesign kForm{.caption = "HOC VA ON THI", .width = 9132, .height = 6792, .back = kMenu,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

}  // namespace

// The strings "226" and "326" are the first questions of the sign and situation ranges, as the
// captions of `bienbao` and `sahinh` show, and they must change together with those captions.
ontap::ontap(tk::Program& program)
    : StudyFrameMenu(program, kName, kForm, kControls,
                     {.signs = "226", .situations = "326", .positions = bank::kQuestionCount405}) {
    imgve.Click = [this] { imgve_Click(); };
    for (tk::Control* option : Option1) option->Click = [this, n = option->index] { Option1_Click(n); };
    bangthi.MouseMove = [this](int, int, double, double) { bangthi_MouseMove(); };
}

void ontap::Form_Activate() { socauhoi.SetFocus(); }

// The set clicked is the one opened; a choice left standing in the other option group
// from an earlier visit is cleared, so that only one set shows as chosen.
void ontap::Option1_Click(int index) {
    for (tk::Control* option : Option1) option->Value = option->index == index ? 1 : 0;
    // The set number goes into `dethi` before the practice screen is shown, since that screen
    // reads its set from there. The three steps are handed to skipOnError one by one.
    tk::skipOnError([&] { dethi.setText(tk::CStr(index)); },
                    [&] { video.setURL(app.programFolder() + "\\audio\\nut.wav"); },
                    [&] {
                        // A practice screen that cannot be shown leaves the menu on view.
                        app.form("thi2").Show();
                        Hide();
                    });
}

void ontap::imgve_Click() {
    app.form("chonde").Show();
    Close();
}

// All kSets sets light at once, not only the one under the pointer, and the hint `nhanthi`
// appears; the coordinates are ignored.
void ontap::bangthi_MouseMove() {
    for (tk::Control* option : Option1) {
        option->BackColor = kSetLit;
        option->ForeColor = kLitText;
    }
    nhanthi.Visible = true;
}

// Moving onto the form's own background undoes bangthi_MouseMove for every set, then lets
// restStudyFrame settle the study frame.
void ontap::Form_MouseMove(int, int, double, double) {
    for (tk::Control* option : Option1) {
        option->BackColor = kOptionRest;
        option->ForeColor = kOptionText;
    }
    restStudyFrame();
}

}  // namespace edition405
