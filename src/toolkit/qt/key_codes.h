#pragma once

class QKeyEvent;

namespace tk {

// A key as the classic toolkit reports it to key-down handlers.
struct ClassicKey {
    int code;   // Tab 9, Enter 13, digits 48..57, letters 65..90, F4 115, ...; 0: no classic code
    int shift;  // 1 shift, 2 ctrl, 4 alt
};

// Shift+Tab arrives from Qt as Backtab; it is Tab with shift.
ClassicKey classicKeyDown(const QKeyEvent& event);

// The character code a key press delivers, or 0 when it types nothing: Enter 13, Esc 27,
// Backspace 8, otherwise the code point of the typed text. Tab never types: it moves the focus.
int classicKeyChar(const QKeyEvent& event);

}  // namespace tk
