#include "toolkit/qt/picture_copy.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cstring>

namespace tk {

namespace {

// The window's pixels, when `picture` can be copied into them as they are.
QImage* plainTarget(QPainter& p, const QImage& picture) {
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* target = static_cast<QImage*>(engine->paintDevice());
    // Opaque 32-bit pixels are the same bytes premultiplied.
    bool sameBytes = target->format() == picture.format() ||
                     (picture.format() == QImage::Format_RGB32 && target->format() == QImage::Format_ARGB32_Premultiplied);
    bool plain = sameBytes && !picture.hasAlphaChannel() && picture.depth() >= 8 &&
                 target->devicePixelRatio() == 1 && picture.devicePixelRatio() == 1 &&
                 p.deviceTransform().type() <= QTransform::TxTranslate && p.opacity() == 1 &&
                 p.compositionMode() == QPainter::CompositionMode_SourceOver;
    return plain ? target : nullptr;
}

}  // namespace

void drawPictureAt(QPainter& p, QPoint at, const QImage& picture) {
    QImage* target = plainTarget(p, picture);
    if (!target) return p.drawImage(at, picture);
    const QTransform& toDevice = p.deviceTransform();
    const QPoint origin = toDevice.map(at);
    QRegion visible = QRect(origin, picture.size()) & target->rect();
    if (const QRegion system = p.paintEngine()->systemClip(); !system.isEmpty()) visible &= system;
    if (p.hasClipping()) visible &= toDevice.map(p.clipRegion());
    // The engine made the pixels its own when it began, so they are written without a detach.
    uchar* pixels = const_cast<uchar*>(target->constBits());
    const qsizetype pixelBytes = picture.depth() / 8;
    for (const QRect& r : visible) {
        const qsizetype rowBytes = r.width() * pixelBytes;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(pixels + y * target->bytesPerLine() + r.left() * pixelBytes,
                        picture.constScanLine(y - origin.y()) + (r.left() - origin.x()) * pixelBytes,
                        static_cast<size_t>(rowBytes));
    }
}

}  // namespace tk
