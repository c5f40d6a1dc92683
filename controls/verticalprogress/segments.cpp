// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The segment boxes' places and the count of sweep lines, as plain arithmetic.
#include "segments.h"

#include <pipwick/wholenumber.h>

#include <algorithm>
#include <cmath>

namespace pipwick::verticalprogress {

namespace {
// The running height is kept as a 16-bit whole number between boxes, so the
// rounding (halves to even) can shift a box by a twip but never lets the
// error add up.
std::int16_t toInteger(double value)
{
    return toWhole<std::int16_t>(value);
}
} // namespace

std::vector<QRectF> segmentBoxes(const QSizeF& control, std::int16_t count)
{
    std::vector<QRectF> boxes;
    if (count < 1)
        return boxes;
    boxes.reserve(static_cast<std::size_t>(count));
    const double pitch = control.height() / count;
    const double scaleTop = 0;
    std::int16_t y = toInteger(control.height() + scaleTop - pitch);
    for (int i = 0; i < count; ++i) {
        // The top box starts at the control's top edge instead of reaching
        // over it.
        const double top = i == count - 1 ? 0.0 : y - OverlapTwips;
        boxes.emplace_back(0.0, top, control.width(), pitch + OverlapTwips);
        y = toInteger(y - pitch);
    }
    return boxes;
}

double innerHeight(double boxHeight)
{
    return std::max(0.0, boxHeight - 2 * BorderTwips);
}

int sweepLineCount(double height)
{
    if (height < 0)
        return 0;
    return static_cast<int>(std::floor(height / LineStepTwips)) + 1;
}

} // namespace pipwick::verticalprogress
