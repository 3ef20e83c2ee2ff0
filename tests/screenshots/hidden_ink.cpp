/*
 * Finds caption or picture ink that the form's real window does not show, and also reports layout
 * faults worked out from the design alone. `hiddenInk` pauses the form's timers and grabs the
 * window once. For each shown control with a caption or picture, it paints the control twice over
 * the window as it looks with that content removed, once without the content and once with it.
 * Pixels where the content changes the painting but the grab shows a different colour are counted
 * as hidden, and controls overlapping them are named. `describe` prints these results as text, and
 * `slivers` and `cutEdges` check only the twip geometry.
 */
#include "hidden_ink.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/twips.h"

namespace shots {
namespace {

using tk::Control;
using tk::Kind;

// Deferred deletions are flushed between two event passes, so events raised by those deletions are
// handled too.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Both grabs use RGB32, so pixel values from different grabs compare equal when the colours are
// equal.
QImage grab(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Only these five kinds count as showing a caption, and only when it is not empty; any other
// control can only show ink through its picture.
bool hasCaption(const Control& c) {
    switch (c.kind) {
        case Kind::Label:
        case Kind::CommandButton:
        case Kind::Frame:
        case Kind::OptionButton:
        case Kind::CheckBox:
            return !c.Caption.get().empty();
        default:
            return false;
    }
}

// Design position in pixels, relative to the control's container.
QRect place(const Control& c) { return tk::toPixels(tk::Rect{c.Left, c.Top, c.Width, c.Height}); }

// Where the control's container puts its pixel coordinates in the window.
QPoint origin(const Control& c) {
    // Adds up the top-left corner of each container up the chain; a control placed straight on the
    // form gets (0,0).
    QPoint o;
    for (const Control* k = c.Container; k; k = k->Container) o += place(*k).topLeft();
    return o;
}

// Whether `outer` is among the containers of `c`.
bool encloses(const Control& outer, const Control& c) {
    for (const Control* k = c.Container; k; k = k->Container)
        if (k == &outer) return true;
    return false;
}

// The window's pixels in `area` (window coordinates) with the control painted over them where
// its design places it, nothing clipping or covering it; beyond the window, a colour no design
// uses.
QImage paintedOver(QWidget& window, QRect area, const Control& c, tk::ControlLook look) {
    QImage canvas(area.size(), QImage::Format_RGB32);
    // Anything outside the window keeps this fill, so pixels painted there never match the grab
    // and count as hidden.
    canvas.fill(QColor(1, 254, 3));
    QPainter p(&canvas);
    const QRect inside = area & window.rect();
    // Only the part of `area` inside the window is copied from the grab, placed at its offset in
    // the canvas.
    if (!inside.isEmpty()) p.drawImage(inside.topLeft() - area.topLeft(), window.grab(inside).toImage());
    // The painter is moved to the container's origin, because the control paints at its own place
    // within its container.
    p.translate(origin(c) - area.topLeft());
    tk::paintControl(p, c, look);
    return canvas;
}

// Takes the caption or picture away while it lives.
class Without {
public:
    Without(tk::Program& program, Control& c) : program_(program), c_(c) {
        // The caption and picture are saved before anything is cleared. A control with a caption
        // loses its caption, and any other control loses its picture.
        program_.dispatch([&] {
            caption_ = c_.Caption;
            picture_ = c_.picture();
            if (hasCaption(c_)) c_.Caption = "";
            else c_.setPicture({});
        });
        // Settling lets the window repaint before the next grab.
        settle();
    }
    ~Without() {
        program_.dispatch([&] {
            // If the saved caption is empty, the picture is put back instead.
            if (!caption_.empty()) c_.Caption = caption_;
            else c_.setPicture(picture_);
        });
        settle();
    }
    Without(const Without&) = delete;
    Without& operator=(const Without&) = delete;

private:
    tk::Program& program_;
    Control& c_;
    std::string caption_;
    tk::Picture picture_;
};

// Stops the screen's timers while it lives, so that nothing changes between the pictures
// compared but what the check changes.
class TimersPaused {
public:
    // Only timers that were running are stopped and remembered, so the destructor restarts just
    // those. Settling is left to the caller.
    TimersPaused(tk::Program& program, tk::Form& form) : program_(program) {
        program_.dispatch([&] {
            for (const auto& c : form.controls())
                if (c->kind == Kind::Timer && c->TimerEnabled()) {
                    c->setEnabled(false);
                    paused_.push_back(c.get());
                }
        });
    }
    ~TimersPaused() {
        program_.dispatch([&] {
            for (Control* c : paused_) c->setEnabled(true);
        });
    }
    TimersPaused(const TimersPaused&) = delete;
    TimersPaused& operator=(const TimersPaused&) = delete;

private:
    tk::Program& program_;
    std::vector<Control*> paused_;
};

// A control-array member shows as name(index); index 0 gives the bare name.
std::string nameOf(const Control& c) {
    return c.index ? c.name + "(" + std::to_string(c.index) + ")" : c.name;
}

}  // namespace

std::vector<HiddenInk> hiddenInk(tk::Program& program, tk::Form& form, QWidget& window) {
    std::vector<HiddenInk> hidden;
    // The timers stay paused until this function returns, so the grab made below matches the
    // window during every check.
    TimersPaused paused(program, form);
    settle();
    const QImage with = grab(window);
    std::vector<Control*> checked;
    // Only controls on screen with a caption or picture can have ink to check.
    for (const auto& owned : form.controls())
        if (owned->shownOnScreen() && (hasCaption(*owned) || owned->picture())) checked.push_back(owned.get());
    for (Control* c : checked) {
        const QRect area = tk::paintedArea(*c).translated(origin(*c));
        // The focus look is painted only when this form is active and the control has the focus,
        // so the painting matches what the window draws.
        const tk::ControlLook look{.focused = program.activeForm() == &form && form.ActiveControl() == c};
        // Both painted over the window as it is without them, so that only they differ.
        QImage bare;
        {
            // The content is removed only within this block, and `Without` puts it back at the
            // block's end.
            Without gone(program, *c);
            bare = paintedOver(window, area, *c, look);
        }
        // `full` starts from `bare`, so the two images differ only where the content adds ink.
        QImage full = bare;
        {
            QPainter p(&full);
            p.translate(origin(*c) - area.topLeft());
            tk::paintControl(p, *c, look);
        }
        HiddenInk ink{.control = nameOf(*c), .pixels = 0, .bounds = {}, .over = {}};
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                // A pixel the content does not change is not ink.
                if (full.pixel(x, y) == bare.pixel(x, y)) continue;
                const QPoint at = QPoint(x, y) + area.topLeft();
                // Ink the window really shows at that spot is visible; whatever remains is counted
                // as hidden, and points outside the window are always counted.
                if (with.rect().contains(at) && with.pixel(at) == full.pixel(x, y)) continue;
                ++ink.pixels;
                ink.bounds |= QRect(at, QSize(1, 1));
            }
        if (ink.pixels) {
            // Names every other shown control whose painted area meets the hidden ink. The
            // control's own containers are left out, since they enclose it anyway.
            for (const auto& other : form.controls())
                if (other.get() != c && other->shownOnScreen() && !encloses(*other, *c) &&
                    tk::paintedArea(*other).translated(origin(*other)).intersects(ink.bounds))
                    ink.over.push_back(nameOf(*other));
            hidden.push_back(ink);
        }
    }
    return hidden;
}

// One line per control, for example "Label1: 12 pixels at 5,6 3x4, under Frame1"; the "under" part
// appears only when overlapping controls were found.
std::string describe(const std::vector<HiddenInk>& hidden) {
    std::ostringstream out;
    for (const HiddenInk& h : hidden) {
        out << h.control << ": " << h.pixels << " pixels at " << h.bounds.x() << ',' << h.bounds.y() << ' '
            << h.bounds.width() << 'x' << h.bounds.height();
        if (!h.over.empty()) out << ", under";
        for (const std::string& name : h.over) out << ' ' << name;
        out << '\n';
    }
    return out.str();
}

// What shows between the controls of a container.
tk::Color backOf(const tk::Form& form, const Control* container) {
    return container ? container->BackColor : form.BackColor;
}

// Checks pairs of shown controls, leaving out timers and lines. A pair counts only when both share
// a container and that container's colour differs from both their back colours, so a gap between
// them would show.
std::string slivers(const tk::Form& form) {
    std::ostringstream out;
    std::vector<const Control*> shown;
    for (const auto& c : form.controls())
        if (c->shownOnScreen() && c->kind != Kind::Timer && c->kind != Kind::Line) shown.push_back(c.get());
    // Facing edges a < b in twips: the gap rounding opens between them, in pixels.
    auto gap = [](int a, int b) {
        // A gap counts only when the edges are less than one pixel's worth of twips apart yet
        // round to different pixels. A negative result is dropped by the `std::max` with 0.
        return std::abs(b - a) < tk::kTwipsPerPixel ? tk::toPixels(b) - tk::toPixels(a) : 0;
    };
    // Every ordered pair is visited, so a gap is found whichever control comes first.
    for (const Control* a : shown)
        for (const Control* b : shown) {
            const tk::Color between = backOf(form, a->Container);
            if (a->Container != b->Container || between == a->BackColor || between == b->BackColor) continue;
            const bool rowsMeet = a->Top < b->Top + b->Height && b->Top < a->Top + a->Height;
            const bool columnsMeet = a->Left < b->Left + b->Width && b->Left < a->Left + a->Width;
            int px = 0;
            if (rowsMeet) px = std::max(px, gap(a->Left + a->Width, b->Left));
            if (columnsMeet) px = std::max(px, gap(a->Top + a->Height, b->Top));
            if (px > 0) out << nameOf(*a) << " | " << nameOf(*b) << ": " << px << " px\n";
        }
    return out.str();
}

// Checks frames, shapes and bordered controls, whose edges are drawn. A control is reported when
// its pixel rectangle does not fit inside its container's, or inside the form's own Width and
// Height when it has no container.
std::string cutEdges(const tk::Form& form) {
    std::ostringstream out;
    const QRect window = tk::toPixels(tk::Rect{0, 0, form.Width, form.Height});
    for (const auto& c : form.controls()) {
        if (!c->shownOnScreen() || (c->kind != Kind::Frame && c->kind != Kind::Shape && !c->BorderStyle)) continue;
        const QRect r = place(*c).translated(origin(*c));
        const QRect within = c->Container ? place(*c->Container).translated(origin(*c->Container)) : window;
        if (!within.contains(r)) out << nameOf(*c) << ": edge cut off\n";
    }
    return out.str();
}

}  // namespace shots
