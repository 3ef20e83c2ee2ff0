#include "toolkit/qt/picture_copy.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <ostream>

namespace tk {
namespace {

// A picture whose every pixel differs from its neighbours, so that a copy off by one shows.
QImage picture(QImage::Format format, QSize size = QSize(37, 23)) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 251));
    return image.convertToFormat(format);
}

QImage window(QImage::Format format) {
    QImage image(64, 48, format);
    image.fill(qRgb(200, 30, 60));
    return image;
}

struct CopyCase {
    const char* name;
    QImage::Format windowFormat;
    QImage::Format pictureFormat;
    std::function<void(QPainter&)> setUp;  // clip and place, before the picture is drawn
    QPoint at;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class PictureCopy : public testing::TestWithParam<CopyCase> {};

// Whatever way the picture takes, the window looks as Qt's own drawing leaves it.
TEST_P(PictureCopy, LeavesTheWindowAsQtsDrawingDoes) {
    const CopyCase& c = GetParam();
    const QImage shown = picture(c.pictureFormat);
    QImage expected = window(c.windowFormat), actual = expected.copy();
    {
        QPainter p(&expected);
        c.setUp(p);
        p.drawImage(c.at, shown);
    }
    {
        QPainter p(&actual);
        c.setUp(p);
        drawPictureAt(p, c.at, shown);
    }
    EXPECT_EQ(actual, expected);
}

const auto kNothing = [](QPainter&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureCopy,
    testing::Values(
        CopyCase{"SameFormat", QImage::Format_RGB32, QImage::Format_RGB32, kNothing, {5, 4}},
        CopyCase{"OpaqueOnPremultiplied", QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, kNothing, {5, 4}},
        CopyCase{"PartlyOffTheWindow", QImage::Format_RGB32, QImage::Format_RGB32, kNothing, {40, -9}},
        CopyCase{"ClippedToARect", QImage::Format_RGB32, QImage::Format_RGB32,
                 [](QPainter& p) { p.setClipRect(QRect(10, 8, 12, 30)); }, {5, 4}},
        CopyCase{"ClippedToTwoRects", QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                 [](QPainter& p) { p.setClipRegion(QRegion(8, 6, 10, 10) + QRegion(25, 15, 30, 5)); }, {5, 4}},
        CopyCase{"MovedAndClipped", QImage::Format_RGB32, QImage::Format_RGB32,
                 [](QPainter& p) {
                     p.setClipRect(QRect(0, 0, 30, 30));
                     p.translate(7, 3);
                     p.setClipRect(QRect(2, 2, 40, 10), Qt::IntersectClip);
                 },
                 {5, 4}},
        CopyCase{"TransparentPicture", QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, kNothing, {5, 4}},
        CopyCase{"OtherFormat", QImage::Format_RGB32, QImage::Format_RGB888, kNothing, {5, 4}},
        CopyCase{"Scaled", QImage::Format_RGB32, QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }, {5, 4}},
        CopyCase{"HalfOpaque", QImage::Format_RGB32, QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); },
                 {5, 4}}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// A window whose pixels another image shares gets its own before the copy lands in them.
TEST(PictureCopyShared, LeavesAnImageSharingTheWindowsPixelsAlone) {
    QImage target = window(QImage::Format_RGB32);
    const QImage before = target;
    const QImage untouched = target.copy();
    {
        QPainter p(&target);
        drawPictureAt(p, QPoint(0, 0), picture(QImage::Format_RGB32));
    }
    EXPECT_EQ(before, untouched);
    EXPECT_EQ(target.pixel(3, 2), picture(QImage::Format_RGB32).pixel(3, 2));
}

}  // namespace
}  // namespace tk
