#include <game/answer.h>
#include <game/globals.h>
#include <game/mainwindow.h>

#include <pipwick/ctile.h>

#include <QTimer>


namespace tallyhop {

void MainWindow::GameOver()
{
    GameState& g = globals();
    tmrMove->stop();
    EnableMenus(true);

    if (g.Player1Score > g.Player2Score) {
        g.WinnerScore = g.Player1Score;
        g.WinnerName = QStringLiteral("Player 1");
        g.LoserName = QStringLiteral("Player 2");
    } else {
        g.WinnerScore = g.Player2Score;
        g.WinnerName = QStringLiteral("Player 2");
        g.LoserName = QStringLiteral("Player 1");
    }

    const pipwick::CTile* missed = targetTile();
    g.MissedOp1 = operandValue(missed->Op1());
    g.MissedOp2 = operandValue(missed->Op2());

    TryEnterHallOfFame();
}

bool MainWindow::TryEnterHallOfFame()
{
    return false;
}

} // namespace tallyhop
