#pragma once

#include "common/key_code.h"

#include <QString>
#include <Qt>

class QKeyEvent;

// Key, shift and button codes of the program's event handlers.

// The key code of a key event: 8 Backspace, 13 Enter, 27 Esc, 37–40 the arrows,
// 48–57 digits, 65–90 letters, 93 the context-menu key, 112–123 F1–F12; 0 for
// keys without a code.
int keyCodeOf(const QKeyEvent& event);

// The character a key types, as the key-press handlers see it; empty for a
// key that types none. Delete types none, though X11 gives it the text of
// the DEL character.
QString typedText(const QKeyEvent& key);

// Whether a key may pass into a box of outputs: digits, the comma (and "." for
// it, decimal_input.h), "/" and "\" (Key_Num with slashes), the control keys,
// and keys that type nothing.
bool outputKeyPasses(const QKeyEvent& key);

// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// Mouse button: 1 left, 2 right, 4 middle; 0 for any other.
int mouseButtonCode(Qt::MouseButton button);
