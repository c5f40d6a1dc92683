// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The draws of a deal and of a re-deal, in the order the rules fix.
#include <game/dealing.h>

#include <game/draws.h>

#include <algorithm>
#include <vector>

namespace tallyhop {

// Picks operands so that subtraction does not go below zero and division comes out whole.
// dealColumn draws five first operands before any second one, redealTile draws a single pair, and
// both leave the second operand of a division to drawDivisor. The caller's lowOperand is raised to
// 1 by a division, so later deals start from 1. No state is kept here, but the number and order of
// draws decide what a seeded generator deals next.
std::int16_t drawDivisor(Draws& rn, std::int16_t a, std::int16_t highestOperand)
{
    if (a == 0)
        return rn.RandInt(1, highestOperand);
    if (a == 1)
        return 1;
    std::vector<std::int16_t> divisors(static_cast<std::size_t>(std::max<int>(highestOperand, 0)) +
                                       1);
    // Ascending order puts 1 first and the number itself last: 12 gives 1, 2, 3, 4, 6, 12, so
    // indices 1 to 4 leave 2, 3, 4 or 6.
    const std::int16_t count = rn.Factors(divisors, highestOperand, a);
    if (count <= 2)
        return divisors.at(static_cast<std::size_t>(rn.RandInt(0, 1)));
    return divisors.at(static_cast<std::size_t>(rn.RandInt(1, static_cast<std::int16_t>(count - 2))));
}

ColumnDeal dealColumn(Draws& rn, std::int32_t equationType,
                      std::int16_t& lowOperand, std::int16_t highestOperand)
{
    std::array<std::int16_t, 6> first{};
    std::array<std::int16_t, 6> second{};
    rn.RandArray(first, 5, lowOperand, highestOperand);

    switch (equationType) {
    case Addition:
    case Multiplication:
        rn.RandArray(second, 5, lowOperand, highestOperand);
        break;
    case Subtraction:
        // The first operand is the upper bound, so the difference is never negative.
        for (std::size_t i = 0; i < 5; ++i)
            second[i] = rn.RandInt(lowOperand, first[i]);
        break;
    default:
        lowOperand = 1;
        for (std::size_t i = 0; i < 5; ++i)
            second[i] = drawDivisor(rn, first[i], highestOperand);
        break;
    }

    ColumnDeal deal;
    for (std::size_t k = 0; k < 5; ++k)
        deal[k] = {first[k], second[k]};
    return deal;
}

Operands redealTile(Draws& rn, std::int32_t equationType,
                    std::int16_t& lowOperand, std::int16_t highestOperand,
                    std::span<const std::int16_t> columnFirstOperands)
{
    const auto onColumn = [&](std::int16_t v) {
        return std::find(columnFirstOperands.begin(), columnFirstOperands.end(), v) !=
               columnFirstOperands.end();
    };
    std::int16_t a = rn.RandInt(lowOperand, highestOperand);
    // Needs a value in the range that is not on the column, or the loop never ends; with five
    // first operands, six values are enough.
    while (onColumn(a))
        a = rn.RandInt(lowOperand, highestOperand);

    std::int16_t b = 0;
    switch (equationType) {
    case Addition:
    case Multiplication:
        b = rn.RandInt(lowOperand, highestOperand);
        break;
    case Subtraction:
        b = rn.RandInt(lowOperand, a);
        break;
    default:
        lowOperand = 1;
        b = drawDivisor(rn, a, highestOperand);
        break;
    }
    return {a, b};
}

} // namespace tallyhop
