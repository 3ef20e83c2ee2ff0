// Pictures prepared on the worker threads while the screens that show them change, close and
// end, in real windows.
#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>

#include "qt_program.h"

namespace {

using qttest::rgbAt;
using tk::Design;
using tk::Kind;

constexpr tk::Color kBack = 0x00FFC0C0;  // shown as 0xC0C0FF
constexpr unsigned kBackRgb = 0xC0C0FF;

// Two stretched images, 200 x 150 and 100 x 75 pixels, one that shows its picture at its own
// size, and a row of eight small ones.
const Design kWallDesign[] = {
    {.name = "large", .kind = Kind::Image, .pos = {150, 150, 3000, 2250}, .stretch = true},   // 10,10
    {.name = "small", .kind = Kind::Image, .pos = {3300, 150, 1500, 1125}, .stretch = true},  // 220,10
    {.name = "natural", .kind = Kind::Image, .pos = {5100, 150, 1500, 1125}},                 // 340,10
    {.name = "tile", .kind = Kind::Image, .index = 1, .pos = {150, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 2, .pos = {900, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 3, .pos = {1650, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 4, .pos = {2400, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 5, .pos = {3150, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 6, .pos = {3900, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 7, .pos = {4650, 2550, 750, 600}, .stretch = true},
    {.name = "tile", .kind = Kind::Image, .index = 8, .pos = {5400, 2550, 750, 600}, .stretch = true},
};
constexpr int kTiles = 8;

struct Wall : tk::Form {
    static constexpr const char* kName = "Wall";
    explicit Wall(tk::Program& p) : Form(p, kName, {.width = 7500, .height = 4500, .back = kBack}, kWallDesign) {}
};

// A file picture of one colour, decoded when first needed, on whichever thread; its decodes
// are counted.
tk::Picture solidFile(QSize size, QColor colour, std::shared_ptr<std::atomic<int>> decodes = nullptr) {
    auto decode = [=](QImage) {
        if (decodes) ++*decodes;
        QImage pixels(size, QImage::Format_RGB32);
        pixels.fill(colour);
        return pixels;
    };
    return tk::Picture{tk::PictureImage::deferred(size, decode), colour.name().toStdString()};
}

QPoint centreOf(const tk::Form& f, const tk::Control& c) {
    const tk::Rect r = f.screenRect(c);
    return QPoint((r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15);
}

struct PicturesOnWorkers : ::testing::Test {
    qttest::QtProgram t;
    Wall& wall;

    PicturesOnWorkers() : wall(showWall(t.program)) {}
    static Wall& showWall(tk::Program& app) {
        app.registerScreen<Wall>();
        app.dispatch([&] { app.form<Wall>().Show(); });
        qttest::settle();
        return app.form<Wall>();
    }
};

// The sample photo shown large and small, or a file read ahead shown by two controls.
TEST_F(PicturesOnWorkers, OnePictureDrawnAtTwoSizesIsDecodedOncePerSize) {
    auto decodes = std::make_shared<std::atomic<int>>(0);
    const tk::Picture photo = solidFile(QSize(320, 240), Qt::darkCyan, decodes);
    t.program.dispatch([&] {
        wall.ctl("large").setPicture(photo);
        wall.ctl("small").setPicture(photo);
    });
    qttest::settle();
    for (int paint = 0; paint < 6; ++paint) {
        const QImage shown = t.grab(wall);
        ASSERT_EQ(rgbAt(shown, 110, 85), QColor(Qt::darkCyan).rgb() & 0xFFFFFFu);
        ASSERT_EQ(rgbAt(shown, 270, 47), QColor(Qt::darkCyan).rgb() & 0xFFFFFFu);
    }
    EXPECT_EQ(*decodes, 2);
}

// Each round changes the picture and the size of one image again while the worker makes the
// copy for the change before; what shows in the end is the last picture at the last size.
TEST_F(PicturesOnWorkers, APictureAndSizeChangedWhileTheirCopyIsMadeShowTheLastOfEach) {
    std::vector<tk::Picture> pictures;
    for (int hue = 0; hue < 6; ++hue) pictures.push_back(solidFile(QSize(1200, 900), QColor::fromHsv(hue * 60, 255, 200)));
    const QSize kSizes[] = {{3000, 2250}, {1500, 1125}, {3150, 1200}, {900, 2250}};  // twips, clear of the others
    tk::Control& large = wall.ctl("large");
    auto change = [&](int step) {
        t.program.dispatch([&] {
            large.setPicture(pictures[step % pictures.size()]);
            const QSize size = kSizes[step % std::size(kSizes)];
            large.Width = size.width();
            large.Height = size.height();
        });
    };
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        change(round);
        change(round + 1);
        qttest::settle();
        change(round + 2);
        qttest::settle();
        ASSERT_TRUE(qttest::showsWhatAFullPaintDraws(t.window(wall)));
        const QImage shown = t.grab(wall);
        const tk::Rect r = wall.screenRect(large);
        const unsigned colour = QColor::fromHsv((round + 2) % 6 * 60, 255, 200).rgb() & 0xFFFFFFu;
        const QPoint centre = centreOf(wall, large);
        EXPECT_EQ(rgbAt(shown, centre.x(), centre.y()), colour);
        EXPECT_EQ(rgbAt(shown, (r.left + r.width) / 15 - 2, (r.top + r.height) / 15 - 2), colour);
        EXPECT_EQ(rgbAt(shown, (r.left + r.width) / 15 + 1, centre.y()), kBackRgb) << "right of it";
        EXPECT_EQ(rgbAt(shown, centre.x(), (r.top + r.height) / 15 + 1), kBackRgb) << "below it";
    }
}

// Pictures read ahead and copies queued on the workers when the screen closes or the program
// ends, over and over: what the workers still hold goes with them, and nothing stays decoded.
TEST(PicturesOnWorkersEnding, ScreensClosedAndTheProgramEndedWithPicturesStillQueued) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int i = 1; i <= kTiles; ++i) {
        QImage file(800, 600, QImage::Format_RGB32);
        file.fill(QColor::fromHsv(i * 40, 255, 255));
        ASSERT_TRUE(file.save(folder.filePath(QString("tile%1.jpg").arg(i))));
    }
    struct Ending {
        const char* what;
        std::function<void(tk::Program&, tk::Form&)> end;
    };
    const Ending kEndings[] = {
        {"the screen closed", [](tk::Program&, tk::Form& f) { f.Close(); }},
        {"the screen hidden", [](tk::Program&, tk::Form& f) { f.Hide(); }},
        {"the program ended", [](tk::Program& app, tk::Form&) { app.end(); }},
    };
    for (const Ending& ending : kEndings) {
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(std::string(ending.what) + ", round " + std::to_string(round));
            {
                qttest::QtProgram t(folder.path().toStdString());
                Wall& wall = PicturesOnWorkers::showWall(t.program);
                tk::Program& app = t.program;
                auto photos = [&] {
                    for (int i = 1; i <= kTiles; ++i) app.LoadPictureAhead(wall.ctl("tile", i), "\\tile" + std::to_string(i) + ".jpg");
                    for (int i = 1 + round % 2; i <= kTiles; i += 2)
                        wall.ctl("tile", i).setPicture(app.LoadPicture("\\tile" + std::to_string(i) + ".jpg"));
                    wall.ctl("large").setPicture(wall.ctl("tile", 2).picture());
                    wall.ctl("natural").setPicture(wall.ctl("tile", 2).picture());
                };
                app.dispatch(photos);
                if (round >= 2) qttest::settle();  // the copies are queued after the paint
                if (round >= 4) app.dispatch(photos);
                app.dispatch([&] { ending.end(app, wall); });
                if (round % 2) qttest::settle();
            }
            EXPECT_EQ(tk::PictureImage::decodedBytes(), 0u);
        }
    }
}

}  // namespace
