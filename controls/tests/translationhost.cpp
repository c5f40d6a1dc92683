// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A host program that leaves the library's translations to the library and
// prints what a screen reader hears for a tile showing 5 × 6. Asked to, it
// turns the library's own loading off before it makes its application
// object (--no-library-translations), or loads a catalogue itself
// afterwards (--own <language>).
#include <pipwick/ctile.h>
#include <pipwick/translations.h>

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--no-library-translations") == 0)
        pipwick::setLoadTranslationsAtStartup(false);
    QApplication app(argc, argv);
    QTranslator own;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--own"));
    if (at > 0 && at + 1 < arguments.size()) {
        if (!own.load(QStringLiteral(":/i18n/pipwick_") + arguments.at(at + 1)) ||
            !QCoreApplication::installTranslator(&own))
            return 2;
    }

    pipwick::CTile tile;
    tile.setOp1(5);
    tile.setOperator(QString(QChar(0x00D7)));
    tile.setOp2(6);
    tile.DrawEquation();
    std::printf("%s\n", tile.spokenText().toUtf8().constData());
    return 0;
}
