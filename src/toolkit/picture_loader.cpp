#include "toolkit/picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdlib>

#include "toolkit/errors.h"

namespace tk {

namespace {

// A JPEG is whole when its end-of-image marker comes after its segments and scans.
bool wholeJpeg(const uchar* data, qint64 size) {
    qint64 at = 2;
    for (;;) {
        while (at < size && data[at] != 0xFF) ++at;  // scan data between markers
        while (at < size && data[at] == 0xFF) ++at;
        if (at >= size) return false;
        const uchar marker = data[at++];
        if (marker == 0xD9) return true;
        bool standalone = marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) continue;
        if (at + 2 > size) return false;
        at += (data[at] << 8) | data[at + 1];
    }
}

// A BMP is whole when the pixel data its header announces fits in the file.
bool wholeBmp(const uchar* data, qint64 size) {
    auto field = [&](qint64 at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[at + i];
        return value;
    };
    if (size < 26) return false;
    const bool core = field(14, 4) == 12;
    if (!core && size < 38) return false;
    const qint64 width = core ? field(18, 2) : std::llabs(static_cast<qint32>(field(18, 4)));
    const qint64 height = core ? field(20, 2) : std::llabs(static_cast<qint32>(field(22, 4)));
    const qint64 bits = core ? field(24, 2) : field(28, 2);
    const quint32 compression = core ? 0 : field(30, 4);
    const bool rows = compression == 0 || compression == 3;
    const qint64 pixelBytes = rows ? (width * bits + 31) / 32 * 4 * height : field(34, 4);
    return field(10, 4) + pixelBytes <= size;
}

// Decoders fill what a cut-short file lacks with grey or black and report success; such a
// file is as unreadable as a missing one. The sizes have been checked against the limit.
bool whole(const QByteArray& bytes, const QByteArray& format) {
    if (format != "jpeg" && format != "bmp") return true;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < 4) return false;
    return format == "jpeg" ? wholeJpeg(data, bytes.size()) : wholeBmp(data, bytes.size());
}

// What a checked file decodes to, into `image` when it has the size and format; a null image
// when the decoder fails after all.
QImage decode(const QByteArray& bytes, const QByteArray& format, QSize keptSize, QImage image = QImage()) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    if (keptSize.isValid()) reader.setScaledSize(keptSize);
    return reader.read(&image) ? image : QImage();
}

}  // namespace

// The file is read and checked now, so that a broken one fails at the same statement as
// ever; a checked JPEG or BMP, whose decoders no longer fail, is decoded when first drawn.
Picture QtPictureLoader::load(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw Error("Invalid picture: " + path);
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    if (!size.isValid()) throw Error("Invalid picture: " + path);
    if (static_cast<long long>(size.width()) * size.height() > kMaxPixels) throw Error("Picture too large: " + path);
    const QByteArray format = reader.format();
    if (!whole(bytes, format)) throw Error("Invalid picture: " + path);
    QSize kept;
    if (static_cast<long long>(size.width()) * size.height() > kMaxKeptPixels)
        kept = size.scaled(kMaxKeptWidth, kMaxKeptHeight, Qt::KeepAspectRatio);

    const QSize shown = kept.isValid() ? kept : size;
    const bool deferred = (format == "jpeg" || format == "bmp") && bytes.size() < 4LL * shown.width() * shown.height();
    if (deferred) return Picture{PictureImage::deferred(shown, [=](QImage reuse) { return decode(bytes, format, kept, std::move(reuse)); }), path};
    QImage image = decode(bytes, format, kept);
    if (image.isNull()) throw Error("Invalid picture: " + path);
    return Picture{std::make_shared<const QImage>(std::move(image)), path};
}

}  // namespace tk
