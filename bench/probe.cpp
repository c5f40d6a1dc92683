// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded into a program with LD_PRELOAD, it tells the benchmark harness on
// stderr when the program's main window first reaches the screen and when it
// is ready to play, so start-up is timed the same way for the game and the
// baseline without either of them knowing.
//
//   BENCH_PROBE=1          switch the probe on (it stays silent otherwise)
//   BENCH_PROBE_QUIT=1     end the program once it is ready
//   BENCH_PROBE_DUMP=1     list the main window's widgets once it is ready
//   BENCH_PROBE_PAINTS=1   count the main window's paint events and painted
//                          pixels by widget class, reported at exit
//
// Lines written: "benchprobe paint NS", "benchprobe ready NS" and, with the
// dump, "benchprobe widgets N" then one "benchprobe widget ..." per widget;
// with the paint count, "benchprobe paints CLASS EVENTS PIXELS" per class;
// NS is CLOCK_MONOTONIC in nanoseconds, the clock the harness reads too.
#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

// The window under test carries this object name in the game and the baseline.
constexpr const char* kMainWindow = "main";
// Ready means this button takes a click: a new game is dealt and waiting.
constexpr const char* kStartButton = "cmdStart";

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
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

    static bool isMainWindowOrItsSurface(QObject* o)
    {
        if (o->isWidgetType())
            return isMainWindow(static_cast<QWidget*>(o));
        if (auto* surface = qobject_cast<QWindow*>(o))
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == surface)
                    return isMainWindow(w);
        return false;
    }

    static bool isReady(QWidget* window)
    {
        auto* start = window->findChild<QWidget*>(QLatin1String(kStartButton));
        return start && start->isEnabled() && window->focusWidget() == start;
    }

    void passEnded()
    {
        const long long now = monotonicNs();
        if (!m_paintReported) {
            m_paintReported = true;
            report("paint", now);
        }
        if (!m_window || !isReady(m_window))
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
    }

    const bool m_countPaints;
    QPointer<QWidget> m_window;
    QTimer* m_readyTimer = nullptr;
    bool m_inPass = false;
    bool m_paintedInPass = false;
    bool m_paintReported = false;
};

void startProbe()
{
    if (qEnvironmentVariableIntValue("BENCH_PROBE") != 1 || !qobject_cast<QApplication*>(qApp))
        return;
    new Probe; // lives as long as the program
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
