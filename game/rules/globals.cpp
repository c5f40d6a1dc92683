// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/globals.h>

namespace tallyhop {

GameState& globals()
{
    static GameState state;
    return state;
}

} // namespace tallyhop
