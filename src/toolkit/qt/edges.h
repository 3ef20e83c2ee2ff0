#pragma once
#include <QColor>
#include <QRect>

class QPainter;

namespace tk {

// The classic 3D edges, two pixels wide, drawn inside the rectangle in the fixed palette.
void drawRaisedEdge(QPainter& p, const QRect& r);   // a button at rest
void drawPressedEdge(QPainter& p, const QRect& r);  // a button held down
void drawSunkenEdge(QPainter& p, const QRect& r);   // text fields, tick boxes, bordered pictures
void drawEtchedEdge(QPainter& p, const QRect& r);   // the border of a frame

// A one-pixel frame in one colour: the flat look of a bordered label or image, or a focus mark.
void drawFlatFrame(QPainter& p, const QRect& r, const QColor& color, int width = 1);

}  // namespace tk
