/*
 * Makes key presses and left clicks. When the program has an X connection, they are sent as XTest
 * fake input relative to the root window; otherwise they are posted to the widget as Qt key and
 * mouse events. keyPress resolves the key code at once and returns a closure that only sends the
 * events, while clickAt sends its events right away.
 */
#include "probe_input.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "probe_report.h"

namespace bench {
namespace {

// Takes the root of the first screen in the connection's setup.
xcb_window_t rootWindow(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The X key symbols of the few keys the benchmarks press.
xcb_keysym_t keySymbol(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Right: return 0xff53;
        case Qt::Key_Left: return 0xff51;
        case Qt::Key_Down: return 0xff54;
        case Qt::Key_Up: return 0xff52;
        default: return static_cast<xcb_keysym_t>(qtKey);  // Latin-1 keys share their codes
    }
}

xcb_keycode_t keyCode(xcb_connection_t* c, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    // The server's keycodes run from min to max inclusive.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    // xcb allocates the reply with malloc, so it is freed with std::free when map goes out of
    // scope.
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr),
        &std::free);
    // A failed request gives key code 0.
    if (!map) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    // The map is a flat table with keysyms_per_keycode entries per keycode, so i / per gives the
    // keycode's offset: with 4 per code and a minimum of 8, i = 10 gives keycode 10. The first
    // match wins, and 0 means no code carries the symbol.
    for (int i = 0; i < count * map->keysyms_per_keycode; ++i)
        if (symbols[i] == symbol) return static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
    return 0;
}

void fake(xcb_connection_t* c, uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0) {
    // The coordinates matter only for motion events; key and button events pass 0.
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, rootWindow(c), x, y, 0);
}

}  // namespace

std::function<void()> keyPress(QWidget& window, int qtKey) {
    if (xcb_connection_t* c = xConnection()) {
        const xcb_keycode_t code = keyCode(c, keySymbol(qtKey));
        // The connection and code are captured by value; the flush sends both events at once
        // instead of leaving them in xcb's buffer.
        return [c, code] {
            fake(c, XCB_KEY_PRESS, code);
            fake(c, XCB_KEY_RELEASE, code);
            xcb_flush(c);
        };
    }
    // The window is captured by reference, so it must outlive the closure.
    return [&window, qtKey] {
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier));
    };
}

void clickAt(QWidget& window, QPoint pixels) {
    if (xcb_connection_t* c = xConnection()) {
        // XTest moves the pointer in root coordinates, so window pixels are mapped to global ones
        // first.
        const QPoint at = window.mapToGlobal(pixels);
        fake(c, XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()));
        // Button detail 1 is the left button, pressed where the motion left the pointer.
        fake(c, XCB_BUTTON_PRESS, 1);
        fake(c, XCB_BUTTON_RELEASE, 1);
        xcb_flush(c);
        return;
    }
    const QPointF local(pixels), global(window.mapToGlobal(pixels));
    QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    // After the release no button is held, hence NoButton as the buttons state.
    QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

}  // namespace bench
