#pragma once

class QImage;
class QPainter;
class QRect;
class QTransform;

namespace tk {

// The device pixels that `place` covers when painted through `toDevice`, as QPainter fills it,
// clips to it and repaints it: each edge rounds on its own, so at a fractional pixel ratio the
// span depends on where the place lies as well as on its size.
QRect devicePixels(const QTransform& toDevice, const QRect& place);

// Draws `picture` over the device pixels of `place`, those QPainter::drawImage covers. A
// picture with as many pixels as those, opaque and in the window's own pixel format, lands
// pixel for pixel, copied row by row straight into the window's pixels at any pixel ratio:
// QPainter would wake its thread pool to split a copy that large, which memory bounds, not the
// CPU, and where the ratio is not whole it would scale the picture again. Any other picture is
// drawn by QPainter, scaled to the place.
void drawPicture(QPainter& p, const QRect& place, const QImage& picture);

}  // namespace tk
