// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the ball touches each tile and the 150 positions of one crossing:
// plain functions of twip sizes, so the geometry can be checked without a window.
#pragma once

#include <array>
#include <cstdint>

namespace tallyhop {

// A point of the playing field in twips, origin at the field's inner top-left.
struct FieldPoint
{
    std::int16_t X = 0;
    std::int16_t Y = 0;

    friend bool operator==(const FieldPoint&, const FieldPoint&) = default;
};

using TileAnchors = std::array<FieldPoint, 6>;
using BallPathPoints = std::array<FieldPoint, 151>;

inline constexpr int BallPathSteps = 150;

// Fills entries 0..4 of both tables from the tile height and the field's
// inner width; entry 5 is left as it is. Every coordinate is the nearest
// 16-bit twip (halves to even); one that does not fit throws std::out_of_range.
void computeTileCentres(double tileHeight, double fieldInnerWidth, TileAnchors& left,
                        TileAnchors& right);

struct CrossingEnds
{
    FieldPoint start;
    FieldPoint end;
};

// The first and last top-left positions of the ball for a crossing from tile
// source to tile target; receivingSide 1 heads right, anything else left.
CrossingEnds crossingEnds(std::int32_t receivingSide, std::int16_t sourceTile,
                          std::int16_t targetTile, const TileAnchors& left,
                          const TileAnchors& right, double ballWidth, double ballHeight);

// Writes entries 0..149 of path; entry 150 is never touched.
void interpolateCrossing(const CrossingEnds& ends, BallPathPoints& path);

} // namespace tallyhop
