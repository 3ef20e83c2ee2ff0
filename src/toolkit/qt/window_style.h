#pragma once
#include <Qt>

class QWidget;

namespace tk {

class Form;
struct FormDesign;

// Title bar, buttons and frame of a screen's window: borderless, tool window, fixed or
// sizable, with or without the close button. An owned window is a dialog of its owner.
Qt::WindowFlags windowFlags(const FormDesign& design, bool owned = false);

// Flags and client size of the window.
void applyWindowStyle(QWidget& window, const Form& form);

// A disabled screen stays below the program's other windows, so that a click on it never
// raises it over the dialog that disabled it.
void keepBelowWhileDisabled(QWidget& window, const Form& form);

// The window's client area takes the screen's current size; fixed borders cannot be resized
// by the user, and maximised windows keep the size of the desktop.
void fitClientSize(QWidget& window, const Form& form);

// Where a window first appears: at its design place, centred on its owner or on the
// primary screen, or where the window system puts it. `owner` is the owner's window, if any.
void placeWindow(QWidget& window, const Form& form, QWidget* owner);

// Moves a window that fits on the screen but reaches past its available area onto it; the
// window manager's frame is known only once the window is on view.
void bringOntoScreen(QWidget& window);

// Shows the window; a maximised one covers the available area even with no window manager
// to maximise it.
void showWindow(QWidget& window, const Form& form);

// Keeps `window` in front of `owner` (nullptr: no owner).
void setOwnerWindow(QWidget& window, QWidget* owner);

}  // namespace tk
