// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the real game for the harness: the play window as the program builds
// it, Start pressed, the ball held at its fastest interval, and every
// crossing answered right so that the rally goes on. bench::PlayMeter does
// the measuring, the same way as for the baseline.
#include "playmeter.h"

#include <game/aboutdialog.h>
#include <game/commandline.h>
#include <game/firstframe.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // What the program's main() sets up around its window, so the window
    // paints with the same fonts and carries the same icon.
    tallyhop::setApplicationIdentity();
    QApplication::setWindowIcon(tallyhop::programIcon());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    const bench::PlayPlan plan = bench::planFromEnvironment();
    tallyhop::MainWindow window;
    window.Form_Load();
    tallyhop::afterFirstFrame(&window, [] { tallyhop::SoundPlayer::instance().preload(); });

    // Runs after the game's own tick handler: on the first step of each
    // crossing the receiving box gets the right answer, as a quick player
    // would type it.
    QObject::connect(window.tmrMove, &QTimer::timeout, &window, [&window, &plan] {
        if (window.BallStep != 1)
            return;
        QLineEdit* box = window.ReceivingSide == 0 ? window.txtPlayer1 : window.txtPlayer2;
        box->setText(QString::number(window.ComputeAnswer()));
        if (window.tmrMove->interval() != plan.intervalMs)
            window.tmrMove->setInterval(plan.intervalMs);
    });

    bench::PlayMeter meter(
        window.tmrMove,
        [&window, &plan] {
            window.tmrMove->setInterval(plan.intervalMs);
            window.cmdStart->click();
        },
        [&window] { window.tmrMove->stop(); }, plan);
    meter.begin();
    return app.exec();
}
