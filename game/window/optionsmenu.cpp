// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Options menu: the number-of-players and equation-options dialogs.
#include <game/mainwindow.h>

#include <game/equationoptionsdialog.h>
#include <game/globals.h>
#include <game/numberofplayersdialog.h>

#include <QGroupBox>

namespace tallyhop {

void MainWindow::mnuNumberOfPlayers_Click()
{
    {
        NumberOfPlayersDialog dialog(frameKeypad, this);
        dialog.exec();
    }
    if (globals().DialogAccepted)
        ResetGame();
}

void MainWindow::mnuEquationOptions_Click()
{
    {
        EquationOptionsDialog dialog(this);
        dialog.exec();
    }
    if (globals().DialogAccepted)
        ResetGame();
}

} // namespace tallyhop
