// What the picture loader makes of broken and hostile picture files: every one is refused
// as unreadable, and none costs the memory that its header asks for.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "broken_files.h"
#include "content_folder.h"
#include "toolkit/errors.h"
#include "toolkit/picture_loader.h"
#include "toolkit/thread_worker.h"

namespace {

using contentfaults::ContentFolder;
using contentfaults::PeakMemory;

struct BrokenPicture {
    const char* what;
    std::string (*bytes)();
};

const BrokenPicture kBrokenPictures[] = {
    {"empty", [] { return std::string(); }},
    {"text", [] { return broken::kText; }},
    {"half a JPEG", [] { return broken::firstHalf(broken::jpeg(320, 240)); }},
    {"half a progressive JPEG", [] { return broken::firstHalf(broken::progressiveJpeg()); }},
    {"half a BMP", [] { return broken::firstHalf(broken::bmp()); }},
    {"half a PNG", [] { return broken::firstHalf(broken::png()); }},
    {"JPEG header cut short", [] { return broken::jpeg().substr(0, 200); }},
    {"JPEG of 60000 x 60000", [] { return broken::hugeJpeg(60000, 60000); }},
    {"PNG of 60000 x 60000", [] { return broken::hugePng(60000, 60000); }},
    {"BMP of 60000 x 60000", [] { return broken::hugeBmp(60000, 60000); }},
    {"JPEG of 4097 x 4096", [] { return broken::hugeJpeg(4097, 4096); }},
    {"PNG of 4096 x 4097", [] { return broken::hugePng(4096, 4097); }},
    {"BMP of 65535 x 1024", [] { return broken::hugeBmp(65535, 1024); }},
};

TEST(PictureLoader, RefusesBrokenAndHostilePicturesWithoutDecodingThem) {
    ContentFolder folder;
    tk::QtPictureLoader loader;
    EXPECT_THROW(loader.load(folder.path() + "/image/missing.jpg"), tk::Error) << "a missing file";
    for (const BrokenPicture& picture : kBrokenPictures) {
        SCOPED_TRACE(picture.what);
        folder.write("image/1.jpg", picture.bytes());
        PeakMemory memory;
        EXPECT_THROW(loader.load(folder.path() + "/image/1.jpg"), tk::Error);
        EXPECT_LT(memory.growthMiB(), 16) << "a 4097 x 4096 picture alone would take 64 MiB";
    }
}

// The same writers' whole files load, and so does the largest picture the loader takes.
TEST(PictureLoader, LoadsWholePicturesUpToTheLimit) {
    ContentFolder folder;
    tk::QtPictureLoader loader;
    const std::pair<const char*, std::string> kWhole[] = {
        {"JPEG", broken::jpeg()}, {"progressive JPEG", broken::progressiveJpeg()}, {"BMP", broken::bmp()},
        {"PNG", broken::png()}, {"JPEG of 4096 x 4096", broken::jpeg(4096, 4096)}};
    for (const auto& [what, bytes] : kWhole) {
        SCOPED_TRACE(what);
        folder.write("image/1.jpg", bytes);
        tk::Picture picture = loader.load(folder.path() + "/image/1.jpg");
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture.image->isNull());
        EXPECT_LE(picture.image->width(), tk::QtPictureLoader::kMaxKeptWidth);
        EXPECT_LE(picture.image->height(), tk::QtPictureLoader::kMaxKeptHeight);
    }
}

TEST(PictureLoader, KeepsLargePicturesAtScreenSizeWithTheirShape) {
    ContentFolder folder;
    tk::QtPictureLoader loader;
    folder.write("image/1.jpg", broken::jpeg(4000, 1000));
    tk::Picture wide = loader.load(folder.path() + "/image/1.jpg");
    EXPECT_EQ(wide.image->size(), QSize(1600, 400));
    folder.write("image/2.jpg", broken::jpeg(700, 520));
    EXPECT_EQ(loader.load(folder.path() + "/image/2.jpg").image->size(), QSize(700, 520)) << "ordinary pictures as they are";
}

// A picture is decoded when first drawn, from the file as it was when loaded.
TEST(PictureLoader, DecodesWhenFirstDrawnFromTheFileAsLoaded) {
    ContentFolder folder;
    tk::QtPictureLoader loader;
    const std::string bytes = broken::jpeg(320, 240);
    const QImage expected = QImage::fromData(QByteArray::fromStdString(bytes));
    const std::pair<const char*, std::function<void()>> kAfterLoading[] = {
        {"file left alone", [] {}},
        {"file removed", [&] { folder.remove("image/1.jpg"); }},
        {"file replaced by text", [&] { folder.write("image/1.jpg", broken::kText); }},
    };
    for (const auto& [what, change] : kAfterLoading) {
        SCOPED_TRACE(what);
        folder.write("image/1.jpg", bytes);
        const std::size_t before = tk::PictureImage::decodedBytes();
        tk::Picture picture = loader.load(folder.path() + "/image/1.jpg");
        EXPECT_EQ(picture.image.size(), QSize(320, 240));
        EXPECT_EQ(tk::PictureImage::decodedBytes(), before) << "not decoded before it is drawn";
        change();
        EXPECT_TRUE(*picture.image == expected.convertToFormat(picture.image->format()));
    }
}

// A JPEG of one colour, so that a picture shows whose pixels it holds.
std::string plainJpeg(QColor colour) {
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

// Pictures drawn one after the other hold a bounded amount of memory, each decoding into the
// place of one dropped; one dropped is decoded again, the same, when drawn again.
TEST(PictureLoader, KeepsDecodedPicturesWithinTheBudget) {
    ContentFolder folder;
    tk::QtPictureLoader loader;
    std::vector<std::pair<tk::Picture, QColor>> pictures;
    for (int i = 1; i <= 12; ++i) {
        const QColor colour = QColor::fromHsv(i * 29, 255, 255);
        folder.write("image/" + std::to_string(i) + ".jpg", plainJpeg(colour));
        pictures.emplace_back(loader.load(folder.path() + "/image/" + std::to_string(i) + ".jpg"), colour);
    }
    auto shows = [](const std::pair<tk::Picture, QColor>& p) {
        const QColor centre = p.first.image->pixelColor(500, 500);
        return std::abs(centre.red() - p.second.red()) < 8 && std::abs(centre.green() - p.second.green()) < 8 &&
               std::abs(centre.blue() - p.second.blue()) < 8;
    };
    for (const auto& p : pictures) {
        EXPECT_TRUE(shows(p));
        EXPECT_LE(tk::PictureImage::decodedBytes(), tk::PictureImage::kDecodedBudgetBytes);
    }
    EXPECT_TRUE(shows(pictures.front())) << "dropped, then decoded again";
    pictures.clear();
    EXPECT_EQ(tk::PictureImage::decodedBytes(), 0u);
}

// A picture loaded ahead is prepared as drawn; a later load takes it only while the file is
// as it was read, and otherwise reads the file as it is then, failing as it always did.
TEST(PictureLoader, TakesAPictureLoadedAheadOnlyWhileItsFileIsUnchanged) {
    ContentFolder folder;
    tk::ImmediateWorker worker;
    const tk::DrawnAs drawn{QSize(200, 150)};
    const std::string path = folder.path() + "/image/1.jpg";
    struct Case {
        const char* what;
        std::string before;            // the file when it is read ahead
        std::function<void()> change;  // between that and the load
        QSize loaded;                  // what the load gives; not valid: it fails
        bool takenAhead;
    };
    const Case kCases[] = {
        {"unchanged", broken::jpeg(320, 240), [] {}, QSize(320, 240), true},
        {"removed", broken::jpeg(320, 240), [&] { folder.remove("image/1.jpg"); }, QSize(), false},
        {"replaced by text", broken::jpeg(320, 240), [&] { folder.write("image/1.jpg", broken::kText); }, QSize(),
         false},
        {"cut short", broken::jpeg(320, 240),
         [&] { folder.write("image/1.jpg", broken::firstHalf(broken::jpeg(320, 240))); }, QSize(), false},
        {"replaced by another picture", broken::jpeg(320, 240),
         [&] { folder.write("image/1.jpg", broken::jpeg(100, 80)); }, QSize(100, 80), false},
        {"broken, then mended", broken::kText, [&] { folder.write("image/1.jpg", broken::jpeg(320, 240)); },
         QSize(320, 240), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        tk::QtPictureLoader loader;
        folder.write("image/1.jpg", c.before);
        loader.loadAhead(path, drawn, worker);
        c.change();
        if (!c.loaded.isValid()) {
            EXPECT_THROW(loader.load(path), tk::Error);
            continue;
        }
        const tk::Picture picture = loader.load(path);
        EXPECT_EQ(picture.image.size(), c.loaded);
        EXPECT_EQ(loader.load(path).image == picture.image, c.takenAhead) << "the picture read ahead, again";
        if (!c.takenAhead) continue;
        const QImage* ready = picture.image.prepared(drawn.pixels);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->size(), drawn.pixels);
        EXPECT_EQ(ready->format(), QImage::Format_RGB32);
    }
}

TEST(PictureLoader, ReadsAheadNoMoreThanItLoads) {
    ContentFolder folder;
    tk::ImmediateWorker worker;
    tk::QtPictureLoader loader;
    for (const BrokenPicture& picture : kBrokenPictures) {
        SCOPED_TRACE(picture.what);
        folder.write("image/1.jpg", picture.bytes());
        PeakMemory memory;
        loader.loadAhead(folder.path() + "/image/1.jpg", tk::DrawnAs{QSize(553, 425)}, worker);
        EXPECT_THROW(loader.load(folder.path() + "/image/1.jpg"), tk::Error);
        EXPECT_LT(memory.growthMiB(), 16);
    }
}

// Work kept until the test lets it run, as a busy worker would.
struct HeldWorker : tk::Worker {
    std::vector<std::function<void()>> held;
    void start(std::function<void()> work) override { held.push_back(std::move(work)); }
    void runAll() {
        for (auto& work : std::exchange(held, {})) work();
    }
};

// A file picture of 320 x 240 that counts its decodes.
struct CountedPicture {
    int decodes = 0;
    tk::PictureImage image = tk::PictureImage::deferred(QSize(320, 240), [this](QImage) {
        ++decodes;
        QImage pixels(QSize(320, 240), QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        return pixels;
    });
};

// A paint that comes before the worker does the work itself; the worker
// then finds nothing left to do, and a picture prepared for another size gets a copy of its own.
TEST(PreparedPicture, IsDecodedOnceAtTheDrawnSizeByWhoeverNeedsItFirst) {
    CountedPicture picture;
    HeldWorker worker;
    picture.image.prepare(tk::DrawnAs{QSize(100, 50)}, worker);
    EXPECT_EQ(picture.decodes, 0) << "left to the worker";
    EXPECT_EQ(picture.image.prepared(QSize(99, 50)), nullptr) << "not prepared for that size";
    const QImage* ready = picture.image.prepared(QSize(100, 50));
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->size(), QSize(100, 50));
    EXPECT_EQ(ready->pixel(50, 25), QColor(Qt::darkCyan).rgb());
    EXPECT_EQ(ready->format(), QImage::Format_RGB32);
    worker.runAll();
    EXPECT_EQ(picture.decodes, 1);
    picture.image.prepare(tk::DrawnAs{QSize(100, 50)}, worker);
    EXPECT_TRUE(worker.held.empty()) << "already prepared so";

    picture.image.prepare(tk::DrawnAs{QSize(200, 100), 2}, worker);
    worker.runAll();
    EXPECT_EQ(picture.decodes, 2);
    EXPECT_NE(picture.image.prepared(QSize(100, 50)), nullptr) << "the copy for the first size stays";
    ready = picture.image.prepared(QSize(200, 100));
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->devicePixelRatio(), 2) << "drawn at the control's size on a high-density screen";
}

// A window with an alpha channel still knows an opaque picture covers its place, and so paints
// nothing under it.
TEST(PreparedPicture, AnOpaquePictureStaysOpaqueForAWindowWithAlpha) {
    CountedPicture picture;
    tk::ImmediateWorker worker;
    picture.image.prepare(tk::DrawnAs{QSize(100, 50), 1, QImage::Format_ARGB32_Premultiplied}, worker);
    const QImage* ready = picture.image.prepared(QSize(100, 50));
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->hasAlphaChannel());
    EXPECT_EQ(ready->pixel(50, 25), QColor(Qt::darkCyan).rgb());
}

TEST(PreparedPicture, ALetGoPictureIsNotDecoded) {
    CountedPicture picture;
    HeldWorker worker;
    picture.image.prepare(tk::DrawnAs{QSize(100, 50)}, worker);
    picture.image = nullptr;
    worker.runAll();
    EXPECT_EQ(picture.decodes, 0);
}

// Prepared copies belong to their pictures, not to the budget of pictures decoded when drawn.
TEST(PreparedPicture, KeepsTransparencyAndEveryCopyOfAnOpenSheet) {
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    tk::PictureImage drawn(std::make_shared<QImage>(clear));
    tk::ImmediateWorker worker;
    drawn.prepare(tk::DrawnAs{QSize(80, 60)}, worker);
    const QImage* ready = drawn.prepared(QSize(80, 60));
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(ready->pixel(40, 30)), 0) << "what lies below still shows";

    ContentFolder folder;
    tk::QtPictureLoader loader;
    std::vector<tk::Picture> sheet;
    for (int i = 1; i <= 12; ++i) {
        folder.write("image/" + std::to_string(i) + ".jpg", plainJpeg(QColor::fromHsv(i * 29, 255, 255)));
        sheet.push_back(loader.load(folder.path() + "/image/" + std::to_string(i) + ".jpg"));
        sheet.back().image.prepare(tk::DrawnAs{QSize(1000, 1000)}, worker);
    }
    for (const tk::Picture& p : sheet) EXPECT_NE(p.image.prepared(QSize(1000, 1000)), nullptr);
    EXPECT_EQ(tk::PictureImage::decodedBytes(), 0u) << "48 MB prepared, none of it dropped";
}

}  // namespace
