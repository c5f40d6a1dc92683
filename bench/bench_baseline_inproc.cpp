// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline's counterparts of the game's in-process figures: building the
// window and one step of the ball, measured the same way.
#include "baselinewindow.h"


#include <benchmark/benchmark.h>

namespace {

const QSize kScreen(640, 480);

void BuildBaselineWindow(benchmark::State& state)
{
    for (auto _ : state) {
        bench::BaselineWindow window(kScreen);
        // Ready to draw, as the game's window is measured (bench_game.cpp).
        window.ensurePolished();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BuildBaselineWindow)->Unit(benchmark::kMillisecond);

void BaselineTick(benchmark::State& state)
{
    bench::BaselineWindow window(kScreen);
    for (auto _ : state)
        window.tick();
}
BENCHMARK(BaselineTick);

} // namespace
