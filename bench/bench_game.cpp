// The game's per-crossing and per-tick work, and building the play window.
#include <game/ballpath.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <pipwick/random.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void NewCrossing(benchmark::State& state)
{
    tallyhop::TileAnchors left{}, right{};
    tallyhop::computeTileCentres(972, 4992, left, right);
    tallyhop::BallPathPoints path{};
    std::int16_t target = 0;
    for (auto _ : state) {
        target = static_cast<std::int16_t>((target + 1) % 5);
        const auto ends = tallyhop::crossingEnds(1, 2, target, left, right, 252, 255);
        tallyhop::interpolateCrossing(ends, path);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(NewCrossing);

// A tick that is not an arrival: one table lookup and one move of the ball.
void MovingTick(benchmark::State& state)
{
    tallyhop::MainWindow window;
    window.ResetGame();
    window.tmrMove->blockSignals(true);
    for (auto _ : state) {
        if (window.BallStep >= 149)
            window.BallStep = 0;
        window.tmrMove_Timer();
    }
}
BENCHMARK(MovingTick);

void BuildPlayWindow(benchmark::State& state)
{
    for (auto _ : state) {
        tallyhop::MainWindow window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BuildPlayWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TALLYHOP_MUTE", "1");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
