// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The after-start work, held back until the window's first frame is drawn.
#include <game/firstframe.h>

#include <game/logging.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tallyhop {

namespace {

// After the frame, the events that follow it (a window manager framing the
// window, the toolkit's own updates) have run long before the player can act.
// The event loop's "about to block" signal is no sign of that: it comes before
// every turn that may wait, with events still queued.
constexpr int kSettleMs = 100;

class FirstFrameWatch final : public QObject
{
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work, int longestWaitMs)
        : QObject(window), m_window(window), m_work(std::move(work))
    {
        // Paint events go to the widgets that need drawing, not always to the
        // window itself, so the whole application is watched until one of
        // the window's arrives.
        qApp->installEventFilter(this);
        QTimer::singleShot(longestWaitMs, this, [this, longestWaitMs] {
            if (!m_done)
                qCDebug(lcPlay, "no frame drawn within %d ms: the after-start work runs now",
                        longestWaitMs);
            run();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(kSettleMs, this, &FirstFrameWatch::run);
        }
        return false;
    }

private:
    void run()
    {
        if (m_done)
            return;
        m_done = true;
        qApp->removeEventFilter(this);
        deleteLater();
        m_work();
    }

    QWidget* m_window;
    std::function<void()> m_work;
    bool m_done = false;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work, int longestWaitMs)
{
    new FirstFrameWatch(window, std::move(work), longestWaitMs);
}

} // namespace tallyhop
