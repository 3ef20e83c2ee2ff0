/*
 * Runs the theory-exam login dialog. The menu sets the licence class in hangxe and the screen
 * width in chieux. A click on dangnhap, Enter, or leaving the candidate-number box tries to log
 * in. An empty number brings up the hint and the highlight; any other text calls vaothi, which
 * looks up the exam screen by class and width and hides the dialog. KIEMTRATT fills in the sample
 * candidate. huy closes both login dialogs and returns to the menu. Timer3 logs in by itself after
 * about ten seconds.
 */
#include "shell/nhapbaodanh.h"

#include <string>

#include "shell/chonde.h"
#include "shell/design_pictures.h"
#include "shell/nhapbaodanh1.h"

namespace shell {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kDialog = 0x00C0FFFF;
// Used both for hover lighting and for marking an empty candidate-number box.
constexpr tk::Color kHighlight = 0x0080C0FF;
constexpr tk::Color kButtonText = 0x00800000;
constexpr tk::Font kCaptionFont{.size = 12, .bold = true};
constexpr tk::Font kValueFont{.size = 12};
constexpr tk::Font kButtonFont{.size = 14.25, .bold = true};

// The placeholder caption of the candidate-detail labels, shown until the sample is filled in.
const std::string kDots(51, '.');

// The built-in sample candidate: made up, as is the photo beside the program.
constexpr const char* kSampleName = " Thí Sinh Mẫu";
constexpr const char* kSampleBirth = " 01/01/1990";
constexpr const char* kSampleIdCard = " 000000000";
constexpr const char* kSampleAddress = " Số 0 đường Mẫu, phường Mẫu, thành phố Mẫu";

// A transparent, unwrapped label for a field's name.
Design caption(const char* name, tk::Rect pos, const char* text) {
    return {.name = name, .kind = Kind::Label, .pos = pos, .caption = text, .font = kCaptionFont,
            .backTransparent = true, .wordWrap = false};
}

Design value(const char* name, tk::Rect pos) {
    return {.name = name, .kind = Kind::Label, .pos = pos, .caption = kDots.c_str(), .font = kValueFont,
            .backTransparent = true};
}

// A centred label that acts as a button through its Click handler and hover colours.
Design labelButton(const char* name, tk::Rect pos, const char* text) {
    return {.name = name, .kind = Kind::Label, .pos = pos, .caption = text, .font = kButtonFont,
            .fore = kButtonText, .back = kHighlight, .align = tk::Align::Center};
}

// DEM starts at "1", so the first Timer3 tick makes it 2. chieux holds placeholder text that
// Form_Load clears. The candidate-number box takes at most 4 characters.
const Design kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .pos = {0, 0, 10950, 735}, .caption = "SÁT HẠCH LÝ THUYẾT",
     .font = {.size = 24, .bold = true}, .fore = 0x000000FF, .back = kDialog, .align = tk::Align::Center},
    caption("Label6", {1350, 1125, 1170, 495}, "Đơn vị :"),
    {.name = "Combo2", .kind = Kind::ComboBox, .pos = {2880, 1125, 6270, 495},
     .caption = " Trung tâm sát hạch lái xe ", .font = kValueFont, .back = tk::kSysWindow, .enabled = false},
    caption("Label3", {855, 1755, 1560, 495}, "Khóa học  :"),
    {.name = "text2", .kind = Kind::ComboBox, .pos = {2880, 1710, 5955, 495}, .caption = "114", .font = kValueFont,
     .back = tk::kSysWindow, .enabled = false},
    caption("Label4", {630, 2385, 2160, 495}, "Số báo danh :"),
    {.name = "sobaodanh", .kind = Kind::TextBox, .pos = {2880, 2340, 2160, 570},
     .font = {.name = "Arial", .size = 20.25, .bold = true}, .back = tk::kSysWindow, .tabIndex = 1, .maxLength = 4,
     .tooltip = "xem danh sach thi "},
    {.name = "nhansobd", .kind = Kind::Label, .pos = {1305, 2925, 7260, 360},
     .caption = "Nhập Số Báo danh  ( Gỏ 1ký tự bất kỳ và nhấn Enter để thi )", .font = kValueFont,
     .fore = 0x000000FF, .backTransparent = true, .visible = false},
    labelButton("KIEMTRATT", {675, 3330, 4395, 900},
                "                KIỂM TRA                THÔNG TIN THÍ SINH"),
    caption("Label2", {3105, 4365, 1695, 495}, "Hạng xe   :"),
    {.name = "hangxe", .kind = Kind::Label, .pos = {4500, 4275, 975, 615}, .caption = "B",
     .font = {.size = 20.25, .bold = true}, .fore = 0x000000C0, .backTransparent = true},
    {.name = "Image1", .kind = Kind::Image, .pos = {675, 4455, 1905, 2235}, .stretch = true},
    caption("Label8", {3100, 4905, 1695, 450}, "Họ tên      :"),
    value("TEN", {4905, 4905, 3990, 450}),
    caption("Label10", {3100, 5445, 1695, 450}, "Ngày sinh  : :xe :"),
    value("NGAYSINH", {4905, 5355, 3990, 450}),
    caption("Label9", {3105, 5985, 1695, 450}, "Số CMND :"),
    value("CM", {4905, 5895, 3990, 450}),
    caption("Label11", {3150, 6435, 1695, 450}, "Địa chỉ      : "),
    value("DC", {4905, 6390, 3990, 855}),
    labelButton("dangnhap", {2475, 7155, 2910, 540}, "ĐĂNG NHẬP"),
    labelButton("huy", {5895, 7155, 2910, 540}, "HỦY BỎ"),
    caption("Label5", {675, 7695, 7110, 495}, "Nhập  Số báo danh và ấn phím Enter để tiếp tục "),
    {.name = "chieux", .kind = Kind::Label, .caption = "Label11", .visible = false},
    {.name = "DEM", .kind = Kind::Label, .caption = "1", .visible = false},
    {.name = "Timer3", .kind = Kind::Timer, .interval = 100},
};

// No border and no control box. keyPreview is set for the Enter and Escape handling in
// Form_KeyPress.
const tk::FormDesign kForm{.width = 9060, .height = 8205, .back = kDialog, .border = tk::Border::None,
                           .start = tk::StartPosition::CenterScreen, .controlBox = false, .keyPreview = true};

// The exam screen of each licence class: compact for a screen exactly 800 pixels wide.
struct ExamScreens {
    const char* hangxe;
    const char* compact;
    const char* wide;
};
// "B" and "C" open the same screens. For example, class "C" at width 800 opens "thi", and at 1024
// opens "thib".
constexpr ExamScreens kExamScreens[] = {{"A1", "thiA1", "thiBA1"}, {"B", "thi", "thib"}, {"C", "thi", "thib"}};

}  // namespace

nhapbaodanh::nhapbaodanh(tk::Program& program) : Form(program, kName, kForm, kControls) {
    Image1.setPicture(pictures::photoPlaceholder());
    dangnhap.Click = [this] { dangnhap_Click(); };
    KIEMTRATT.Click = [this] { KIEMTRATT_Click(); };
    huy.Click = [this] { huy_Click(); };
    sobaodanh.LostFocus = [this] { sobaodanh_LostFocus(); };
    Timer3.TimerTick = [this] { Timer3_Timer(); };
    // All three label buttons light up with kHighlight and return to kDialog when the hover
    // resets.
    mausang.add(dangnhap, kHighlight, kDialog);
    mausang.add(huy, kHighlight, kDialog);
    mausang.add(KIEMTRATT, kHighlight, kDialog);
}

void nhapbaodanh::dangnhap_Click() {
    // Any non-empty text logs in: the number's content is not checked.
    if (sobaodanh.Text().empty()) {
        sobaodanh.SetFocus();
        nhansobd.Visible = true;
        sobaodanh.BackColor = kHighlight;
    } else {
        vaothi();
    }
}

// Until the menu writes a width, Val of the empty caption is compared with 800, so the wide
// screens are chosen.
void nhapbaodanh::Form_Load() { chieux.Caption = ""; }

void nhapbaodanh::vaothi() {
    // Stopped first so that the timed login cannot enter a second time.
    Timer3.setEnabled(false);
    bool compact = tk::Val(chieux.Caption) == 800;
    for (const ExamScreens& exam : kExamScreens) {
        // A class with no entry leaves the dialog as it is, with its timer already stopped.
        if (hangxe.Caption != exam.hangxe) continue;
        app.form(compact ? exam.compact : exam.wide).Show();
        // The dialog is hidden rather than closed.
        Hide();
        return;
    }
}

void nhapbaodanh::Form_MouseMove(int, int, double, double) { mausang.reset(); }

// A missing or unreadable photo fails the last step only: the details stay, and so does the
// picture shown before.
void nhapbaodanh::KIEMTRATT_Click() {
    TEN.Caption = kSampleName;
    NGAYSINH.Caption = kSampleBirth;
    CM.Caption = kSampleIdCard;
    DC.Caption = kSampleAddress;
    // The sample details are set before the picture is loaded.
    Image1.LoadPicture("\\image\\hinhmau.jpg");
}

void nhapbaodanh::huy_Click() {
    // openLogin showed nhapbaodanh1 together with this dialog, so both are closed before the menu
    // returns.
    app.close<nhapbaodanh>();
    app.close<nhapbaodanh1>();
    backToMenu(app);
}

void nhapbaodanh::Form_KeyPress(int& key) {
    // Escape ends the whole program, not just the dialog.
    if (key == tk::kKeyReturn) dangnhap_Click();
    else if (key == tk::kKeyEscape) app.end();
}

// Leaving the box counts as a login attempt, so an empty box takes the focus back and shows the
// hint.
void nhapbaodanh::sobaodanh_LostFocus() { dangnhap_Click(); }

// Counts ticks from the dialog's creation; unless somebody logs in first it types a candidate
// number and logs in by itself. The count is wide so that a dialog left open never overflows it.
void nhapbaodanh::Timer3_Timer() {
    long long dem = static_cast<long long>(tk::Val(DEM.Caption)) + 1;
    DEM.Caption = tk::CStr(dem);
    // At 100 ms a tick, dem 80 comes about 7.9 s after creation. The step at 85 puts in "85",
    // highlights dangnhap and moves it. The step at 95 moves it again. At 100 the login runs with
    // "85", and vaothi stops the timer when the class is found.
    switch (dem) {
        case 80:
            sobaodanh.setText("8");
            nhansobd.Visible = true;
            break;
        case 85:
            sobaodanh.setText("85");
            dangnhap.BackColor = kHighlight;
            dangnhap.Top = 7250;
            dangnhap.Left = 2550;
            break;
        case 95:
            dangnhap.Top = 7350;
            dangnhap.Left = 2600;
            break;
        case 100:
            dangnhap_Click();
            break;
        default:
            break;
    }
}

}  // namespace shell
