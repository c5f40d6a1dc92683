// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile anchors and the ball's 150 positions, in the field's 16-bit twips.
#include <game/ballpath.h>

#include <pipwick/wholenumber.h>

#include <limits>
#include <stdexcept>

namespace tallyhop {

namespace {
// A coordinate of the field: the nearest 16-bit twip, or a failure for one
// that does not fit.
std::int16_t toInt16(double value)
{
    return pipwick::toWhole<std::int16_t>(value);
}
} // namespace

void computeTileCentres(double tileHeight, double fieldInnerWidth, TileAnchors& left,
                        TileAnchors& right)
{
    const std::int16_t h = toInt16(tileHeight);
    // Integer division would truncate; the anchor takes the nearest value. The
    // running value is wider than an anchor: after the last row it goes one tile
    // height further than any anchor that is stored.
    std::int32_t y = toInt16(h / 2.0);
    for (std::size_t i = 0; i < 5; ++i) {
        left[i].X = 3;
        right[i].X = toInt16(fieldInnerWidth - 3);
        left[i].Y = toInt16(y);
        right[i].Y = toInt16(y);
        y += h;
    }
}

CrossingEnds crossingEnds(std::int32_t receivingSide, std::int16_t sourceTile,
                          std::int16_t targetTile, const TileAnchors& left,
                          const TileAnchors& right, double ballWidth, double ballHeight)
{
    const FieldPoint& src = receivingSide == 1 ? left.at(static_cast<std::size_t>(sourceTile))
                                               : right.at(static_cast<std::size_t>(sourceTile));
    const FieldPoint& dst = receivingSide == 1 ? right.at(static_cast<std::size_t>(targetTile))
                                               : left.at(static_cast<std::size_t>(targetTile));
    CrossingEnds ends;
    if (receivingSide == 1) {
        ends.start = {src.X, toInt16(src.Y - ballHeight / 2)};
        ends.end = {toInt16(dst.X - ballWidth), toInt16(dst.Y - ballHeight / 2)};
    } else {
        ends.start = {toInt16(src.X - ballWidth), toInt16(src.Y - ballHeight / 2)};
        ends.end = {dst.X, toInt16(dst.Y - ballHeight / 2)};
    }
    return ends;
}

namespace {
// The difference is a 16-bit quantity before any fraction enters.
std::int16_t difference16(std::int16_t to, std::int16_t from)
{
    const std::int32_t d = std::int32_t{to} - std::int32_t{from};
    if (d < std::numeric_limits<std::int16_t>::min() ||
        d > std::numeric_limits<std::int16_t>::max())
        throw std::out_of_range("difference does not fit in 16 bits");
    return static_cast<std::int16_t>(d);
}
} // namespace

void interpolateCrossing(const CrossingEnds& ends, BallPathPoints& path)
{
    const std::int16_t dx = difference16(ends.end.X, ends.start.X);
    const std::int16_t dy = difference16(ends.end.Y, ends.start.Y);
    for (int i = 0; i < BallPathSteps - 1; ++i) {
        const double x = static_cast<double>(dx) / BallPathSteps * i + ends.start.X;
        const double y = static_cast<double>(dy) / BallPathSteps * i + ends.start.Y;
        path[static_cast<std::size_t>(i)] = {toInt16(x), toInt16(y)};
    }
    path[BallPathSteps - 1] = ends.end;
}

} // namespace tallyhop
