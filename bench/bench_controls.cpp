// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In-process costs of the library calls the game makes on every deal, every
// arrival and every resize.
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/twips.h>


#include <benchmark/benchmark.h>

#include <array>

namespace {

void RandIntDraw(benchmark::State& state)
{
    pipwick::RandNumbers rn;
    pipwick::random::seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(rn.RandInt(0, 20));
}
BENCHMARK(RandIntDraw);

// Filling a whole range is the worst case of the rejection loop.
void RandArrayWholeRange(benchmark::State& state)
{
    pipwick::RandNumbers rn;
    pipwick::random::seed(1);
    const auto n = static_cast<std::int16_t>(state.range(0));
    std::vector<std::int16_t> values(static_cast<std::size_t>(n));
    for (auto _ : state) {
        rn.RandArray(values, n, 1, n);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(RandArrayWholeRange)->Arg(5)->Arg(21)->Arg(200);

void FactorsOfTwenty(benchmark::State& state)
{
    pipwick::RandNumbers rn;
    std::array<std::int16_t, 21> divisors{};
    for (auto _ : state)
        benchmark::DoNotOptimize(rn.Factors(divisors, 20, 20));
}
BENCHMARK(FactorsOfTwenty);

// A re-deal ends in DrawState = 3, which redraws and yields.
void TileRedraw(benchmark::State& state)
{
    pipwick::CTile tile;
    int i = 0;
    for (auto _ : state) {
        tile.setOp1(++i % 21);
        tile.setDrawState(pipwick::tile_math_symbol);
    }
}
BENCHMARK(TileRedraw);

void TileResize(benchmark::State& state)
{
    pipwick::CTile tile;
    double h = 972;
    for (auto _ : state) {
        h = h == 972 ? 1300 : 972;
        pipwick::setGeometry(&tile, QRectF(0, 0, 612, h));
    }
}
BENCHMARK(TileResize);

} // namespace
