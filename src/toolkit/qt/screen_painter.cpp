/*
 * Paints a form's client area into a QPainter, limited to a dirty region. For each container,
 * shownControls lists the visible children in paint order. It walks them from the topmost down and
 * drops any whose dirty part is already hidden under opaque controls above it. paintScreen fills
 * the background only where no opaque control covers it and draws the form's picture.
 * paintChildren then paints each kept control and recurses into frames and picture boxes, with the
 * clip, origin and dirty region moved to the container.
 */
#include "toolkit/qt/screen_painter.h"

#include <algorithm>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/palette.h"
#include "toolkit/qt/picture_copy.h"
#include "toolkit/qt/twips.h"

namespace tk {

namespace {

bool isContainer(const Control& c) { return c.kind == Kind::Frame || c.kind == Kind::PictureBox; }

// The controls of a container that show within `dirty` (in its coordinates), in the order
// they are painted: those a later control paints over entirely are left out, as a label under
// a question's picture. `covered` is where they paint over everything.
std::vector<const Control*> shownControls(QPainter& p, const Form& form, const Control* container,
                                          const QRegion& dirty, QRegion& covered) {
    std::vector<const Control*> order;
    // Lightweight children go first so that windowed ones paint over them; within each pass the
    // form's order is kept.
    for (bool lightweightPass : {true, false})
        for (const Control* c : form.children(container))
            if (c->Visible && isLightweight(c->kind) == lightweightPass) order.push_back(c);
    std::vector<const Control*> shown;
    // Walks from the topmost control down, so `covered` already holds everything painted above the
    // current one.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QRegion own = dirty & paintedArea(**it);
        // A control only partly covered is kept and painted whole.
        if ((own - covered).isEmpty()) continue;
        shown.push_back(*it);
        covered += opaqueArea(p, **it);
    }
    // Back to bottom-to-top order for painting.
    std::reverse(shown.begin(), shown.end());
    return shown;
}

void paintChildren(QPainter& p, const Form& form, const std::vector<const Control*>& shown, const Control* focused,
                   const Control* pressed, const QRegion& dirty) {
    for (const Control* c : shown) {
        paintControl(p, *c, ControlLook{.focused = c == focused, .pressed = c == pressed});
        if (!isContainer(*c)) continue;
        QRect area = toPixels(Rect{c->Left, c->Top, c->Width, c->Height});
        // Child coordinates start at the container's corner: a frame at pixel (10,20) turns dirty
        // pixel (15,25) into (5,5).
        QRegion inside = dirty.translated(-area.topLeft());
        QRegion covered;
        std::vector<const Control*> kids = shownControls(p, form, c, inside, covered);
        // The clip and translation must not reach the following siblings.
        p.save();
        p.setClipRect(area, Qt::IntersectClip);
        p.translate(area.topLeft());
        paintChildren(p, form, kids, focused, pressed, inside);
        p.restore();
    }
}

}  // namespace

void paintScreen(QPainter& p, const Form& form, const Control* pressed, const QRegion& dirty) {
    QRegion covered;
    std::vector<const Control*> shown = shownControls(p, form, nullptr, dirty, covered);
    // The back colour goes only where no opaque control will paint.
    for (const QRect& r : dirty - covered) p.fillRect(r, qtColor(form.BackColor));
    if (form.picture()) {
        const QImage& picture = *form.picture().image;
        drawPicture(p, QRect(QPoint(0, 0), picture.size()), picture);
    }
    // Focus is drawn only while this form is the program's active one.
    const Control* focused = form.app.activeForm() == &form ? form.ActiveControl() : nullptr;
    paintChildren(p, form, shown, focused, pressed, dirty);
}

}  // namespace tk
