// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The process's one random generator, reseedable and replaceable by tests.
#include <pipwick/random.h>

#include <chrono>
#include <cmath>
#include <random>

namespace pipwick::random {

namespace {
struct Shared
{
    std::mt19937 engine{std::random_device{}()};
    std::function<float()> source;
};

Shared& shared()
{
    static Shared s;
    return s;
}

constexpr float kBelowOne = 0x1.fffffep-1f; // the largest float under 1
} // namespace

float next()
{
    Shared& s = shared();
    if (s.source) {
        const float v = s.source();
        if (!(v >= 0.0f)) // NaN too
            return 0.0f;
        return v < 1.0f ? v : kBelowOne;
    }
    // 24 random bits fill a float's mantissa exactly, so the result is uniform
    // on a 2^-24 grid and can never round up to 1.0.
    return static_cast<float>(s.engine() >> 8) * 0x1p-24f;
}

void reseedFromTimeOfDay()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    const auto mixed = static_cast<std::uint64_t>(ns);
    // Both halves of the clock fold into the one seed word the engine takes
    // directly: a seed sequence spreads them over its whole state at some
    // twenty times the cost, on every control a window restores.
    shared().engine.seed(static_cast<std::uint32_t>(mixed) ^
                         static_cast<std::uint32_t>(mixed >> 32) * 0x9E3779B9u);
}

void seed(std::uint32_t value)
{
    shared().engine.seed(value);
}

void setSource(std::function<float()> source)
{
    shared().source = std::move(source);
}

} // namespace pipwick::random
