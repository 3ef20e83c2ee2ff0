#include "toolkit/qt/window_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "toolkit/form.h"
#include "toolkit/qt/twips.h"

namespace tk {

namespace {

bool fixedSize(const FormDesign& d) {
    return !d.maximized && d.border != Border::Sizable && d.border != Border::SizableToolWindow;
}

}  // namespace

Qt::WindowFlags windowFlags(const FormDesign& d) {
    bool tool = d.border == Border::FixedToolWindow || d.border == Border::SizableToolWindow;
    Qt::WindowFlags flags = tool ? Qt::Tool : Qt::Window;
    if (d.border == Border::None) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!d.controlBox) return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.border == Border::Sizable) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

void applyWindowStyle(QWidget& window, const Form& form) {
    window.setWindowFlags(windowFlags(form.design));
    fitClientSize(window, form);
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
    }
    if (area.isNull()) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        area = screen->availableGeometry();
    }
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void setOwnerWindow(QWidget& window, QWidget* owner) {
    if (owner == &window) owner = nullptr;
    window.winId();
    if (owner) owner->winId();
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

}  // namespace tk
