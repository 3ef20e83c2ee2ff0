#pragma once
#include <QPoint>

class QWidget;

// Input as a user gives it. On an X server it goes through the XTest extension, so that the
// server routes it as it routes a device's; on other platforms it is posted to the window as
// Qt's own events, which the window handles as any other.
namespace bench {

// Presses and releases the key (a Qt key code; on X the key of the same symbol).
void pressKey(QWidget& window, int qtKey);

// Presses and releases the left button at a point of the window.
void clickAt(QWidget& window, QPoint pixels);

}  // namespace bench
