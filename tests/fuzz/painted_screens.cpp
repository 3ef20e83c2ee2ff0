/*
 * Keeps an offscreen image for each shown form and repaints only what changed, as a display would.
 * The constructor registers the object through setDisplay, after which the program reports shown,
 * closed and changed forms and controls. These reports gather in each screen's changes until
 * paintChanges draws the dirty region of every visible form. After a form's first paint, and for
 * controls changed later, stretched pictures are prepared on the program's worker.
 */
#include "painted_screens.h"

#include <QPainter>

#include "toolkit/program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/screen_painter.h"
#include "toolkit/qt/twips.h"

namespace fuzz {

PaintedScreens::PaintedScreens(tk::Program& program, QSize screen) : program_(program), screen_(screen) {
    program.setDisplay(this);
}

// A screen shown again may have changed in every way while it was hidden.
void PaintedScreens::formShown(tk::Form& form) {
    Painted& screen = screens_[&form];
    screen.changes.whole();
    // Before the first paint nothing is prepared here, because paint prepares every control once
    // that paint is done.
    if (!screen.first)
        for (const auto& c : form.controls()) prepareAhead(*c);
}

void PaintedScreens::formClosed(tk::Form& form) { screens_.erase(&form); }

void PaintedScreens::controlChanged(tk::Control& c) {
    auto it = screens_.find(&c.form());
    if (it == screens_.end()) return;
    it->second.changes.controlChanged(c);
    if (!it->second.first) prepareAhead(c);
}

void PaintedScreens::formChanged(tk::Form& form) {
    if (auto it = screens_.find(&form); it != screens_.end()) it->second.changes.screenChanged();
}

void PaintedScreens::paintChanges() {
    for (auto& [form, screen] : screens_)
        if (form->Visible() && screen.changes.any()) paint(*form, screen);
}

std::optional<tk::DrawnAs> PaintedScreens::drawnAs(const tk::Control& c) {
    return tk::drawnAs(c, 1, QImage::Format_RGB32);
}

void PaintedScreens::paint(const tk::Form& form, Painted& screen) {
    // Maximized forms take the whole screen size; other forms convert Width and Height from twips
    // to pixels.
    const QSize size = form.design.maximized ? screen_ : QSize(tk::toPixels(form.Width), tk::toPixels(form.Height));
    if (screen.pixels.size() != size) {
        // expandedTo keeps the image at least 1x1 for a form of zero size, and a new image is
        // marked wholly dirty.
        screen.pixels = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        screen.changes.whole();
    }
    const QRegion dirty = screen.changes.take(form, screen.pixels.rect());
    QPainter p(&screen.pixels);
    p.setClipRegion(dirty);
    tk::paintScreen(p, form, nullptr, dirty);
    p.end();
    if (!screen.first) return;
    screen.first = false;
    for (const auto& c : form.controls()) prepareAhead(*c);
}

// As a window does, after its first paint.
void PaintedScreens::prepareAhead(const tk::Control& c) {
    tk::Worker* worker = program_.worker();
    // Only stretched Image controls that hold a picture are prepared, and only when the program
    // has a worker.
    if (!worker || c.kind != tk::Kind::Image || !c.Stretch || !c.picture()) return;
    c.picture().image.prepare(*drawnAs(c), *worker);
}

}  // namespace fuzz
