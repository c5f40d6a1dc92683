// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Type fitted to the height of a line, found by halving.
#include <game/linefit.h>

#include <QFontMetricsF>

#include <algorithm>

namespace tallyhop {

namespace {

constexpr double kStep = 0.25;
constexpr double kSmallest = 1.0;

double metricsHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

} // namespace

LineFit::LineFit(LineHeight lineHeight)
    : m_lineHeight(lineHeight ? std::move(lineHeight) : LineHeight(metricsHeight))
{
}

double LineFit::pointSize(const QFont& font, double room)
{
    for (const Found& f : m_found)
        if (f.room == room && f.font == font)
            return f.pointSize;

    const auto lineHeight = [this](QFont sized, double points) {
        sized.setPointSizeF(points);
        return m_lineHeight(sized);
    };
    const double own = font.pointSizeF();
    const double line = lineHeight(font, own);
    const double start = line > room ? own * room / line : own;
    // The sizes tried are start - k steps for k = 0, 1, ...; the first whose line
    // fits is the answer, or the first at one point or below. Lines grow with
    // the size, so the k that fit are all those from some k on.
    const auto fits = [&](int k) {
        const double points = start - k * kStep;
        return points <= kSmallest || lineHeight(font, points) <= room;
    };
    int low = 0; // no k below it fits
    int high = 0;
    if (!fits(0)) {
        // Widen by doubling until a k fits, then halve the span between.
        int step = 1;
        low = 1;
        high = 1;
        while (!fits(high)) {
            low = high + 1;
            step *= 2;
            high += step;
        }
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (fits(mid))
                high = mid;
            else
                low = mid + 1;
        }
    }
    const double result = start - high * kStep;
    m_found.push_back({font, room, result});
    return result;
}

} // namespace tallyhop
