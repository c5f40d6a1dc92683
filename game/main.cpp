// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/aboutdialog.h>
#include <game/commandline.h>
#include <game/firstframe.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/sound.h>
#include <game/translations.h>

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Before anything takes its texts: the command line's help, the windows.
    const tallyhop::Translations translations;
    tallyhop::setApplicationIdentity();
    tallyhop::CommandLine commandLine;
    commandLine.process(app);
    const tallyhop::CommandLineOptions options = commandLine.options();
    tallyhop::setHelpFilePath(options.helpFile);
    if (options.mute)
        tallyhop::SoundPlayer::instance().setMuted(true);

    QApplication::setWindowIcon(tallyhop::ownProgramIcon());

    tallyhop::MainWindow window;
    window.Form_Load();
    // Connecting to the sound server brings its client libraries and takes a
    // moment: done once the dealt game is on the screen, long before the first
    // answer needs a sound. The desktop theme's icons (its own style of ours,
    // its menu pictures) come then too.
    tallyhop::afterFirstFrame(&window, [&window] {
        tallyhop::SoundPlayer::instance().preload();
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
