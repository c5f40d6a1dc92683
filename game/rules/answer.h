// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading an answer box and working out a tile's right answer.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace tallyhop {

// The typed text read as a decimal number, taken to the nearest integer with
// halves going to the even neighbour ("4.5" is 4, "5.5" is 6, "007" is 7).
// Text that is not such a number, or whose value does not fit in 16 bits,
// gives no number.
std::optional<std::int16_t> readAnswer(const QString& text);

// The right answer of a op b for the equation type (0 +, 1 -, 2 x, 3 /).
// Division by 0 and unknown types give 0; a result beyond 16 bits (which no
// dealt tile can produce) is held at the nearest 16-bit bound.
std::int16_t computeAnswer(std::int32_t equationType, std::int16_t a, std::int16_t b);

// A tile operand (stored as a variant) as a 16-bit number: numbers and
// numeric texts to the nearest integer, halves to even, held within 16 bits;
// anything else gives 0.
std::int16_t operandValue(const QVariant& operand);

} // namespace tallyhop
