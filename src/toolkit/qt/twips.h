#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cmath>

#include "toolkit/control.h"

namespace tk {

// Designs are laid out at 96 dpi: 15 twips per pixel. Qt's high-dpi scaling does the rest.
constexpr int kTwipsPerPixel = 15;

inline int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// Edges are converted one by one, so that neighbouring controls meet without gaps.
inline QRect toPixels(const Rect& r) {
    int left = toPixels(r.left), top = toPixels(r.top);
    return QRect(left, top, toPixels(r.left + r.width) - left, toPixels(r.top + r.height) - top);
}

// A pointer at pixel p covers twips [15p, 15p + 15); its centre is the point that is hit.
inline QPoint toTwips(QPointF pixels) {
    return QPoint(static_cast<int>(std::floor((pixels.x() + 0.5) * kTwipsPerPixel)),
                  static_cast<int>(std::floor((pixels.y() + 0.5) * kTwipsPerPixel)));
}

}  // namespace tk
