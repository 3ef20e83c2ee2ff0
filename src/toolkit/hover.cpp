/*
 * Lays four line controls along a target's edges and swaps their colours to give a pressed or
 * raised look. Hover records its members and binds their mouse handlers, so that a move over a
 * member paints its hover colour, shows its hint and lays its frame; reset alone undoes all of
 * this.
 */
#include "toolkit/hover.h"

namespace tk {

FramedButton::FramedButton(Control& t, Control& r, Control& b, Control& l, Control& tp)
    : target(t), right(r), bottom(b), left(l), top(tp) {}

void FramedButton::lay() {
    // The target's place is read on every call, so a moved or resized target gets its frame in the
    // new spot. For example, L=100, T=200, W=300, H=50 puts the right line from (400,200) to
    // (400,250).
    int L = target.Left, T = target.Top, W = target.Width, H = target.Height;
    auto place = [](Control& line, int x1, int y1, int x2, int y2) {
        line.X1 = x1;
        line.Y1 = y1;
        line.X2 = x2;
        line.Y2 = y2;
    };
    place(right, L + W, T, L + W, T + H);
    place(bottom, L, T + H, L + W, T + H);
    place(left, L, T, L, T + H);
    place(top, L, T, L + W, T);
    for (Control* line : {&right, &bottom, &left, &top}) line->Visible = true;
}

void FramedButton::press() {
    right.BorderColor = bottom.BorderColor = kLight;
    left.BorderColor = top.BorderColor = kDark;
}

void FramedButton::release() {
    right.BorderColor = bottom.BorderColor = kDark;
    left.BorderColor = top.BorderColor = kLight;
}

void FramedButton::hide() {
    for (Control* line : {&right, &bottom, &left, &top}) line->Visible = false;
}

void Hover::add(Control& control, Color hover, Color rest, Control* hint) {
    members_.push_back(Member{&control, hover, rest, hint, nullptr});
    size_t at = members_.size() - 1;
    // The handler captures the member's position, not a reference, because later push_backs may
    // reallocate members_. It also captures this, so the Hover must outlive the handler.
    control.MouseMove = [this, at](int, int, double, double) { highlight(members_[at]); };
}

void Hover::addFramed(FramedButton& frame, Color hover, Color rest, Control* hint) {
    add(frame.target, hover, rest, hint);
    members_.back().frame = &frame;
    // These replace any MouseDown and MouseUp handlers that the target already had.
    frame.target.MouseDown = [&frame](int, int, double, double) { frame.press(); };
    frame.target.MouseUp = [&frame](int, int, double, double) { frame.release(); };
}

void Hover::addFramed(FramedButton& frame, Control* hint) {
    // The colour is read once, when the member is added; since hover and rest are the same, only
    // the frame and the hint react to the mouse.
    Color own = frame.target.BackColor;
    addFramed(frame, own, own, hint);
}

void Hover::highlight(Member& m) {
    m.control->BackColor = m.hover;
    if (m.frame) m.frame->lay();
    if (m.hint) m.hint->Visible = true;
}

void Hover::reset() {
    for (Member& m : members_) {
        m.control->BackColor = m.rest;
        if (m.hint) m.hint->Visible = false;
        if (m.frame) m.frame->hide();
    }
}

}  // namespace tk
