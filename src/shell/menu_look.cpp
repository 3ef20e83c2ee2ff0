/*
 * Registers each menu button with the hover colours and its hint, then frames the credit label.
 */
#include "shell/menu_look.h"

namespace shell::menu {

void bindHover(tk::Hover& hover, std::initializer_list<Button> buttons, tk::FramedButton& credit) {
    for (const Button& b : buttons) hover.add(b.control, kButtonHover, kButtonRest, b.hint);
    hover.addFramed(credit, kCreditHover, kCreditRest);
}

}  // namespace shell::menu
