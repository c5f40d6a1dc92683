// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game: winner and missed equation, the Hall of Fame, and the
// dialog that offers the next game.
#include <game/answer.h>
#include <game/endgamedialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/rally.h>
#include <game/results.h>
#include <game/sound.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>

#include <QDateTime>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace tallyhop {

void MainWindow::GameOver()
{
    GameState& g = globals();
    tmrMove->stop();
    EnableMenus(true);
    quietAnnouncements();

    rally::Result result = rally::gameResult({g.Player1Score, g.Player2Score});
    g.WinnerScore = result.winnerScore;
    g.WinnerName = std::move(result.winnerName);
    g.LoserName = std::move(result.loserName);

    const pipwick::CTile* missed = targetTile();
    g.MissedOp1 = operandValue(missed->Op1());
    g.MissedOp2 = operandValue(missed->Op2());

    if (!TryEnterHallOfFame()) {
        // On the heap and guarded: Quit closes this window while the dialog runs.
        QPointer<EndGameDialog> dialog =
            new EndGameDialog([this] { cmdReset->click(); }, [this] { close(); }, this);
        dialog->exec();
        delete dialog;
        return;
    }

    PlaySound(QStringLiteral("clapping_sound"));
    if (HOF->AskPlayAgain())
        cmdReset->click();
    else
        close();
}

bool MainWindow::TryEnterHallOfFame()
{
    GameState& g = globals();
    if (g.WinnerScore < results::LowestFamousScore)
        return false;

    // The Hall of Fame ranks the score against its file as it is now, so a
    // record another window saved meanwhile is counted too.
    const std::optional<int16_t> place = HOF->placeFor(g.WinnerScore);
    const int16_t count = HOF->RecordCount();
    bool added = false;
    if (place) {
        {
            GetNameDialog dialog(this);
            dialog.exec();
        }
        const QString date = results::hallOfFameDate(QDateTime::currentDateTime());
        if (*place > count)
            HOF->AddRecord(g.PlayerName, g.WinnerScore, date);
        else
            HOF->AddRecord(g.PlayerName, g.WinnerScore, date, *place);
        g.PlayerName.clear();
        added = true;
    }

    const int16_t now = HOF->RecordCount();
    if (now > famery::HOF::MaxRows)
        HOF->RemoveRecord(now);
    return added;
}

} // namespace tallyhop
