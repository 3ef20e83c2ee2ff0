/*
 * Implements a toolkit control. The constructor copies a design into properties bound to their
 * owner, and the control keeps its text, picture, movie, audio and list state, which change only
 * through setters. A setter that alters what is drawn calls lookChanged, which tells the owning
 * form unless the control is a timer or a media player. Changes to a timer's interval or enabled
 * state go to the program instead. The focus rules combine the kind, the design's tab stop and the
 * Visible and Enabled flags of every container up the chain, and ControlArray gives one-based
 * access to a group of controls.
 */
#include "toolkit/control.h"

#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// An explicit design colour wins; otherwise fields get the window colour and every other kind gets
// the button face.
Color backOf(const Design& d) {
    if (d.back != kKindDefault) return d.back;
    bool field = d.kind == Kind::TextBox || d.kind == Kind::ListBox || d.kind == Kind::ComboBox;
    return field ? kSysWindow : kSysButtonFace;
}

// A movie is a tab stop only where its design gives it a place in the focus order.
bool tabStopOf(const Design& d) { return d.tabStop && (d.kind != Kind::Movie || d.tabIndex >= 0); }

}  // namespace

ControlFont::ControlFont(Control& owner, const Font& f)
    : name(owner, f.name), size(owner, f.size), bold(owner, f.bold), italic(owner, f.italic),
      underline(owner, f.underline) {}

ControlFont& ControlFont::operator=(const Font& f) {
    name = f.name;
    size = f.size;
    bold = f.bold;
    italic = f.italic;
    underline = f.underline;
    return *this;
}

// Text boxes and combo boxes keep their design caption as text_ and start with an empty Caption.
// Shapes with no design back colour are transparent, and BorderColor takes the design's fore
// colour.
Control::Control(Form& form, const Design& d)
    : name(d.name), kind(d.kind), index(d.index),
      Left(*this, d.pos.left), Top(*this, d.pos.top), Width(*this, d.pos.width), Height(*this, d.pos.height),
      Caption(*this, d.kind == Kind::TextBox || d.kind == Kind::ComboBox ? "" : d.caption),
      font(*this, d.font), ForeColor(*this, d.fore), BackColor(*this, backOf(d)),
      BackTransparent(*this, d.backTransparent || (d.kind == Kind::Shape && d.back == kKindDefault)),
      Visible(*this, d.visible), Enabled(*this, d.enabled), TabIndex(d.tabIndex), TabStop(tabStopOf(d)),
      Alignment(*this, d.align), Style(*this, d.style), BorderStyle(*this, d.border), Stretch(*this, d.stretch),
      WordWrap(*this, d.wordWrap), MaxLength(d.maxLength), Value(*this, d.value), Marked(*this, false),
      X1(*this, d.x1), Y1(*this, d.y1), X2(*this, d.x2), Y2(*this, d.y2), BorderWidth(*this, d.borderWidth),
      BorderColor(*this, d.fore), Shape(*this, d.shape), ToolTipText(d.tooltip),
      changesOnlyItsScreen(d.kind == Kind::Timer && d.changesOnlyItsScreen), form_(&form),
      text_(d.kind == Kind::TextBox || d.kind == Kind::ComboBox ? d.caption : ""),
      interval_(d.interval) {}

// Timers and media players show nothing.
void Control::lookChanged() {
    if (kind != Kind::Timer && kind != Kind::MediaPlayer) form_->controlChanged(*this);
}

void Control::setText(std::string text) {
    // Length counts UTF-8 characters, not bytes, and only text boxes are cut: MaxLength 3 turns
    // "abcde" into "abc". The cut comes before the equality check, so a cut text equal to the old
    // one fires nothing.
    if (MaxLength > 0 && kind == Kind::TextBox && utf8Length(text) > static_cast<size_t>(MaxLength))
        text = utf8Prefix(text, MaxLength);
    if (text == text_) return;
    text_ = std::move(text);
    lookChanged();
    // Change runs through the program only when the text really changed.
    if (Change) form_->app.invoke(Change);
}

void Control::LoadPicture(const std::string& programRelativePath) {
    setPicture(form_->app.LoadPicture(programRelativePath));
}

void Control::setPicture(Picture p) {
    // Only a different image counts as a change to the look.
    bool same = p.image == picture_.image;
    picture_ = std::move(p);
    if (!same) lookChanged();
}

void Control::setInterval(int ms) {
    interval_ = ms;
    // Only timers report a new interval; other kinds just store it.
    if (kind == Kind::Timer) form_->app.timerChanged(*this);
}

void Control::setEnabled(bool on) {
    bool was = Enabled;
    Enabled = on;
    // Only a real change of a timer's enabled state is reported, so calling setEnabled(true) on a
    // running timer reports nothing.
    if (kind == Kind::Timer && was != on) form_->app.timerChanged(*this);
}

void Control::setMovie(const std::string& path) {
    // Loading the same path again while it plays is ignored; a new path, or the same one when
    // stopped, starts it again.
    if (movie_ == path && playing_) return;
    movie_ = path;
    playing_ = true;  // loading a movie plays it from its beginning
    lookChanged();
}

void Control::setPlaying(bool on) {
    if (playing_ == on) return;
    playing_ = on;
    lookChanged();
}

void Control::setURL(const std::string& path) {
    url_ = path;
    // Each call plays the sound at once, even when the path is the same.
    form_->app.audio().play(form_->app.resolve(path));
}

const std::string& Control::List(int i) const {
    // List indices are zero-based, unlike ControlArray's.
    if (i < 0 || i >= ListCount()) throw Error("Invalid list index");
    return items_[static_cast<size_t>(i)];
}

void Control::RemoveItem(int i) {
    if (i < 0 || i >= ListCount()) throw Error("Invalid list index");
    items_.erase(items_.begin() + i);
    lookChanged();
}

void Control::AddItem(std::string item) {
    items_.push_back(std::move(item));
    lookChanged();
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
    // Walks up the Container chain, and one hidden ancestor hides the control.
    for (const Control* c = this; c; c = c->Container)
        if (!c->Visible) return false;
    return true;
}

bool Control::canTakeFocus() const {
    // Focus needs a kind that takes it, with every ancestor visible and enabled.
    if (!takesFocusByKind() || !shownOnScreen()) return false;
    for (const Control* c = this; c; c = c->Container)
        if (!c->Enabled) return false;
    return true;
}

Control& ControlArray::operator[](int i) const {
    // One-based: element 1 is items_[0], and 0 or a number above the count throws.
    if (i < 1 || i > count()) throw Error("Control array element does not exist");
    return *items_[static_cast<size_t>(i - 1)];
}

}  // namespace tk
