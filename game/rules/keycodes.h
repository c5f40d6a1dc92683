// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt key events in the classic codes the game's key handlers take: character
// codes for what a key types (Backspace 8, Enter 13, "0" 48) and key codes for
// the key itself (Delete 46, arrows 37 to 40).
#pragma once

#include <Qt>

#include <cstdint>

class QKeyEvent;

namespace tallyhop::keys {

// The character a key press types, or 0 for a key that types none (arrows,
// Delete, shortcuts such as Ctrl+V). A character beyond 16 bits reads as '?'.
std::int16_t characterCode(const QKeyEvent* event);

// The key's classic key code, or 0 for a key that has none.
std::int16_t keyCode(const QKeyEvent* event);

// Shift 1, Ctrl 2, Alt 4, added up.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

} // namespace tallyhop::keys
