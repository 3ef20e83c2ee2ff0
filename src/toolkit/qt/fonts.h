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

}  // namespace tk
