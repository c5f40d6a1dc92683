// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare-toolkit baseline as a program: it opens its window maximized and
// waits, as the game does at Ready. With --play it is measured while its ball
// runs, by the same meter as the game.
#include "baselinewindow.h"
#include "playmeter.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool play = QCoreApplication::arguments().contains(QStringLiteral("--play"));

    bench::BaselineWindow window(QGuiApplication::primaryScreen()->size());
    window.showMaximized();

    if (!play)
        return app.exec();
    bench::PlayPlan plan = bench::planFromEnvironment();
    plan.intervalMs = bench::BaselineWindow::IntervalMs;
    bench::PlayMeter meter(
        window.timer(), [&window] { window.startButton()->click(); },
        [&window] { window.timer()->stop(); }, plan);
    meter.begin();
    return app.exec();
}
