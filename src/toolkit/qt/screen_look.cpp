#include "toolkit/qt/screen_look.h"

#include <functional>
#include <string>

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/twips.h"

namespace tk {
namespace {

class Digest {
public:
    template <class T> Digest& operator<<(const T& value) {
        value_ ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (value_ << 6) + (value_ >> 2);
        return *this;
    }
    template <class T, class Owner> Digest& operator<<(const Painted<T, Owner>& value) { return *this << value.get(); }
    Digest& operator<<(const ControlFont& f) { return *this << Font(f); }
    Digest& operator<<(const Font& f) { return *this << f.name << f.size << f.bold << f.italic << f.underline; }
    Digest& operator<<(const Rect& r) { return *this << r.left << r.top << r.width << r.height; }
    std::size_t value() const { return value_; }

private:
    std::size_t value_ = 0;
};

// Shown when it and every container around it are visible.
bool shown(const Control& c) {
    for (const Control* p = &c; p; p = p->Container)
        if (!p->Visible) return false;
    return true;
}

// Where the painter puts a control: its painted area moved by the containers around it.
QRect windowArea(const Control& c) {
    QRect area = paintedArea(c);
    for (const Control* p = c.Container; p; p = p->Container)
        area.translate(toPixels(Rect{p->Left, p->Top, p->Width, p->Height}).topLeft());
    return area;
}

// Everything its look and its place depend on; the same for every hidden control.
std::size_t lookOf(const Form& form, const Control& c, bool focused, bool pressed) {
    Digest d;
    if (!shown(c)) return d.value();
    d << form.screenRect(c) << c.Caption << c.font << c.ForeColor << c.BackColor << c.BackTransparent << c.Enabled
      << c.Alignment << c.Style << c.BorderStyle << c.Stretch << c.WordWrap << c.Value << c.Marked << c.X1 << c.Y1
      << c.X2 << c.Y2 << c.BorderWidth << c.BorderColor << c.Shape << c.Text() << c.picture().image.identity()
      << c.Movie() << c.Playing() << c.items().size() << focused << pressed;
    for (const std::string& item : c.items()) d << item;
    return d.value();
}

}  // namespace

// Areas are worked out for the controls that changed alone: the clock's tick costs a digest
// of each control and the place of one.
QRegion ScreenLook::follow(const Form& form, const Control* pressed, const QRect& window) {
    const std::size_t screen =
        (Digest() << form.Width << form.Height << form.BackColor << form.picture().image.identity()).value();
    const Control* focused = form.app.activeForm() == &form ? form.ActiveControl() : nullptr;
    const auto& controls = form.controls();
    const bool whole = !known_ || screen != screen_ || controls.size() != controls_.size();
    known_ = true;
    screen_ = screen;
    controls_.resize(controls.size());
    QRegion changed;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        const std::size_t look = lookOf(form, c, &c == focused, &c == pressed);
        Part& part = controls_[i];
        if (!whole && look == part.look) continue;
        changed += part.area;
        part = {look, shown(c) ? windowArea(c) : QRect()};
        changed += part.area;
    }
    return whole ? QRegion(window) : changed & window;
}

}  // namespace tk
