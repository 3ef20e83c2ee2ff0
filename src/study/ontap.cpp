#include "study/ontap.h"

#include "shell/chonde.h"
#include "shell/design_pictures.h"

namespace study {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kMenu = tk::kSysButtonHighlight;

Design line(const char* name, tk::Color colour, int x1, int y1, int x2, int y2) {
    return {.name = name, .kind = Kind::Line, .fore = colour, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
            .borderWidth = 3};
}

const Design kControls[] = {
    {.name = "tailieuon", .kind = Kind::Label, .pos = {8160, 0, 615, 375}, .caption = "1",
     .font = {.size = 14.25, .bold = true}, .fore = 0x00004080, .back = kMenu},
    {.name = "chieux", .kind = Kind::Label, .caption = "Nhấn X", .visible = false},
    {.name = "dethi", .kind = Kind::TextBox, .visible = false},
    {.name = "banghoc", .kind = Kind::Frame, .pos = {360, 480, 9135, 2892},
     .caption = "HỌC  BỘ ĐỀ Ô TÔ  - 450 CÂU HỎI ", .font = {.size = 12, .bold = true}, .back = 0x00FFC0C0},
    {.name = "Label1", .kind = Kind::Label, .pos = {6720, 360, 2175, 375}, .caption = "Học từ câu số  :",
     .font = {.size = 12, .bold = true}, .backTransparent = true, .container = "banghoc"},
    {.name = "socauhoi", .kind = Kind::TextBox, .pos = {6840, 720, 1815, 585}, .font = {.size = 15.75, .bold = true},
     .fore = 0x000000C0, .back = tk::kSysWindow, .container = "banghoc"},
    {.name = "imgve", .kind = Kind::Image, .pos = {360, 0, 450, 540}},
    {.name = "nhanve", .kind = Kind::Label, .pos = {840, 0, 1095, 375}, .caption = "Trở về ",
     .font = {.size = 12, .bold = true}, .back = kMenu, .visible = false},
    line("Line1", tk::kSysButtonText, 5040, 5760, 6000, 5760),
    line("Line2", tk::kSysButtonText, 0, 0, 960, 0),
    line("Line3", tk::kSysButtonFace, 0, 0, 960, 0),
    line("Line4", tk::kSysButtonFace, 0, 0, 960, 0),
};

const tk::FormDesign kForm{.caption = "HOC VA ON THI", .width = 9765, .height = 8190, .back = kMenu,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

}  // namespace

ontap::ontap(tk::Program& program) : Form(program, kName, kForm, kControls) {
    imgve.setPicture(shell::pictures::greenBackArrow());
    imgve.Click = [this] { imgve_Click(); };
    mausang.addFramed(back, &nhanve);
}

void ontap::Form_Activate() {
    chieux.Caption = tk::CStr(tk::Val(app.form<shell::chonde>().chieux.Caption));
    socauhoi.SetFocus();
}

void ontap::Form_MouseMove(int, int, double, double) { mausang.reset(); }

void ontap::imgve_Click() {
    shell::backToMenu(app);
    Close();
}

}  // namespace study
