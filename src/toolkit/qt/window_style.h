#pragma once
#include <Qt>

class QWidget;

namespace tk {

class Form;
struct FormDesign;

// Title bar, buttons and frame of a screen's window: borderless, tool window, fixed or
// sizable, with or without the close button.
Qt::WindowFlags windowFlags(const FormDesign& design);

// Flags and client size of the window.
void applyWindowStyle(QWidget& window, const Form& form);

// The window's client area takes the screen's current size; fixed borders cannot be resized
// by the user, and maximised windows keep the size of the desktop.
void fitClientSize(QWidget& window, const Form& form);

// Where a window first appears: at its design place, or centred on its owner or on the
// primary screen. `owner` is the owner's window, if any.
void placeWindow(QWidget& window, const Form& form, QWidget* owner);

// Keeps `window` in front of `owner` (nullptr: no owner).
void setOwnerWindow(QWidget& window, QWidget* owner);

}  // namespace tk
