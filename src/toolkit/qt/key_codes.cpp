/*
 * Turns Qt key presses into a classic key-down code with modifier bits, and into the character a
 * press types; codeOf maps key-down codes, and classicKeyChar otherwise reads the event's text.
 */
#include "toolkit/qt/key_codes.h"

#include <QKeyEvent>

#include "toolkit/program.h"

namespace tk {

namespace {

int codeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (modifiers & Qt::KeypadModifier) ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    // Function keys count up from 112, so F4 gives 112 + 3 = 115; keys past F12 fall through to 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return kKeyBack;
        case Qt::Key_Tab: case Qt::Key_Backtab: return kKeyTab;
        case Qt::Key_Return: case Qt::Key_Enter: return kKeyReturn;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return kKeyEscape;
        case Qt::Key_Space: return kKeySpace;
        case Qt::Key_PageUp: return kKeyPageUp;
        case Qt::Key_PageDown: return kKeyPageDown;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return kKeyLeft;
        case Qt::Key_Up: return kKeyUp;
        case Qt::Key_Right: return kKeyRight;
        case Qt::Key_Down: return kKeyDown;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: return 0;
    }
}

}  // namespace

ClassicKey classicKeyDown(const QKeyEvent& event) {
    Qt::KeyboardModifiers m = event.modifiers();
    // The modifier bits add up: Ctrl+Alt gives 2 | 4 = 6.
    int shift = ((m & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab ? kShiftMask : 0) |
                ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
    return ClassicKey{codeOf(event.key(), m), shift};
}

int classicKeyChar(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return: case Qt::Key_Enter: return kKeyReturn;
        case Qt::Key_Escape: return kKeyEscape;
        case Qt::Key_Backspace: return kKeyBack;
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete: return 0;
        default: break;
    }
    // toUcs4 joins surrogate pairs, so a letter outside the basic plane returns its full code
    // point; only the first of several typed characters counts.
    QList<uint> codePoints = event.text().toUcs4();
    return codePoints.isEmpty() ? 0 : static_cast<int>(codePoints.front());
}

}  // namespace tk
