/*
 * Checks that the Qt front end repaints a shown screen's window where a model change lands, and no
 * more, at each pixel ratio a desktop may have. Forms built from the design tables below are
 * registered with a QtProgram in the fixture. Each change runs inside program.dispatch, and
 * settle() then delivers the paints it queued, so that a PaintCounter filter on the sheet's window
 * can count them and unite their regions. The tests compare paint counts, painted rectangles,
 * grabbed device pixels and showsWhatAFullPaintDraws with the pixels the design comments give. A
 * CountingDisplay put between program and front end shows which model notifications reach the
 * display.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QImage>
#include <QTest>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>

#include "qt_program.h"
#include "toolkit/qt/palette.h"
#include "toolkit/qt/screen_window.h"
#include "toolkit/qt/twips.h"

namespace {

using tk::Design;
using tk::Kind;

// Positions are in units of which 15 make one pixel (150 is the 10 in the trailing comments). A
// contained control is placed relative to its container: with the frame at 10,110, inFrame's
// 150,300 becomes 20,130 in the window. The hidden label at 1800,1500 600x300 is 120,100 40x20,
// the area expected when it is shown.
const Design kSheetDesign[] = {
    {.name = "label", .kind = Kind::Label, .pos = {150, 150, 1500, 300}, .caption = "1"},         // 10,10 100x20
    {.name = "tick", .kind = Kind::CheckBox, .pos = {150, 600, 1500, 300}},                       // 10,40
    {.name = "field", .kind = Kind::TextBox, .pos = {150, 1050, 1500, 375}},                      // 10,70
    {.name = "photo", .kind = Kind::Image, .pos = {1800, 150, 600, 600}},                         // 120,10
    {.name = "button", .kind = Kind::CommandButton, .pos = {1800, 900, 1500, 450}, .caption = "OK"},  // 120,60 100x30
    {.name = "hidden", .kind = Kind::Label, .pos = {1800, 1500, 600, 300}, .visible = false},
    {.name = "frame", .kind = Kind::Frame, .pos = {150, 1650, 1500, 750}},                        // 10,110 100x50
    {.name = "inFrame", .kind = Kind::Label, .pos = {150, 300, 900, 300}, .caption = "x", .container = "frame"},  // 20,130
    // Drawn with pens, which a scaled desktop widens to fractions of a device pixel.
    {.name = "choice", .kind = Kind::OptionButton, .pos = {2550, 150, 900, 300}, .caption = "a", .value = 1},  // 170,10
    {.name = "box", .kind = Kind::Shape, .pos = {2550, 600, 450, 225}, .shape = tk::ShapeKind::Oval},         // 170,40
    {.name = "rule", .kind = Kind::Line, .x1 = 1875, .y1 = 1950, .x2 = 3375, .y2 = 1950},                    // 125,130
    // Ticks only when a test fires it.
    {.name = "ticker", .kind = Kind::Timer, .interval = 3600000},
};

// The screen every test shows. Its 3600 by 2400 area is 240 by 160 pixels, the rectangle that a
// change of the screen's colour must repaint.
struct Sheet : tk::Form {
    static constexpr const char* kName = "Sheet";
    explicit Sheet(tk::Program& p) : Form(p, kName, {.width = 3600, .height = 2400}, kSheetDesign) {}
};

// Built from the same design as Sheet, but in a 100 by 100 pixel area. The tests keep it hidden or
// never shown while the sheet is on view.
struct Other : tk::Form {
    static constexpr const char* kName = "Other";
    explicit Other(tk::Program& p) : Form(p, kName, {.width = 1500, .height = 1500}, kSheetDesign) {}
};

// The back colour of the labels under the pictures. A grab is searched for it to find the device
// pixels each label covers, and once the pictures are shown none of it may be left.
constexpr tk::Color kUnderPictures = 0x00FF0000;

// Stretched pictures over labels in the same places, whose edges fall inside device pixels at
// fractional ratios: at the top and in a frame that itself lies so. Shown as their pictures come.
const Design kPlacesDesign[] = {
    {.name = "frame", .kind = Kind::Frame, .pos = {195, 1065, 1650, 900}},  // 13,71 110x60
    {.name = "under", .kind = Kind::Label, .index = 1, .pos = {1815, 105, 615, 345}, .back = kUnderPictures},  // 121,7
    {.name = "under", .kind = Kind::Label, .index = 2, .pos = {45, 750, 255, 135}, .back = kUnderPictures},    // 3,50
    {.name = "under", .kind = Kind::Label, .index = 3, .pos = {90, 285, 465, 165}, .back = kUnderPictures,
     .container = "frame"},  // 19,90 in the window
    {.name = "picture", .kind = Kind::Image, .index = 1, .pos = {1815, 105, 615, 345}, .visible = false, .stretch = true},
    {.name = "picture", .kind = Kind::Image, .index = 2, .pos = {45, 750, 255, 135}, .visible = false, .stretch = true},
    {.name = "picture", .kind = Kind::Image, .index = 3, .pos = {90, 285, 465, 165}, .visible = false,
     .container = "frame", .stretch = true},
};

// 2700 by 2250 units is a 180 by 150 pixel area that holds the frame and the three places.
struct Places : tk::Form {
    static constexpr const char* kName = "Places";
    explicit Places(tk::Program& p) : Form(p, kName, {.width = 2700, .height = 2250}, kPlacesDesign) {}
};

// An event filter that counts the paint events reaching the watched widget and unites their
// regions. Returning false lets each paint go on to the widget, so watching changes nothing that
// is drawn. Callers reset both fields before the action they measure.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        ++paints;
        // The region is in the widget's own pixels, not device pixels, so its bounding rectangle
        // compares directly with the design's pixel comments at every ratio.
        painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Counts what the front end hears of the model, and passes everything on.
struct CountingDisplay : tk::Display {
    explicit CountingDisplay(tk::Display& front) : inner(front) {}
    void formShown(tk::Form& f) override { inner.formShown(f); }
    void formHidden(tk::Form& f) override { inner.formHidden(f); }
    void formClosed(tk::Form& f) override { inner.formClosed(f); }
    void formActivated(tk::Form& f) override { inner.formActivated(f); }
    // Only controlChanged and formChanged are counted. Every other notification is forwarded
    // unchanged.
    void controlChanged(tk::Control& c) override {
        ++controls;
        inner.controlChanged(c);
    }
    void formChanged(tk::Form& f) override {
        ++screens;
        inner.formChanged(f);
    }
    void changed() override { inner.changed(); }
    void programEnded() override { inner.programEnded(); }

    // Held by reference, so the wrapped display must outlive this one, and the program must stop
    // using this one before it goes.
    tk::Display& inner;
    int controls = 0, screens = 0;
};

// A 4 by 4 solid red picture named "small". Each call makes a fresh image.
tk::Picture smallPicture() {
    auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
    image->fill(Qt::red);
    return tk::Picture{image, "small"};
}

// Fully transparent, so whatever lies under the image control must show through it.
std::shared_ptr<QImage> seeThroughPicture() {
    auto image = std::make_shared<QImage>(4, 4, QImage::Format_ARGB32);
    image->fill(Qt::transparent);
    return image;
}

// Declared as 4 by 4, but its deferred step returns a null QImage, so the picture never decodes to
// anything drawable.
tk::PictureImage undecodablePicture() {
    return tk::PictureImage::deferred(QSize(4, 4), [](QImage) { return QImage(); });
}

// Every test runs at each pixel ratio a desktop may have, the fractional ones as much as 1 and 2.
struct RepaintTest : qttest::AtPixelRatio, ::testing::Test {
    // AtPixelRatio is the first base, so its ScaledDesktop remakes the application at the test's
    // ratio before member t makes any window. The sheet is shown through dispatch and then
    // settled, so its first paints are over before the filter is installed, and the counter sees
    // only later paints.
    void SetUp() override {
        t.program.registerScreen<Sheet>();
        t.program.registerScreen<Other>();
        t.program.registerScreen<Places>();
        t.program.dispatch([&] { t.program.form<Sheet>().Show(); });
        sheet = &t.program.form<Sheet>();
        qttest::settle();
        t.window(*sheet).installEventFilter(&counter);
    }
    // Paints of the sheet's window caused by one handler.
    int paintsAfter(const std::function<void(Sheet&)>& handler) {
        // Both fields are reset so that a call measures only its own handler. The handler runs
        // inside dispatch, as model changes do in the program. settle() then delivers the repaints
        // the change queued.
        counter.paints = 0;
        counter.painted = QRegion();
        t.program.dispatch([&] { handler(*sheet); });
        qttest::settle();
        return counter.paints;
    }

    qttest::QtProgram t;
    Sheet* sheet = nullptr;
    PaintCounter counter;
};

// ratioName names each instance by its ratio, such as "1_5" for 1.5.
INSTANTIATE_TEST_SUITE_P(Ratios, RepaintTest, qttest::kPixelRatios, qttest::ratioName);

struct Change {
    const char* what;
    std::function<void(Sheet&)> handler;
};

// Each change to something on view must cause at least one paint. The changes accumulate on one
// screen: for example, the label moved by "position" stays moved for every later case.
TEST_P(RepaintTest, WhatTheScreenShowsIsRepaintedWhenItChanges) {
    const Change changes[] = {
        {"caption", [](Sheet& s) { s.ctl("label").Caption = "2"; }},
        {"fore colour", [](Sheet& s) { s.ctl("label").ForeColor = 0x000000FF; }},
        {"back colour", [](Sheet& s) { s.ctl("label").BackColor = 0x0000FF00; }},
        {"position", [](Sheet& s) { s.ctl("label").Left += 150; }},
        {"tick", [](Sheet& s) { s.ctl("tick").Value = 1; }},
        {"marked look", [](Sheet& s) { s.ctl("tick").Marked = true; }},
        {"disabled", [](Sheet& s) { s.ctl("tick").Enabled = false; }},
        {"text", [](Sheet& s) { s.ctl("field").setText("85"); }},
        {"picture", [](Sheet& s) { s.ctl("photo").setPicture(smallPicture()); }},
        {"a picture let go, another loaded in its place",
         [](Sheet& s) {
             // The photo ends with a picture, as it started. A repaint must still follow, because
             // the image it now shows is another one.
             s.ctl("photo").setPicture({});
             s.ctl("photo").setPicture(smallPicture());
         }},
        {"a hidden control shown", [](Sheet& s) { s.ctl("hidden").Visible = true; }},
        {"a control hidden", [](Sheet& s) { s.ctl("label").Visible = false; }},
        {"focus", [](Sheet& s) { s.ctl("button").SetFocus(); }},
        {"screen colour", [](Sheet& s) { s.BackColor = 0x00FF0000; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_GE(paintsAfter(change.handler), 1);
    }
}

// Every change here is unseen, so the sheet's window must get no paint at all. Asking for Other
// first brings that screen into being without showing it, so the last case changes a screen that
// exists but has no window on view.
TEST_P(RepaintTest, ChangesNobodySeesCostNoPaint) {
    t.program.form<Other>();
    const Change unseen[] = {
        {"nothing", [](Sheet&) {}},
        {"a hidden control's caption", [](Sheet& s) { s.ctl("hidden").Caption = "tick 2"; }},
        {"a hidden control's picture", [](Sheet& s) { s.ctl("hidden").setPicture(smallPicture()); }},
        {"a screen not shown", [&](Sheet&) { t.program.form<Other>().ctl("label").Caption = "2"; }},
    };
    for (const Change& change : unseen) {
        SCOPED_TRACE(change.what);
        EXPECT_EQ(paintsAfter(change.handler), 0);
    }
}

// Pixels as the comments of the design give them. The cases run in turn on one screen.
TEST_P(RepaintTest, AChangeRepaintsWhereTheControlIsAndNoMore) {
    struct Case {
        const char* what;
        std::function<void(Sheet&)> handler;
        QRect area;
    };
    // Worked examples for the areas below. The label at 10,10 100x20, moved 150 units (10 pixels),
    // spans 10 to 120 across its old and new places: 10,10 110x20. The tick at 10,40 100x20,
    // widened by one pixel of pen on each side, gives 9,39 102x22. Focus going from the tick to
    // the button at 120,60 100x30 spans 9,39 to 220,90: 211x51. The frame moved to 20,110 takes
    // inFrame to 30,130.
    const Case cases[] = {
        {"caption", [](Sheet& s) { s.ctl("label").Caption = "2"; }, QRect(10, 10, 100, 20)},
        {"tick, and the pixel round it that its pens reach into", [](Sheet& s) { s.ctl("tick").Value = 1; },
         QRect(9, 39, 102, 22)},
        {"a hidden control shown", [](Sheet& s) { s.ctl("hidden").Visible = true; }, QRect(120, 100, 40, 20)},
        {"moved: where it was and where it is", [](Sheet& s) { s.ctl("label").Left += 150; }, QRect(10, 10, 110, 20)},
        {"fore colour, where it is now", [](Sheet& s) { s.ctl("label").ForeColor = 0x000000FF; },
         QRect(20, 10, 100, 20)},
        {"text", [](Sheet& s) { s.ctl("field").setText("85"); }, QRect(10, 70, 100, 25)},
        {"picture", [](Sheet& s) { s.ctl("photo").setPicture(smallPicture()); }, QRect(120, 10, 40, 40)},
        {"a container moved: it and its children", [](Sheet& s) { s.ctl("frame").Left += 150; },
         QRect(10, 110, 110, 50)},
        {"a child, where its container took it", [](Sheet& s) { s.ctl("inFrame").Caption = "y"; },
         QRect(30, 130, 60, 20)},
        {"a container hidden", [](Sheet& s) { s.ctl("frame").Visible = false; }, QRect(20, 110, 100, 50)},
        {"a control hidden: where it was", [](Sheet& s) { s.ctl("label").Visible = false; }, QRect(20, 10, 100, 20)},
        {"focus: the control that loses it and the one that gets it", [](Sheet& s) { s.ctl("button").SetFocus(); },
         QRect(9, 39, 211, 51)},
        {"the screen's colour: everything", [](Sheet& s) { s.BackColor = 0x00FF0000; }, QRect(0, 0, 240, 160)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(paintsAfter(c.handler), 1);
        // The bounding rectangle is compared, not the region. Paints split into pieces inside the
        // area still pass, but any paint outside it, or a missed edge, changes the rectangle.
        EXPECT_EQ(counter.painted.boundingRect(), c.area);
    }
}

// The window's backing store holds what the partial paints left; a fresh full paint of the
// same screen must look the same.
TEST_P(RepaintTest, PartialPaintsLeaveWhatAFullPaintDraws) {
    // The steps accumulate on one screen. After each one, the pixels the window holds must equal a
    // fresh full paint, so a repaint that misses any device pixel a change touched shows as stale.
    // Steps of 15 units move edges by one pixel, which is 1.25 or 1.75 device pixels at the
    // fractional ratios.
    const std::function<void(Sheet&)> steps[] = {
        [](Sheet& s) { s.ctl("label").Caption = "một hai ba"; },
        [](Sheet& s) { s.ctl("label").Left += 300; },
        [](Sheet& s) { s.ctl("hidden").Visible = true; },
        [](Sheet& s) { s.ctl("hidden").BackColor = 0x000000FF; },
        [](Sheet& s) { s.ctl("tick").Value = 1; },
        [](Sheet& s) { s.ctl("photo").setPicture(smallPicture()); },
        // The back colour is left out only under what paints over it.
        [](Sheet& s) { s.ctl("photo").Stretch = true; },
        // Moved and sized by a pixel, a stretched picture's edges fall inside device pixels.
        [](Sheet& s) {
            // Left and Width both grow by 15, so the left edge moves one pixel and the right edge
            // two.
            s.ctl("photo").Left += 15;
            s.ctl("photo").Width += 15;
        },
        [](Sheet& s) { s.ctl("photo").Top += 15; },
        [](Sheet& s) { s.ctl("photo").Left -= 15; },
        [](Sheet& s) { s.ctl("photo").Height -= 30; },
        [](Sheet& s) { s.ctl("choice").Left += 15; },
        [](Sheet& s) { s.ctl("choice").Top += 15; },
        [](Sheet& s) {
            s.ctl("box").Left += 15;
            s.ctl("box").Top += 15;
        },
        [](Sheet& s) { s.ctl("box").Width -= 15; },
        [](Sheet& s) {
            // Both ends move together, so the line stays level one pixel lower. The next step
            // widens its pen to 3.
            s.ctl("rule").Y1 += 15;
            s.ctl("rule").Y2 += 15;
        },
        [](Sheet& s) { s.ctl("rule").BorderWidth = 3; },
        [](Sheet& s) { s.ctl("rule").X1 += 15; },
        [](Sheet& s) {
            // A caption change and a move in one handler, so both repaints come from the same
            // dispatch.
            s.ctl("frame").Caption = "Ẫn";
            s.ctl("frame").Top += 15;
        },
        [](Sheet& s) { s.ctl("photo").setPicture(tk::Picture{seeThroughPicture(), "see-through"}); },
        [](Sheet& s) { s.ctl("photo").setPicture(tk::Picture{undecodablePicture(), "broken"}); },
        [](Sheet& s) { s.ctl("label").BackTransparent = true; },
        [](Sheet& s) { s.ctl("button").SetFocus(); },
        [](Sheet& s) { s.ctl("label").Visible = false; },
        [](Sheet& s) { s.ctl("frame").Left += 300; },
        [](Sheet& s) { s.ctl("inFrame").Left += 150; },
        [](Sheet& s) { s.ctl("frame").Visible = false; },
        [](Sheet& s) { s.ctl("inFrame").Caption = "changed while its frame is hidden"; },
        [](Sheet& s) { s.ctl("frame").Visible = true; },
        [](Sheet& s) { s.ctl("inFrame").Visible = false; },
    };
    // The index names the step in a failure, since the steps carry no description.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        paintsAfter(steps[i]);
        EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(t.window(*sheet)));
    }
}

// Where `colour` shows in `image`, within `within`.
QRect extentOf(const QImage& image, QRgb colour, const QRect& within) {
    // Starts empty. Each matching pixel unites a 1 by 1 rectangle into it, giving the bounding box
    // of all matches, or an empty rectangle if there are none.
    QRect extent;
    // Clipped to the image, so pixel() stays in range where the padded search rectangle runs past
    // the window's edge.
    const QRect searched = within & image.rect();
    for (int y = searched.top(); y <= searched.bottom(); ++y)
        for (int x = searched.left(); x <= searched.right(); ++x)
            if (image.pixel(x, y) == colour) extent |= QRect(x, y, 1, 1);
    return extent;
}

// A stretched picture covers the very device pixels its label below covers, however its edges
// round, and it was prepared at that size, so that it is copied as it is and not scaled again.
TEST_P(RepaintTest, AStretchedPictureCoversTheDevicePixelsOfItsPlace) {
    // Each test makes a fresh fixture, so the Places screen is shown here on top of the sheet.
    Places& places = t.program.form<Places>();
    t.program.dispatch([&] { places.Show(); });
    qttest::settle();
    tk::ScreenWindow& window = t.window(places);
    const QRgb under = tk::qtColor(kUnderPictures).rgb();
    const double ratio = GetParam();
    // Converts the control's place in the window to pixels, pads it by three pixels on each side,
    // and scales corner and size to the grab's device pixels. At 1.5, picture 1 at 121,7 41x23
    // pads to 118,4 47x29, which becomes 177,6 71x44 (70.5 and 43.5 round up).
    auto around = [&](const tk::Control& c) {
        QRect r = tk::toPixels(places.screenRect(c)).adjusted(-3, -3, 3, 3);
        return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
    };
    // Grabbed before any picture is visible, so the label colour marks exactly the device pixels
    // each place covers.
    const QImage labels = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A 5 by 3 picture is smaller than every place (41x23, 17x9 and 31x11), so each one must be
    // stretched. It is opaque, so no label pixel may show through it.
    auto opaqueGreen = std::make_shared<QImage>(5, 3, QImage::Format_RGB32);
    opaqueGreen->fill(Qt::green);
    t.program.dispatch([&] {
        // One dispatch sets and shows all three pictures, so they are painted together.
        for (int i = 1; i <= 3; ++i) {
            places.ctl("picture", i).setPicture(tk::Picture{opaqueGreen, "green"});
            places.ctl("picture", i).Visible = true;
        }
    });
    qttest::settle();
    const QImage pictures = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const tk::Control& picture = places.ctl("picture", i);
        // The label's pixels define the place. The picture's green must cover exactly those
        // pixels, no label colour may remain beside it, and the picture must have been prepared at
        // the place's device size.
        const QRect place = extentOf(labels, under, around(picture));
        ASSERT_FALSE(place.isEmpty());
        EXPECT_EQ(extentOf(pictures, QColor(Qt::green).rgb(), around(picture)), place);
        EXPECT_TRUE(extentOf(pictures, under, around(picture)).isEmpty()) << "the label shows beside its picture";
        EXPECT_EQ(window.drawnAs(picture).pixels, place.size()) << "prepared at another size";
    }
    EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(window));
}

// A hidden screen gets no paint while it changes. Shown again, it is painted whole and shows its
// changes.
TEST_P(RepaintTest, AHiddenScreenIsNotRepaintedAndShowsItsChangesWhenShownAgain) {
    Other& other = t.program.form<Other>();
    t.program.dispatch([&] { other.Show(); });
    qttest::settle();
    // Installed after the first showing's paints have been settled, so this filter counts only
    // paints that come after the hide.
    PaintCounter otherPaints;
    t.window(other).installEventFilter(&otherPaints);
    t.program.dispatch([&] { other.Hide(); });
    qttest::settle();
    // Used only for its dispatch and settle. The sheet's own paint count is not checked here.
    paintsAfter([&](Sheet&) {
        other.ctl("label").Caption = "changed while hidden";
        other.ctl("label").Top += 300;
    });
    EXPECT_EQ(otherPaints.paints, 0);
    t.program.dispatch([&] { other.Show(); });
    qttest::settle();
    EXPECT_GE(otherPaints.paints, 1);
    // The window is painted whole when shown again, not just the label's old and new places.
    EXPECT_EQ(otherPaints.painted.boundingRect(), t.window(other).rect()) << "shown again: whole";
    EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(t.window(other)));
    // One more move checks that repaints start from the state shown again, not from the state
    // before the hide.
    t.program.dispatch([&] { other.ctl("label").Top += 300; });
    qttest::settle();
    EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(t.window(other))) << "moved on from where it was shown again";
}

// The screen on view repaints the one label its timer changes; a hidden screen's timer costs
// its handler alone: the front end hears nothing and paints nothing.
TEST_P(RepaintTest, ATimerTickRepaintsWhatItChangedAndAHiddenScreensTickNothing) {
    Other& other = t.program.form<Other>();
    t.program.dispatch([&] { other.Show(); });
    qttest::settle();
    t.program.dispatch([&] { other.Hide(); });
    qttest::settle();
    PaintCounter otherPaints;
    t.window(other).installEventFilter(&otherPaints);
    // Put between program and front end, so every notification the model sends passes through the
    // counters.
    CountingDisplay counting(t.display);
    t.program.setDisplay(&counting);
    // The same handler goes on both screens' tickers. Each tick appends "." to the label's caption
    // and toggles its back colour between white and black.
    for (tk::Form* f : {static_cast<tk::Form*>(sheet), static_cast<tk::Form*>(&other)}) {
        tk::Control& label = f->ctl("label");
        f->ctl("ticker").TimerTick = [&label] {
            label.Caption = label.Caption + ".";
            label.BackColor = label.BackColor == tk::kWhite ? tk::kBlack : tk::kWhite;
        };
    }

    counter.paints = 0;
    counter.painted = QRegion();
    // Twenty ticks on the hidden screen turn caption "1" into "1" and twenty dots. Yet no
    // controlChanged may reach the display, and neither window may paint.
    for (int tick = 0; tick < 20; ++tick) t.program.fireTimer(other.ctl("ticker"));
    qttest::settle();
    EXPECT_EQ(other.ctl("label").Caption, "1....................") << "the handler ran";
    EXPECT_EQ(counting.controls, 0);
    EXPECT_EQ(otherPaints.paints + counter.paints, 0);

    // One tick on the sheet makes two notifications: caption and colour. The painted region must
    // equal the label's 10,10 100x20 exactly, not just bound it.
    t.program.fireTimer(sheet->ctl("ticker"));
    qttest::settle();
    EXPECT_EQ(counting.controls, 2) << "caption and colour of one label";
    EXPECT_EQ(counter.painted, QRegion(10, 10, 100, 20));
    EXPECT_EQ(otherPaints.paints, 0);
    // Puts the front end back as the program's display while counting still exists.
    t.program.setDisplay(&t.display);
}

TEST_P(RepaintTest, PressingAButtonThatHasTheFocusRepaintsIt) {
    // The button gets the focus first, so that the press below acts on a focused button.
    paintsAfter([](Sheet& s) { s.ctl("button").SetFocus(); });
    const QRect button(120, 60, 100, 30);
    // Like paintsAfter, but the action goes straight to Qt's input, not through dispatch. It
    // returns only the bounding rectangle of what was painted.
    auto after = [&](const std::function<void()>& act) {
        counter.paints = 0;
        counter.painted = QRegion();
        act();
        qttest::settle();
        return counter.painted.boundingRect();
    };
    QWidget& w = t.window(*sheet);
    // 170,75 is the button's centre (120+50, 60+15), and 20,20 lies on the label, off the button.
    // Pressing, leaving, returning and releasing must each repaint exactly the button.
    EXPECT_EQ(after([&] { QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(170, 75)); }), button) << "sunken";
    EXPECT_EQ(after([&] { QTest::mouseMove(&w, QPoint(20, 20)); }), button) << "raised while the pointer is away";
    EXPECT_EQ(after([&] { QTest::mouseMove(&w, QPoint(170, 75)); }), button) << "sunken again";
    EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(w));
    EXPECT_EQ(after([&] { QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(170, 75)); }), button) << "raised";
    EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(w));
}

}  // namespace
