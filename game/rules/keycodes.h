// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt key presses in the classic codes the game's key handlers take: character
// codes for what a key types (Backspace 8, Enter 13, "0" 48) and key codes for
// the key itself (Delete 46, arrows 37 to 40). They take what a QKeyEvent
// carries (its key(), modifiers() and text()), not the event itself, which
// belongs to the windows.
#pragma once

#include <QString>
#include <Qt>

#include <cstdint>

namespace tallyhop::keys {

// The character a key press types, or 0 for a key that types none (arrows,
// Delete, shortcuts such as Ctrl+V). A character beyond 16 bits reads as '?'.
std::int16_t characterCode(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The key's classic key code, or 0 for a key that has none.
std::int16_t keyCode(int key, Qt::KeyboardModifiers modifiers);

// Shift 1, Ctrl 2, Alt 4, added up.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

} // namespace tallyhop::keys
