// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the play window: the names of its
// controls, each score as one phrase, and at every crossing which equation the
// receiving player must answer.
#include <game/globals.h>
#include <game/mainwindow.h>

#include <pipwick/ctile.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyhop {

namespace {

// Only a real change is told: a screen reader reads out every one.
void describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

void MainWindow::nameForAccessibility()
{
    picField->setAccessibleName(tr("Playing field"));
    picBall->setAccessibleName(tr("Ball"));
    frameKeypad->setAccessibleName(tr("Keypad"));
    for (std::size_t digit = 0; digit <= 9; ++digit)
        cmdKey[digit]->setAccessibleName(tr("Keypad %1").arg(digit));
    cmdKey[10]->setAccessibleName(tr("Keypad Clear"));
    // A label with a buddy tells assistive technology what the box is for.
    lblPlayer1->setBuddy(txtPlayer1);
    lblPlayer2->setBuddy(txtPlayer2);
    describeAnswerBoxes();
    describeScores();
}

void MainWindow::describeAnswerBoxes()
{
    // The right box belongs to whoever its label names: player 1 answers on
    // both sides in a one-player game.
    const int right = globals().NumPlayers == 2 ? 2 : 1;
    txtPlayer1->setAccessibleName(tr("Player %1 answer").arg(1));
    txtPlayer2->setAccessibleName(tr("Player %1 answer").arg(right));
}

void MainWindow::describeScores()
{
    // A reader meets the caption "Score" and the number as two labels; each
    // number label says the whole phrase.
    lblOnePlayerScore->setAccessibleName(tr("Score %1").arg(lblOnePlayerScore->text()));
    lblTwoPlayerScore_Player1->setAccessibleName(
        tr("Player %1 score %2").arg(QString::number(1), lblTwoPlayerScore_Player1->text()));
    lblTwoPlayerScore_Player2->setAccessibleName(
        tr("Player %1 score %2").arg(QString::number(2), lblTwoPlayerScore_Player2->text()));
}

void MainWindow::announceCrossing()
{
    pipwick::CTile* target = targetTile();
    for (const auto* column : {&eq_left, &eq_right})
        for (pipwick::CTile* tile : *column)
            if (tile != target)
                describe(tile, QString());
    describe(target, tr("The ball is heading for this tile."));
    // There is no announcement to make in this toolkit: the receiving box's
    // description changes (with its event) just before it takes the focus,
    // which a screen reader reads out with the box.
    QLineEdit* receiving = ReceivingSide == 0 ? txtPlayer1 : txtPlayer2;
    QLineEdit* other = ReceivingSide == 0 ? txtPlayer2 : txtPlayer1;
    describe(other, QString());
    describe(receiving, tr("What is %1?").arg(target->spokenText()));
}

void MainWindow::quietAnnouncements()
{
    for (const auto* column : {&eq_left, &eq_right})
        for (pipwick::CTile* tile : *column)
            describe(tile, QString());
    describe(txtPlayer1, QString());
    describe(txtPlayer2, QString());
}

} // namespace tallyhop
