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
    Digest& operator<<(const Font& f) { return *this << f.name << f.size << f.bold << f.italic << f.underline; }
    Digest& operator<<(const QRect& r) { return *this << r.x() << r.y() << r.width() << r.height(); }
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

ScreenLook::Part partOf(const Control& c, bool focused, bool pressed) {
    if (!shown(c)) return {Digest().value(), QRect()};
    Digest d;
    QRect area = windowArea(c);
    d << area << c.Caption << c.font << c.ForeColor << c.BackColor << c.BackTransparent << c.Enabled << c.Alignment
      << c.Style << c.BorderStyle << c.Stretch << c.WordWrap << c.Value << c.Marked << c.X1 << c.Y1 << c.X2 << c.Y2
      << c.BorderWidth << c.BorderColor << c.Shape << c.Text() << c.picture().image.identity() << c.Movie()
      << c.Playing() << c.items.size() << focused << pressed;
    for (const std::string& item : c.items) d << item;
    return {d.value(), area};
}

}  // namespace

ScreenLook screenLook(const Form& form, const Control* pressed) {
    ScreenLook look;
    look.screen = (Digest() << form.Width << form.Height << form.BackColor << form.picture.image.identity()).value();
    const Control* focused = form.app.activeForm() == &form ? form.ActiveControl() : nullptr;
    look.controls.reserve(form.controls().size());
    for (const auto& c : form.controls()) look.controls.push_back(partOf(*c, c.get() == focused, c.get() == pressed));
    return look;
}

QRegion changedArea(const ScreenLook& before, const ScreenLook& after, const QRect& window) {
    if (before.screen != after.screen || before.controls.size() != after.controls.size()) return window;
    QRegion area;
    for (std::size_t i = 0; i < after.controls.size(); ++i) {
        const ScreenLook::Part &was = before.controls[i], &is = after.controls[i];
        if (was.look == is.look) continue;
        area += was.area;
        area += is.area;
    }
    return area & window;
}

}  // namespace tk
