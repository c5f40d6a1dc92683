// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The meter of a program at play, read from the process's own clocks and counters.
#include "playmeter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace bench {

namespace {

std::int64_t clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    // Widened before multiplying, so that the nanosecond total is computed in 64 bits.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Every thread of the process, Qt's own included.
std::int64_t cpuNs()
{
    return clockNs(CLOCK_PROCESS_CPUTIME_ID);
}

// The monotonic clock does not jump when the system's time of day is set, so differences between
// two readings hold.
std::int64_t wallNs()
{
    return clockNs(CLOCK_MONOTONIC);
}

int positiveFromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // An unset variable, text that is no number, zero and negative values all give the fallback.
    return ok && value > 0 ? value : fallback;
}

} // namespace

PlayPlan planFromEnvironment()
{
    PlayPlan plan;
    plan.idleMs = positiveFromEnvironment("BENCH_IDLE_MS", plan.idleMs);
    plan.crossings = positiveFromEnvironment("BENCH_CROSSINGS", plan.crossings);
    return plan;
}

// Gives one value fewer than there are ticks. Ticks at 0, 21 and 39 ms with a nominal 20 make
// intervals of 21 and 18, so the result is 1 and 2; early and late count alike.
std::vector<double> intervalDeviations(const std::vector<std::int64_t>& ticksNs, int nominalMs)
{
    std::vector<double> deviations;
    // Also keeps the size() - 1 below from wrapping round on an empty list.
    if (ticksNs.size() < 2)
        return deviations;
    deviations.reserve(ticksNs.size() - 1);
    for (std::size_t i = 1; i < ticksNs.size(); ++i) {
        const double intervalMs = static_cast<double>(ticksNs[i] - ticksNs[i - 1]) / 1e6;
        deviations.push_back(std::abs(intervalMs - nominalMs));
    }
    std::sort(deviations.begin(), deviations.end());
    return deviations;
}

double percentile(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // The rank counts from 1: for 450 values and 0.99 it is 445.5 rounded up, 446, which is index
    // 445. The clamp keeps a fraction of 0 from indexing before the start.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

PlayMeter::PlayMeter(QTimer* ticker, std::function<void()> start, std::function<void()> stop,
                     PlayPlan plan, std::function<void(QJsonObject)> measured)
    : m_ticker(ticker), m_start(std::move(start)), m_stop(std::move(stop)), m_plan(plan),
      m_measured(std::move(measured))
{
    // One more tick than the crossings take, so the last arrival's work is
    // inside the measured span.
    m_ticks.reserve(static_cast<std::size_t>(m_plan.crossings * m_plan.stepsPerCrossing + 1));
    // A filter sees the timer's event before the timer emits timeout, so the time is taken ahead
    // of the handler's work.
    m_ticker->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] {
        if (m_countingWakeups)
            ++m_idleWakeups;
    });
}

// Returns at once; the stages follow from the event loop: settling, idle span, play, finish(). The
// ticks are not cleared, so one meter serves one run.
void PlayMeter::begin()
{
    QTimer::singleShot(m_plan.settleMs, this, &PlayMeter::measureIdle);
}

void PlayMeter::measureIdle()
{
    m_idleWakeups = 0;
    m_countingWakeups = true;
    m_idleCpuStart = cpuNs();
    m_idleWallStart = wallNs();
    QTimer::singleShot(m_plan.idleMs, this, &PlayMeter::startPlay);
}

void PlayMeter::startPlay()
{
    // The clocks are read before anything else, in the same order as in measureIdle(), so that
    // starting the play is not charged to the idle span.
    const std::int64_t cpu = cpuNs() - m_idleCpuStart;
    const std::int64_t wall = wallNs() - m_idleWallStart;
    m_countingWakeups = false;
    // The wake-up that ends the idle span is ours, not the program's.
    const int wakeups = std::max(0, m_idleWakeups - 1);
    // The CPU time covers all threads, so it can pass 100. For example, 5 ms over a 1000 ms span
    // gives 0.5.
    m_idleCpuPercent = 100.0 * static_cast<double>(cpu) / static_cast<double>(wall);
    m_idleWakeupsPerSecond = wakeups * 1e9 / static_cast<double>(wall);

    // Set before the call, so that a tick arriving while m_start runs is counted too.
    m_playing = true;
    m_start();
}

bool PlayMeter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ticker && event->type() == QEvent::Timer && m_playing) {
        const std::int64_t now = wallNs();
        if (m_ticks.empty())
            m_playCpuStart = cpuNs();
        m_ticks.push_back(now);
        // The capacity reserved in the constructor doubles as the number of ticks to take, so
        // changing the reservation changes the length of the run.
        if (m_ticks.size() == m_ticks.capacity()) {
            m_playCpuEnd = cpuNs();
            m_playing = false;
            // Queued, because the last tick is still being delivered: its handler runs first, and
            // finish() then stops the ball from the event loop.
            QMetaObject::invokeMethod(this, &PlayMeter::finish, Qt::QueuedConnection);
        }
    }
    // Passing the event on is what lets the ticker fire and the ball move.
    return false;
}

void PlayMeter::finish()
{
    m_stop();
    // From first to last tick: three crossings of 150 steps at 20 ms come to about 9 seconds.
    const double wall = static_cast<double>(m_ticks.back() - m_ticks.front());
    const double tickCpu = 100.0 * static_cast<double>(m_playCpuEnd - m_playCpuStart) / wall;
    const std::vector<double> deviations = intervalDeviations(m_ticks, m_plan.intervalMs);
    // Deviations are absolute, so an interval 6 ms short counts here just as one 6 ms long does.
    const auto late =
        std::count_if(deviations.begin(), deviations.end(), [](double d) { return d > 5.0; });
    QJsonObject figures{{QStringLiteral("idle_cpu"), m_idleCpuPercent},
                        {QStringLiteral("idle_wakeups"), m_idleWakeupsPerSecond},
                        {QStringLiteral("tick_cpu"), tickCpu},
                        {QStringLiteral("ticks"), qint64(m_ticks.size() - 1)},
                        {QStringLiteral("crossings"), m_plan.crossings},
                        {QStringLiteral("play_seconds"), wall / 1e9},
                        {QStringLiteral("dev_median"), percentile(deviations, 0.5)},
                        {QStringLiteral("dev_p99"), percentile(deviations, 0.99)},
                        {QStringLiteral("dev_max"), deviations.empty() ? 0.0 : deviations.back()},
                        {QStringLiteral("late_ticks"), qint64(late)}};
    // For a closer look: every tick's time, in ms from the first.
    const QByteArray ticksFile = qgetenv("BENCH_TICKS_OUT");
    // Written after the measured span, so it costs the figures nothing. If the file cannot be
    // opened, the figures are still handed on.
    if (!ticksFile.isEmpty()) {
        if (std::FILE* f = std::fopen(ticksFile.constData(), "w")) {
            for (std::int64_t t : m_ticks)
                std::fprintf(f, "%.4f\n", static_cast<double>(t - m_ticks.front()) / 1e6);
            std::fclose(f);
        }
    }
    m_measured(figures);
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void reportGameEnd(QJsonObject figures)
{
    // Memory is read at this moment, so callers put their closing dialog up first to have it
    // included.
    figures.insert(QStringLiteral("rss_end"), residentMiB());
    std::printf("benchplay %s\n",
                QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace bench
