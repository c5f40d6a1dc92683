// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one GameState of the process.
#include <game/globals.h>

namespace tallyhop {

GameState& globals()
{
    static GameState state;
    return state;
}

} // namespace tallyhop
