// SPDX-FileCopyrightText: 2026 Tallyhop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/firstframe.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tallyhop {

namespace {

constexpr int kLongestWaitMs = 3000;

class FirstFrameWatch final : public QObject
{
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work)
        : QObject(window), m_window(window), m_work(std::move(work))
    {
        // Paint events go to the widgets that need drawing, not always to the
        // window itself, so the whole application is watched until one of
        // the window's arrives.
        qApp->installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, &FirstFrameWatch::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            // The event loop is about to sleep: the frame is flushed and
            // nothing the player could see is waiting.
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    this, &FirstFrameWatch::run, Qt::SingleShotConnection);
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

void afterFirstFrame(QWidget* window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}

} // namespace tallyhop
