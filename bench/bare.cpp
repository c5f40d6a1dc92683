// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors beneath the baseline, for context: an empty Qt Widgets window,
// or with --raster a QRasterWindow that fills itself, opened maximized.
#include <QApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QWidget>

namespace {

class FilledWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(0, 0), size()), QColor(0, 192, 192));
    }
};

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--raster") == 0) {
            QGuiApplication app(argc, argv);
            FilledWindow window;
            window.setObjectName(QStringLiteral("main"));
            window.showMaximized();
            return app.exec();
        }
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("main"));
    window.showMaximized();
    return app.exec();
}
