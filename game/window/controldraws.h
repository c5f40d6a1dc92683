// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules' draws made by the play window's random-number control, one call
// of the control for each, so the rules take exactly the draws the control
// would have made for them.
#pragma once

#include <game/draws.h>

namespace pipwick {
class RandNumbers;
}

namespace tallyhop {

class ControlDraws final : public Draws
{
public:
    explicit ControlDraws(pipwick::RandNumbers& control) : m_control(control) {}

    std::int16_t RandInt(std::int16_t low, std::int16_t high) override;
    bool RandArray(std::span<std::int16_t> values, std::int16_t count, std::int16_t low,
                   std::int16_t high) override;
    std::int16_t Factors(std::span<std::int16_t> divisors, std::int16_t count,
                         std::int16_t number) override;

private:
    pipwick::RandNumbers& m_control;
};

} // namespace tallyhop
