#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QSize>

namespace tk {

class Worker;

// How a window draws a picture: the device pixels it covers (none: the picture's own size, at
// one pixel a pixel) and the pixel format the window paints in. A picture prepared so is
// painted as a plain copy.
struct DrawnAs {
    QSize pixels;
    double pixelRatio = 1;
    QImage::Format format = QImage::Format_RGB32;
    friend bool operator==(const DrawnAs&, const DrawnAs&) = default;
};

// The pixels of a picture, shared by the controls that show it. Pixels drawn in memory are
// there at once; those of a file are decoded when first drawn, so that a screen that loads
// thirty pictures and shows one pays for one. Decoded file pictures beyond a small budget
// are dropped, least recently drawn first, and decoded again when next drawn. A picture can
// also be prepared ahead for the way a window draws it; a copy for each size it is drawn at,
// up to a few, is kept as long as the picture.
class PictureImage {
public:
    PictureImage() = default;
    PictureImage(std::nullptr_t) {}
    PictureImage(const std::shared_ptr<const QImage>& pixels);
    PictureImage(const std::shared_ptr<QImage>& pixels) : PictureImage(std::shared_ptr<const QImage>(pixels)) {}
    // `decode` runs when the pixels are first needed, given the pixels of a picture dropped to
    // make room (or a null image) to decode into; a null image it returns draws nothing. It may
    // run on a worker's thread as well.
    static PictureImage deferred(QSize size, std::function<QImage(QImage reuse)> decode);

    // The size the file declares, known without decoding.
    QSize size() const;

    // The reference holds until the next picture is decoded: draw it, do not keep it.
    const QImage& operator*() const;
    const QImage* operator->() const { return &**this; }

    // Prepares the picture for `drawn` on `worker`, in place of what was prepared for that size
    // before; the copies for other sizes stay, the least recently drawn beyond a few excepted.
    void prepare(const DrawnAs& drawn, Worker& worker) const;
    // The copy prepared for `pixels` (or for the picture's own size when `pixels` is not
    // valid), finished first if it is not yet; nullptr when none was asked for, or when the
    // file did not decode.
    const QImage* prepared(QSize pixels) const;
    // Whether the copy prepared for `pixels` is done, without doing or waiting for it.
    bool preparedDone(QSize pixels) const;

    // Tells pictures apart without decoding them, also from a picture let go before this one
    // was made at the same address; 0 for none.
    std::uint64_t identity() const;
    explicit operator bool() const { return state_ != nullptr; }
    friend bool operator==(const PictureImage& a, const PictureImage& b) { return a.state_ == b.state_; }
    friend bool operator==(const PictureImage& a, std::nullptr_t) { return !a.state_; }

    // Bytes of decoded file pictures held at most, beside the one being drawn.
    static constexpr std::size_t kDecodedBudgetBytes = 8u << 20;
    // Bytes of decoded file pictures held now.
    static std::size_t decodedBytes();

    struct State;  // known to picture.cpp alone

private:
    std::shared_ptr<State> state_;
};

// A picture shown by a control; empty when nothing is shown.
struct Picture {
    PictureImage image;
    std::string path;
    explicit operator bool() const { return static_cast<bool>(image); }
};

// Reads picture files. Throws tk::Error when a file is missing, unreadable or too large; what
// it returns may be decoded later (see PictureImage).
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual Picture load(const std::string& path) = 0;
    // Reads, checks and prepares a picture on `worker`, so that a later `load` of the same file,
    // unchanged, takes it at once. What fails is left to that load.
    virtual void loadAhead(const std::string& /*path*/, const DrawnAs& /*drawn*/, Worker& /*worker*/) {}
};

}  // namespace tk
