#pragma once
#include <QPoint>
#include <functional>

class QWidget;

// Input as a user gives it. On an X server it goes through the XTest extension, so that the
// server routes it as it routes a device's; on other platforms it is posted to the window as
// Qt's own events, which the window handles as any other.
namespace bench {

// A press and release of the key (a Qt key code; on X the key of the same symbol). The key is
// looked up in the server's keyboard map now, so that pressing it later does no more than a
// user's press.
std::function<void()> keyPress(QWidget& window, int qtKey);

// Presses and releases the left button at a point of the window.
void clickAt(QWidget& window, QPoint pixels);

}  // namespace bench
