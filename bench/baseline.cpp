// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare-toolkit baseline as a program: it opens its window maximized and
// waits, as the game does at Ready. With --play it is measured while its ball
// runs, by the same meter as the game, and then ends as a game does: with a
// dialog that says so, where its memory is taken.
#include "baselinewindow.h"
#include "playmeter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// As many labels and buttons as the game's end-of-game dialog.
void showEndDialog(QWidget* parent, QJsonObject figures)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Baseline"));
    auto* layout = new QVBoxLayout(dialog);
    for (const char* text : {"Game over", "Player 1 missed.", "3 + 4 = 7"})
        layout->addWidget(new QLabel(QLatin1String(text), dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Play Again"), dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Quit"), dialog));
    dialog->setModal(true);
    dialog->show();
    QTimer::singleShot(0, dialog, [figures] { bench::reportGameEnd(figures); });
}

} // namespace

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
        [&window] { window.timer()->stop(); }, plan,
        [&window](QJsonObject figures) { showEndDialog(&window, std::move(figures)); });
    meter.begin();
    return app.exec();
}
