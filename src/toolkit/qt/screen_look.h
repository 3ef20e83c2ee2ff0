#pragma once
#include <cstddef>

namespace tk {

class Control;
class Form;

// A digest of everything the screen painter reads, so that a window repaints only when what
// it shows has changed: a timer that ticks on a hidden screen, or that changes only hidden
// controls, costs no paint. Hidden controls count by their visibility alone.
std::size_t screenLook(const Form& form, const Control* pressed);

}  // namespace tk
