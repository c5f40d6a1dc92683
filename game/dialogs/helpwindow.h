// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The directions: a window of the play window that shows the program's HTML
// help page, and the setting that says which file that is.
#pragma once

#include <QWidget>

class QLocale;
class QTextBrowser;
class QUrl;

namespace tallyhop {

// The directions in the first of the locale's languages that they are written
// in (directions_de.html), else in English (directions.html): the installed page
// when it is there, else the copy built into the program (":/help/...").
QString defaultHelpFilePath();
QString defaultHelpFilePath(const QLocale& locale);
// The program's help-file setting; until something sets it, the default.
QString helpFilePath();
void setHelpFilePath(const QString& path);

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The most of a page, or of anything a page shows, that the viewer reads.
    // The directions are a few kilobytes; a file far larger is not one of
    // them, and reading it would hold the program up for as long as it takes.
    static constexpr qint64 MaxFileSize = 2 * 1024 * 1024;

    // A top-level window owned by owner: it closes with it and stays above it.
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* viewer;

    // Shows the page at its top (again, if it is open already) and brings the
    // window to the front. A file that cannot be read is reported in the viewer.
    void showContents(const QString& path);

private:
    // Sized to fit the screen's work area, over the owner, whole within the area.
    void placeOnScreen();
    void followLink(const QUrl& link);
    void updateTitle();
    static QString untitled();

    bool m_placed = false;
};

} // namespace tallyhop
