// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random draws the rules take, in the terms of the random-number control
// that makes them: the play window hands its control over through this, so
// the rules know nothing of widgets, and a seeded generator still deals the
// same game draw for draw.
#pragma once

#include <cstdint>
#include <span>

namespace tallyhop {

class Draws
{
public:
    virtual ~Draws() = default;

    // An integer from low to high inclusive.
    virtual std::int16_t RandInt(std::int16_t low, std::int16_t high) = 0;
    // Entries 0..count-1 of values, all different, from low to high; false
    // (and zeros) when the range holds fewer than count values.
    virtual bool RandArray(std::span<std::int16_t> values, std::int16_t count, std::int16_t low,
                           std::int16_t high) = 0;
    // The divisors of number in ascending order from entry 0, at most
    // count - 1 of them; how many were written.
    virtual std::int16_t Factors(std::span<std::int16_t> divisors, std::int16_t count,
                                 std::int16_t number) = 0;

protected:
    Draws() = default;
    Draws(const Draws&) = default;
    Draws& operator=(const Draws&) = default;
};

} // namespace tallyhop
