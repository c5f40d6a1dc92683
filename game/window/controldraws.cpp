// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules' draws handed to the random-number control.
#include <game/controldraws.h>

#include <pipwick/randnumbers.h>

namespace tallyhop {

std::int16_t ControlDraws::RandInt(std::int16_t low, std::int16_t high)
{
    return m_control.RandInt(low, high);
}

bool ControlDraws::RandArray(std::span<std::int16_t> values, std::int16_t count, std::int16_t low,
                             std::int16_t high)
{
    return m_control.RandArray(values, count, low, high);
}

std::int16_t ControlDraws::Factors(std::span<std::int16_t> divisors, std::int16_t count,
                                   std::int16_t number)
{
    return m_control.Factors(divisors, count, number);
}

} // namespace tallyhop
