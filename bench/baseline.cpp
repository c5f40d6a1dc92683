// The bare toolkit: a window with as many plain widgets as the play window,
// shown and closed again. Start-up time and memory of the game are read
// against this.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    for (int i = 0; i < 60; ++i) {
        auto* label = new QLabel(QString::number(i), central);
        label->move((i % 10) * 60, (i / 10) * 40);
    }
    window.setCentralWidget(central);
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
