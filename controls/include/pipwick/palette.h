// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The sixteen fixed colours every colour property of the library indexes.
#pragma once

#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <QColor>
#include <cstdint>

namespace pipwick {

/// The number of colours in the palette.
inline constexpr std::int32_t PaletteSize = 16;

/// Whether the index names one of the sixteen colours.
constexpr bool isPaletteIndex(std::int32_t index)
{
    return index >= 0 && index < PaletteSize;
}

/// Throws std::invalid_argument for an index outside 0..15.
PIPWICK_EXPORT QColor paletteColor(std::int32_t index);

/// The platform's "full colour value": red in the low byte, then green, then
/// blue. Saved settings and shape borders use this form (65280 is green).
PIPWICK_EXPORT std::int32_t colorValue(const QColor& color);
/// The colour of a full colour value (the reverse of colorValue()).
PIPWICK_EXPORT QColor colorFromValue(std::int32_t value);

} // namespace pipwick
