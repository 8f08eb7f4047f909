/*
 * Translates Qt key, modifier and mouse-button values into the numeric codes that event handlers
 * take, and decides which keys an output box lets through. The translators keep no state and give
 * 0 for a key or button they do not know. outputKeyPasses judges a key by the text that typedText
 * gives for it.
 */
#include "platform/key_codes.h"

#include "common/base_func.h"
#include "platform/decimal_input.h"

#include <QKeyEvent>

#include <array>
#include <utility>

int keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Digits, letters and function keys are consecutive in Qt, so an offset gives the code: F5
    // becomes 112 + 4 = 116.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);

    // Tab and Backtab share a code, so only the shift state tells them apart.
    static constexpr std::array<std::pair<int, int>, 21> table = {{
        {Qt::Key_Backspace, KeyCode::Back},
        {Qt::Key_Tab, KeyCode::Tab},
        {Qt::Key_Backtab, KeyCode::Tab},
        {Qt::Key_Return, KeyCode::Return},
        {Qt::Key_Enter, KeyCode::Return},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Escape, KeyCode::Escape},
        {Qt::Key_Space, KeyCode::Space},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, KeyCode::Left},
        {Qt::Key_Up, KeyCode::Up},
        {Qt::Key_Right, KeyCode::Right},
        {Qt::Key_Down, KeyCode::Down},
        {Qt::Key_Insert, KeyCode::Insert},
        {Qt::Key_Delete, KeyCode::Delete},
        {Qt::Key_Menu, KeyCode::Apps},
    }};
    for (const auto& [qtKey, code] : table)
        if (qtKey == key)
            return code;
    return 0;
}

int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // Each modifier has its own bit: Shift with Ctrl gives 1 + 2 = 3.
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return 0;
    }
}

QString typedText(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Delete ? QString() : key.text();
}

bool outputKeyPasses(const QKeyEvent& key)
{
    // Ctrl with a letter types a control code, as Backspace does.
    const QString typed = typedText(key);
    // The empty test must stay ahead of at(0), which needs a character.
    if (typed.isEmpty() || key.modifiers().testFlag(Qt::ControlModifier))
        return true;
    return Key_Num(decimalKey(typed.at(0).unicode()), true);
}
