#include "toolkit/control.h"

#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/text.h"

namespace tk {

namespace {

Color backOf(const Design& d) {
    if (d.back != kKindDefault) return d.back;
    bool field = d.kind == Kind::TextBox || d.kind == Kind::ListBox || d.kind == Kind::ComboBox;
    return field ? kSysWindow : kSysButtonFace;
}

// A movie is a tab stop only where its design gives it a place in the focus order.
bool tabStopOf(const Design& d) { return d.tabStop && (d.kind != Kind::Movie || d.tabIndex >= 0); }

}  // namespace

Control::Control(Form& form, const Design& d)
    : name(d.name), kind(d.kind), index(d.index),
      Left(d.pos.left), Top(d.pos.top), Width(d.pos.width), Height(d.pos.height),
      Caption(d.kind == Kind::TextBox || d.kind == Kind::ComboBox ? "" : d.caption),
      font(d.font), ForeColor(d.fore), BackColor(backOf(d)),
      BackTransparent(d.backTransparent || (d.kind == Kind::Shape && d.back == kKindDefault)),
      Visible(d.visible), Enabled(d.enabled), TabIndex(d.tabIndex), TabStop(tabStopOf(d)),
      Alignment(d.align), Style(d.style), BorderStyle(d.border), Stretch(d.stretch),
      WordWrap(d.wordWrap), MaxLength(d.maxLength), Value(d.value),
      X1(d.x1), Y1(d.y1), X2(d.x2), Y2(d.y2), BorderWidth(d.borderWidth), BorderColor(d.fore),
      Shape(d.shape), ToolTipText(d.tooltip), form_(&form),
      text_(d.kind == Kind::TextBox || d.kind == Kind::ComboBox ? d.caption : ""),
      interval_(d.interval) {}

void Control::setText(std::string text) {
    if (MaxLength > 0 && kind == Kind::TextBox && utf8Length(text) > static_cast<size_t>(MaxLength))
        text = utf8Prefix(text, MaxLength);
    if (text == text_) return;
    text_ = std::move(text);
    if (Change) form_->app.invoke(Change);
}

void Control::LoadPicture(const std::string& programRelativePath) {
    picture_ = form_->app.LoadPicture(programRelativePath);
}

void Control::setInterval(int ms) {
    interval_ = ms;
    if (kind == Kind::Timer) form_->app.timerChanged(*this);
}

void Control::setEnabled(bool on) {
    bool was = Enabled;
    Enabled = on;
    if (kind == Kind::Timer && was != on) form_->app.timerChanged(*this);
}

void Control::setMovie(const std::string& path) {
    movie_ = path;
    playing_ = true;  // loading a movie plays it from its beginning
}

void Control::setURL(const std::string& path) {
    url_ = path;
    form_->app.audio().play(form_->app.resolve(path));
}

const std::string& Control::List(int i) const {
    if (i < 0 || i >= ListCount()) throw Error("Invalid list index");
    return items[static_cast<size_t>(i)];
}

void Control::RemoveItem(int i) {
    if (i < 0 || i >= ListCount()) throw Error("Invalid list index");
    items.erase(items.begin() + i);
}

void Control::SetFocus() { form_->app.setFocus(*this); }

bool Control::takesFocusByKind() const {
    switch (kind) {
        case Kind::CommandButton: case Kind::CheckBox: case Kind::PictureBox: case Kind::TextBox:
        case Kind::ComboBox: case Kind::ListBox: case Kind::OptionButton:
            return true;
        case Kind::Movie:  // only where its design places it in the focus order
            return TabStop;
        default:
            return false;
    }
}

bool isLightweight(Kind kind) {
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Line || kind == Kind::Shape ||
           kind == Kind::Timer || kind == Kind::MediaPlayer;
}

bool Control::shownOnScreen() const {
    for (const Control* c = this; c; c = c->Container)
        if (!c->Visible) return false;
    return true;
}

bool Control::canTakeFocus() const {
    if (!takesFocusByKind() || !shownOnScreen()) return false;
    for (const Control* c = this; c; c = c->Container)
        if (!c->Enabled) return false;
    return true;
}

Control& ControlArray::operator[](int i) const {
    if (i < 1 || i > count()) throw Error("Control array element does not exist");
    return *items_[static_cast<size_t>(i - 1)];
}

}  // namespace tk
