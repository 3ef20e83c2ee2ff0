#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <vector>

#include "toolkit/qt/fonts.h"

namespace {

// Every precomposed Vietnamese letter: the twelve vowels with no tone and the five tones, in
// both cases, and d with stroke.
std::vector<char32_t> vietnameseLetters() {
    const char16_t* vowels[] = {u"a", u"a\u0306", u"a\u0302", u"e", u"e\u0302", u"i",
                                u"o", u"o\u0302", u"o\u031B", u"u", u"u\u031B", u"y"};
    const char16_t* tones[] = {u"", u"\u0301", u"\u0300", u"\u0309", u"\u0303", u"\u0323"};
    std::vector<char32_t> letters = {U'đ', U'Đ'};
    for (const char16_t* vowel : vowels)
        for (const char16_t* tone : tones)
            for (const QString& cased : {QString::fromUtf16(vowel) + QString::fromUtf16(tone),
                                         (QString::fromUtf16(vowel) + QString::fromUtf16(tone)).toUpper()}) {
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
    EXPECT_EQ(QFontInfo(tk::qtFont(font)).family(), GetParam().family) << "the family is not installed";
}

INSTANTIATE_TEST_SUITE_P(Names, FontFamilyTest,
                         ::testing::Values(FamilyCase{"VNI-Times", "Liberation Serif"},
                                           FamilyCase{"Times New Roman", "Liberation Serif"},
                                           FamilyCase{"Arial", "Liberation Sans"},
                                           FamilyCase{"MS Sans Serif", "Liberation Sans"},
                                           FamilyCase{"VNI-Helve", "Liberation Sans"}));

TEST(FontsTest, SizeInPixelsAt96DpiAndStyleFlags) {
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

}  // namespace
