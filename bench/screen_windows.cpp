/*
 * Tells whether a Qt object is the window showing a given screen, going by its form's name.
 */
#include "screen_windows.h"

#include "toolkit/form.h"

namespace bench {

tk::ScreenWindow* windowOfScreen(QObject* target, const std::string& screen) {
    auto* window = dynamic_cast<tk::ScreenWindow*>(target);
    return window && window->form() && window->form()->name == screen ? window : nullptr;
}

}  // namespace bench
