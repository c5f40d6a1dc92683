// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The gallery program: its window, opened on the page the command line names.
#include "gallery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>

// Starts the application, reads the command line and runs the gallery window until it is closed.
// The parser comes before the window, so asking for help ends the program without building any
// page.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pipwick-gallery"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Try the Pipwick controls."));
    parser.addHelpOption();
    const QCommandLineOption page(QStringLiteral("page"),
                                  QStringLiteral("Open on page <n>, counting from 1."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    parser.addOption(page);
    parser.process(app);

    pipwick::gallery::GalleryWindow window;
    // Pages count from 1 here and from 0 in showPage. Text that is no number reads as 0, becomes
    // -1 and leaves the first page open.
    window.showPage(parser.value(page).toInt() - 1);
    window.show();
    return app.exec();
}
