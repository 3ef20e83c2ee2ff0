/*
 * Measures the height of text laid out in a rectangle and keeps each result in a function-static
 * hash. The key holds the text, the font's attributes, the width and the flags. When the hash
 * reaches kRemembered entries, all of it is cleared.
 */
#include "toolkit/qt/text_height.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QString>

namespace tk {

namespace {

// Only the rectangle's width is kept, so rectangles of equal width at different places share one
// entry.
struct Measured {
    QString text;
    QString family;
    int pixelSize;
    qreal pointSize;
    int weight;
    bool italic;
    int width;
    int flags;
    bool operator==(const Measured&) const = default;
};

size_t qHash(const Measured& m, size_t seed = 0) {
    return qHashMulti(seed, m.text, m.family, m.pixelSize, m.pointSize, m.weight, m.width, m.flags);
}

// More than the screens' captions and a banner's turns; past it, measuring starts afresh.
constexpr qsizetype kRemembered = 4096;

}  // namespace

int textBlockHeight(const QFont& font, const QRect& r, int flags, const QString& text) {
    static QHash<Measured, int> heights;
    Measured key{text, font.family(), font.pixelSize(), font.pointSizeF(), font.weight(), font.italic(), r.width(), flags};
    if (auto known = heights.constFind(key); known != heights.cend()) return *known;
    // The whole hash is dropped at once rather than evicting single entries.
    if (heights.size() >= kRemembered) heights.clear();
    QFontMetrics metrics(font);
    const int height = metrics.boundingRect(r, flags, text).height() - metrics.leading();
    heights.insert(std::move(key), height);
    return height;
}

}  // namespace tk
