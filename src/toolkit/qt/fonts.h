#pragma once
#include <QFont>
#include <QString>
#include <string_view>

#include "toolkit/control.h"

namespace tk {

// The installed family that stands in for a font name of the designs: Times-like and the
// Vietnamese serif map to Liberation Serif, everything else to Liberation Sans. Both come
// from fonts-liberation2, which covers every Vietnamese letter.
QString qtFamily(std::string_view designName);

// The family asked for explicitly; the size in pixels at 96 dpi, as the designs were laid out,
// so that text keeps its place in a twips layout whatever dpi the desktop reports.
QFont qtFont(const Font& font);

// How far the ink of a font's letters reaches beyond its ascent and descent, in pixels. The
// stacked Vietnamese marks on capitals ("Ề", "Ẫ") rise above the ascent of these fonts, and
// some dots below fall under the descent, where the designs' fonts held them in their cells.
struct MarkRoom {
    int above = 0;
    int below = 0;
};
MarkRoom markRoom(const Font& font);

}  // namespace tk
