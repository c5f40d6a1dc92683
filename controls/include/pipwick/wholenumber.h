// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The one rule by which a fractional value becomes a whole number: the
/// nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4),
/// then a check that the result fits the integer type it is stored in.
///
/// Positions, sizes and restored settings all go through it, so a value is
/// rounded the same way wherever it is kept. The functions are inline and
/// need nothing but the standard library: code that takes none of the
/// widgets may follow the same rule without linking the library.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>

namespace pipwick {

/// The integer of type @p T nearest to @p value, halves to the even
/// neighbour, or no value when that integer lies outside @p T (an infinity
/// or a NaN included). Halves go to even in the default rounding mode, the
/// one a program runs in unless it changes it.
template <std::signed_integral T> std::optional<T> nearestWhole(double value) noexcept
{
    const double whole = std::nearbyint(value);
    // The upper bound is exclusive at the power of two, which a double holds
    // exactly for every width; the largest value of T may not have a double
    // of its own.
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    if (!(whole >= lowest && whole < -lowest))
        return std::nullopt;
    return static_cast<T>(whole);
}

/// As nearestWhole(), failing with std::out_of_range when the nearest
/// integer does not fit @p T.
template <std::signed_integral T> T toWhole(double value)
{
    if (const std::optional<T> whole = nearestWhole<T>(value))
        return *whole;
    throw std::out_of_range("value does not fit the integer it is stored in");
}

/// As nearestWhole(), held at the nearer bound of @p T when the nearest
/// integer lies beyond it; a NaN gives 0.
template <std::signed_integral T> T toWholeClamped(double value) noexcept
{
    if (const std::optional<T> whole = nearestWhole<T>(value))
        return *whole;
    if (std::isnan(value))
        return 0;
    return value < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

} // namespace pipwick
