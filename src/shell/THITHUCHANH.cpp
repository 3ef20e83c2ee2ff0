#include "shell/THITHUCHANH.h"

#include <array>

#include "shell/chonde.h"
#include "shell/design_pictures.h"

namespace shell {

using tk::Design;
using tk::Kind;

// Both layouts have the same two controls; only the design values differ.
struct THITHUCHANH::Layout {
    tk::FormDesign form;
    std::array<Design, 2> controls;
};

namespace {

Design movie(tk::Rect pos, int tabIndex) {
    return {.name = "ShockwaveFlash1", .kind = Kind::Movie, .pos = pos, .tabIndex = tabIndex};
}

Design backButton(tk::Rect pos, int tabIndex) {
    return {.name = "Command1", .kind = Kind::CommandButton, .pos = pos, .back = 0x008080FF, .tabIndex = tabIndex,
            .style = tk::ButtonStyle::Graphical, .tooltip = "TRO VE"};
}

const THITHUCHANH::Layout kCompact{
    .form = {.caption = "Chuong trinh thi trac nghiem lai xe oto ", .width = 12000, .height = 8670,
             .back = 0x0080C0FF, .border = tk::Border::None, .maximized = true, .controlBox = false},
    .controls = {movie({45, 90, 12075, 8385}, 0), backButton({90, 135, 900, 735}, 1)},
};

const THITHUCHANH::Layout kWide{
    .form = {.caption = "QUI TRINH THI THUC HANH B2", .width = 13020, .height = 9285,
             .border = tk::Border::FixedToolWindow, .maximized = true, .start = tk::StartPosition::SystemDefault},
    .controls = {movie({-180, 45, 15360, 10860}, 1), backButton({-135, 405, 900, 735}, 0)},
};

}  // namespace

THITHUCHANH::THITHUCHANH(tk::Program& program) : THITHUCHANH(program, kName, kCompact) {}

THITHUCHANH::THITHUCHANH(tk::Program& program, const char* name, const Layout& layout)
    : Form(program, name, layout.form, layout.controls) {
    Command1.setPicture(pictures::yellowBackArrow());
    Command1.Click = [this] { Command1_Click(); };
}

void THITHUCHANH::Form_Load() {
    tk::skipOnError([&] { ShockwaveFlash1.setMovie(app.programFolder() + "\\image\\THITH.swf"); });
}

void THITHUCHANH::Command1_Click() {
    Close();
    backToMenu(app);
}

thuchanh2::thuchanh2(tk::Program& program) : THITHUCHANH(program, kName, kWide) {}

}  // namespace shell
