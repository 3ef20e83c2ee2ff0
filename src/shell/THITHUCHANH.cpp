/*
 * Shows the practical-exam procedure movie in one of two layouts. The compact layout is used by
 * THITHUCHANH and the wide one by thuchanh2, through a shared constructor that takes the name and
 * layout. Form_Load loads THITH.swf into the movie control. The back button closes the screen and
 * then runs the layout's way back to the menu.
 */
#include "shell/THITHUCHANH.h"

#include "shell/chonde.h"
#include "shell/design_pictures.h"

namespace shell {

using tk::Design;
using tk::Kind;

// Builds the movie and back-button pair. Only the places and tab order change: the compact layout
// gives the movie tab 0, and the wide one gives the button tab 0.
std::array<Design, 2> THITHUCHANH::controls(tk::Rect movie, int movieTab, tk::Rect button, int buttonTab) {
    return {Design{.name = "ShockwaveFlash1", .kind = Kind::Movie, .pos = movie, .tabIndex = movieTab},
            Design{.name = "Command1", .kind = Kind::CommandButton, .pos = button, .back = 0x008080FF,
                   .tabIndex = buttonTab, .style = tk::ButtonStyle::Graphical, .tooltip = "TRO VE"}};
}

namespace {

// A borderless, maximised window with no control box.
const THITHUCHANH::Layout kCompact{
    .form = {.caption = "Chuong trinh thi trac nghiem lai xe oto ", .width = 12000, .height = 8670,
             .back = 0x0080C0FF, .border = tk::Border::None, .maximized = true, .controlBox = false},
    .controls = THITHUCHANH::controls({45, 90, 12075, 8385}, 0, {90, 135, 900, 735}, 1),
    .back = backToMenu,
};

// The movie rectangle starts at x -180 and is larger than the form, so it overflows the window
// edges.
const THITHUCHANH::Layout kWide{
    .form = {.caption = "QUI TRINH THI THUC HANH B2", .width = 13020, .height = 9285,
             .border = tk::Border::FixedToolWindow, .maximized = true, .start = tk::StartPosition::SystemDefault},
    .controls = THITHUCHANH::controls({-180, 45, 15360, 10860}, 1, {0, 405, 900, 735}, 0),
    .back = backToMenu,
};

}  // namespace

// The compact layout is registered under THITHUCHANH's own name.
THITHUCHANH::THITHUCHANH(tk::Program& program) : THITHUCHANH(program, kName, kCompact) {}

THITHUCHANH::THITHUCHANH(tk::Program& program, const char* name, const Layout& layout)
    : Form(program, name, layout.form, layout.controls), back_(layout.back) {
    Command1.setPicture(pictures::yellowBackArrow());
    Command1.Click = [this] { Command1_Click(); };
}

void THITHUCHANH::Form_Load() {
    // Wrapped in skipOnError, so a failure while loading the movie does not stop the screen from
    // loading.
    tk::skipOnError([&] { ShockwaveFlash1.setMovie(app.programFolder() + "\\image\\THITH.swf"); });
}

void THITHUCHANH::Command1_Click() {
    // This screen closes before the menu is shown.
    Close();
    back_(app);
}

thuchanh2::thuchanh2(tk::Program& program) : THITHUCHANH(program, kName, kWide) {}

}  // namespace shell
