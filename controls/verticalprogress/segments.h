// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Where the progress bar's segment boxes go for a given size and count, and
// how many lines a sweep of one box draws: plain arithmetic on twips, kept
// apart from the widgets so the numbers can be checked alone.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <vector>

namespace pipwick::verticalprogress {

// Each box reaches this far down over the top of the box beneath it.
inline constexpr double OverlapTwips = 25;
// A box's single-pixel border, on every side; its drawing surface lies inside.
inline constexpr double BorderTwips = 15;
// A sweep line moves this far between two lines.
inline constexpr double LineStepTwips = 10;

// The boxes from the bottom one (index 0) up, in the control's coordinates.
// Throws std::out_of_range when a running height no longer fits 16 bits,
// before anything is placed. Exported, though not installed, for the tests.
PIPWICK_EXPORT std::vector<QRectF> segmentBoxes(const QSizeF& control, std::int16_t count);

// The height of the drawing surface inside a box of the given outer height.
PIPWICK_EXPORT double innerHeight(double boxHeight);

// Lines an upward or downward sweep of a surface that high draws.
PIPWICK_EXPORT int sweepLineCount(double innerHeight);

} // namespace pipwick::verticalprogress
