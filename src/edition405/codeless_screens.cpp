/*
 * Constructs two screens that have no event handlers. chodoi is built from a design with a hidden
 * media player and one button, and takes a paper texture as its background picture; Form2 is built
 * from a form design with no controls.
 */
#include "edition405/codeless_screens.h"

#include "shell/design_pictures.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

const Design kWaitingControls[] = {
    {.name = "nhac1", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {3600, 4560, 1215, 495}, .caption = "Command1",
     .tabIndex = 0},
};

const tk::FormDesign kWaiting{.caption = "chodoi", .width = 8580, .height = 5340,
                              .start = tk::StartPosition::SystemDefault};

const tk::FormDesign kEmpty{.caption = "Form2", .start = tk::StartPosition::SystemDefault};

}  // namespace

chodoi::chodoi(tk::Program& program) : Form(program, kName, kWaiting, kWaitingControls) {
    // The picture is set after the base constructor has created the controls.
    setPicture(shell::pictures::paperTexture());
}

// The empty braces pass no control designs, so the screen holds only its form settings.
Form2::Form2(tk::Program& program) : Form(program, kName, kEmpty, {}) {}

}  // namespace edition405
