// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Where the busy lights go for a given size and grid: plain arithmetic on
// twips, kept apart from the widgets so the numbers can be checked alone.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <vector>

namespace pipwick::busylights {

// In the control's own units: lights are 120 square on a 100 pitch, so
// neighbours overlap and the last row and column run past the edge.
inline constexpr double Pitch = 100.0;
inline constexpr double LightSide = 120.0;

struct Grid
{
    // The control's full inner size in its own units.
    QSizeF units;
    // In twips, relative to the control.
    QRectF frame;
    // In twips; light r × columns + c, only the rows × columns laid out.
    std::vector<QRectF> lights;
};

// A count of 0 (or less) keeps that axis in twips and lays out no light.
PIPWICK_EXPORT Grid layoutGrid(const QSizeF& twips, std::int16_t rows, std::int16_t columns);

} // namespace pipwick::busylights
