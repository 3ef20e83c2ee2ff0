#include "toolkit/qt/screen_painter.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/palette.h"
#include "toolkit/qt/twips.h"

namespace tk {

namespace {

bool isContainer(const Control& c) { return c.kind == Kind::Frame || c.kind == Kind::PictureBox; }

// `dirty` is in the container's coordinates.
void paintChildren(QPainter& p, const Form& form, const Control* container, const Control* focused,
                   const Control* pressed, const QRegion& dirty) {
    std::vector<Control*> kids = form.children(container);
    for (bool lightweightPass : {true, false}) {
        for (const Control* c : kids) {
            if (!c->Visible || isLightweight(c->kind) != lightweightPass) continue;
            if (!dirty.intersects(paintedArea(*c))) continue;
            paintControl(p, *c, ControlLook{.focused = c == focused, .pressed = c == pressed});
            if (!isContainer(*c)) continue;
            QRect area = toPixels(Rect{c->Left, c->Top, c->Width, c->Height});
            p.save();
            p.setClipRect(area, Qt::IntersectClip);
            p.translate(area.topLeft());
            paintChildren(p, form, c, focused, pressed, dirty.translated(-area.topLeft()));
            p.restore();
        }
    }
}

// The back colour where no control paints over it: under a question's picture the fill
// costs as much as the copy of the picture.
QRegion uncovered(QPainter& p, const Form& form, const QRegion& dirty) {
    QRegion left = dirty;
    for (const Control* c : form.children(nullptr))
        if (c->Visible && left.intersects(toPixels(Rect{c->Left, c->Top, c->Width, c->Height})))
            left -= opaqueArea(p, *c);
    return left;
}

}  // namespace

void paintScreen(QPainter& p, const Form& form, const Control* pressed, const QRegion& dirty) {
    for (const QRect& r : uncovered(p, form, dirty)) p.fillRect(r, qtColor(form.BackColor));
    if (form.picture()) p.drawImage(QPoint(0, 0), *form.picture().image);
    const Control* focused = form.app.activeForm() == &form ? form.ActiveControl() : nullptr;
    paintChildren(p, form, nullptr, focused, pressed, dirty);
}

}  // namespace tk
