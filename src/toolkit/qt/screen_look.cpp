#include "toolkit/qt/screen_look.h"

#include <functional>
#include <string>

#include "toolkit/form.h"
#include "toolkit/program.h"

namespace tk {
namespace {

class Digest {
public:
    template <class T> Digest& operator<<(const T& value) {
        value_ ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (value_ << 6) + (value_ >> 2);
        return *this;
    }
    Digest& operator<<(const Font& f) { return *this << f.name << f.size << f.bold << f.italic << f.underline; }
    std::size_t value() const { return value_; }

private:
    std::size_t value_ = 0;
};

void addControl(Digest& d, const Control& c) {
    d << c.Visible;
    if (!c.Visible) return;
    d << c.Container << c.Left << c.Top << c.Width << c.Height << c.Caption << c.font << c.ForeColor
      << c.BackColor << c.BackTransparent << c.Enabled << c.Alignment << c.Style << c.BorderStyle << c.Stretch
      << c.WordWrap << c.Value << c.Marked << c.X1 << c.Y1 << c.X2 << c.Y2 << c.BorderWidth << c.BorderColor
      << c.Shape << c.Text() << c.picture().image.get() << c.Movie() << c.Playing() << c.items.size();
    for (const std::string& item : c.items) d << item;
}

}  // namespace

std::size_t screenLook(const Form& form, const Control* pressed) {
    Digest d;
    const Control* focused = form.app.activeForm() == &form ? form.ActiveControl() : nullptr;
    d << form.Width << form.Height << form.BackColor << form.picture.image.get() << focused << pressed;
    for (const auto& c : form.controls()) addControl(d, *c);
    return d.value();
}

}  // namespace tk
