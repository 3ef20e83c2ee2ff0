#pragma once
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <vector>

namespace tk {

class Control;
class Form;

// Follows digests of everything the screen painter reads, so that a window repaints only what
// has changed: a timer that ticks without changing what shows costs no paint, and a clock that
// ticks repaints its own label. Hidden controls count by their visibility alone.
class ScreenLook {
public:
    // Takes in the screen as it is now and returns where the window must be repainted for it:
    // the whole `window` the first time and when what lies under every control changed.
    QRegion follow(const Form& form, const Control* pressed, const QRect& window);

private:
    bool known_ = false;
    std::size_t screen_ = 0;  // size, back colour, picture
    struct Part {
        std::size_t look;
        QRect area;  // where it is painted, in window pixels; empty when it is not shown
    };
    std::vector<Part> controls_;  // in the form's order
};

}  // namespace tk
