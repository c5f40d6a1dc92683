#include <game/mainwindow.h>
#include <game/sound.h>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyhop"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyhop"));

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
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-start")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
