/*
 * Draws bevelled edges and solid frames as one-pixel rings inside a rectangle, with colours from
 * qtColor; each bevel paints the rectangle's outer ring, then the ring one pixel in.
 */
#include "toolkit/qt/edges.h"

#include <QPainter>

#include "toolkit/qt/palette.h"

namespace tk {

namespace {

// Top and left go first, so the bottom and right lines overwrite the top-right and bottom-left
// corners with bottomRight.
void edge(QPainter& p, const QRect& r, Color topLeft, Color bottomRight) {
    // Skips empty rings, so a rectangle one pixel wide gets only its outer ring.
    if (r.width() <= 0 || r.height() <= 0) return;
    QColor tl = qtColor(topLeft), br = qtColor(bottomRight);
    p.fillRect(r.left(), r.top(), r.width(), 1, tl);
    p.fillRect(r.left(), r.top(), 1, r.height(), tl);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, br);
    p.fillRect(r.right(), r.top(), 1, r.height(), br);
}

QRect inner(const QRect& r) { return r.adjusted(1, 1, -1, -1); }

}  // namespace

void drawRaisedEdge(QPainter& p, const QRect& r) {
    edge(p, r, kSysButtonHighlight, kSys3DDarkShadow);
    edge(p, inner(r), kSys3DLight, kSysButtonShadow);
}

void drawPressedEdge(QPainter& p, const QRect& r) {
    edge(p, r, kSys3DDarkShadow, kSys3DDarkShadow);
    edge(p, inner(r), kSysButtonShadow, kSysButtonFace);
}

void drawSunkenEdge(QPainter& p, const QRect& r) {
    edge(p, r, kSysButtonShadow, kSysButtonHighlight);
    edge(p, inner(r), kSys3DDarkShadow, kSys3DLight);
}

void drawEtchedEdge(QPainter& p, const QRect& r) {
    edge(p, r, kSysButtonShadow, kSysButtonHighlight);
    edge(p, inner(r), kSysButtonHighlight, kSysButtonShadow);
}

void drawFlatFrame(QPainter& p, const QRect& r, const QColor& color, int width) {
    QRect ring = r;
    // Stops after width rings or once a ring empties: width 3 on a 4x4 rectangle draws two rings,
    // and width 0 draws nothing.
    for (int i = 0; i < width && ring.width() > 0 && ring.height() > 0; ++i, ring = inner(ring)) {
        p.fillRect(ring.left(), ring.top(), ring.width(), 1, color);
        p.fillRect(ring.left(), ring.top(), 1, ring.height(), color);
        p.fillRect(ring.left(), ring.bottom(), ring.width(), 1, color);
        p.fillRect(ring.right(), ring.top(), 1, ring.height(), color);
    }
}

}  // namespace tk
