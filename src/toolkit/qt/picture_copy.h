#pragma once

#include <QPoint>

class QImage;
class QPainter;

namespace tk {

// Draws `picture` with its top left corner at `at`, as QPainter::drawImage does. An opaque
// picture in the window's own pixel format is copied row by row straight into the window's
// pixels: QPainter would split a copy that large across its thread pool, and waking the
// threads costs more than the copy itself.
void drawPictureAt(QPainter& p, QPoint at, const QImage& picture);

}  // namespace tk
