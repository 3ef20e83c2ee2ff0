/*
 * Builds a screen's controls from its design table, links each one to its container, gives focus
 * places to focusable controls that lack one, and loads design pictures, ignoring any that fail to
 * load. A change to what the screen or a control shows reaches the display only while the screen
 * is visible, and showing, hiding and closing are handed to the Program. Name lookups, control
 * arrays, focus order, hit-testing and client-area positions all walk the owned control list,
 * which keeps the design table's order.
 */
#include "toolkit/form.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/errors.h"
#include "toolkit/program.h"

namespace tk {

Form::Form(Program& program, std::string formName, const FormDesign& d, std::span<const Design> designs)
    : app(program), name(std::move(formName)), design(d), Caption(*this, d.caption), Width(*this, d.width),
      Height(*this, d.height), BackColor(*this, d.back), KeyPreview(d.keyPreview), Enabled(*this, d.enabled),
      Left(d.left), Top(d.top) {
    // One control is made per design, in order, so controls_[i] belongs to designs[i] in every
    // later loop.
    for (const Design& cd : designs) controls_.push_back(std::make_unique<Control>(*this, cd));
    // Containers are linked in a second pass because a control may name a container declared after
    // it; an unknown container name throws std::logic_error from ctl.
    for (size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].container == nullptr) continue;
        controls_[i]->Container = &ctl(designs[i].container, designs[i].containerIndex);
    }
    // Controls without a focus place follow those that have one, in declaration order.
    int next = 0;
    // Next starts above the highest declared place: with places 0 and 3 declared, the first
    // unplaced focusable control gets 4 and the next 5. Controls that cannot take focus by kind
    // keep -1.
    for (auto& c : controls_) next = std::max(next, c->TabIndex + 1);
    for (auto& c : controls_)
        if (c->TabIndex < 0 && c->takesFocusByKind()) c->TabIndex = next++;
    for (size_t i = 0; i < designs.size(); ++i)
        if (*designs[i].picture) {
            // A design picture that cannot be loaded leaves the control without one instead of
            // failing the whole screen.
            try {
                controls_[i]->LoadPicture(designs[i].picture);
            } catch (const Error&) {
            }
        }
    if (*d.picture) {
        try {
            picture_ = app.LoadPicture(d.picture);
        } catch (const Error&) {
        }
    }
}

Form::~Form() = default;

void Form::setPicture(Picture p) {
    // Compared before p is moved from; a picture with the same image causes no repaint.
    bool same = p.image == picture_.image;
    picture_ = std::move(p);
    if (!same) lookChanged();
}

void Form::lookChanged() {
    if (visible_) app.display().formChanged(*this);
}

void Form::controlChanged(Control& c) {
    if (visible_) app.display().controlChanged(c);
}

void Form::Show(Form* owner) { app.show(*this, owner); }
void Form::Hide() { app.hide(*this); }
void Form::Close() { app.close(*this); }
void Form::titleBarClose() { app.close(*this); }

Control& Form::ctl(const std::string& controlName, int index) const {
    // Name and index must both match, so a plain control is found with index 0 and an array
    // element with its own index.
    for (auto& c : controls_)
        if (c->name == controlName && c->index == index) return *c;
    throw std::logic_error("no control " + controlName + " on " + name);
}

ControlArray Form::arr(const std::string& controlName) const {
    std::vector<Control*> items;
    for (auto& c : controls_)
        if (c->name == controlName && c->index > 0) items.push_back(c.get());
    // Sorted, then checked to run 1..n with no gap or duplicate: indices 1, 2, 4 fail at the third
    // place.
    std::sort(items.begin(), items.end(), [](Control* a, Control* b) { return a->index < b->index; });
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->index != static_cast<int>(i) + 1)
            throw std::logic_error("control array " + controlName + " is not numbered from 1");
    return ControlArray(std::move(items));
}

std::vector<Control*> Form::children(const Control* container) const {
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->Container == container) out.push_back(c.get());
    return out;
}

std::vector<Control*> Form::focusOrder() const {
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->canTakeFocus() && c->TabStop) out.push_back(c.get());
    // The stable sort keeps declaration order among controls with equal TabIndex.
    std::stable_sort(out.begin(), out.end(),
                     [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
    return out;
}

namespace {

bool hittable(const Control& c) {
    // Lines, shapes, timers and media players never take mouse hits, and neither do hidden
    // controls.
    return c.Visible && c.kind != Kind::Line && c.kind != Kind::Shape && c.kind != Kind::Timer &&
           c.kind != Kind::MediaPlayer;
}

bool inside(const Control& c, int x, int y) {
    // The edges are half-open: Left 100 and Width 50 cover x from 100 to 149.
    return x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height;
}

Control* hitIn(const Form& f, const Control* container, int x, int y) {
    std::vector<Control*> kids = f.children(container);
    // Front to back: windowed controls before labels; later declarations lie on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Control* c = *it;
            // Pass 0 tries windowed controls and pass 1 lightweight ones. Within a pass, later
            // declarations are tried first.
            if (isLightweight(c->kind) != (pass == 1) || !hittable(*c) || !inside(*c, x, y)) continue;
            if (c->kind == Kind::Frame || c->kind == Kind::PictureBox)
                if (Control* inner = hitIn(f, c, x - c->Left, y - c->Top)) return inner;
            return c;
        }
    }
    return nullptr;
}

}  // namespace

Control* Form::hitTest(int x, int y) const { return hitIn(*this, nullptr, x, y); }

Rect Form::screenRect(const Control& c) const {
    Rect r{c.Left, c.Top, c.Width, c.Height};
    // Each container's offset is added: Left 120 inside a frame at Left 600 gives 720.
    for (const Control* p = c.Container; p; p = p->Container) {
        r.left += p->Left;
        r.top += p->Top;
    }
    return r;
}

}  // namespace tk
