#pragma once

#include <QPoint>

class QImage;
class QPainter;

namespace tk {

// Draws `picture` with its top left corner at `at`, as QPainter::drawImage does. An opaque
// picture in the window's own pixel format is copied row by row straight into the window's
// pixels: QPainter would wake its thread pool to split a copy that large, which memory bounds,
// not the CPU.
void drawPictureAt(QPainter& p, QPoint at, const QImage& picture);

}  // namespace tk
