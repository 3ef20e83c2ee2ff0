/*
 * Writes the _MOTIF_WM_HINTS property on an X11 window to ask for moving, optional resizing and a
 * border without a title.
 */
#include "toolkit/qt/motif_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tk {

namespace {

enum : uint32_t { kFunctions = 1, kDecorations = 2 };
enum : uint32_t { kResize = 2, kMove = 4 };
enum : uint32_t { kBorder = 2 };

xcb_atom_t motifHintsAtom(xcb_connection_t* c) {
    // Interned once per process on the first connection seen; a failed reply caches XCB_ATOM_NONE
    // for good, and later calls then skip the request.
    static xcb_atom_t atom = [c] {
        const char* name = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    }();
    return atom;
}

}  // namespace

void askForBorderWithoutTitle(QWidget& window, bool sizable) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
    if (!c) return;
    xcb_atom_t atom = motifHintsAtom(c);
    if (atom == XCB_ATOM_NONE) return;
    // The flags mark the functions and decorations words as set; the last two words stay zero.
    const uint32_t hints[5] = {kFunctions | kDecorations, kMove | (sizable ? kResize : 0u), kBorder, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom, 32, 5, hints);
    xcb_flush(c);
}

}  // namespace tk
