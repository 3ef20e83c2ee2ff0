#include "toolkit/picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "toolkit/errors.h"
#include "toolkit/shared_job.h"
#include "toolkit/thread_worker.h"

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

// What tells a file as it is now from the file read before: its size and modification time.
struct FileStamp {
    std::uintmax_t size;
    std::filesystem::file_time_type modified;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return FileStamp{size, modified};
}

// The file is read and checked now, so that a broken one fails at the same statement as
// ever; a checked JPEG or BMP, whose decoders no longer fail, is decoded when first drawn.
Picture readChecked(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw Error("Invalid picture: " + path);
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    if (!size.isValid()) throw Error("Invalid picture: " + path);
    if (static_cast<long long>(size.width()) * size.height() > QtPictureLoader::kMaxPixels)
        throw Error("Picture too large: " + path);
    const QByteArray format = reader.format();
    if (!whole(bytes, format)) throw Error("Invalid picture: " + path);
    QSize kept;
    if (static_cast<long long>(size.width()) * size.height() > QtPictureLoader::kMaxKeptPixels)
        kept = size.scaled(QtPictureLoader::kMaxKeptWidth, QtPictureLoader::kMaxKeptHeight, Qt::KeepAspectRatio);

    const QSize shown = kept.isValid() ? kept : size;
    const bool deferred = (format == "jpeg" || format == "bmp") && bytes.size() < 4LL * shown.width() * shown.height();
    if (deferred) return Picture{PictureImage::deferred(shown, [=](QImage reuse) { return decode(bytes, format, kept, std::move(reuse)); }), path};
    QImage image = decode(bytes, format, kept);
    if (image.isNull()) throw Error("Invalid picture: " + path);
    return Picture{std::make_shared<const QImage>(std::move(image)), path};
}

}  // namespace

// A file that changes while it is read is not kept.
struct QtPictureLoader::Ahead {
    Ahead(std::string file, const DrawnAs& as)
        : path(std::move(file)), drawn(as), job([this] {
              const std::optional<FileStamp> before = stampOf(path);
              if (!before) return;
              Picture read;
              try {
                  read = readChecked(path);
              } catch (const Error&) {
                  return;
              }
              if (stampOf(path) != before) return;
              ImmediateWorker here;
              read.image.prepare(drawn, here);
              picture = std::move(read);
              stamp = before;
          }) {}
    const std::string path;
    const DrawnAs drawn;
    Picture picture;                 // the job's result,
    std::optional<FileStamp> stamp;  // and the file it was read from; none when it did not load
    SharedJob job;
};

Picture QtPictureLoader::load(const std::string& path) {
    if (std::optional<Picture> ready = takeAhead(path)) return *ready;
    return readChecked(path);
}

void QtPictureLoader::loadAhead(const std::string& path, const DrawnAs& drawn, Worker& worker) {
    auto known = std::find_if(ahead_.begin(), ahead_.end(), [&](const auto& a) { return a->path == path; });
    std::shared_ptr<Ahead> ahead;
    if (known != ahead_.end()) {
        if ((*known)->drawn == drawn) ahead = *known;
        ahead_.erase(known);
    }
    const bool fresh = !ahead;
    if (fresh) ahead = std::make_shared<Ahead>(path, drawn);
    ahead_.push_back(ahead);
    if (ahead_.size() > kKeptAhead) ahead_.erase(ahead_.begin());
    if (fresh)
        worker.start([weak = std::weak_ptr<Ahead>(ahead)] {
            if (std::shared_ptr<Ahead> a = weak.lock()) a->job.run();
        });
}

// The file is looked at as it is now: one changed or gone since it was read ahead is read again.
std::optional<Picture> QtPictureLoader::takeAhead(const std::string& path) {
    auto known = std::find_if(ahead_.begin(), ahead_.end(), [&](const auto& a) { return a->path == path; });
    if (known == ahead_.end()) return std::nullopt;
    std::shared_ptr<Ahead> ahead = *known;
    ahead->job.run();
    if (!ahead->stamp || stampOf(path) != ahead->stamp) {
        ahead_.erase(known);
        return std::nullopt;
    }
    return ahead->picture;
}

}  // namespace tk
