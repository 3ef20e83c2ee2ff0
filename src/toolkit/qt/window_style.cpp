#include "toolkit/qt/window_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/qt/motif_hints.h"
#include "toolkit/qt/twips.h"

namespace tk {

namespace {

bool fixedSize(const FormDesign& d) {
    return !d.maximized && d.border != Border::Sizable && d.border != Border::SizableToolWindow;
}

// Qt's flags give a window without control box either a title bar, on which some window
// managers put buttons anyway, or no border at all.
void askForItsBorder(QWidget& window, const FormDesign& d) {
    if (!d.controlBox && d.border != Border::None) askForBorderWithoutTitle(window, !fixedSize(d));
}

}  // namespace

// Owned windows are dialogs because X window managers keep a window above the one it is
// transient for, and Qt names that one only for dialogs and tool windows.
Qt::WindowFlags windowFlags(const FormDesign& d, bool owned) {
    bool tool = d.border == Border::FixedToolWindow || d.border == Border::SizableToolWindow;
    Qt::WindowFlags flags = tool ? Qt::Tool : owned ? Qt::Dialog : Qt::Window;
    if (d.border == Border::None) return flags | Qt::FramelessWindowHint;
    // Some window managers (openbox) put their own buttons on every title bar whatever the
    // Motif hints allow; a window without control box asks for no title bar at all.
    if (!d.controlBox) return flags | Qt::CustomizeWindowHint;  // its border: askForItsBorder
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.border == Border::Sizable) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

void applyWindowStyle(QWidget& window, const Form& form) {
    window.setWindowFlags(windowFlags(form.design, form.owner() != nullptr));
    fitClientSize(window, form);
    window.winId();
    askForItsBorder(window, form.design);
}

// Through the platform window: the widget's own flags would recreate a shown window.
void keepBelowWhileDisabled(QWidget& window, const Form& form) {
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    bool below = !form.Enabled;
    if (handle->flags().testFlag(Qt::WindowStaysOnBottomHint) == below) return;
    handle->setFlag(Qt::WindowStaysOnBottomHint, below);
    askForItsBorder(window, form.design);
}

void fitClientSize(QWidget& window, const Form& form) {
    if (form.design.maximized) return;
    QSize client(toPixels(form.Width), toPixels(form.Height));
    if (window.size() == client && (!fixedSize(form.design) || window.maximumSize() == client)) return;
    if (fixedSize(form.design)) window.setFixedSize(client);
    else window.resize(client);
}

void placeWindow(QWidget& window, const Form& form, QWidget* owner) {
    QRect area;
    switch (form.design.start) {
        case StartPosition::Manual:
            window.move(toPixels(form.Left), toPixels(form.Top));
            return;
        case StartPosition::CenterOwner:
            if (owner) area = owner->frameGeometry();
            break;
        case StartPosition::CenterScreen:
            break;
        case StartPosition::SystemDefault:
            return;
    }
    if (area.isNull()) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        area = screen->availableGeometry();
    }
    // QRect::center() rounds down, which puts a window as wide as the screen one pixel off it.
    QSize frame = window.frameGeometry().size();
    window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void bringOntoScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen || window.isMaximized()) return;
    QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    if (frame.width() > area.width() || frame.height() > area.height() || area.contains(frame)) return;
    QPoint place(std::clamp(frame.x(), area.left(), area.right() + 1 - frame.width()),
                 std::clamp(frame.y(), area.top(), area.bottom() + 1 - frame.height()));
    window.move(place);
}

void showWindow(QWidget& window, const Form& form) {
    if (!form.design.maximized) return window.show();
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

void setOwnerWindow(QWidget& window, QWidget* owner) {
    if (owner == &window) owner = nullptr;
    window.winId();
    if (owner) owner->winId();
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

}  // namespace tk
