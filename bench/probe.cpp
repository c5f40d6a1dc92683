// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded into a program with LD_PRELOAD, it tells the benchmark harness on
// stderr when the program's main window first reaches the screen, when it
// is ready to play and when it has gone quiet, so start-up is timed the same
// way for the game, the baseline and the bare windows without any of them
// knowing. In the game it can also play, as a quick player would: it watches
// the ball, reads the tile it is heading for and types the answer.
//
//   BENCH_PROBE=1          switch the probe on (it stays silent otherwise)
//   BENCH_PROBE_QUIT=1     end the program once it is ready
//   BENCH_PROBE_QUIET=1    end it once it has done no work for half a second
//   BENCH_PROBE_PLAY=1     play the game (see playGame()), then end it at
//                          the end-of-game dialog
//   BENCH_PROBE_DUMP=1     list the main window's widgets once it is ready
//   BENCH_PROBE_PAINTS=1   count the main window's paint events and painted
//                          pixels by widget class, reported at exit
//
// Lines written: "benchprobe paint NS", "benchprobe ready NS", with QUIET
// "benchprobe quiet NS CPU_NS" (when the quiet half second began, and the
// process's CPU time until then, every thread's, deferred work included);
// with PLAY, "benchplay {json}" on stdout (bench/playmeter.h); with the dump,
// "benchprobe widgets N" then one "benchprobe widget ..." per widget; with
// the paint count, "benchprobe paints CLASS EVENTS PIXELS" per class; NS is
// CLOCK_MONOTONIC in nanoseconds, the clock the harness reads too.
#include "playerview.h"
#include "playmeter.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <deque>
#include <limits>

namespace {

// The window under test carries this object name in the game and the baseline.
constexpr const char* kMainWindow = "main";
// Ready means this button takes a click: a new game is dealt and waiting.
constexpr const char* kStartButton = "cmdStart";

long long clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long long monotonicNs()
{
    return clockNs(CLOCK_MONOTONIC);
}

void report(const char* what, long long ns)
{
    std::fprintf(stderr, "benchprobe %s %lld\n", what, ns);
    std::fflush(stderr);
}

void dumpTree(QWidget* window)
{
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    std::fprintf(stderr, "benchprobe widgets %lld\n", static_cast<long long>(children.size()));
    for (QWidget* w : children) {
        const QRect g = w->geometry();
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        std::fprintf(stderr, "benchprobe widget %s %s %d,%d %dx%d window %d,%d %s\n",
                     w->metaObject()->className(),
                     w->objectName().isEmpty() ? "-" : qPrintable(w->objectName()), g.x(), g.y(),
                     g.width(), g.height(), at.x(), at.y(), w->isVisible() ? "shown" : "hidden");
    }
    std::fflush(stderr);
}

struct PaintCount
{
    long long events = 0;
    long long pixels = 0;
};

QHash<QByteArray, PaintCount>& paintCounts()
{
    static QHash<QByteArray, PaintCount> counts;
    return counts;
}

void reportPaints()
{
    for (auto it = paintCounts().cbegin(); it != paintCounts().cend(); ++it)
        std::fprintf(stderr, "benchprobe paints %s %lld %lld\n", it.key().constData(),
                     it.value().events, it.value().pixels);
    std::fflush(stderr);
}

// Plays the game through its window as a quick player would: at the first
// step of each crossing it types, key by key, the answer of the tile the game
// says the ball is heading for (what a screen reader hears). The ball runs at
// its fastest pace throughout, so that every run measures the same ticks;
// bench::PlayMeter measures as it does for the baseline. After the measured
// crossings it stops answering: the next arrival is a miss, and the game's
// end-of-game dialog (or the name entry, for a record) ends the run.
class GamePlayer : public QObject
{
public:
    explicit GamePlayer(QWidget* window) : QObject(window), m_plan(bench::planFromEnvironment())
    {
        m_timer = window->findChild<QTimer*>(QStringLiteral("tmrMove"));
        m_start = window->findChild<QPushButton*>(QLatin1String(kStartButton));
        // Found once: the ticks being measured are the game's, not the player's.
        m_tiles = playerview::tilesOf(window);
        if (!m_timer || !m_start || m_tiles.size() != 10) {
            std::fprintf(stderr, "benchprobe: this window is not the game's; nothing to play\n");
            QCoreApplication::exit(3);
            return;
        }
        m_window = window;
        connect(m_timer, &QTimer::timeout, this, &GamePlayer::tick);
        qApp->installEventFilter(this);
        m_meter = new bench::PlayMeter(
            m_timer,
            [this] {
                m_start->click();
                holdPace();
            },
            [this] { m_answering = false; }, m_plan,
            [this](QJsonObject figures) { m_figures = std::move(figures); });
        m_meter->setParent(this);
        m_meter->begin();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show &&
            (watched->objectName() == QLatin1String("frmEndGame") ||
             watched->objectName() == QLatin1String("frmGetName"))) {
            qApp->removeEventFilter(this);
            if (m_figures.isEmpty()) {
                std::fprintf(stderr, "benchprobe: the game ended before its crossings were "
                                     "measured: a tile was answered wrong\n");
                QCoreApplication::exit(3);
                return false;
            }
            // Once the dialog has been drawn.
            QTimer::singleShot(0, this, [this] { bench::reportGameEnd(m_figures); });
        }
        return false;
    }

private:
    void holdPace()
    {
        if (m_timer->interval() != m_plan.intervalMs)
            m_timer->setInterval(m_plan.intervalMs);
    }

    void tick()
    {
        holdPace();
        QWidget* tile = playerview::targetTile(m_tiles);
        if (!m_answering || !tile || tile == m_answered)
            return;
        const std::optional<int> answer = playerview::answerOf(tile);
        QLineEdit* box = playerview::boxFor(m_window, tile);
        if (!answer || !box)
            return;
        m_answered = tile;
        playerview::type(box, QString::number(*answer));
    }

    const bench::PlayPlan m_plan;
    QWidget* m_window = nullptr;
    QTimer* m_timer = nullptr;
    QPushButton* m_start = nullptr;
    QList<QWidget*> m_tiles;
    QPointer<QWidget> m_answered;
    bench::PlayMeter* m_meter = nullptr;
    bool m_answering = true;
    QJsonObject m_figures;
};

class Probe : public QObject
{
public:
    Probe() : m_countPaints(qEnvironmentVariableIntValue("BENCH_PROBE_PAINTS") == 1)
    {
        qApp->installEventFilter(this);
        if (m_countPaints)
            qAddPostRoutine(reportPaints);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_countPaints && event->type() == QEvent::Paint && watched->isWidgetType() &&
            isMainWindow(static_cast<QWidget*>(watched)->window())) {
            PaintCount& count = paintCounts()[watched->metaObject()->className()];
            ++count.events;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                count.pixels += static_cast<long long>(r.width()) * r.height();
        }
        if (m_readyTimer)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            if (watched->isWidgetType() && isMainWindow(static_cast<QWidget*>(watched)->window())) {
                m_window = static_cast<QWidget*>(watched)->window();
                m_paintedInPass = true;
                if (!m_inPass)
                    passEnded(); // a paint outside any pass: take it as one
            }
            return false;
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            if (m_inPass || !isMainWindowOrItsSurface(watched))
                return false;
            // The pass paints the window and flushes it to the screen; run it
            // here so its end can be timed, and keep the toolkit from running
            // it a second time.
            m_inPass = true;
            m_paintedInPass = false;
            QCoreApplication::sendEvent(watched, event);
            m_inPass = false;
            // A window of its own (no widgets) paints itself within the pass.
            if (!watched->isWidgetType() && isRawMainWindow(watched)) {
                m_rawWindow = true;
                m_paintedInPass = static_cast<QWindow*>(watched)->isExposed();
            }
            if (m_paintedInPass)
                passEnded();
            return true;
        default:
            return false;
        }
    }

private:
    static bool isMainWindow(const QWidget* w)
    {
        return w && w->isWindow() && w->objectName() == QLatin1String(kMainWindow);
    }

    static bool isRawMainWindow(QObject* o)
    {
        return o->objectName() == QLatin1String(kMainWindow) && qobject_cast<QWindow*>(o);
    }

    static bool isMainWindowOrItsSurface(QObject* o)
    {
        if (o->isWidgetType())
            return isMainWindow(static_cast<QWidget*>(o));
        if (isRawMainWindow(o))
            return true;
        if (auto* surface = qobject_cast<QWindow*>(o))
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == surface)
                    return isMainWindow(w);
        return false;
    }

    // A window without a Start button (a bare window) is ready once drawn.
    static bool isReady(QWidget* window)
    {
        auto* start = window->findChild<QWidget*>(QLatin1String(kStartButton));
        return !start || (start->isEnabled() && window->focusWidget() == start);
    }

    void passEnded()
    {
        const long long now = monotonicNs();
        if (!m_paintReported) {
            m_paintReported = true;
            report("paint", now);
        }
        if (!m_rawWindow && (!m_window || !isReady(m_window)))
            return;
        // Ready is when the dealt game is on the screen and the program has
        // nothing left to do: a zero timer fires once the window system's
        // queue is empty.
        m_readyTimer = new QTimer(this);
        m_readyTimer->setSingleShot(true);
        connect(m_readyTimer, &QTimer::timeout, this, &Probe::ready);
        m_readyTimer->start(0);
    }

    void ready()
    {
        report("ready", monotonicNs());
        if (qEnvironmentVariableIntValue("BENCH_PROBE_DUMP") == 1 && m_window)
            dumpTree(m_window);
        if (qEnvironmentVariableIntValue("BENCH_PROBE_QUIT") == 1)
            QCoreApplication::quit();
        if (qEnvironmentVariableIntValue("BENCH_PROBE_QUIET") == 1)
            watchForQuiet();
        if (qEnvironmentVariableIntValue("BENCH_PROBE_PLAY") == 1 && m_window)
            new GamePlayer(m_window);
    }

    // Quiet is half a second in which the whole process (every thread) used
    // less than a millisecond of CPU: what start-up put off has been done.
    void watchForQuiet()
    {
        constexpr long long kWindowNs = 500'000'000;
        constexpr long long kBusyNs = 1'000'000;
        constexpr long long kLongestNs = 20'000'000'000;
        const long long started = monotonicNs();
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, started] {
            const long long now = monotonicNs();
            m_samples.push_back({now, clockNs(CLOCK_PROCESS_CPUTIME_ID)});
            while (m_samples.size() > 1 && now - m_samples[1].wall >= kWindowNs)
                m_samples.pop_front();
            const Sample& first = m_samples.front();
            const bool quiet =
                now - first.wall >= kWindowNs && m_samples.back().cpu - first.cpu < kBusyNs;
            if (!quiet && now - started < kLongestNs)
                return;
            poll->stop();
            std::fprintf(stderr, "benchprobe quiet %lld %lld\n", first.wall, first.cpu);
            std::fflush(stderr);
            QCoreApplication::quit();
        });
        poll->start(50);
    }

    struct Sample
    {
        long long wall;
        long long cpu;
    };
    std::deque<Sample> m_samples;
    bool m_rawWindow = false;

    const bool m_countPaints;
    QPointer<QWidget> m_window;
    QTimer* m_readyTimer = nullptr;
    bool m_inPass = false;
    bool m_paintedInPass = false;
    bool m_paintReported = false;
};

void startProbe()
{
    if (qEnvironmentVariableIntValue("BENCH_PROBE") != 1 || !qobject_cast<QGuiApplication*>(qApp))
        return;
    new Probe; // lives as long as the program
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
