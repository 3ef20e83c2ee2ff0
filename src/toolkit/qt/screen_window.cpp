#include "toolkit/qt/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "toolkit/program.h"
#include "toolkit/qt/activation.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/key_codes.h"
#include "toolkit/qt/screen_painter.h"
#include "toolkit/qt/twips.h"
#include "toolkit/qt/window_style.h"

namespace tk {

namespace {

int classicButton(Qt::MouseButtons buttons) {
    return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0) |
           ((buttons & Qt::MiddleButton) ? 4 : 0);
}

}  // namespace

ScreenWindow::ScreenWindow(Form& form, ActivationTracker& activation)
    : program_(form.app), form_(&form), activation_(activation) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWindow::detach() {
    form_ = nullptr;
    pressedButton_ = nullptr;
    pointerOnPressed_ = false;
    shownPressed_ = nullptr;
    changes_ = ChangedAreas();
}

void ScreenWindow::controlChanged(const Control& c) {
    changes_.controlChanged(c);
    prepareAhead(c);
}

// Pictures that landed while the screen was hidden are prepared once it shows again.
void ScreenWindow::repaintWhole() {
    changes_.whole();
    screenChanged_ = true;
    if (form_)
        for (const auto& c : form_->controls()) prepareAhead(*c);
}

void ScreenWindow::screenChanged() {
    screenChanged_ = true;
    changes_.screenChanged();
}

void ScreenWindow::followModel() {
    if (!form_) return;
    followPressedLook();
    if (screenChanged_) {
        screenChanged_ = false;
        if (title_ != form_->Caption.get()) {
            title_ = form_->Caption;
            setWindowTitle(QString::fromStdString(title_));
        }
        fitClientSize(*this, *form_);
        keepBelowWhileDisabled(*this, *form_);
    }
    QRegion changed = changes_.take(*form_, rect());
    if (!changed.isEmpty()) update(changed);
}

// The sunken look depends on the pointer and on the button's and the screen's state alike.
void ScreenWindow::followPressedLook() {
    const Control* now = pressedLook() ? pressedButton_ : nullptr;
    if (now == shownPressed_) return;
    if (shownPressed_) controlChanged(*shownPressed_);
    if (now) controlChanged(*now);
    shownPressed_ = now;
}

void ScreenWindow::prepareAhead(const Control& c) {
    Worker* worker = program_.worker();
    if (!worker || !painted_ || !form_ || c.kind != Kind::Image || !c.Stretch || !c.picture()) return;
    c.picture().image.prepare(drawnAs(c), *worker);
}

DrawnAs ScreenWindow::drawnAs(const Control& c) const { return tk::drawnAs(c, devicePixelRatio(), paintFormat_); }

ScreenWindow::Hit ScreenWindow::hitAt(QPointF pixels) const {
    QPoint twips = toTwips(pixels);
    Control* c = form_->hitTest(twips.x(), twips.y());
    if (!c) return Hit{nullptr, double(twips.x()), double(twips.y())};
    Rect r = form_->screenRect(*c);
    return Hit{c, double(twips.x() - r.left), double(twips.y() - r.top)};
}

bool ScreenWindow::pressedLook() const {
    return form_ && pressedButton_ && pointerOnPressed_ && form_->Enabled && pressedButton_->Enabled;
}

// A disabled screen that the user activates hands the activation to the program's active
// screen, the dialog that disabled it.
bool ScreenWindow::event(QEvent* e) {
    settleOnScreen(e);
    if (e->type() == QEvent::WindowActivate && activation_.activatedByUser(*this) && form_) {
        ScreenWindow* active = windowOf(program_.activeForm());
        if (!form_->Enabled && active && active != this) activation_.request(*active);
        else if (form_->Visible() && form_->Enabled && program_.activeForm() != form_) program_.activate(*form_);
    }
    return QWidget::event(e);
}

// Once the window first shows, its frame is kept on the screen until the window manager has
// told how large the frame is (it sends no event when it does), or for three seconds.
void ScreenWindow::settleOnScreen(QEvent* e) {
    if (e->type() != QEvent::Show || shownBefore_) return;
    shownBefore_ = true;
    auto* poll = new QTimer(this);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, this, [this, poll, ticks = 0]() mutable {
        bringOntoScreen(*this);
        if (frameGeometry() != geometry() || ++ticks == 60) poll->deleteLater();
    });
    poll->start();
}

ScreenWindow* ScreenWindow::windowOf(const Form* form) {
    if (!form) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* screen = dynamic_cast<ScreenWindow*>(w); screen && screen->form_ == form) return screen;
    return nullptr;
}

// The window shows the tooltip of the enabled control under the pointer when the pointer rests.
void ScreenWindow::followPointer(const Control* c) {
    QString tip = c && c->Enabled && form_->Enabled ? QString::fromStdString(c->ToolTipText) : QString();
    if (toolTip() == tip) return;
    QToolTip::hideText();
    setToolTip(tip);
}

// Tab and Shift+Tab belong to the program's focus order, not to Qt's.
bool ScreenWindow::focusNextPrevChild(bool) { return false; }

void ScreenWindow::paintEvent(QPaintEvent* e) {
    if (!form_) return;
    QPainter p(this);
    paintScreen(p, *form_, pressedLook() ? pressedButton_ : nullptr, e->region());
    if (painted_) return;
    painted_ = true;
    paintFormat_ = paintFormat(p);
    // After the first frame is out, so that preparing does not delay it.
    QTimer::singleShot(0, this, [this] {
        if (form_)
            for (const auto& c : form_->controls()) prepareAhead(*c);
    });
}

void ScreenWindow::mousePressEvent(QMouseEvent* e) {
    activation_.userActed();
    if (!form_) return;
    Hit hit = hitAt(e->position());
    if (e->button() == Qt::LeftButton && hit.control && hit.control->kind == Kind::CommandButton) {
        pressedButton_ = hit.control;
        pointerOnPressed_ = true;
        followPressedLook();
    }
    program_.mouseDown(*form_, hit.control, classicButton(e->button()), hit.x, hit.y);
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* e) {
    activation_.userActed();
    if (!form_) return;
    Hit hit = hitAt(e->position());
    if (e->button() == Qt::LeftButton) pressedButton_ = nullptr;
    followPressedLook();
    program_.mouseUp(*form_, hit.control, classicButton(e->button()), hit.x, hit.y);
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!form_) return;
    Hit hit = hitAt(e->position());
    followPointer(hit.control);
    pointerOnPressed_ = pressedButton_ && hit.control == pressedButton_;
    followPressedLook();
    program_.mouseMove(*form_, hit.control, classicButton(e->buttons()), hit.x, hit.y);
}

// Keys go to the program's active screen. The character of a key is delivered only where its
// key-down was, so that a key-down handler that switches screens does not type into the next.
void ScreenWindow::keyPressEvent(QKeyEvent* e) {
    activation_.userActed();
    if (!form_) return;
    ClassicKey key = classicKeyDown(*e);
    const Form* before = program_.activeForm();
    if (key.code != 0) program_.keyDown(key.code, key.shift);
    int character = classicKeyChar(*e);
    if (character != 0 && !program_.ended() && program_.activeForm() == before) program_.keyPress(character);
}

// The title-bar close runs no handler; the program closes the screen, or ends when no screen
// is left. Screens without a close button, and disabled ones, do not close by the user's hand.
void ScreenWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (form_ && form_->design.controlBox && form_->Enabled) program_.closeByUser(*form_);
}

}  // namespace tk
