#pragma once
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <vector>

namespace tk {

class Control;
class Form;

// Digests of everything the screen painter reads, so that a window repaints only what has
// changed: a timer that ticks without changing what shows costs no paint, and a clock that
// ticks repaints its own label. Hidden controls count by their visibility alone.
struct ScreenLook {
    std::size_t screen = 0;  // what lies under every control: size, back colour, picture
    struct Part {
        std::size_t look;
        QRect area;  // where it is painted, in window pixels; empty when it is not shown
    };
    std::vector<Part> controls;  // in the form's order
};

ScreenLook screenLook(const Form& form, const Control* pressed);

// The part of the window whose look went from `before` to `after`; `window` when the
// screen itself changed.
QRegion changedArea(const ScreenLook& before, const ScreenLook& after, const QRect& window);

}  // namespace tk
