/*
 * Builds the start-question dialog: a three-character number box, a Continue button, three option
 * buttons, and a back arrow framed by four hidden lines. Each option writes a start number into
 * the box and opens frhoc, and Continue opens frhoc as it is. The arrow opens ontap and closes the
 * dialog. The option buttons and Continue change colour under the mouse through mausang, and
 * moving over the form itself clears that colour.
 */
#include "shell/socau.h"

#include "shell/design_pictures.h"

namespace shell {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kDialog = tk::kSysInactiveTitleText;
constexpr tk::Color kOptionHover = tk::kSysInfoBackground;
constexpr tk::Color kButtonHover = 0x00C0FFFF;

// Every option shares its font, colours and background, so only the name, position, caption and
// tab index vary. The options take tab indices 2 to 4, after the box (0) and Continue (1).
Design option(const char* name, tk::Rect pos, const char* text, int tabIndex) {
    return {.name = name, .kind = Kind::OptionButton, .pos = pos, .caption = text, .font = {.size = 12, .bold = true},
            .fore = 0x00400000, .back = kDialog, .tabIndex = tabIndex};
}

// The lines get no position here and start hidden; they are handed to the FramedButton built with
// imgve in socau.h.
Design line(const char* name, tk::Color colour) {
    return {.name = name, .kind = Kind::Line, .fore = colour, .visible = false, .borderWidth = 4};
}

const Design kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .pos = {1680, 720, 3636, 456}, .caption = "Bạn muốn học từ câu số  ? ",
     .font = {.size = 15.75}, .fore = 0x00004000, .back = kDialog},
    {.name = "socauhoi", .kind = Kind::TextBox, .pos = {5355, 630, 1260, 585}, .font = {.size = 15.75, .bold = true},
     .fore = 0x000000C0, .back = tk::kSysWindow, .tabIndex = 0, .align = tk::Align::Center, .maxLength = 3},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {7245, 630, 1410, 585}, .caption = "Tiếp tục ",
     .font = {.size = 14.25, .bold = true}, .back = kDialog, .tabIndex = 1, .style = tk::ButtonStyle::Graphical},
    option("luat", {735, 1575, 2145, 450}, "Từ câu 1 ( Luật )", 2),
    option("bienbao", {3255, 1575, 2820, 450}, "Từ câu 151 ( Biển báo )", 3),
    option("sahinh", {6300, 1575, 2670, 450}, "Từ câu 251 ( Sa hình ", 4),
    {.name = "imgve", .kind = Kind::Image, .pos = {735, 630, 450, 540}},
    line("Line1", tk::kSysWindowText),
    line("Line2", tk::kSysWindowText),
    line("Line3", 0x00C0C0C0),
    line("Line4", 0x00C0C0C0),
};

// keyPreview sends keystrokes to Form_KeyPress before the focused control gets them, which the
// Enter-as-Tab handling depends on.
const tk::FormDesign kForm{.caption = "so cau hoi ", .width = 9435, .height = 2700, .back = kDialog,
                           .start = tk::StartPosition::SystemDefault, .keyPreview = true};

}  // namespace

socau::socau(tk::Program& program) : Form(program, kName, kForm, kControls) {
    imgve.setPicture(pictures::greenBackArrow());
    luat.Click = [this] { luat_Click(); };
    bienbao.Click = [this] { bienbao_Click(); };
    sahinh.Click = [this] { sahinh_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    imgve.Click = [this] { imgve_Click(); };
    // Each add pairs a control with its hover colour and its rest colour. The rest colour is the
    // dialog background, so a reset returns each control to the form's own colour.
    mausang.addFramed(back);
    mausang.add(sahinh, kOptionHover, kDialog);
    mausang.add(bienbao, kOptionHover, kDialog);
    mausang.add(luat, kOptionHover, kDialog);
    mausang.add(Command1, kButtonHover, kDialog);
}

// Focus returns to the number box each time the form is activated, not only the first time.
void socau::Form_Activate() { socauhoi.SetFocus(); }

// Enter moves on to the next control, as Tab would.
void socau::Form_KeyPress(int& key) {
    // Only Return is turned into Tab; every other key passes through unchanged. Setting key to 0
    // swallows the Return, so the focused control never receives it.
    if (key != tk::kKeyReturn) return;
    app.SendKeys("{TAB}");
    key = 0;
}

// The start numbers written here are not the ones the captions name, and the study screen
// reads the review menu's box, not this one.
void socau::luat_Click() { startFrom("1"); }
void socau::bienbao_Click() { startFrom("51"); }
void socau::sahinh_Click() { startFrom("81"); }

void socau::startFrom(const char* number) {
    socauhoi.setText(number);
    app.form("frhoc").Show();
}

void socau::Command1_Click() { app.form("frhoc").Show(); }

void socau::imgve_Click() {
    app.form("ontap").Show();
    Close();
}

// A move over the bare form means the pointer has left every control, so all highlights are
// cleared.
void socau::Form_MouseMove(int, int, double, double) { mausang.reset(); }

}  // namespace shell
