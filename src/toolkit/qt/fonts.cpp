#include "toolkit/qt/fonts.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace tk {

QString qtFamily(std::string_view designName) {
    QString name = QString::fromUtf8(designName.data(), static_cast<qsizetype>(designName.size())).toLower();
    bool serif = !name.contains(u"sans") &&
                 (name.contains(u"times") || name.contains(u"serif") || name.contains(u"roman"));
    return serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans");
}

namespace {

using MadeFonts = std::map<std::tuple<std::string, double, bool, bool, bool>, QFont>;

MadeFonts& madeFonts() {
    static MadeFonts made;
    return made;
}

}  // namespace

// Made once per font and application: a copy shares the font's engines, which a font made
// afresh looks up again on each paint. They go before the application's font engines do.
QFont qtFont(const Font& font) {
    MadeFonts& made = madeFonts();
    if (made.empty()) qAddPostRoutine([] { madeFonts().clear(); });
    auto [known, added] = made.try_emplace({font.name, font.size, font.bold, font.italic, font.underline});
    if (!added) return known->second;
    QFont& f = known->second;
    f.setFamilies(QStringList{qtFamily(font.name)});
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

namespace {

// The letters whose ink reaches farthest: letters under two stacked marks, letters with a dot
// below or a descender, and the tallest and lowest signs. Measuring every letter instead would
// load outlines the first paint never draws, at a cost above all of its text.
QString farthestLetters() {
    return QStringLiteral(u"ẤẦẨẪẬẮẰẲẴẶẾỀỂỄỆỐỒỔỖỘỚỜỞỠỢỲỸỶÝ"
                          u"ấầẩẫậắằẳẵặếềểễệốồổỗộớờởỡợỹỷ"
                          u"ẠẸỊỌỤỰỴạặậẹệịọộợụựỵgjpqyQ()[]{}|_@$,;");
}

}  // namespace

// Measured once per font: screens paint the same few fonts over and over.
MarkRoom markRoom(const Font& font) {
    static const QString letters = farthestLetters();
    static std::map<std::tuple<std::string, double, bool, bool>, MarkRoom> measured;
    auto [known, added] = measured.try_emplace({font.name, font.size, font.bold, font.italic});
    if (!added) return known->second;
    QFontMetrics metrics(qtFont(font));
    QRect ink = metrics.boundingRect(letters);
    known->second = {std::max(0, -ink.top() - metrics.ascent()), std::max(0, ink.bottom() + 1 - metrics.descent())};
    return known->second;
}

}  // namespace tk
