// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmAbout, opened from Help, About; and the texts it shares with the splash.
#pragma once

#include <QDialog>

class QFont;
class QFrame;
class QIcon;
class QLabel;
class QPushButton;

namespace tallyhop {

// The version and credits lines both windows show. They are short on purpose:
// the splash gives them narrow labels.
QString versionLine();
QString creditsLine();
// The program's icon: the desktop theme's when it has one, else our own,
// scalable to any size.
QIcon programIcon();
// The icon theme's own drawing of the program's icon, or a null icon where
// the theme has none (hicolor holds ours). A few file lookups, no more.
QIcon themedProgramIcon();
// Our own icon alone, built in.
QIcon ownProgramIcon();
// Our own icon as the program's windows carry it. The window system is sent
// every picture a window's icon has, so it has those up to 128 pixels, the
// sizes window managers draw a window's icon at, and the scalable one beyond.
QIcon programWindowIcon();
// The face of both windows, the classic dialog font, whichever window of the
// program happens to be made first.
QFont dialogFont();
// A centred line of either window that a translation makes wider than its
// place grows about its centre, as far as the window allows, rather than
// being cut off.
void widenToFit(QLabel* label);

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QFrame* linSeparator;
    QLabel* lblCredits;
    QPushButton* cmdOK;

    void Form_Load();
    void cmdOK_Click();
};

} // namespace tallyhop
