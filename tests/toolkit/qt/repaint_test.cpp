#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QImage>
#include <QTest>
#include <functional>
#include <memory>

#include "qt_program.h"

namespace {

using tk::Design;
using tk::Kind;

const Design kSheetDesign[] = {
    {.name = "label", .kind = Kind::Label, .pos = {150, 150, 1500, 300}, .caption = "1"},         // 10,10 100x20
    {.name = "tick", .kind = Kind::CheckBox, .pos = {150, 600, 1500, 300}},                       // 10,40
    {.name = "field", .kind = Kind::TextBox, .pos = {150, 1050, 1500, 375}},                      // 10,70
    {.name = "photo", .kind = Kind::Image, .pos = {1800, 150, 600, 600}},                         // 120,10
    {.name = "button", .kind = Kind::CommandButton, .pos = {1800, 900, 1500, 450}, .caption = "OK"},  // 120,60 100x30
    {.name = "hidden", .kind = Kind::Label, .pos = {1800, 1500, 600, 300}, .visible = false},
};

struct Sheet : tk::Form {
    static constexpr const char* kName = "Sheet";
    explicit Sheet(tk::Program& p) : Form(p, kName, {.width = 3600, .height = 2400}, kSheetDesign) {}
};

struct Other : tk::Form {
    static constexpr const char* kName = "Other";
    explicit Other(tk::Program& p) : Form(p, kName, {.width = 1500, .height = 1500}, kSheetDesign) {}
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        ++paints;
        painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

tk::Picture smallPicture() {
    auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
    image->fill(Qt::red);
    return tk::Picture{image, "small"};
}

// What the window's backing store holds, against a fresh paint of the whole screen.
bool showsWhatAFullPaintDraws(QWidget& window) {
    QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return onScreen == window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct RepaintTest : ::testing::Test {
    void SetUp() override {
        t.program.registerScreen<Sheet>();
        t.program.registerScreen<Other>();
        t.program.dispatch([&] { t.program.form<Sheet>().Show(); });
        sheet = &t.program.form<Sheet>();
        qttest::settle();
        t.window(*sheet).installEventFilter(&counter);
    }
    // Paints of the sheet's window caused by one handler.
    int paintsAfter(const std::function<void(Sheet&)>& handler) {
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

struct Change {
    const char* what;
    std::function<void(Sheet&)> handler;
};

TEST_F(RepaintTest, WhatTheScreenShowsIsRepaintedWhenItChanges) {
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

TEST_F(RepaintTest, ChangesNobodySeesCostNoPaint) {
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

// Pixels as the comments of the design give them.
TEST_F(RepaintTest, AChangeRepaintsWhereTheControlIsAndNoMore) {
    struct Case {
        const char* what;
        std::function<void(Sheet&)> handler;
        QRect area;
    };
    const Case cases[] = {
        {"caption", [](Sheet& s) { s.ctl("label").Caption = "2"; }, QRect(10, 10, 100, 20)},
        {"tick", [](Sheet& s) { s.ctl("tick").Value = 1; }, QRect(10, 40, 100, 20)},
        {"a hidden control shown", [](Sheet& s) { s.ctl("hidden").Visible = true; }, QRect(120, 100, 40, 20)},
        {"moved: where it was and where it is", [](Sheet& s) { s.ctl("label").Left += 150; }, QRect(10, 10, 110, 20)},
        {"focus: the control that loses it and the one that gets it", [](Sheet& s) { s.ctl("button").SetFocus(); },
         QRect(10, 40, 210, 50)},
        {"the screen's colour: everything", [](Sheet& s) { s.BackColor = 0x00FF0000; }, QRect(0, 0, 240, 160)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(paintsAfter(c.handler), 1);
        EXPECT_EQ(counter.painted.boundingRect(), c.area);
    }
}

// The window's backing store holds what the partial paints left; a fresh full paint of the
// same screen must look the same.
TEST_F(RepaintTest, PartialPaintsLeaveWhatAFullPaintDraws) {
    const std::function<void(Sheet&)> steps[] = {
        [](Sheet& s) { s.ctl("label").Caption = "một hai ba"; },
        [](Sheet& s) { s.ctl("label").Left += 300; },
        [](Sheet& s) { s.ctl("hidden").Visible = true; },
        [](Sheet& s) { s.ctl("hidden").BackColor = 0x000000FF; },
        [](Sheet& s) { s.ctl("tick").Value = 1; },
        [](Sheet& s) { s.ctl("photo").setPicture(smallPicture()); },
        [](Sheet& s) { s.ctl("button").SetFocus(); },
        [](Sheet& s) { s.ctl("label").Visible = false; },
    };
    for (const auto& step : steps) {
        paintsAfter(step);
        EXPECT_TRUE(showsWhatAFullPaintDraws(t.window(*sheet)));
    }
}

TEST_F(RepaintTest, AHiddenScreenIsNotRepaintedAndShowsItsChangesWhenShownAgain) {
    Other& other = t.program.form<Other>();
    t.program.dispatch([&] { other.Show(); });
    qttest::settle();
    PaintCounter otherPaints;
    t.window(other).installEventFilter(&otherPaints);
    t.program.dispatch([&] { other.Hide(); });
    qttest::settle();
    paintsAfter([&](Sheet&) { other.ctl("label").Caption = "changed while hidden"; });
    EXPECT_EQ(otherPaints.paints, 0);
    t.program.dispatch([&] { other.Show(); });
    qttest::settle();
    EXPECT_GE(otherPaints.paints, 1);
    EXPECT_TRUE(showsWhatAFullPaintDraws(t.window(other)));
}

TEST_F(RepaintTest, PressingAButtonThatHasTheFocusRepaintsIt) {
    paintsAfter([](Sheet& s) { s.ctl("button").SetFocus(); });
    counter.paints = 0;
    QTest::mousePress(&t.window(*sheet), Qt::LeftButton, {}, QPoint(170, 75));
    qttest::settle();
    EXPECT_GE(counter.paints, 1) << "sunken";
    counter.paints = 0;
    QTest::mouseRelease(&t.window(*sheet), Qt::LeftButton, {}, QPoint(170, 75));
    qttest::settle();
    EXPECT_GE(counter.paints, 1) << "raised again";
}

}  // namespace
