/*
 * Lays out a fixed-size result form with two caption and value rows and three buttons in one row.
 * Review closes only this form. Starting again closes it and goes back to the main menu, which
 * Escape also does. Finishing ends the program. The form opens at the shared system placement
 * rather than centred.
 */
#include "edition405/hienketqua.h"

#include "edition405/menu_road.h"
#include "shell/system_placement.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kBack = 0x00FFFFC0;
constexpr tk::Color kFigure = 0x000000C0;
constexpr tk::Font kFont{.size = 14.25, .bold = true};

// The three buttons share top 3240 and width 2400; the lefts 240, 3000 and 5760 leave a 360-twip
// gap between neighbours.
Design button(const char* name, int left, const char* text, int tabIndex) {
    return {.name = name, .kind = Kind::CommandButton, .pos = {left, 3240, 2400, 615}, .caption = text,
            .font = {.size = 12, .bold = true}, .back = kBack, .tabIndex = tabIndex,
            .style = tk::ButtonStyle::Graphical};
}

const Design kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .pos = {240, 240, 8040, 495}, .caption = "Bạn đã hoàn thành bài thi trắc nghiệm",
     .font = {.size = 15.75, .bold = true}, .fore = 0x00800000, .back = kBack, .align = tk::Align::Center},
    {.name = "Label4", .kind = Kind::Label, .pos = {1200, 1080, 2880, 495}, .caption = "Số câu đúng  ", .font = kFont,
     .back = kBack},
    {.name = "CAUDUNG2", .kind = Kind::Label, .pos = {4320, 1080, 1800, 495}, .font = kFont, .fore = kFigure,
     .back = kBack},
    {.name = "Label2", .kind = Kind::Label, .pos = {1200, 1920, 2880, 495}, .caption = "Kết quả ", .font = kFont,
     .back = kBack},
    {.name = "daurot2", .kind = Kind::Label, .pos = {4320, 1920, 3240, 495}, .font = kFont, .fore = kFigure,
     .back = kBack},
    button("xemlai", 240, "Xem lại bài làm ", 0),
    button("lamlai", 3000, "Làm lại", 1),
    button("Command2", 5760, "Kết thúc", 2),
};

// Manual start with left and top from shell::kSystemPlacement puts the form where the other system
// screens stand; keyPreview lets Form_KeyPress see Escape whichever button has focus.
const tk::FormDesign kForm{.caption = "ket qua", .width = 8568, .height = 4260, .back = kBack,
                           .start = tk::StartPosition::Manual, .keyPreview = true,
                           .left = shell::kSystemPlacement.left, .top = shell::kSystemPlacement.top};

}  // namespace

hienketqua::hienketqua(tk::Program& program) : Form(program, kName, kForm, kControls) {
    xemlai.Click = [this] { xemlai_Click(); };
    lamlai.Click = [this] { lamlai_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void hienketqua::xemlai_Click() { Close(); }

void hienketqua::lamlai_Click() {
    Close();
    showMenu(app);
}

// app.end() ends the whole program, not just this form.
void hienketqua::Command2_Click() { app.end(); }

void hienketqua::Form_KeyPress(int& key) {
    if (key == tk::kKeyEscape) lamlai_Click();
}

}  // namespace edition405
