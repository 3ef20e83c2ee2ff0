#pragma once

class QWidget;

namespace tk {

// Asks an X window manager for a border and no title bar, so no title-bar buttons: window
// managers that put their own buttons on every title bar (openbox ignores which ones the
// Motif functions allow) then draw none. Qt's flags give either a title or no border at all.
// Qt writes its own hints whenever the window's flags change, so ask again after that.
// Does nothing on other platforms. The window must exist (winId).
void askForBorderWithoutTitle(QWidget& window, bool sizable);

}  // namespace tk
