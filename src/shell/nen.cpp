/*
 * Builds the full-screen backdrop from a fixed, disabled window design with no controls, and
 * covers it with the drawn paper texture.
 */
#include "shell/nen.h"

#include "shell/design_pictures.h"

namespace shell {

namespace {

const tk::FormDesign kForm{.caption = "Chuong trinh thi trac nghiem lai xe  oto", .width = 9300, .height = 6960,
                           .back = tk::kSysTitleText, .maximized = true, .start = tk::StartPosition::SystemDefault,
                           .enabled = false};

}  // namespace

nen::nen(tk::Program& program) : Form(program, kName, kForm, {}) { setPicture(pictures::paperTexture()); }

}  // namespace shell
