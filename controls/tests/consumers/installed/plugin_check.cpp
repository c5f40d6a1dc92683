// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Loads a Designer plugin file and prints which libpipwick the loader took,
// and the words the library's own catalogue gives a tile once the event loop
// has run: the library comes into a program that is already running, as it
// does into Designer.
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPluginLoader>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plugin_check PLUGIN\n");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (!collection) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("widgets: %lld\n", static_cast<long long>(collection->customWidgets().size()));

    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("libpipwick.so")) {
                std::printf("library: %s\n", line.mid(line.indexOf('/')).constData());
                break;
            }
        }
    }
    QCoreApplication::processEvents();
    std::printf("words: %s\n",
                QCoreApplication::translate("pipwick::CTile", "%1 times %2").toUtf8().constData());
    return collection->customWidgets().size() == 5 ? 0 : 1;
}
