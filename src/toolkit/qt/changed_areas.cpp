#include "toolkit/qt/changed_areas.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/twips.h"

namespace tk {
namespace {

// Where the painter puts a control: its painted area moved by the containers around it;
// nothing while it or a container around it is hidden.
QRect windowArea(const Control& c) {
    if (!c.shownOnScreen()) return QRect();
    QRect area = paintedArea(c);
    for (const Control* p = c.Container; p; p = p->Container)
        area.translate(toPixels(Rect{p->Left, p->Top, p->Width, p->Height}).topLeft());
    return area;
}

bool inside(const Control& c, const Control& container) {
    for (const Control* p = c.Container; p; p = p->Container)
        if (p == &container) return true;
    return false;
}

}  // namespace

void ChangedAreas::controlChanged(const Control& c) {
    if (!whole_ && (changed_.empty() || changed_.back() != &c)) changed_.push_back(&c);
}

// Children are painted within their container, whose old and new places cover theirs; their
// own places are only brought up to date.
void ChangedAreas::followChildren(const Form& form, const Control& container) {
    for (const auto& c : form.controls())
        if (inside(*c, container)) areas_[c.get()] = windowArea(*c);
}

QRegion ChangedAreas::take(const Form& form, const QRect& window) {
    if (screenAsked_ || whole_) {
        ScreenLook now{form.Width, form.Height, form.BackColor, form.picture().image.identity()};
        if (now != screen_) whole_ = true;
        screen_ = now;
        screenAsked_ = false;
    }
    if (whole_) {
        whole_ = false;
        changed_.clear();
        for (const auto& c : form.controls()) areas_[c.get()] = windowArea(*c);
        return QRegion(window);
    }
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    QRegion region;
    for (const Control* c : changed_) {
        QRect& area = areas_[c];
        region += area;
        area = windowArea(*c);
        region += area;
        if (c->kind == Kind::Frame || c->kind == Kind::PictureBox) followChildren(form, *c);
    }
    changed_.clear();
    return region & window;
}

}  // namespace tk
