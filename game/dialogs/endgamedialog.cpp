// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-of-game dialog.
#include <game/endgamedialog.h>

#include <game/globals.h>
#include <game/results.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhop {

// Either callback may be empty, since the click handlers test before they call. The texts are read
// from globals() once, here, and m_answered is never reset, so each finished game needs a new
// dialog.
EndGameDialog::EndGameDialog(std::function<void()> playAgain, std::function<void()> quit,
                             QWidget* parent)
    : EndDialog(parent), m_playAgain(std::move(playAgain)), m_quit(std::move(quit))
{
    setObjectName(QStringLiteral("frmEndGame"));
    setWindowTitle(tr("End Game"));
    enddialog::applyLook(this);

    const GameState& state = globals();
    lblGameOver =
        enddialog::textLabel(this, QStringLiteral("lblGameOver"), results::endGameMissText(state));
    lblCorrectAnswer = enddialog::equationLabel(this, results::equationLine(state));
    lblGoodGame =
        enddialog::textLabel(this, QStringLiteral("lblGoodGame"), results::goodGameText(state));

    cmdPlayAgain = new QPushButton(tr("Play Again"), this);
    cmdPlayAgain->setObjectName(QStringLiteral("cmdPlayAgain"));
    cmdPlayAgain->setDefault(true);
    cmdQuit = new QPushButton(tr("Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    connect(cmdPlayAgain, &QPushButton::clicked, this, &EndGameDialog::cmdPlayAgain_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &EndGameDialog::cmdQuit_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPlayAgain);
    buttons->addSpacing(enddialog::gap(this));
    buttons->addWidget(cmdQuit);
    buttons->addStretch();

    auto* layout = enddialog::columnLayout(this);
    layout->addWidget(lblGameOver);
    layout->addWidget(lblCorrectAnswer);
    layout->addWidget(lblGoodGame);
    layout->addSpacing(enddialog::gap(this));
    layout->addLayout(buttons);
    // The size is fixed from the layout as it stands, so every widget has to be in it by now.
    enddialog::fitToTexts(this);
    enddialog::describeResults(this, {lblGameOver, lblCorrectAnswer, lblGoodGame});
}

void EndGameDialog::cmdPlayAgain_Click()
{
    m_answered = true;
    // Hidden before the callback runs, so the next game does not start behind this dialog.
    hide();
    if (m_playAgain)
        m_playAgain();
    close();
}

void EndGameDialog::cmdQuit_Click()
{
    // The dialog is still visible when close() is called, and QDialog then passes the close to
    // reject(). Without the flag set first, reject() would take Quit for an unanswered dialog and
    // start another game.
    m_answered = true;
    if (m_quit)
        m_quit();
    close();
}

void EndGameDialog::reject()
{
    // An unanswered close becomes Play Again, which sets the flag and hides the dialog itself.
    if (m_answered)
        QDialog::reject();
    else
        cmdPlayAgain_Click();
}

QWidget* EndGameDialog::firstFocus() const
{
    return cmdPlayAgain;
}

} // namespace tallyhop
