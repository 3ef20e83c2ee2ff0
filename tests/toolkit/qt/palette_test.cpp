/*
 * Checks that tk::qtColor turns each model colour into a fixed RGB, one parameterised case per
 * colour. Plain colours are 0x00BBGGRR and come back with red and blue swapped. System colour
 * constants give fixed values. The two listed as past the table give black.
 */
#include <gtest/gtest.h>

#include "toolkit/qt/palette.h"

namespace {

struct ColorCase {
    tk::Color model;
    QRgb shown;  // 0xRRGGBB
};

// Lets gtest name a failing case by its two colours in hex.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << std::hex << "0x" << c.model << " -> 0x" << c.shown; }

class PaletteTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(PaletteTest, ModelColourResolvesToFixedRgb) {
    // The alpha byte of rgb() is masked off so only 0xRRGGBB is compared.
    EXPECT_EQ(tk::qtColor(GetParam().model).rgb() & 0xFFFFFF, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Colours, PaletteTest,
                         ::testing::Values(ColorCase{0x000000FF, 0xFF0000},    // red: 0x00BBGGRR
                                           ColorCase{0x00FF0000, 0x0000FF},    // blue
                                           ColorCase{0x0080C0FF, 0xFFC080},    // the login's light orange
                                           ColorCase{0x00C0FFFF, 0xFFFFC0},    // light yellow
                                           ColorCase{tk::kSysScrollBar, 0xC8D0D4},
                                           ColorCase{tk::kSysWindowText, 0x000000},
                                           ColorCase{tk::kSysHighlight, 0x0A246A},
                                           ColorCase{tk::kSysHighlightText, 0xFFFFFF},
                                           ColorCase{tk::kSysButtonFace, 0xD4D0C8},
                                           ColorCase{tk::kSysInactiveTitleText, 0xD4D0C8},
                                           ColorCase{tk::kSys3DDarkShadow, 0x404040},
                                           ColorCase{tk::kSysInfoBackground, 0xFFFFE1},
                                           ColorCase{0x80000019, 0x000000},    // past the table
                                           ColorCase{0x800000FF, 0x000000}));

}  // namespace
