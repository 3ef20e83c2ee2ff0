/*
 * Builds the quick-study password gate from a fixed table of four controls and a form placed at
 * the system's default spot. The Gate passed in decides where each button leads, and both buttons
 * close the gate after they act. The text box is laid out and given the first tab stop, but no
 * handler reads it.
 */
#include "shell/password.h"

#include "shell/chonde.h"
#include "shell/system_placement.h"

namespace shell {

namespace {

using tk::Design;
using tk::Kind;

const Design kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .pos = {480, 360, 1212, 492}, .caption = "PassWord"},
    {.name = "Text1", .kind = Kind::TextBox, .pos = {1920, 360, 2652, 372}, .back = tk::kSysWindow, .tabIndex = 0},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {480, 1200, 1452, 492}, .caption = "Trở  về ",
     .font = {.size = 12}, .tabIndex = 1},
    {.name = "Command2", .kind = Kind::CommandButton, .pos = {2400, 1200, 2172, 492}, .caption = "Vào Học nhanh",
     .font = {.size = 12}, .tabIndex = 2},
};

// A Manual start with kSystemPlacement's values puts the form at 1800, 1800 twips, where the
// system would put it anyway.
const tk::FormDesign kForm{.caption = "Form3", .width = 5220, .height = 2130, .start = tk::StartPosition::Manual,
                           .left = kSystemPlacement.left, .top = kSystemPlacement.top};

}  // namespace

const password::Gate password::k450{.back = backToMenu, .quickStudy = "dayluat"};

password::password(tk::Program& program, const Gate& gate) : Form(program, kName, kForm, kControls), gate_(gate) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void password::Command1_Click() {
    gate_.back(app);
    Close();
}

void password::Command2_Click() {
    // With a null quickStudy the button returns at once, and the gate stays open.
    if (!gate_.quickStudy) return;
    app.form(gate_.quickStudy).Show();
    Close();
}

}  // namespace shell
