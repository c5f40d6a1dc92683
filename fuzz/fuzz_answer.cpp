// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer reader: any text at all, and the number it reads must be the
// one a plain C-locale reading of the same decimal gives, to the nearest
// 16-bit integer with halves to even.
#include <game/answer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "property broken: %s for \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool isAsciiSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Plain decimal notation, written out by hand: spaces, a sign, digits with at
// most one point (and at least one digit), spaces.
std::optional<double> plainDecimal(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && isAsciiSpace(text[b].unicode()))
        ++b;
    while (e > b && isAsciiSpace(text[e - 1].unicode()))
        --e;
    std::string ascii;
    int digits = 0;
    int points = 0;
    for (qsizetype i = b; i < e; ++i) {
        const char16_t c = text[i].unicode();
        if ((c == u'+' || c == u'-') && i == b)
            ascii += static_cast<char>(c);
        else if (c >= u'0' && c <= u'9')
            ascii += static_cast<char>(c), ++digits;
        else if (c == u'.' && points++ == 0)
            ascii += '.';
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    return std::strtod(ascii.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return -1; // an answer box holds a few characters
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<std::int16_t> read = tallyhop::readAnswer(text);

    std::optional<std::int16_t> expected;
    if (const std::optional<double> value = plainDecimal(text)) {
        const double whole = std::nearbyint(*value);
        if (whole >= -32768.0 && whole <= 32767.0)
            expected = static_cast<std::int16_t>(whole);
    }
    if (read != expected)
        fail(read ? "a number read where none is" : "no number read where one is", text);
    if (read && tallyhop::readAnswer(QString::number(*read)) != read)
        fail("a number does not read back as itself", text);

    // A tile operand stored as that text gives the same number, held
    // within 16 bits rather than refused.
    if (const std::optional<double> value = plainDecimal(text)) {
        const double held = std::clamp(std::nearbyint(*value), -32768.0, 32767.0);
        if (tallyhop::operandValue(QVariant(text)) != static_cast<std::int16_t>(held))
            fail("an operand reads otherwise than the answer", text);
    }

    // Every operation on any two operands stays defined (the sanitizers watch).
    if (size >= 5) {
        const auto a = static_cast<std::int16_t>(data[0] | data[1] << 8);
        const auto b = static_cast<std::int16_t>(data[2] | data[3] << 8);
        const std::int16_t answer = tallyhop::computeAnswer(data[4] % 5, a, b);
        if (data[4] % 5 == 3 && b == 0 && answer != 0)
            fail("a division by 0 does not give 0", text);
    }
    return 0;
}
