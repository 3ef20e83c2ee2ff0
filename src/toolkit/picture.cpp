#include "toolkit/picture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <vector>

#include "toolkit/services.h"
#include "toolkit/shared_job.h"

namespace tk {

namespace {

// The picture as a window draws it: stretched with the painter's smooth filter, as the screens
// always drew it, in `format`, or in the one that draws transparency quickest. An opaque picture
// stays in a format without alpha, so that it is known to cover its place and is copied as it is.
QImage drawnCopy(const QImage& picture, QSize pixels, QImage::Format format) {
    if (picture.hasAlphaChannel()) format = QImage::Format_ARGB32_Premultiplied;
    else if (QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha) format = QImage::Format_RGB32;
    if (picture.size() == pixels) return picture.format() == format ? picture : picture.convertToFormat(format);
    QImage copy(pixels, format);
    // An opaque picture drawn over the whole copy leaves nothing of what lay there.
    if (picture.hasAlphaChannel()) copy.fill(Qt::transparent);
    QPainter p(&copy);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), pixels), picture);
    return copy;
}

// The size of a copy for those pixels: the picture's own when they are not given.
QSize preparedSize(QSize pixels, QSize pictureSize) { return pixels.isValid() ? pixels : pictureSize; }

// A copy of a picture made for the way a window draws it, by a worker or by the first paint
// that needs it.
struct Prepared {
    Prepared(const DrawnAs& as, QSize size, std::function<QImage()> source)
        : drawn(as), pixels(preparedSize(as.pixels, size)), job([this, source = std::move(source)] {
              const QImage picture = source();
              if (picture.isNull()) return;
              image = drawnCopy(picture, pixels, drawn.format);
              image.setDevicePixelRatio(drawn.pixelRatio);
          }) {}
    const DrawnAs drawn;
    const QSize pixels;
    QImage image;  // the job's result
    SharedJob job;
};

// A picture is drawn at one or two sizes at once (one file shown by two controls); a few more
// copies are kept for a control that changes its size back and forth.
constexpr std::size_t kPreparedSizes = 4;

// The copy made for those pixels, made the most recently drawn; nullptr when there is none.
Prepared* preparedFor(std::vector<std::shared_ptr<Prepared>>& copies, QSize pixels) {
    auto found = std::find_if(copies.begin(), copies.end(), [&](const auto& p) { return p->pixels == pixels; });
    if (found == copies.end()) return nullptr;
    std::rotate(copies.begin(), found, found + 1);
    return copies.front().get();
}

}  // namespace

struct PictureImage::State {
    State();
    std::uint64_t identity;
    std::function<QImage(QImage)> decode;  // empty for pixels drawn in memory
    QSize size;
    QImage pixels;
    bool decoded = false;
    std::list<State*>::iterator recent;  // its place among the decoded, when decoded
    // A copy for each size the picture is drawn at, the most recently drawn first.
    std::vector<std::shared_ptr<Prepared>> prepared;
    ~State();
};

namespace {

// Decoded file pictures, the most recently drawn first.
struct DecodedPictures {
    std::mutex lock;
    std::list<PictureImage::State*> recent;
    std::size_t bytes = 0;
};

// Never destroyed, as pictures may outlive other statics.
DecodedPictures& decodedPictures() {
    static auto* d = new DecodedPictures;
    return *d;
}

}  // namespace

PictureImage::State::State() {
    static std::atomic<std::uint64_t> made{0};
    identity = ++made;
}

// The last owner may let go on a worker while the UI thread drops these pixels to make room:
// whether they are held is known under the lock alone.
PictureImage::State::~State() {
    if (!decode) return;
    DecodedPictures& d = decodedPictures();
    std::lock_guard guard(d.lock);
    if (!decoded) return;
    d.bytes -= static_cast<std::size_t>(pixels.sizeInBytes());
    d.recent.erase(recent);
}

PictureImage::PictureImage(const std::shared_ptr<const QImage>& pixels) {
    if (!pixels) return;
    state_ = std::make_shared<State>();
    state_->pixels = *pixels;
    state_->size = pixels->size();
    state_->decoded = true;
}

PictureImage PictureImage::deferred(QSize size, std::function<QImage(QImage)> decode) {
    PictureImage image;
    image.state_ = std::make_shared<State>();
    image.state_->decode = std::move(decode);
    image.state_->size = size;
    return image;
}

std::size_t PictureImage::decodedBytes() {
    DecodedPictures& d = decodedPictures();
    std::lock_guard guard(d.lock);
    return d.bytes;
}

QSize PictureImage::size() const { return state_ ? state_->size : QSize(); }

std::uint64_t PictureImage::identity() const { return state_ ? state_->identity : 0; }

const QImage& PictureImage::operator*() const {
    static const QImage kNothing;
    if (!state_) return kNothing;
    State& s = *state_;
    if (!s.decode) return s.pixels;
    DecodedPictures& d = decodedPictures();
    std::lock_guard guard(d.lock);
    if (s.decoded) {
        d.recent.splice(d.recent.begin(), d.recent, s.recent);
        return s.pixels;
    }
    // Room is made first, so that the new pixels can take the place of the oldest, whose
    // memory is warm, rather than fresh pages.
    const auto expected = 4u * static_cast<std::size_t>(s.size.width()) * static_cast<std::size_t>(s.size.height());
    QImage reuse;
    while (!d.recent.empty() && d.bytes + expected > kDecodedBudgetBytes) {
        State* oldest = d.recent.back();
        d.recent.pop_back();
        d.bytes -= static_cast<std::size_t>(oldest->pixels.sizeInBytes());
        reuse = std::move(oldest->pixels);
        oldest->pixels = QImage();
        oldest->decoded = false;
    }
    s.pixels = s.decode(std::move(reuse));
    s.decoded = true;
    d.recent.push_front(&s);
    s.recent = d.recent.begin();
    d.bytes += static_cast<std::size_t>(s.pixels.sizeInBytes());
    return s.pixels;
}

// A worker that comes to a copy let go meanwhile skips it.
void PictureImage::prepare(const DrawnAs& drawn, Worker& worker) const {
    if (!state_) return;
    State& s = *state_;
    Prepared* same = preparedFor(s.prepared, preparedSize(drawn.pixels, s.size));
    if (same && same->drawn == drawn) return;
    if (same) s.prepared.erase(s.prepared.begin());
    std::function<QImage()> source;
    if (s.decode) source = [decode = s.decode] { return decode(QImage()); };
    else source = [pixels = s.pixels] { return pixels; };
    s.prepared.insert(s.prepared.begin(), std::make_shared<Prepared>(drawn, s.size, std::move(source)));
    if (s.prepared.size() > kPreparedSizes) s.prepared.pop_back();
    worker.start([weak = std::weak_ptr<Prepared>(s.prepared.front())] {
        if (std::shared_ptr<Prepared> p = weak.lock()) p->job.run();
    });
}

bool PictureImage::preparedDone(QSize pixels) const {
    if (!state_) return false;
    Prepared* p = preparedFor(state_->prepared, preparedSize(pixels, state_->size));
    return p && p->job.done();
}

const QImage* PictureImage::prepared(QSize pixels) const {
    if (!state_) return nullptr;
    Prepared* p = preparedFor(state_->prepared, preparedSize(pixels, state_->size));
    if (!p) return nullptr;
    p->job.run();
    return p->image.isNull() ? nullptr : &p->image;
}

}  // namespace tk
