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

#include <vector>

namespace tallyhop {

// Stops play, stores the winner, loser and missed equation in the shared game state, then tries
// the Hall of Fame. TryEnterHallOfFame reads the WinnerScore set here, so the result must be
// stored before that call. Its return value picks which prompt offers another game, and both
// prompts start one through cmdReset or quit by closing this window.
void MainWindow::GameOver()
{
    GameState& g = globals();
    tmrMove->stop();
    EnableMenus(true);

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
        // If closing the window has already destroyed its child dialog, the QPointer is null and
        // this delete does nothing.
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

    const int16_t count = HOF->RecordCount();
    std::vector<int16_t> scores;
    // A negative count is clamped first, since the cast to size_t would make it a huge
    // reservation.
    scores.reserve(static_cast<std::size_t>(std::max<int16_t>(count, 0)));
    // Rows count from 1, so scores[0] holds row 1.
    for (int16_t row = 1; row <= count; ++row)
        scores.push_back(operandValue(HOF->GetRecordField(row, 2)));

    bool added = false;
    if (const std::optional<int16_t> place = results::hallOfFamePlace(scores, g.WinnerScore)) {
        {
            GetNameDialog dialog(this);
            dialog.exec();
        }
        const QString date = results::hallOfFameDate(QDateTime::currentDateTime());
        // With 5 records, place 6 is appended, while place 3 is passed on as the row.
        if (*place > count)
            HOF->AddRecord(g.PlayerName, g.WinnerScore, date);
        else
            HOF->AddRecord(g.PlayerName, g.WinnerScore, date, *place);
        g.PlayerName.clear();
        added = true;
    }

    // Counted again because a record may have been added; at most one, the last, is dropped.
    const int16_t now = HOF->RecordCount();
    if (now > results::HallOfFameRows)
        HOF->RemoveRecord(now);
    return added;
}

} // namespace tallyhop
