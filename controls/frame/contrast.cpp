// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The text colour that stands out on a fixed face colour.
#include "contrast.h"

#include <cmath>

namespace pipwick {

namespace {

// Relative luminance as the accessibility guidelines define it.
double luminance(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

QColor readableTextColor(const QColor& background)
{
    const double l = luminance(background);
    // Contrast with black is (l + 0.05) / 0.05, with white 1.05 / (l + 0.05);
    // they are equal where (l + 0.05)^2 = 0.0525.
    return (l + 0.05) * (l + 0.05) >= 0.0525 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace pipwick
