// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The value types that cross the library's interface: palette indices, the
/// tile's drawing states and the busy lights' patterns.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QObject>
#include <cstdint>

namespace pipwick {
Q_NAMESPACE_EXPORT(PIPWICK_EXPORT)

/// A palette index, not a colour: it is looked up each time it is applied, and
/// any 32-bit value may be stored (a lookup outside 0..15 fails).
enum color_t : std::int32_t {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Yellow = 6,
    White = 7,
    Gray = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    LightYellow = 14,
    BrightWhite = 15,
};
Q_ENUM_NS(color_t)

/// What an equation tile shows (CTile::DrawState()).
enum draw_state_t : std::int32_t {
    tile_hide = 0,
    tile_back = 1,
    tile_symbol = 2,
    tile_math_symbol = 3,
};
Q_ENUM_NS(draw_state_t)

/// The light patterns of ComputerBusyLights (ComputerBusyLights::LightDisplayMode()).
enum light_display_mode_t : std::int32_t {
    RandomPattern = 0,
    RandomPatternWithRandomColor = 1,
    MovingLeftToRight = 2,
    MovingRightToLeft = 3,
    MovingfromCenterOutward = 4,
    MovingFromOutToCenter = 5,
};
Q_ENUM_NS(light_display_mode_t)

} // namespace pipwick
