/*
 * Paints a screen holding one control of every kind on a light form colour, grabs its window and
 * checks colours at known pixels, or counts pixels near a colour in a rectangle. SetUp writes a
 * one-colour bitmap into a temporary program folder before the program starts. Picture controls
 * name that bitmap by the folder-relative path "\\pic.bmp". Most tests change one control's state
 * (marked, fore colour, caption, focus, a mouse press) and grab again. They compare against the
 * earlier grab or against a fixed colour.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "qt_program.h"

namespace {

using tk::Design;
using tk::Kind;
using qttest::rgbAt;

// Model colours are 0x00BBGGRR with red in the low byte, so this reads back from a grab as RGB
// 0xC0C0FF.
constexpr tk::Color kFormBack = 0x00FFC0C0;  // shown as 0xC0C0FF

// One of every kind, at places that are whole pixels (15 twips each); comments give pixels.
const Design kGalleryDesign[] = {
    {.name = "backLabel", .kind = Kind::Label, .pos = {150, 150, 1500, 300}, .caption = "Nhãn", .back = 0x0000FF00},  // 10,10 100x20
    {.name = "systemLabel", .kind = Kind::Label, .pos = {1800, 150, 1500, 300}, .back = tk::kSysInfoBackground},      // 120,10
    {.name = "painted", .kind = Kind::CommandButton, .pos = {150, 600, 1500, 450}, .caption = "Đỏ", .back = 0x000000FF,
     .style = tk::ButtonStyle::Graphical},                                                                              // 10,40 100x30
    {.name = "standard", .kind = Kind::CommandButton, .pos = {1800, 600, 1500, 450}, .caption = "Thường",
     .back = 0x0000FFFF},                                                                                              // 120,40
    {.name = "rule", .kind = Kind::Line, .fore = 0x00FF0000, .x1 = 150, .y1 = 1350, .x2 = 3150, .y2 = 1350,
     .borderWidth = 3},                                                                                                // y 90
    {.name = "plainTick", .kind = Kind::CheckBox, .pos = {150, 1650, 1500, 300}, .caption = "1", .value = 1},          // 10,110
    {.name = "markedTick", .kind = Kind::CheckBox, .pos = {1800, 1650, 1500, 300}, .caption = "1", .value = 1},        // 120,110
    {.name = "group", .kind = Kind::Frame, .pos = {3600, 150, 2250, 1500}, .caption = "Khung", .back = 0x00C0FFFF},    // 240,10 150x100
    {.name = "inside", .kind = Kind::Label, .pos = {300, 450, 750, 300}, .back = 0x00800080, .container = "group"},    // 260,40
    {.name = "overflow", .kind = Kind::Label, .pos = {1800, 750, 1500, 300}, .back = 0x00008000, .container = "group"},  // 360,60 clipped at 390
    {.name = "photo", .kind = Kind::PictureBox, .pos = {150, 2100, 1500, 900}, .back = tk::kWhite, .picture = "\\pic.bmp"},  // 10,140 100x60
    {.name = "stretched", .kind = Kind::Image, .pos = {1800, 2100, 1500, 900}, .stretch = true, .picture = "\\pic.bmp"},  // 120,140
    {.name = "empty", .kind = Kind::Image, .pos = {3300, 2100, 600, 600}},                                              // 220,140 40x40
    {.name = "movie", .kind = Kind::Movie, .pos = {3600, 3000, 2250, 1200}},                                            // 240,200 150x80
    {.name = "field", .kind = Kind::TextBox, .pos = {150, 3150, 1500, 375}, .caption = "123", .back = tk::kSysWindow},  // 10,210 100x25
    {.name = "choice", .kind = Kind::ComboBox, .pos = {1800, 3150, 1500, 375}, .caption = "Trung tâm", .back = tk::kWhite},  // 120,210
    {.name = "items", .kind = Kind::ListBox, .pos = {150, 3600, 1500, 750}, .back = tk::kWhite},                        // 10,240 100x50
    {.name = "pick", .kind = Kind::OptionButton, .pos = {1800, 3600, 1500, 300}, .caption = "Chọn", .value = 1},        // 120,240
    {.name = "box", .kind = Kind::Shape, .pos = {3300, 2850, 300, 300}, .fore = tk::kBlack, .back = 0x0000FFFF},        // 220,190 20x20
    {.name = "ticker", .kind = Kind::Timer, .pos = {3300, 3600, 300, 300}, .interval = 0},                              // 220,240
    {.name = "player", .kind = Kind::MediaPlayer, .pos = {3300, 3600, 300, 300}},
    {.name = "ghost", .kind = Kind::Label, .pos = {1800, 4200, 1500, 300}, .back = tk::kBlack, .visible = false},       // 120,280
    {.name = "topButton", .kind = Kind::CommandButton, .pos = {150, 4500, 1500, 450}, .back = 0x00FF00FF,
     .style = tk::ButtonStyle::Graphical},                                                                             // 10,300 100x30
    {.name = "lowLabel", .kind = Kind::Label, .pos = {750, 4650, 1500, 450}, .back = 0x00008080},                      // 50,310; below the button
    {.name = "clear", .kind = Kind::Label, .pos = {4500, 4500, 1200, 300}, .back = tk::kBlack, .backTransparent = true},  // 300,300
};

// 6000 x 5400 twips at 15 twips a pixel is the 400 x 360 grab checked in ColoursAtKnownPlaces; the
// constructor sets what the design rows do not hold.
struct Gallery : tk::Form {
    static constexpr const char* kName = "Gallery";
    explicit Gallery(tk::Program& p)
        : Form(p, kName, {.caption = "Gallery", .width = 6000, .height = 5400, .back = kFormBack}, kGalleryDesign) {
        // Both tick boxes share caption and value in the design, so Marked is their only
        // difference, which MarkedTickBoxIsFramedDifferently relies on.
        ctl("markedTick").Marked = true;
        ctl("items").AddItem("một");
        ctl("items").AddItem("hai");
        ctl("movie").setMovie("\\image\\quangcao.swf");
    }
};

// Every pixel of the bitmap SetUp writes has this RGB, so a probe that finds it is looking at the
// picture.
constexpr unsigned kPictureRgb = 0x0AC81E;

struct PaintingTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // 40 x 30 pixels is smaller than the 100 x 60 picture box, leaving its back colour visible
        // below and right of the picture.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(kPictureRgb));
        ASSERT_TRUE(picture.save(folder.filePath("pic.bmp")));
        // The bitmap is saved first so it is in the folder before the program is built on it and
        // the screen naming it is shown.
        t = std::make_unique<qttest::QtProgram>(folder.path().toStdString());
        t->program.registerScreen<Gallery>();
        t->program.dispatch([&] { t->program.form<Gallery>().Show(); });
        gallery = &t->program.form<Gallery>();
    }
    // Each call grabs anew, so tests call it again after every change they want to see.
    QImage shot() { return t->grab(*gallery); }

    // Declared before t, so t is destroyed first and the program ends before the temporary folder
    // is removed.
    QTemporaryDir folder;
    std::unique_ptr<qttest::QtProgram> t;
    Gallery* gallery = nullptr;
};

// One expected colour: what labels a failure, x and y are pixels of the grab, rgb is 0xRRGGBB.
struct Probe {
    const char* what;
    int x, y;
    unsigned rgb;
};

TEST_F(PaintingTest, ColoursAtKnownPlaces) {
    QImage image = shot();
    // Checked first with ASSERT because every probe position assumes this size.
    ASSERT_EQ(image.size(), QSize(400, 360));
    // Positions are twips divided by 15. For example, rule runs at y 1350 / 15 = 90 and is 3 wide,
    // so row 91 is also blue. Overflow starts at x 360 and would be 100 wide, but its frame ends
    // at 240 + 150 = 390, so x 395 shows the form and 370 shows the label. At 100,322 topButton (y
    // 300..329) and lowLabel (y 310..339) overlap.
    const Probe probes[] = {
        {"form back colour", 395, 150, 0xC0C0FF},
        {"label back colour", 105, 27, 0x00FF00},
        {"system colour through the palette", 215, 27, 0xFFFFE1},
        {"painted-background button", 13, 43, 0xFF0000},
        {"standard button ignores its back colour", 123, 43, 0xD4D0C8},
        {"line colour", 100, 90, 0x0000FF},
        {"line width 3", 100, 91, 0x0000FF},
        {"frame back colour", 380, 100, 0xFFFFC0},
        {"frame child inside the frame", 265, 45, 0x800080},
        {"frame child clipped by the frame", 395, 65, 0xC0C0FF},
        {"frame child's visible part", 370, 65, 0x008000},
        {"picture box shows its picture", 20, 150, kPictureRgb},
        {"picture box back colour beyond the picture", 90, 190, 0xFFFFFF},
        {"stretched image fills its control", 215, 195, kPictureRgb},
        {"empty image shows nothing", 240, 160, 0xC0C0FF},
        {"movie area", 243, 203, 0x404040},
        {"text box field", 100, 228, 0xFFFFFF},
        {"shape fill", 230, 200, 0xFFFF00},
        {"shape border", 220, 200, 0x000000},
        {"timer and media player are invisible", 230, 250, 0xC0C0FF},
        {"hidden label", 200, 290, 0xC0C0FF},
        {"button lies above a later label", 100, 322, 0xFF00FF},
        {"label outside the button", 140, 335, 0x808000},
        {"transparent label", 370, 315, 0xC0C0FF},
    };
    // EXPECT rather than ASSERT reports every wrong probe, and what names each one.
    for (const Probe& p : probes) EXPECT_EQ(rgbAt(image, p.x, p.y), p.rgb) << p.what;
}

TEST_F(PaintingTest, MarkedTickBoxIsFramedDifferently) {
    QImage image = shot();
    // 13 x 13 pixels from three rows below each tick box's top at y 110.
    QRect plainBox(10, 113, 13, 13), markedBox(120, 113, 13, 13);
    EXPECT_NE(image.copy(plainBox), image.copy(markedBox));
    EXPECT_EQ(rgbAt(image, plainBox.left(), plainBox.top()), 0x808080u) << "ordinary sunken box";
    EXPECT_EQ(rgbAt(image, markedBox.left() + 1, markedBox.top() + 1), 0x000000u) << "thick dark frame";
    gallery->ctl("markedTick").Marked = false;
    // After unmarking, the marked box must match the plain box pixel for pixel.
    EXPECT_EQ(shot().copy(markedBox), image.copy(plainBox)) << "unmarked again, it looks ordinary";
}

// QRect::bottom and right are inclusive (top + height - 1), so each pixel of area is tested once;
// each true pred adds 1.
template <class Pred> int countPixels(const QImage& image, const QRect& area, Pred pred) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += pred(QColor(image.pixel(x, y)));
    return n;
}

int countRgb(const QImage& image, const QRect& area, unsigned rgb) {
    // pixel() carries alpha in the top byte, which is masked off before comparing with 0xRRGGBB.
    return countPixels(image, area, [rgb](const QColor& c) { return (c.rgb() & 0xFFFFFF) == rgb; });
}

// Text is antialiased: its strokes are near the fore colour, not exactly it.
bool nearBlack(const QColor& c) { return c.red() < 0x60 && c.green() < 0x60 && c.blue() < 0x60; }
// Both tests exclude the label's green back (RGB 0x00FF00), whose green byte is above 0x60.
bool nearRed(const QColor& c) { return c.red() > 0xC0 && c.green() < 0x60 && c.blue() < 0x60; }

TEST_F(PaintingTest, CaptionsAreDrawnInTheirForeColour) {
    // backLabel's rectangle: 150,150 1500 x 300 twips.
    QRect area(10, 10, 100, 20);
    EXPECT_GT(countPixels(shot(), area, nearBlack), 10) << "window text, black";
    // 0x000000FF is red in the model's byte order, so afterwards no near-black strokes may remain.
    gallery->ctl("backLabel").ForeColor = 0x000000FF;
    QImage red = shot();
    EXPECT_EQ(countPixels(red, area, nearBlack), 0);
    EXPECT_GT(countPixels(red, area, nearRed), 10);
}

// The study screens' clock movie: the stand-in shows the time it is given instead of its name.
TEST_F(PaintingTest, AMovieShowsItsCaptionInPlaceOfItsName) {
    // The movie control's rectangle: 3600,3000 2250 x 1200 twips divided by 15.
    QRect area(240, 200, 150, 80);
    QImage named = shot().copy(area);
    gallery->ctl("movie").Caption = "12:34:56";
    QImage clock = shot().copy(area);
    EXPECT_NE(clock, named);
    // The copy starts at 0,0, so clock.rect() covers the whole movie area.
    EXPECT_GT(countRgb(clock, clock.rect(), 0xFFFFFF), 20) << "white figures";
}

TEST_F(PaintingTest, FocusMarkFollowsTheFocus) {
    // Row 44 from x 14 lies four pixels inside each button, whose tops are at y 40 and left edges
    // at x 10 and 120.
    QRect paintedMark(14, 44, 92, 1), standardMark(124, 44, 92, 1);  // top row of the focus mark
    tk::Control& painted = gallery->ctl("painted");
    t->program.dispatch([&] { painted.SetFocus(); });
    QImage first = shot();
    // The focus mark is counted as pure black pixels on that row, more than 10 of its 92.
    EXPECT_GT(countRgb(first, paintedMark, 0x000000), 10);
    EXPECT_EQ(countRgb(first, standardMark, 0x000000), 0);
    t->program.dispatch([&] { gallery->ctl("standard").SetFocus(); });
    QImage second = shot();
    EXPECT_EQ(countRgb(second, paintedMark, 0x000000), 0);
    EXPECT_GT(countRgb(second, standardMark, 0x000000), 10);
}

TEST_F(PaintingTest, ButtonLooksPressedWhileHeldWithThePointerOnIt) {
    QWidget& w = t->window(*gallery);
    // A raised edge is white there and a pressed one 0x404040.
    const QPoint corner(10, 40);  // top-left pixel of the painted button's edge
    EXPECT_EQ(rgbAt(shot(), corner.x(), corner.y()), 0xFFFFFFu) << "raised";
    // 60,55 is the middle of the button at 10,40 sized 100 x 30.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(60, 55));
    EXPECT_EQ(rgbAt(shot(), corner.x(), corner.y()), 0x404040u) << "pressed";
    // A move with no changing button but the left one still held, to a point off the button, as a
    // drag away would send.
    QMouseEvent away(QEvent::MouseMove, QPointF(300, 340), w.mapToGlobal(QPointF(300, 340)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &away);
    EXPECT_EQ(rgbAt(shot(), corner.x(), corner.y()), 0xFFFFFFu) << "pointer left the button";
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(300, 340));
    // Releasing off the button leaves it raised.
    EXPECT_EQ(rgbAt(shot(), corner.x(), corner.y()), 0xFFFFFFu);
}

// A timer alone, which ColoursAtKnownPlaces shows is not drawn, so only the screen's back colour
// and picture appear.
const Design kBackdropDesign[] = {{.name = "t", .kind = Kind::Timer}};

// 1500 twips square is 100 x 100 pixels; the back is red, and the 40 x 30 bitmap lies at its
// top-left.
struct Backdrop : tk::Form {
    static constexpr const char* kName = "Backdrop";
    explicit Backdrop(tk::Program& p)
        : Form(p, kName, {.width = 1500, .height = 1500, .back = 0x000000FF, .picture = "\\pic.bmp"}, kBackdropDesign) {}
};

TEST_F(PaintingTest, ScreenPictureLiesOnItsBackColour) {
    // Registered here, after SetUp has already shown the gallery.
    t->program.registerScreen<Backdrop>();
    auto& backdrop = t->program.form<Backdrop>();
    t->program.dispatch([&] { backdrop.Show(); });
    QImage image = t->grab(backdrop);
    // 5,5 is inside the 40 x 30 picture and 80,80 beyond it, where the red back shows.
    EXPECT_EQ(rgbAt(image, 5, 5), kPictureRgb);
    EXPECT_EQ(rgbAt(image, 80, 80), 0xFF0000u);
}

}  // namespace
