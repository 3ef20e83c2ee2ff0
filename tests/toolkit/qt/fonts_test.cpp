/*
 * Checks how the toolkit turns design fonts into Qt fonts. It tests which installed Liberation
 * family each design name maps to and how point sizes become pixel sizes. It also checks that both
 * families hold every precomposed Vietnamese letter without Qt falling back to another font.
 * Finally, markRoom must reserve just the rows the letters' ink needs beyond the line. The letter
 * list, built by composing each vowel with each tone under Unicode NFC, feeds the last two tests.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/qt/fonts.h"

namespace {

// Every precomposed Vietnamese letter: the twelve vowels with no tone and the five tones, in
// both cases, and d with stroke.
std::vector<char32_t> vietnameseLetters() {
    // Vowels are written as a base letter plus combining marks so NFC can compose them; the first
    // tone is empty, giving the toneless vowel.
    const char16_t* vowels[] = {u"a", u"a\u0306", u"a\u0302", u"e", u"e\u0302", u"i",
                                u"o", u"o\u0302", u"o\u031B", u"u", u"u\u031B", u"y"};
    const char16_t* tones[] = {u"", u"\u0301", u"\u0300", u"\u0309", u"\u0303", u"\u0323"};
    // 12 vowels × 6 tone choices × 2 cases = 144 letters; with these two, that makes the 146 the
    // coverage test asserts.
    std::vector<char32_t> letters = {U'đ', U'Đ'};
    for (const char16_t* vowel : vowels)
        for (const char16_t* tone : tones)
            for (const QString& cased : {QString::fromUtf16(vowel) + QString::fromUtf16(tone),
                                         (QString::fromUtf16(vowel) + QString::fromUtf16(tone)).toUpper()}) {
                // NFC must fold vowel and tone into one code point; if more remain, the
                // expectation fails and only the first code point is kept.
                QList<uint> composed = cased.normalized(QString::NormalizationForm_C).toUcs4();
                EXPECT_EQ(composed.size(), 1) << cased.toStdString() << " has no precomposed letter";
                letters.push_back(composed.front());
            }
    return letters;
}

struct FamilyCase {
    const char* designName;
    const char* family;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.designName << " -> " << c.family; }

class FontFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FontFamilyTest, DesignNameMapsToInstalledLiberationFamily) {
    tk::Font font{.name = GetParam().designName};
    EXPECT_EQ(tk::qtFamily(font.name), GetParam().family);
    // QFontInfo reports the family Qt actually resolved, which differs from the requested one when
    // that family is not installed.
    EXPECT_EQ(QFontInfo(tk::qtFont(font)).family(), GetParam().family) << "the family is not installed";
}

INSTANTIATE_TEST_SUITE_P(Names, FontFamilyTest,
                         ::testing::Values(FamilyCase{"VNI-Times", "Liberation Serif"},
                                           FamilyCase{"Times New Roman", "Liberation Serif"},
                                           FamilyCase{"Arial", "Liberation Sans"},
                                           FamilyCase{"MS Sans Serif", "Liberation Sans"},
                                           FamilyCase{"VNI-Helve", "Liberation Sans"}));

TEST(FontsTest, SizeInPixelsAt96DpiAndStyleFlags) {
    // Points become pixels at 96 dpi, pixels = points × 96 / 72: 9.75 gives 13, 12 gives 16, 20.25
    // gives 27.
    EXPECT_EQ(tk::qtFont({.size = 9.75}).pixelSize(), 13);
    EXPECT_EQ(tk::qtFont({.size = 12}).pixelSize(), 16);
    EXPECT_EQ(tk::qtFont({.size = 20.25}).pixelSize(), 27);
    QFont styled = tk::qtFont({.bold = true, .italic = true, .underline = true});
    EXPECT_TRUE(styled.bold() && styled.italic() && styled.underline());
    QFont plain = tk::qtFont({});
    EXPECT_FALSE(plain.bold() || plain.italic() || plain.underline());
}

TEST(FontsTest, BothFamiliesCoverEveryVietnameseLetter) {
    std::vector<char32_t> letters = vietnameseLetters();
    ASSERT_EQ(letters.size(), 146u);
    for (const char* name : {"VNI-Times", "Arial"}) {
        for (bool bold : {false, true}) {
            QFont font = tk::qtFont({.name = name, .size = 12, .bold = bold});
            // QRawFont names the font really used, so checking its family keeps the coverage
            // checks from passing on a fallback font.
            QRawFont raw = QRawFont::fromFont(font);
            ASSERT_EQ(raw.familyName(), tk::qtFamily(name)) << "Qt fell back to another font";
            QFontMetrics metrics(font);
            for (char32_t letter : letters) {
                EXPECT_TRUE(raw.supportsCharacter(static_cast<uint>(letter)))
                    << name << (bold ? " bold" : "") << " lacks U+" << std::hex << static_cast<unsigned>(letter);
                EXPECT_TRUE(metrics.inFontUcs4(static_cast<uint>(letter)));
            }
        }
    }
}

// The room a font's marks take beyond its line is what every letter's ink needs there: no
// less (a mark would be cut), and hardly more (captions would stand lower than they need).
TEST(FontsTest, MarkRoomIsWhatTheInkOfEveryLetterNeeds) {
    QString line;
    // Every Vietnamese letter plus printable ASCII 0x21 to 0x7E, so the ink reaches the highest
    // mark and deepest descender the font draws.
    for (char32_t letter : vietnameseLetters()) line += QString::fromUcs4(&letter, 1);
    for (char16_t c = 0x21; c < 0x7F; ++c) line += QChar(c);
    for (const char* name : {"VNI-Times", "Arial"}) {
        for (double size : {8.25, 9.75, 10.5, 11.25, 12.0, 14.25, 15.75, 16.5, 20.25, 21.75, 24.0}) {
            for (bool bold : {false, true}) {
                tk::Font font{.name = name, .size = size, .bold = bold};
                SCOPED_TRACE(std::string(name) + " " + std::to_string(size) + (bold ? " bold" : ""));
                QFontMetrics metrics(tk::qtFont(font));
                constexpr int kBaseline = 100;
                // Twenty pixels of margin each side and a baseline at 100 in a 200-row image leave
                // space for ink well beyond the line.
                QImage image(metrics.horizontalAdvance(line) + 40, 200, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter p(&image);
                p.setFont(tk::qtFont(font));
                p.setPen(Qt::black);
                p.drawText(QPoint(20, kBaseline), line);
                p.end();
                // Starts as an empty range; any non-white pixel, antialiasing included, widens it.
                int top = image.height(), bottom = -1;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                tk::MarkRoom room = tk::markRoom(font);
                const int roomTop = kBaseline - metrics.ascent() - room.above;
                // The line's last row is baseline + descent − 1. For example, ascent 15 and above
                // 3 at baseline 100 put roomTop at 82, so ink topping out at row 82 or 83 passes.
                const int roomBottom = kBaseline + metrics.descent() - 1 + room.below;
                EXPECT_GE(top, roomTop) << "ink above the room";
                EXPECT_LE(bottom, roomBottom) << "ink below the room";
                // Measured from the glyphs' outlines, the room may round up by a row.
                if (room.above > 0) {
                    EXPECT_LE(top - roomTop, 1) << "more room above than needed";
                }
                if (room.below > 0) {
                    EXPECT_LE(roomBottom - bottom, 1) << "more room below than needed";
                }
            }
        }
    }
}

}  // namespace
