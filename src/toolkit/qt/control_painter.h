#pragma once
#include "toolkit/picture.h"

class QPainter;
class QRect;

namespace tk {

class Control;

// What the model does not hold but the look depends on.
struct ControlLook {
    bool focused = false;  // the control has the focus of the active screen
    bool pressed = false;  // a button held down with the pointer over it
};

// Paints one visible control in its container's pixel coordinates. Children of containers
// are the screen painter's business.
void paintControl(QPainter& p, const Control& c, ControlLook look);

// Where paintControl covers every pixel with opaque paint, in the same coordinates; empty
// where it may leave some as they were. A stretched picture is prepared to tell.
QRect opaqueArea(QPainter& p, const Control& c);

// The pixel format of what the painter paints on: a window's backing store, as a rule.
QImage::Format paintFormat(QPainter& p);

// How paintControl draws the control's picture in a window of that pixel ratio and format: a
// stretched picture over the device pixels its place covers in the window.
DrawnAs drawnAs(const Control& c, double pixelRatio, QImage::Format format);

// Where paintControl may paint, in the same coordinates: the control's area, or more where
// a pen, a picture at natural size or the marks of a caption reach beyond it.
QRect paintedArea(const Control& c);

}  // namespace tk
