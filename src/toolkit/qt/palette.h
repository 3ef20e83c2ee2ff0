#pragma once
#include <QColor>

#include "toolkit/color.h"

namespace tk {

// 0x00BBGGRR as it is, 0x800000nn through one fixed table of the classic desktop palette,
// so that a screen looks the same on every machine. Unknown system colours are black.
QColor qtColor(Color color);

}  // namespace tk
