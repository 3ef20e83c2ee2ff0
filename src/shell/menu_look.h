#pragma once
#include <initializer_list>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/hover.h"

// What the two editions' main menus look like alike: their button and credit colours and
// their hover highlighting.
namespace shell::menu {

inline constexpr tk::Color kButtonRest = 0x00FFFFC0;
inline constexpr tk::Color kButtonHover = 0x00C0FFFF;
inline constexpr tk::Color kCreditHover = 0x00404080;
inline constexpr tk::Color kCreditRest = 0x00C00000;
inline constexpr tk::Color kBlue = 0x00FF0000;
inline constexpr tk::Color kHintText = 0x00C0FFFF;

// A menu button and the hint shown while the mouse is over it (nullptr: none).
struct Button {
    tk::Control& control;
    tk::Control* hint;
};

// Buttons light up with their hints, and the credit label is framed, until the background resets.
void bindHover(tk::Hover& hover, std::initializer_list<Button> buttons, tk::FramedButton& credit);

}  // namespace shell::menu
