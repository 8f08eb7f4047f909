#pragma once

// The key codes and mouse button codes of the program's event handlers, as
// the platform's events give them (platform/key_codes.h).

namespace KeyCode {
enum : int {
    Back = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Apps = 93,
    F2 = 113,
};
} // namespace KeyCode

namespace MouseButton {
enum : int { Left = 1, Right = 2, Middle = 4 };
} // namespace MouseButton
