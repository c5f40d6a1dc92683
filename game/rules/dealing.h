// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which equations go on the tiles: the opening deal of a column and the
// re-deal of one answered tile. Every draw comes from the random-number
// control (through Draws), in a fixed order, so a seeded generator always
// deals the same game.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tallyhop {

class Draws;

inline constexpr std::int32_t Addition = 0;
inline constexpr std::int32_t Subtraction = 1;
inline constexpr std::int32_t Multiplication = 2;
inline constexpr std::int32_t Division = 3;

struct Operands
{
    std::int16_t op1 = 0;
    std::int16_t op2 = 0;

    friend bool operator==(const Operands&, const Operands&) = default;
};

using ColumnDeal = std::array<Operands, 5>;

// The five equations of one column, top to bottom. Division (and any type
// this game does not know) sets lowOperand to 1 before its second operands
// are drawn; the first operands were already drawn from the value it had.
ColumnDeal dealColumn(Draws& rn, std::int32_t equationType, std::int16_t& lowOperand,
                      std::int16_t highestOperand);

// The second operand that divides a exactly: any divisor for 0, 1 for 1, 1 or
// a itself for a prime, otherwise a divisor other than 1 and a.
std::int16_t drawDivisor(Draws& rn, std::int16_t a, std::int16_t highestOperand);

// A new equation for an answered tile. Its first operand differs from every
// first operand in column (the answered tile's own included).
Operands redealTile(Draws& rn, std::int32_t equationType, std::int16_t& lowOperand,
                    std::int16_t highestOperand, std::span<const std::int16_t> columnFirstOperands);

} // namespace tallyhop
