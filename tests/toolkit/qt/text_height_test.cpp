/*
 * Checks textBlockHeight against a direct QFontMetrics measure for eight combinations of font,
 * rectangle, flags and text, over two passes. Each case comes back in the second pass after all
 * the others have been measured, so a height kept from an earlier call and given to a different
 * case shows as a mismatch.
 */
#include "toolkit/qt/text_height.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include "toolkit/qt/fonts.h"

namespace tk {
namespace {

// The reference height is the bounding rectangle of the laid-out text, minus the font's leading.
int measured(const QFont& font, const QRect& r, int flags, const QString& text) {
    QFontMetrics metrics(font);
    return metrics.boundingRect(r, flags, text).height() - metrics.leading();
}

// Remembered heights never stand in for another font, width or wrapping: each case is asked
// twice, after all the others, and must read as a fresh measure does.
TEST(TextBlockHeight, IsTheMeasureOfItsOwnTextFontWidthAndFlags) {
    const QString line = QStringLiteral("Người lái xe phải giảm tốc độ khi gặp biển báo nguy hiểm");
    const QFont small = qtFont(Font{.size = 9.75}), large = qtFont(Font{.size = 13.5, .bold = true});
    // Copies of small that differ from it only in point size.
    QFont points = small, morePoints = small;
    points.setPointSizeF(20);
    morePoints.setPointSizeF(30);
    const int wrap = Qt::AlignTop | Qt::TextWordWrap, oneLine = Qt::AlignTop;
    struct Case {
        QFont font;
        QRect r;
        int flags;
        QString text;
    };
    // Each case differs from the first in one respect: a width of 600, the large bold font, no
    // wrapping, a point size, a second line, or empty text in an offset rectangle.
    const Case cases[] = {
        {small, QRect(0, 0, 120, 40), wrap, line},  {small, QRect(0, 0, 600, 40), wrap, line},
        {large, QRect(0, 0, 120, 40), wrap, line},  {small, QRect(0, 0, 120, 40), oneLine, line},
        {points, QRect(0, 0, 120, 40), wrap, line}, {small, QRect(0, 0, 120, 40), wrap, line + "\nẤ"},
        {morePoints, QRect(0, 0, 120, 40), wrap, line}, {small, QRect(5, 9, 120, 400), wrap, ""},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases)
            EXPECT_EQ(textBlockHeight(c.font, c.r, c.flags, c.text), measured(c.font, c.r, c.flags, c.text))
                << "pass " << pass << ", width " << c.r.width() << ", flags " << c.flags << ", " << c.text.size()
                << " letters";
}

}  // namespace
}  // namespace tk
