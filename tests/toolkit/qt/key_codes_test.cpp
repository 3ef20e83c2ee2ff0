/*
 * Checks the translation of Qt key events into classic key-down codes, shift values and typed
 * characters, one KeyCase per row. Per the rows, the code follows the key while the character
 * follows the text. Keypad digits get codes of their own, and shift, control and alt give shift
 * values 1, 2 and 4.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "toolkit/qt/key_codes.h"

namespace {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int code;
    int shift;
    int character;
};

// Prints the Qt key and modifiers in hex, then the expected code, so a failing row can be told
// apart.
void PrintTo(const KeyCase& k, std::ostream* os) {
    *os << std::hex << "Qt key 0x" << k.qtKey << " modifiers 0x" << k.modifiers.toInt() << std::dec << " -> " << k.code;
}

class KeyCodesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodesTest, QtKeyBecomesClassicKeyAndCharacter) {
    const KeyCase& k = GetParam();
    QKeyEvent event(QEvent::KeyPress, k.qtKey, k.modifiers, k.text);
    tk::ClassicKey down = tk::classicKeyDown(event);
    EXPECT_EQ(down.code, k.code);
    EXPECT_EQ(down.shift, k.shift);
    EXPECT_EQ(tk::classicKeyChar(event), k.character);
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Worked rows: Key_A with text a gives code 65 but character 97, and keypad 1 gives code 97 but
// character 49. Delete's text 0x7f types nothing. Key_Agrave with text ệ gives code 0 and the
// text's code point.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodesTest,
    ::testing::Values(KeyCase{Qt::Key_Tab, kNone, "\t", 9, 0, 0},                 // Tab moves, never types
                      KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, "", 9, 1, 0},  // Shift+Tab
                      KeyCase{Qt::Key_Backtab, kNone, "", 9, 1, 0},               // Backtab without the flag
                      KeyCase{Qt::Key_Return, kNone, "\r", 13, 0, 13},
                      KeyCase{Qt::Key_Enter, Qt::KeypadModifier, "", 13, 0, 13},  // no text still types 13
                      KeyCase{Qt::Key_Escape, kNone, "", 27, 0, 27},
                      KeyCase{Qt::Key_Backspace, kNone, "", 8, 0, 8},
                      KeyCase{Qt::Key_Space, kNone, " ", 32, 0, 32},
                      KeyCase{Qt::Key_PageUp, kNone, "", 33, 0, 0},
                      KeyCase{Qt::Key_PageDown, kNone, "", 34, 0, 0},
                      KeyCase{Qt::Key_Left, kNone, "", 37, 0, 0},
                      KeyCase{Qt::Key_Up, kNone, "", 38, 0, 0},
                      KeyCase{Qt::Key_Right, kNone, "", 39, 0, 0},
                      KeyCase{Qt::Key_Down, kNone, "", 40, 0, 0},
                      KeyCase{Qt::Key_1, kNone, "1", 49, 0, 49},
                      KeyCase{Qt::Key_4, kNone, "4", 52, 0, 52},
                      KeyCase{Qt::Key_1, Qt::KeypadModifier, "1", 97, 0, 49},  // keypad digit
                      KeyCase{Qt::Key_A, kNone, "a", 65, 0, 97},
                      KeyCase{Qt::Key_Z, Qt::ShiftModifier, "Z", 90, 1, 90},
                      KeyCase{Qt::Key_F4, Qt::AltModifier, "", 115, 4, 0},
                      KeyCase{Qt::Key_Delete, kNone, "\x7f", 46, 0, 0},
                      KeyCase{Qt::Key_C, Qt::ControlModifier, "\x03", 67, 2, 3},
                      KeyCase{Qt::Key_Agrave, kNone, QString::fromUtf8("ệ"), 0, 0, 0x1EC7}));  // typed letter

}  // namespace
