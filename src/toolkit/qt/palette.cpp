#include "toolkit/qt/palette.h"

#include <array>

namespace tk {

namespace {

// Indexed as the classic system colours are numbered, written 0xRRGGBB.
constexpr std::array<QRgb, 25> kClassicPalette = {
    0xC8D0D4,  // scroll bar
    0x3A6EA5,  // desktop
    0x0A246A,  // active title
    0x808080,  // inactive title
    0xD4D0C8,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // title text
    0xD4D0C8,  // active border
    0xD4D0C8,  // inactive border
    0x808080,  // application workspace
    0x0A246A,  // highlight
    0xFFFFFF,  // highlight text
    0xD4D0C8,  // button face
    0x808080,  // button shadow
    0x808080,  // gray text
    0x000000,  // button text
    0xD4D0C8,  // inactive title text
    0xFFFFFF,  // button highlight
    0x404040,  // 3D dark shadow
    0xD4D0C8,  // 3D light
    0x000000,  // info text
    0xFFFFE1,  // info background
};

constexpr Color kSystemFlag = 0x80000000;

}  // namespace

QColor qtColor(Color color) {
    if ((color & 0xFF000000) == kSystemFlag) {
        Color index = color & 0x00FFFFFF;
        return QColor(index < kClassicPalette.size() ? kClassicPalette[index] : 0x000000);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace tk
