// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tallyhop program: the command line, the play window, and the work left
// until its first frame is drawn.
#include <game/aboutdialog.h>
#include <game/commandline.h>
#include <game/firstframe.h>
#include <game/mainwindow.h>
#include <game/translations.h>

#include <pipwick/random.h>
#include <pipwick/translations.h>

#include <QApplication>
#include <QTimer>

#include <cstdint>

int main(int argc, char* argv[])
{
    // The game chooses the controls' language with its own (Translations),
    // so the library need not load one of its own first.
    pipwick::setLoadTranslationsAtStartup(false);
    tallyhop::setApplicationIdentity();
    tallyhop::answerCommandLineWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    // Before anything takes its texts: the windows.
    const tallyhop::Translations translations;
    tallyhop::CommandLine commandLine;
    commandLine.process(app);
    const tallyhop::CommandLineOptions options = commandLine.options();
    tallyhop::applyOptions(options);

    QApplication::setWindowIcon(tallyhop::programWindowIcon());

    tallyhop::MainWindow window;
    // The screen-reader test replays one game: with this set, every run deals
    // the same equations. The window's restore has just seeded from the clock.
    bool seeded = false;
    const int seed = qEnvironmentVariableIntValue("TALLYHOP_RANDOM_SEED", &seeded);
    if (seeded)
        pipwick::random::seed(static_cast<std::uint32_t>(seed));
    window.Form_Load();
    // The desktop theme's icons (its own style of ours, its menu pictures)
    // come once the dealt game is on the screen. The sound waits for Start.
    tallyhop::afterFirstFrame(&window, [&window] {
        // Our own icon is up from the start; only a theme's drawing of it
        // replaces it (setting an icon sends the window system every size).
        if (const QIcon themed = tallyhop::themedProgramIcon(); !themed.isNull())
            QApplication::setWindowIcon(themed);
        window.useThemeIcons();
    });
    // Start-up benchmarks measure the way to a dealt, waiting game and stop there.
    if (options.quitAfterStart)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
