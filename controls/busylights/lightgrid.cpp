// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The grid's arithmetic: rows, columns and each light's twips.
#include "lightgrid.h"

namespace pipwick::busylights {

namespace {
// Units to twips on one axis. Multiplying before dividing keeps whole results
// exact (400 units of a 500-unit, 1500-twip axis are 1200 twips, not 1199.99…).
struct Axis
{
    double twips;
    double units;

    double toTwips(double u) const { return units > 0 ? u * twips / units : u; }
};
} // namespace

Grid layoutGrid(const QSizeF& twips, std::int16_t rows, std::int16_t columns)
{
    const Axis x{twips.width(), columns > 0 ? columns * Pitch : twips.width()};
    const Axis y{twips.height(), rows > 0 ? rows * Pitch : twips.height()};

    Grid grid;
    grid.units = QSizeF(x.units, y.units);
    grid.frame = QRectF(0, 0, twips.width(), twips.height());
    if (rows <= 0 || columns <= 0)
        return grid;

    grid.lights.reserve(static_cast<std::size_t>(rows * columns));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double left = x.toTwips(c * Pitch);
            const double top = y.toTwips(r * Pitch);
            grid.lights.emplace_back(left, top, x.toTwips(LightSide), y.toTwips(LightSide));
        }
    }
    return grid;
}

} // namespace pipwick::busylights
