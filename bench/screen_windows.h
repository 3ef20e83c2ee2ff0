#pragma once
#include <QObject>
#include <string>

#include "toolkit/qt/screen_window.h"

namespace bench {

// `target` when it is the window of the named screen; nullptr otherwise.
tk::ScreenWindow* windowOfScreen(QObject* target, const std::string& screen);

}  // namespace bench
