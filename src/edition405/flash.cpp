/*
 * Shows the intro form. On load it plays a movie file from under the program folder. A half-second
 * timer counts ticks in a hidden label until the count reads 28, then opens the main menu and
 * closes the form. The skip button closes the form and opens the menu at once.
 */
#include "edition405/flash.h"

#include "edition405/menu_road.h"
#include "shell/design_pictures.h"
#include "toolkit/values.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

// Appended to app.programFolder() in Form_Load, so the leading backslash separates the folder from
// the image subfolder.
constexpr const char* kMovie = "\\image\\flashtb.swf";
constexpr const char* kLastTick = "28";

const Design kControls[] = {
    {.name = "ShockwaveFlash1", .kind = Kind::Movie, .pos = {-360, 0, 11172, 8052}, .tabIndex = 0},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {9840, 7440, 540, 435}, .tabIndex = 1,
     .style = tk::ButtonStyle::Graphical, .tooltip = "bo qua"},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 500},
    {.name = "Label1", .kind = Kind::Label, .caption = "0", .visible = false},
};

const tk::FormDesign kForm{.caption = "Chuong trinh thi trac nghiem lai xe oto ", .width = 10596, .height = 7980,
                           .back = tk::kWhite, .border = tk::Border::FixedSingle,
                           .start = tk::StartPosition::CenterScreen};

}  // namespace

flash::flash(tk::Program& program) : Form(program, kName, kForm, kControls) {
    Command1.setPicture(shell::pictures::skipArrow());
    Command1.Click = [this] { Command1_Click(); };
    Timer1.TimerTick = [this] { Timer1_Timer(); };
}

void flash::Form_Load() { ShockwaveFlash1.setMovie(app.programFolder() + kMovie); }

void flash::Command1_Click() {
    Close();
    showMenu(app);
}

// The count is compared as text, as the design keeps it.
void flash::Timer1_Timer() {
    // Val of the design's "0" is 0, so the first tick writes "1" and the 28th writes "28", which
    // ends the intro after about fourteen seconds.
    Label1.Caption = tk::CStr(tk::Val(Label1.Caption) + 1);
    if (Label1.Caption != kLastTick) return;
    showMenu(app);
    Close();
}

}  // namespace edition405
