/*
 * Shows the candidate's details for confirmation before the exam. Form_Load fills the number from
 * the login form's text box. "Đúng" or Enter shows the exam form "thi" and hides this one, and
 * "Không đúng" only shows a message. Escape ends the program. Mouse moves over the buttons, the
 * panel and the form switch hover colours and the Enter hint on and off.
 */
#include "edition405/kiemtra.h"

#include <string>

#include "shell/design_pictures.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kHover = 0x00C0FFFF;
constexpr tk::Color kPanel = 0x00FFFFC0;
constexpr tk::Color kText = 0x00800000;
constexpr tk::Font kHeadingFont{.size = 12, .bold = true};
constexpr tk::Font kValueFont{.size = 12};
constexpr tk::Font kButtonFont{.size = 12, .bold = true};

// Defined before kControls in this file, so it is initialised before kControls stores its c_str()
// for Label10; moving it below would hand Label10 a pointer into an unbuilt string.
const std::string kIdCard = std::string("000000000") + "   ( Theo danh sách )";

// Headings sit at left 240 and details at 2520 on the same top, one pair every 480 twips from 240
// to 2160, all inside Picture2.
Design heading(const char* name, int top, const char* text) {
    return {.name = name, .kind = Kind::Label, .pos = {240, top, 2160, 375}, .caption = text, .font = kHeadingFont,
            .fore = kText, .back = kPanel, .container = "Picture2"};
}

// The font defaults to the plain value font; only the number row passes a larger bold one.
Design detail(const char* name, int top, const char* text, const tk::Font& font = kValueFont) {
    return {.name = name, .kind = Kind::Label, .pos = {2520, top, 7080, 375}, .caption = text, .font = font,
            .back = kPanel, .container = "Picture2"};
}

// Notes stand outside the panels on a transparent back, one every 360 twips from 6120.
Design note(const char* name, int top, const char* text, tk::Color fore) {
    return {.name = name, .kind = Kind::Label, .pos = {120, top, 9900, 330}, .caption = text,
            .font = {.size = 11.25, .bold = true}, .fore = fore, .backTransparent = true};
}

const Design kControls[] = {
    {.name = "Picture2", .kind = Kind::PictureBox, .pos = {120, 120, 9900, 2640}, .back = kPanel, .tabStop = false},
    heading("Label1", 240, "Số báo danh"),
    detail("sobaodanh1", 240, "", {.size = 14.25, .bold = true}),
    heading("Label2", 720, "Họ và tên "),
    detail("Label7", 720, "Thí sinh dự thi "),
    heading("Label3", 1200, "Ngày sinh "),
    detail("Label8", 1200, "( theo danh sách )"),
    heading("Label4", 1680, "Địa chỉ"),
    detail("Label9", 1680, "Số 0 đường Mẫu, phường Mẫu, thành phố Mẫu"),
    heading("Label5", 2160, "Số CMND"),
    detail("Label10", 2160, kIdCard.c_str()),
    {.name = "Image1", .kind = Kind::Image, .pos = {240, 2940, 2400, 3000}, .border = true, .stretch = true},
    {.name = "Picture1", .kind = Kind::PictureBox, .pos = {3000, 2940, 7020, 3000}, .back = 0x00E0E0E0,
     .tabStop = false, .tooltip = "nhan enter hay click nut dung de lam bai"},
    {.name = "Label11", .kind = Kind::Label, .pos = {240, 240, 6540, 420},
     .caption = "Bạn có đúng  tên và số báo danh này không ?", .font = {.size = 14.25, .bold = true},
     .fore = 0x000000FF, .backTransparent = true, .container = "Picture1"},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {3840, 1080, 2400, 615}, .caption = "Không đúng",
     .font = kButtonFont, .tabIndex = 1, .container = "Picture1", .style = tk::ButtonStyle::Graphical},
    {.name = "nhan2", .kind = Kind::Label, .pos = {240, 2040, 6540, 375},
     .caption = "Click vào nút Đúng hay nhấn  Enter để thi ", .font = kValueFont, .fore = kText,
     .backTransparent = true, .container = "Picture1"},
    // Over the panel, beside "Không đúng", and first in the focus order.
    {.name = "Command2", .kind = Kind::CommandButton, .pos = {3840, 4020, 2400, 615}, .caption = "Đúng ",
     .font = kButtonFont, .tabIndex = 0, .style = tk::ButtonStyle::Graphical},
    note("Label12", 6120, "Chú ý :", 0x000000C0),
    note("Label13", 6480, "- Điểm đạt đối với hạng xe B1,B2 từ 26 điểm trở  lên ", kText),
    note("Label14", 6840, "- Điểm đạt đối với hạng xe C,D,E từ 28 điểm trở  lên ", kText),
    {.name = "Label15", .kind = Kind::Label, .pos = {5400, 7260, 1800, 495}, .caption = "Hạng xe : ",
     .font = {.size = 14.25, .bold = true}, .fore = kText, .backTransparent = true},
    {.name = "hangxe", .kind = Kind::Label, .pos = {7200, 7140, 1200, 735}, .font = {.size = 24, .bold = true},
     .fore = 0x000000C0, .backTransparent = true},
};

// With no control box the form can be left only by its buttons or keys; keyPreview routes Enter
// and Escape to Form_KeyPress before the focused control.
const tk::FormDesign kForm{.caption = "KIEM TRA THONG TIN", .width = 10152, .height = 7968,
                           .border = tk::Border::FixedSingle, .start = tk::StartPosition::CenterScreen,
                           .controlBox = false, .keyPreview = true};

}  // namespace

// Form_MouseMove needs no wiring here: it overrides the form's handler, while the control handlers
// are hooked to their events one by one.
kiemtra::kiemtra(tk::Program& program) : Form(program, kName, kForm, kControls) {
    Image1.setPicture(shell::pictures::photoPlaceholder());
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.MouseMove = [this](int, int, double, double) { Command2_MouseMove(); };
    Command1.MouseMove = [this](int, int, double, double) { Command1_MouseMove(); };
    Picture1.MouseMove = [this](int, int, double, double) { Picture1_MouseMove(); };
}

// The login form also sets this caption before showing the form, so on a first load both write the
// same number.
void kiemtra::Form_Load() { sobaodanh1.Caption = app.form("nhapbaodanh").ctl("sobaodanh").Text(); }

// The exam form is shown before this one hides, so a form is on view throughout the switch.
void kiemtra::Command2_Click() {
    app.form("thi").Show();
    Hide();
}

void kiemtra::Command1_Click() {
    // Any error the message box raises is skipped, and the form stays as it was.
    tk::skipOnError([&] {
        app.MsgBox(" Neu khong dung phai bao cho giam khao sua ten va SO BAO DANH  ! ", 6,
                   " BAN PHAI KIEM TRA DANH SACH VAO NGAY THI   ");
    });
}

// Enter is taken here: left to the focused button it would click that button too, behind
// the exam screen it has just opened.
void kiemtra::Form_KeyPress(int& key) {
    if (key == tk::kKeyReturn) {
        key = 0;
        Command2_Click();
    } else if (key == tk::kKeyEscape) {
        // Escape ends the whole program, not just this confirmation.
        app.end();
    }
}

// Moving onto the bare form clears the Enter hint and the highlight of "Đúng"; the colour of
// "Không đúng" is reset only from Picture1, which surrounds that button.
void kiemtra::Form_MouseMove(int, int, double, double) {
    nhan2.Visible = false;
    Command2.BackColor = tk::kSysButtonFace;
}

// Hovering "Đúng" shows the hint to click it or press Enter, and tints the button.
void kiemtra::Command2_MouseMove() {
    nhan2.Visible = true;
    Command2.BackColor = kHover;
}

void kiemtra::Command1_MouseMove() { Command1.BackColor = kHover; }

// Picture1 surrounds "Không đúng", so leaving that button over the panel passes through here and
// resets both buttons and the hint.
void kiemtra::Picture1_MouseMove() {
    nhan2.Visible = false;
    Command2.BackColor = tk::kSysButtonFace;
    Command1.BackColor = tk::kSysButtonFace;
}

}  // namespace edition405
