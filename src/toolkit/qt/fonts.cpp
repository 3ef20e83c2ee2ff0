#include "toolkit/qt/fonts.h"

#include <algorithm>
#include <QStringList>
#include <cmath>

namespace tk {

QString qtFamily(std::string_view designName) {
    QString name = QString::fromUtf8(designName.data(), static_cast<qsizetype>(designName.size())).toLower();
    bool serif = !name.contains(u"sans") &&
                 (name.contains(u"times") || name.contains(u"serif") || name.contains(u"roman"));
    return serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans");
}

QFont qtFont(const Font& font) {
    QFont f;
    f.setFamilies(QStringList{qtFamily(font.name)});
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace tk
