#include <game/aboutdialog.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // No display name: the window system would add it to every caption
    // ("End Game — Tallyhop"), and the captions are the game's own.
    QApplication::setApplicationName(QStringLiteral("tallyhop"));
    QApplication::setApplicationVersion(tallyhop::versionLine());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("An arithmetic-drill game."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption helpFile(
        QStringLiteral("help-file"),
        QStringLiteral("Read the directions (Help, Directions) from <path>."), QStringLiteral("path"),
        tallyhop::defaultHelpFilePath());
    parser.addOption(helpFile);
    parser.addOption(QCommandLineOption(QStringLiteral("no-splash"),
                                        QStringLiteral("Start without the splash window.")));
    const QCommandLineOption quitAfterStart(
        QStringLiteral("quit-after-start"),
        QStringLiteral("End the program as soon as the first game is dealt."));
    parser.addOption(quitAfterStart);
    parser.process(app);
    tallyhop::setHelpFilePath(parser.value(helpFile));

    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tallyhop-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // Opening the audio device can take a moment; do it once the event loop
    // runs (the splash has one), long before the first answer needs a sound.
    QTimer::singleShot(0, &app, [] { tallyhop::SoundPlayer::instance().preload(); });

    tallyhop::MainWindow window;
    window.Form_Load();
    // Start-up benchmarks measure the way to a dealt, waiting game and stop there.
    if (parser.isSet(quitAfterStart))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
