#include "toolkit/picture_loader.h"

#include <QImage>
#include <QImageReader>

#include "toolkit/errors.h"

namespace tk {

Picture QtPictureLoader::load(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(false);
    QSize size = reader.size();
    if (!size.isValid()) throw Error("Invalid picture: " + path);
    if (static_cast<long long>(size.width()) * size.height() > kMaxPixels) throw Error("Picture too large: " + path);
    QImage image;
    if (!reader.read(&image) || image.isNull()) throw Error("Invalid picture: " + path);
    return Picture{std::make_shared<const QImage>(std::move(image)), path};
}

}  // namespace tk
