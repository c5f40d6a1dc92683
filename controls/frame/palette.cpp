// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The sixteen colours of the palette and the checks of an index into them.
#include <pipwick/palette.h>

#include <array>
#include <stdexcept>
#include <string>

namespace pipwick {

namespace {
struct Rgb
{
    int r, g, b;
};

// The position is the palette index, so the order must not change: index 1 is {0, 0, 128}, a dark
// blue.
constexpr std::array<Rgb, PaletteSize> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};
} // namespace

QColor paletteColor(std::int32_t index)
{
    // Checked before the cast below, which would turn a negative index into a huge unsigned one.
    if (!isPaletteIndex(index))
        throw std::invalid_argument("palette index " + std::to_string(index) +
                                    " is outside 0..15");
    const Rgb& c = kPalette[static_cast<std::size_t>(index)];
    return QColor(c.r, c.g, c.b);
}

std::int32_t colorValue(const QColor& color)
{
    // Red takes the low byte and alpha is dropped: (255, 128, 0) gives 255 + 128 * 256 = 33023.
    return static_cast<std::int32_t>(color.red()) | (color.green() << 8) | (color.blue() << 16);
}

QColor colorFromValue(std::int32_t value)
{
    // Bits above the low 24 are ignored, and the colour is opaque.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

} // namespace pipwick
