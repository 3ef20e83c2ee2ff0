#include "toolkit/qt/front_end.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "toolkit/program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/window_style.h"

namespace tk {

QtFrontEnd::QtFrontEnd(Program& program) {
    // The program alone decides when it ends.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    program.setDisplay(this);
}

QtFrontEnd::~QtFrontEnd() {
    for (QPointer<ScreenWindow>& w : closing_) delete w.data();
}

ScreenWindow* QtFrontEnd::window(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

void QtFrontEnd::formShown(Form& form) {
    std::unique_ptr<ScreenWindow>& slot = windows_[&form];
    bool firstShow = !slot;
    if (firstShow) {
        slot = std::make_unique<ScreenWindow>(form, activation_);
        applyWindowStyle(*slot, form);
    }
    QWidget* owner = form.owner() ? window(*form.owner()) : nullptr;
    setOwnerWindow(*slot, owner);
    if (firstShow) placeWindow(*slot, form, owner);
    slot->repaintWhole();
    slot->followModel();
    showWindow(*slot, form);
}

void QtFrontEnd::formHidden(Form& form) {
    if (ScreenWindow* w = window(form)) {
        activation_.forget(*w);
        w->hide();
    }
}

// The window may be handling the very event that closed its screen, so Qt deletes it later.
void QtFrontEnd::formClosed(Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    ScreenWindow* w = it->second.release();
    windows_.erase(it);
    w->detach();
    activation_.forget(*w);
    w->hide();
    w->deleteLater();
    closing_.emplace_back(w);
    std::erase_if(closing_, [](const QPointer<ScreenWindow>& p) { return p.isNull(); });
}

void QtFrontEnd::formActivated(Form& form) {
    if (ScreenWindow* w = window(form)) activation_.request(*w);
}

void QtFrontEnd::controlChanged(Control& c) {
    if (ScreenWindow* w = window(c.form())) w->controlChanged(c);
}

void QtFrontEnd::formChanged(Form& form) {
    if (ScreenWindow* w = window(form)) w->screenChanged();
}

// Only screens on view tell of their changes; a hidden screen's window is repainted whole when
// it shows again.
void QtFrontEnd::changed() {
    for (auto& [form, w] : windows_)
        if (w->hasChanges() && form->Visible()) w->followModel();
}

// A screen not shown yet is drawn as the windows of this display draw.
std::optional<DrawnAs> QtFrontEnd::drawnAs(const Control& c) {
    if (ScreenWindow* w = window(c.form())) return w->drawnAs(c);
    return tk::drawnAs(c, QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1,
                       QImage::Format_RGB32);
}

void QtFrontEnd::programEnded() {
    for (auto& [form, w] : windows_) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace tk
