/*
 * Paints pictures into a window, copying bytes straight into a raster QImage target when
 * plainTarget finds that painter and picture match, and using QPainter::drawImage otherwise;
 * devicePixels gives the area both ways cover.
 */
#include "toolkit/qt/picture_copy.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <cstring>

namespace tk {

namespace {

// The window's pixels, when `picture` can be copied into them as they are, `span` device
// pixels large.
QImage* plainTarget(QPainter& p, const QImage& picture, QSize span) {
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* target = static_cast<QImage*>(engine->paintDevice());
    // Opaque 32-bit pixels are the same bytes premultiplied.
    bool sameBytes = target->format() == picture.format() ||
                     (picture.format() == QImage::Format_RGB32 && target->format() == QImage::Format_ARGB32_Premultiplied);
    // A transform beyond scaling, a flipped axis, partial opacity or another composition mode
    // would change the pixels, so any of them sends the picture through QPainter.
    bool plain = sameBytes && !picture.hasAlphaChannel() && picture.depth() >= 8 && picture.size() == span &&
                 p.deviceTransform().type() <= QTransform::TxScale && p.deviceTransform().m11() > 0 &&
                 p.deviceTransform().m22() > 0 && p.opacity() == 1 &&
                 p.compositionMode() == QPainter::CompositionMode_SourceOver;
    return plain ? target : nullptr;
}

}  // namespace

QRect devicePixels(const QTransform& toDevice, const QRect& place) {
    const QRectF mapped = toDevice.mapRect(QRectF(place));
    const int left = qRound(mapped.left()), top = qRound(mapped.top());
    // QRectF::right is left plus width, so the span is the difference of two rounded edges: at
    // ratio 1.5 a one-pixel place at 0 covers 0 to 2, but at 1 covers 2 to 3.
    return QRect(left, top, qRound(mapped.right()) - left, qRound(mapped.bottom()) - top);
}

void drawPicture(QPainter& p, const QRect& place, const QImage& picture) {
    const QTransform& toDevice = p.deviceTransform();
    const QRect area = devicePixels(toDevice, place);
    QImage* target = plainTarget(p, picture, area.size());
    if (!target) return p.drawImage(QRectF(place), picture);
    QRegion visible = area & target->rect();
    if (const QRegion system = p.paintEngine()->systemClip(); !system.isEmpty()) visible &= system;
    // The clip region is in logical coordinates, so it is mapped to device pixels first.
    if (p.hasClipping()) visible &= toDevice.map(p.clipRegion());
    // The engine made the pixels its own when it began, so they are written without a detach.
    uchar* pixels = const_cast<uchar*>(target->constBits());
    const qsizetype pixelBytes = picture.depth() / 8;
    for (const QRect& r : visible) {
        const qsizetype rowBytes = r.width() * pixelBytes;
        // The visible region lies inside area, whose size equals the picture's, so source row y -
        // area.top() and its column offset stay inside the picture.
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(pixels + y * target->bytesPerLine() + r.left() * pixelBytes,
                        picture.constScanLine(y - area.top()) + (r.left() - area.left()) * pixelBytes,
                        static_cast<size_t>(rowBytes));
    }
}

}  // namespace tk
