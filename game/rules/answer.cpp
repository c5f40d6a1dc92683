// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A typed answer read as a number, and the right answer worked out from a tile.
#include <game/answer.h>

#include <pipwick/wholenumber.h>

#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallyhop {

namespace {

constexpr std::int32_t kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t kMax16 = std::numeric_limits<std::int16_t>::max();

std::int16_t clamp16(std::int32_t v)
{
    return static_cast<std::int16_t>(std::clamp(v, kMin16, kMax16));
}

bool isSpace(QChar c)
{
    // Tab, line feed, vertical tab, form feed, carriage return and space: the
    // blanks a keyboard or a paste brings, and no other script's.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Plain decimal notation only: digits with at most one point (and a digit on
// one side of it), an optional sign, blanks around. No exponents, no group
// separators, whatever the locale. Read by hand: a regular expression would
// bring its compiler into every game for one line of grammar.
bool isPlainDecimal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipSpaces = [&] {
        while (i < n && isSpace(text[i]))
            ++i;
    };
    const auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(text[i]))
            ++i;
        return i - from;
    };
    skipSpaces();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype whole = skipDigits();
    qsizetype fraction = 0;
    if (i < n && text[i] == u'.') {
        ++i;
        fraction = skipDigits();
    }
    if (whole == 0 && fraction == 0)
        return false;
    skipSpaces();
    return i == n;
}

} // namespace

std::optional<std::int16_t> readAnswer(const QString& text)
{
    if (!isPlainDecimal(text))
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return pipwick::nearestWhole<std::int16_t>(value);
}

std::int16_t computeAnswer(std::int32_t equationType, std::int16_t a, std::int16_t b)
{
    const std::int32_t x = a;
    const std::int32_t y = b;
    switch (equationType) {
    case 0:
        return clamp16(x + y);
    case 1:
        return clamp16(x - y);
    case 2:
        return clamp16(x * y);
    case 3:
        // Whole-number quotient, towards zero; -32768 / -1 is the one quotient
        // that leaves 16 bits.
        return y == 0 ? std::int16_t{0} : clamp16(x / y);
    default:
        return 0;
    }
}

std::int16_t operandValue(const QVariant& operand)
{
    bool ok = false;
    const double v = operand.toDouble(&ok);
    // A numeric text too long for a double reads as an infinity that Qt flags
    // as no number; it is a number beyond 16 bits all the same.
    if (!ok && !std::isinf(v))
        return 0;
    return pipwick::toWholeClamped<std::int16_t>(v);
}

} // namespace tallyhop
