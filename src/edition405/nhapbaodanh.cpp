/*
 * Shows the login form, where the candidate types a course and a number; the class is a fixed
 * label. Command1_Click checks the course, then the number. If a box is empty it focuses that box
 * and shows its prompt. When both are filled it copies the number and class into the confirmation
 * form, shows that form and hides this one. Enter and leaving the number box both run the same
 * check, and Escape ends the program.
 */
#include "edition405/nhapbaodanh.h"

#include "edition405/kiemtra.h"
#include "shell/design_pictures.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

// The dialog back colour is also the form's back; every label drawn on it is transparent, so it
// shows through.
constexpr tk::Color kDialog = 0x00C0FFFF;
constexpr tk::Color kPrompt = 0x000000FF;
constexpr tk::Font kHeadingFont{.size = 12, .bold = true};
constexpr tk::Font kValueFont{.name = "Arial", .size = 20.25, .bold = true};
constexpr tk::Font kPromptFont{.size = 12};

// Headings share top 1800 and stand 405 twips above the value boxes at 2205, each heading as wide
// as the box beneath it.
Design heading(const char* name, int left, int width, const char* text) {
    return {.name = name, .kind = Kind::Label, .pos = {left, 1800, width, 375}, .caption = text,
            .font = kHeadingFont, .backTransparent = true, .align = tk::Align::Center};
}

// Both prompts share one position under the boxes and start hidden; Command1_Click shows at most
// one of them at a time.
Design prompt(const char* name, const char* text) {
    return {.name = name, .kind = Kind::Label, .pos = {3000, 2880, 8040, 360}, .caption = text, .font = kPromptFont,
            .fore = kPrompt, .backTransparent = true, .visible = false};
}

// Class, course and number stand side by side, each 615 twips high.
const Design kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .pos = {3000, 120, 7800, 735}, .caption = "SÁT HẠCH LÝ THUYẾT",
     .font = {.size = 24, .bold = true}, .fore = 0x000000FF, .backTransparent = true, .align = tk::Align::Center},
    {.name = "Combo2", .kind = Kind::ComboBox, .pos = {3600, 1005, 6600, 495},
     .caption = " Trung tâm sát hạch lái xe ", .font = {.size = 12}, .back = tk::kSysWindow, .enabled = false},
    {.name = "Image1", .kind = Kind::Image, .pos = {240, 240, 2400, 4200}, .stretch = true},
    heading("Label2", 3000, 1200, "HẠNG "),
    heading("Label3", 4320, 2880, "KHOÁ"),
    heading("Label4", 7320, 3480, "SỐ BÁO DANH"),
    {.name = "hangxe", .kind = Kind::Label, .pos = {3000, 2205, 1200, 615}, .caption = "B", .font = kValueFont,
     .fore = 0x000000C0, .back = tk::kWhite, .align = tk::Align::Center},
    {.name = "text2", .kind = Kind::TextBox, .pos = {4320, 2205, 2880, 615}, .font = kValueFont,
     .back = tk::kSysWindow, .tabIndex = 0},
    {.name = "sobaodanh", .kind = Kind::TextBox, .pos = {7320, 2205, 3480, 615}, .font = kValueFont,
     .back = tk::kSysWindow, .tabIndex = 2, .tooltip = "xem danh sach thi "},
    prompt("nhankhoa", "Bạn hãy nhập tên khoá học ( Gỏ 1ký tự bất kỳ )"),
    prompt("nhansobd", "Nhập Số Báo danh  ( Gỏ 1ký tự bất kỳ và nhấn Enter để thi )"),
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {5400, 3480, 2880, 615}, .caption = "BẮT ĐẦU THI",
     .font = {.size = 14.25, .bold = true}, .visible = false, .tabIndex = 1},
    {.name = "Label5", .kind = Kind::Label, .pos = {240, 4800, 10800, 495},
     .caption = "Nhập hạng xe , Khóa thi , Số báo danh và ấn phím Enter để tiếp tục ", .font = kHeadingFont,
     .fore = 0x00800000, .backTransparent = true, .align = tk::Align::Center},
};

// keyPreview sends Enter and Escape to Form_KeyPress whatever has focus, and without a control box
// those keys and the check are the only ways off the form.
const tk::FormDesign kForm{.caption = "NHAP SO BAO DANH  ", .width = 11292, .height = 5580, .back = kDialog,
                           .border = tk::Border::FixedSingle, .start = tk::StartPosition::CenterScreen,
                           .controlBox = false, .keyPreview = true};

}  // namespace

nhapbaodanh::nhapbaodanh(tk::Program& program) : Form(program, kName, kForm, kControls) {
    Image1.setPicture(shell::pictures::photoPlaceholder());
    Command1.Click = [this] { Command1_Click(); };
    sobaodanh.LostFocus = [this] { sobaodanh_LostFocus(); };
}

// The login check: the course first, then the number; "empty" is the empty text only.
void nhapbaodanh::Command1_Click() {
    if (text2.Text().empty()) {
        text2.SetFocus();
        nhankhoa.Visible = true;
        nhansobd.Visible = false;
    } else if (sobaodanh.Text().empty()) {
        sobaodanh.SetFocus();
        nhankhoa.Visible = false;
        nhansobd.Visible = true;
    } else {
        // Number and class are copied before Show, so the confirmation is filled when it first
        // appears; its own Form_Load reads the same number from this form.
        kiemtra& details = app.form<kiemtra>();
        details.sobaodanh1.Caption = sobaodanh.Text();
        details.hangxe.Caption = hangxe.Caption;
        details.Show();
        Hide();
    }
}

// Enter runs the same check as the hidden start button; Escape ends the whole program.
void nhapbaodanh::Form_KeyPress(int& key) {
    if (key == tk::kKeyReturn) Command1_Click();
    else if (key == tk::kKeyEscape) app.end();
}

// Leaving the number box runs the check too. With a course typed and a number filled in, simply
// moving focus away opens the confirmation; with the course empty, focus is sent back to the
// course box.
void nhapbaodanh::sobaodanh_LostFocus() { Command1_Click(); }

}  // namespace edition405
