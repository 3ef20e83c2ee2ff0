/*
 * Draws the screens' pictures in code with QPainter instead of loading files. Each public function
 * keeps its picture in a function-local static, so it is drawn on the first call and the same
 * picture is returned afterwards. The helper draw creates the image, fills the ground, turns on
 * antialiasing and runs the given painting. The three arrow pictures share one left-arrow shape,
 * and the skip arrow mirrors it. The paper texture is made from a fixed pseudo-random sequence
 * rather than painted shapes.
 */
#include "shell/design_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <memory>

namespace shell::pictures {

namespace {

tk::Picture draw(int width, int height, QColor ground, const std::function<void(QPainter&)>& paint) {
    // A premultiplied ARGB image, so a transparent ground such as Qt::transparent keeps its alpha.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // The painter is finished before the image is moved into the shared picture.
    p.end();
    return tk::Picture{std::make_shared<const QImage>(std::move(image)), ""};
}

// A left-pointing arrow filling a w x h box.
QPolygonF leftArrow(double w, double h) {
    // The tip is at (1, h/2) and the head fills the left half. The shaft runs from 30% to 70% of
    // the height, and a 1-pixel inset keeps the outline inside the box. For 30 x 36 the tip is at
    // (1, 18) and the shaft spans y 10.8 to 25.2.
    return QPolygonF({QPointF(1, h / 2), QPointF(w * 0.5, 1), QPointF(w * 0.5, h * 0.3), QPointF(w - 1, h * 0.3),
                      QPointF(w - 1, h * 0.7), QPointF(w * 0.5, h * 0.7), QPointF(w * 0.5, h - 1)});
}

}  // namespace

tk::Picture greenBackArrow() {
    static const tk::Picture picture = draw(30, 36, Qt::transparent, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 90, 0), 1));
        p.setBrush(QColor(0, 170, 0));
        p.drawPolygon(leftArrow(30, 36));
    });
    return picture;
}

tk::Picture stopSign() {
    static const tk::Picture picture = draw(32, 32, Qt::transparent, [](QPainter& p) {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5° and stepping 45° gives flat top and bottom edges. Radius 15 around
            // (16, 16) leaves 1 pixel at each side of the 32-pixel box. For i = 0 the point is
            // about (29.9, 21.7).
            double angle = (22.5 + 45.0 * i) * M_PI / 180.0;
            octagon << QPointF(16 + 15 * std::cos(angle), 16 + 15 * std::sin(angle));
        }
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(200, 0, 0));
        p.drawPolygon(octagon);
        // A 16 x 4 white bar centred on (16, 16).
        p.fillRect(QRectF(8, 14, 16, 4), Qt::white);
    });
    return picture;
}

tk::Picture skipArrow() {
    static const tk::Picture picture = draw(30, 25, QColor(212, 208, 200), [](QPainter& p) {
        p.setPen(QPen(QColor(0, 60, 120), 1));
        p.setBrush(QColor(40, 120, 220));
        // translate(30, 0) and then scale(-1, 1) map x to 30 - x, so the tip at x 1 lands at x 29
        // and the arrow points right.
        p.translate(30, 0);
        p.scale(-1, 1);  // the back arrow, pointing forward
        p.drawPolygon(leftArrow(30, 25));
    });
    return picture;
}

tk::Picture yellowBackArrow() {
    static const tk::Picture picture = draw(55, 45, QColor(255, 128, 128), [](QPainter& p) {
        p.setPen(QPen(QColor(120, 90, 0), 2));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(leftArrow(55, 45));
    });
    return picture;
}

tk::Picture photoPlaceholder() {
    static const tk::Picture picture = draw(127, 149, QColor(200, 215, 235), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 135, 160));
        p.drawEllipse(QRectF(38, 22, 51, 58));
        // Qt chord angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the
        // ellipse as shoulders. The ellipse reaches y 198 and is cut off at the image's height of
        // 149.
        p.drawChord(QRectF(14, 88, 99, 110), 0, 180 * 16);
    });
    return picture;
}

tk::Picture schoolMap() {
    static const tk::Picture picture = draw(572, 480, QColor(236, 232, 220), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 225, 190));
        p.drawRect(40, 40, 150, 110);
        p.setBrush(QColor(170, 205, 235));
        p.drawEllipse(380, 40, 160, 90);
        p.setPen(QPen(Qt::white, 14));
        p.drawLine(0, 200, 572, 200);
        p.drawLine(0, 380, 572, 330);
        p.drawLine(260, 0, 260, 480);
        p.drawLine(450, 160, 450, 480);
        p.setPen(QPen(QColor(230, 180, 60), 4));
        // The yellow centre line is drawn after the white road at the same height, so it lies on
        // top of it.
        p.drawLine(0, 200, 572, 200);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 0, 0));
        p.drawEllipse(QPointF(360, 400), 9, 9);
    });
    return picture;
}

tk::Picture paperTexture() {
    static const tk::Picture picture = [] {
        QImage image(1024, 1024, QImage::Format_Grayscale8);
        // A fixed pattern of fine grain, so that every run shows the same paper.
        unsigned state = 12345;
        for (int y = 0; y < image.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                // Unsigned arithmetic wraps modulo 2^32. Bits from 16 up, taken modulo 24 and
                // added to 214, give grey levels from 214 to 237.
                state = state * 1103515245u + 12345u;
                line[x] = static_cast<uchar>(214 + ((state >> 16) % 24));
            }
        }
        return tk::Picture{std::make_shared<const QImage>(std::move(image)), ""};
    }();
    return picture;
}

namespace {

// A dark arrow on a grey button face, as the arrow bitmaps beside the program draw it.
tk::Picture pageArrow(bool back) {
    // pageArrow itself caches nothing. Each caller keeps its own static copy.
    return draw(40, 40, QColor(212, 208, 200), [back](QPainter& p) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        // The outline runs from 0 to 39 so that the 1-pixel pen fits inside the 40-pixel image.
        p.drawRect(0, 0, 39, 39);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(31, 58, 110));
        // The back triangle's point is at x 10 and the forward triangle's point at x 30, both at
        // mid-height.
        if (back) p.drawPolygon(QPolygonF({QPointF(10, 20), QPointF(30, 10), QPointF(30, 30)}));
        else p.drawPolygon(QPolygonF({QPointF(30, 20), QPointF(10, 10), QPointF(10, 30)}));
    });
}

}  // namespace

tk::Picture pageBackArrow() {
    static const tk::Picture picture = pageArrow(true);
    return picture;
}

tk::Picture pageForwardArrow() {
    static const tk::Picture picture = pageArrow(false);
    return picture;
}

tk::Picture musicNotes() {
    static const tk::Picture picture = draw(41, 53, Qt::transparent, [](QPainter& p) {
        const QColor ink(64, 0, 64);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Two note heads, then their stems and a thick beam joining the stem tops.
        p.drawEllipse(QPointF(11, 40), 7, 5);
        p.drawEllipse(QPointF(31, 35), 7, 5);
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(17, 40), QPointF(17, 12));
        p.drawLine(QPointF(37, 35), QPointF(37, 7));
        p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(17, 14), QPointF(37, 9));
    });
    return picture;
}

}  // namespace shell::pictures
