// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmEndGame: explains the miss when the score stays out of the Hall of Fame,
// and starts the next game or ends the program.
#pragma once

#include <game/enddialoglook.h>

#include <functional>

class QLabel;
class QPushButton;

namespace tallyhop {

class EndGameDialog : public EndDialog
{
    Q_OBJECT

public:
    // Fills its texts from the game that has just ended (globals()). playAgain
    // presses the play window's Reset button; quit closes the play window.
    EndGameDialog(std::function<void()> playAgain, std::function<void()> quit,
                  QWidget* parent = nullptr);

    QLabel* lblGameOver;
    QLabel* lblGoodGame;
    QLabel* lblCorrectAnswer;
    QPushButton* cmdPlayAgain;
    QPushButton* cmdQuit;

    void cmdPlayAgain_Click();
    void cmdQuit_Click();

    // The dialog has no Cancel: closing it by its window frame plays again, so
    // the game is never left without a way on.
    void reject() override;

protected:
    QWidget* firstFocus() const override;

private:
    std::function<void()> m_playAgain;
    std::function<void()> m_quit;
    bool m_answered = false;
};

} // namespace tallyhop
