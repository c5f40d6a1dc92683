// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's per-crossing and per-tick work, and building the play window.
#include <game/ballpath.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <pipwick/random.h>

#include <QCoreApplication>
#include <QLineEdit>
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

// A right answer's whole arrival on a shown window: the flash, the check, the
// score, the re-deal and the next crossing. The flash is a 10 ms wait, so the
// CPU time is the figure that counts: the arrival's work without the wait.
void Arrival(benchmark::State& state)
{
    tallyhop::MainWindow window;
    // The settings and tile anchors a re-deal and a new crossing read.
    window.Form_Load();
    QCoreApplication::processEvents();
    window.cmdStart_Click();
    window.tmrMove->stop();
    for (auto _ : state) {
        state.PauseTiming();
        window.BallStep = tallyhop::BallPathSteps - 1;
        QLineEdit* box = window.ReceivingSide == 0 ? window.txtPlayer1 : window.txtPlayer2;
        box->setText(QString::number(window.ComputeAnswer()));
        state.ResumeTiming();
        window.tmrMove_Timer();
    }
}
BENCHMARK(Arrival)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the play window as the program does before it shows it: made, and
// made ready to draw (polished), as showing it would. The tiles let pending
// events run as they are made, and among those events are the new controls'
// requests to be polished: most of the window is polished while it is built,
// where the baseline's requests would still be waiting when its window is
// destroyed. Both windows are polished whole, so both measure the same work.
void BuildPlayWindow(benchmark::State& state)
{
    for (auto _ : state) {
        tallyhop::MainWindow window;
        window.ensurePolished();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BuildPlayWindow)->Unit(benchmark::kMillisecond);

} // namespace
