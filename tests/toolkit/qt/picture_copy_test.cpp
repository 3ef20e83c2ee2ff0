/*
 * Tests drawPicture and devicePixels against Qt's own drawing. Each case paints a generated
 * picture into a filled window image through a painter given clip, transform, opacity or a device
 * pixel ratio. The same setup is run on a second image with plain Qt calls. A picture sized to its
 * place's device pixels must land one to one on the pixels Qt fills for that place, found by
 * filling the place with a marker colour. Any other picture must match drawImage exactly. A last
 * test draws into an image whose pixels another image shares.
 */
#include "toolkit/qt/picture_copy.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <ostream>

namespace tk {
namespace {

// A picture whose every pixel differs from its neighbours, so that a copy off by one shows.
QImage picture(QImage::Format format, QSize size) {
    // Built as RGB32 and converted at the end, so every format starts from the same values.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 251));
    return image.convertToFormat(format);
}

// A window's pixels, `ratio` device pixels to a pixel.
QImage window(QImage::Format format, double ratio = 1) {
    // 64 x 48 logical pixels; at ratio 1.5 the image holds 96 x 72 device pixels, and painter
    // coordinates stay logical.
    QImage image((QSizeF(64, 48) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(200, 30, 60));
    return image;
}

struct CopyCase {
    const char* name;
    double ratio;
    QImage::Format windowFormat;
    QImage::Format pictureFormat;
    // Run on both painters so both see the same clip and transform.
    std::function<void(QPainter&)> setUp;  // clip and place, before the picture is drawn
    QRect place;
    bool prepared;  // the picture has a pixel for each device pixel of its place; else its place's size
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class PictureCopy : public testing::TestWithParam<CopyCase> {};

// A picture prepared for its place lands pixel for pixel on the device pixels Qt paints for that
// place, clipped as Qt clips; any other is drawn as Qt draws it.
TEST_P(PictureCopy, LandsWhereQtPaintsThePlace) {
    const CopyCase& c = GetParam();
    const QImage before = window(c.windowFormat, c.ratio);
    // copy() gives each painted image its own pixels, so before keeps the unpainted colours for
    // comparison.
    QImage expected = before.copy(), actual = before.copy();
    QImage shown;
    {
        QPainter p(&actual);
        c.setUp(p);
        const QRect area = devicePixels(p.deviceTransform(), c.place);
        // A prepared picture takes the device size of its place; an unprepared one takes the
        // logical size.
        shown = picture(c.pictureFormat, c.prepared ? area.size() : c.place.size());
        drawPicture(p, c.place, shown);
    }
    QPainter p(&expected);
    c.setUp(p);
    if (!c.prepared) {
        p.drawImage(QRectF(c.place), shown);
        p.end();
        EXPECT_EQ(actual, expected);
        return;
    }
    const QPoint origin = devicePixels(p.deviceTransform(), c.place).topLeft();
    // Differs from the window fill 200,30,60, so only pixels Qt paints for the place under the
    // clip hold it.
    const QRgb marker = qRgb(1, 2, 3);
    p.fillRect(c.place, QColor(marker));
    p.end();
    int landed = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const bool inPlace = expected.pixel(x, y) == marker;
            // Inside the place, the picture pixel is found by offset from the place's top-left
            // device pixel; outside, the pixel must be untouched.
            const QRgb want = inPlace ? shown.pixel(x - origin.x(), y - origin.y()) : before.pixel(x, y);
            landed += inPlace;
            // ASSERT stops at the first wrong pixel instead of reporting thousands.
            ASSERT_EQ(actual.pixel(x, y), want) << "at device pixel " << x << ',' << y;
        }
    // Fails a case whose clip or position leaves no pixel of the place painted.
    EXPECT_GT(landed, 0);
}

const auto kNothing = [](QPainter&) {};
const QRect kPlace(5, 4, 37, 23);
// Its edges fall inside device pixels at fractional ratios.
const QRect kOddPlace(3, 5, 31, 17);

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureCopy,
    testing::Values(
        CopyCase{"SameFormat", 1, QImage::Format_RGB32, QImage::Format_RGB32, kNothing, kPlace, true},
        CopyCase{"OpaqueOnPremultiplied", 1, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, kNothing,
                 kPlace, true},
        CopyCase{"PartlyOffTheWindow", 1, QImage::Format_RGB32, QImage::Format_RGB32, kNothing,
                 QRect(40, -9, 37, 23), true},
        CopyCase{"ClippedToARect", 1, QImage::Format_RGB32, QImage::Format_RGB32,
                 [](QPainter& p) { p.setClipRect(QRect(10, 8, 12, 30)); }, kPlace, true},
        CopyCase{"ClippedToTwoRects", 1, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                 [](QPainter& p) { p.setClipRegion(QRegion(8, 6, 10, 10) + QRegion(25, 15, 30, 5)); }, kPlace, true},
        CopyCase{"MovedAndClipped", 1, QImage::Format_RGB32, QImage::Format_RGB32,
                 [](QPainter& p) {
                     // With translate(7,3) the second clip is 9,5 40 x 10 in window pixels, which
                     // the first clip cuts to x 9..29.
                     p.setClipRect(QRect(0, 0, 30, 30));
                     p.translate(7, 3);
                     p.setClipRect(QRect(2, 2, 40, 10), Qt::IntersectClip);
                 },
                 kPlace, true},
        CopyCase{"TransparentPicture", 1, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, kNothing, kPlace,
                 false},
        CopyCase{"OtherFormat", 1, QImage::Format_RGB32, QImage::Format_RGB888, kNothing, kPlace, false},
        CopyCase{"Scaled", 1, QImage::Format_RGB32, QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }, kPlace,
                 false},
        CopyCase{"HalfOpaque", 1, QImage::Format_RGB32, QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); },
                 kPlace, false},
        CopyCase{"AtFiveQuarters", 1.25, QImage::Format_RGB32, QImage::Format_RGB32, kNothing, kOddPlace, true},
        CopyCase{"AtThreeHalves", 1.5, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, kNothing, kOddPlace,
                 true},
        CopyCase{"AtSevenQuartersPartlyOffTheWindow", 1.75, QImage::Format_RGB32, QImage::Format_RGB32, kNothing,
                 QRect(41, 37, 31, 17), true},
        CopyCase{"AtThreeHalvesMovedAndClipped", 1.5, QImage::Format_RGB32, QImage::Format_RGB32,
                 [](QPainter& p) {
                     p.setClipRect(QRect(0, 0, 31, 29));
                     p.translate(6, 2);
                     p.setClipRegion(QRegion(3, 1, 21, 9) + QRegion(9, 13, 27, 5), Qt::IntersectClip);
                 },
                 kOddPlace, true},
        CopyCase{"AtTwice", 2, QImage::Format_RGB32, QImage::Format_RGB32, kNothing, kOddPlace, true},
        CopyCase{"AtThreeHalvesNotPrepared", 1.5, QImage::Format_RGB32, QImage::Format_RGB32, kNothing, kOddPlace,
                 false}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// A window whose pixels another image shares gets its own before the copy lands in them.
TEST(PictureCopyShared, LeavesAnImageSharingTheWindowsPixelsAlone) {
    // before shares target's pixels through Qt's implicit sharing; untouched is a separate copy.
    QImage target = window(QImage::Format_RGB32);
    const QImage before = target;
    const QImage untouched = target.copy();
    const QImage shown = picture(QImage::Format_RGB32, kPlace.size());
    {
        QPainter p(&target);
        drawPicture(p, QRect(QPoint(0, 0), kPlace.size()), shown);
    }
    EXPECT_EQ(before, untouched);
    // The place starts at 0,0, so picture and window pixels line up directly.
    EXPECT_EQ(target.pixel(3, 2), shown.pixel(3, 2));
}

}  // namespace
}  // namespace tk
