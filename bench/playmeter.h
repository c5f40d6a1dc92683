// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a program while it plays: CPU and event-loop wake-ups while it
// waits for the player, then CPU and the regularity of a ticking timer over a
// number of whole crossings. Shared by the game's driver and the baseline so
// both are measured by the same code.
#pragma once

#include <QJsonObject>
#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;

namespace bench {

struct PlayPlan
{
    int settleMs = 300; // after start-up, before the idle measurement
    int idleMs = 1000;  // waiting at Ready, no ball moving
    int crossings = 3;  // whole crossings of the ball measured
    int stepsPerCrossing = 150;
    int intervalMs = 20; // the nominal tick interval
};

// Reads the plan from the BENCH_IDLE_MS and BENCH_CROSSINGS environment
// variables, keeping the defaults for the others.
PlayPlan planFromEnvironment();

class PlayMeter : public QObject
{
public:
    // start sets the ball going; stop is called once the crossings are
    // measured, and measured then gets the figures. The ticker is the timer
    // whose timeouts move the ball; its ticks are timed before its handler runs.
    PlayMeter(QTimer* ticker, std::function<void()> start, std::function<void()> stop,
              PlayPlan plan, std::function<void(QJsonObject)> measured);

    // Runs the plan from the event loop. With BENCH_TICKS_OUT set to a file
    // name, every tick's time goes there too.
    void begin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measureIdle();
    void startPlay();
    void finish();

    QTimer* m_ticker;
    std::function<void()> m_start;
    std::function<void()> m_stop;
    PlayPlan m_plan;
    std::function<void(QJsonObject)> m_measured;

    std::int64_t m_idleCpuStart = 0;
    std::int64_t m_idleWallStart = 0;
    int m_idleWakeups = 0;
    bool m_countingWakeups = false;
    double m_idleCpuPercent = 0;
    double m_idleWakeupsPerSecond = 0;

    std::vector<std::int64_t> m_ticks; // wall clock of each tick, ns
    std::int64_t m_playCpuStart = 0;
    std::int64_t m_playCpuEnd = 0;
    bool m_playing = false;
};

// Deviation of each interval between successive ticks from the nominal one,
// in milliseconds, sorted ascending.
std::vector<double> intervalDeviations(const std::vector<std::int64_t>& ticksNs, int nominalMs);

// The value at the given fraction (0..1) of sorted values, nearest rank.
double percentile(const std::vector<double>& sorted, double fraction);

// The process's resident memory now, in MiB.
double residentMiB();

// Prints "benchplay {json}" on stdout, the figures and the memory resident
// now as "rss_end", and quits the application: the end of a measured game.
void reportGameEnd(QJsonObject figures);

} // namespace bench
