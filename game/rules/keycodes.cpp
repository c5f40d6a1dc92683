// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's keys and typed text in the classic character and key codes.
#include <game/keycodes.h>


namespace tallyhop::keys {

// Turns the key, modifiers and text of a key press into small integer codes, by three functions
// that share no state. characterCode tells what was typed, keyCode which key was pressed, and
// shiftState packs the modifiers into bits. One press can give a code in one and 0 in another:
// Ctrl+V has no character but key code 86.
std::int16_t characterCode(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Decided before the modifiers are looked at, so Ctrl+Enter still gives 13.
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // Tab and Escape carry control characters as text, so they end here with 0.
    if (text.isEmpty() || !text[0].isPrint())
        return 0;
    // The result is signed, so only units below 0x8000 fit: U+20AC returns 8364, while U+AC00
    // becomes '?' (63).
    const char16_t unit = text[0].unicode();
    return unit < 0x8000 && !text[0].isSurrogate() ? static_cast<std::int16_t>(unit)
                                                   : std::int16_t{'?'};
}

std::int16_t keyCode(int key, Qt::KeyboardModifiers modifiers)
{
    // A 5 is 53 on the main row and 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>((modifiers & Qt::KeypadModifier ? 96 : 48) +
                                         (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::int16_t>(65 + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    // Qt reports Shift+Tab as Key_Backtab, a key of its own.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    // The codes for *, +, - and / are the same with or without KeypadModifier; of the signs here
    // only the period looks at it.
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
        return modifiers & Qt::KeypadModifier ? 110 : 190;
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_Comma:
        return 188;
    default:
        return 0;
    }
}

// Each modifier has its own bit, so Shift+Alt gives 5; Meta and keypad flags add nothing.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

} // namespace tallyhop::keys
