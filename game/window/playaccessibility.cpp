// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the play window: the names of its
// controls, each score as one phrase, and at every crossing which equation the
// receiving player must answer.
//
// Orca, the reader of the desktops this runs on, reads a box when it takes the
// focus: its label, its role and its description. It says nothing of a later
// change of name or description, for the toolkit hands the changed object
// instead of the new text with the event. So the question, and a score that
// has just changed, are the receiving box's description before it takes the
// focus, and that focus change must be the first thing the reader hears of
// the box (see the arrival).
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/readertree.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/shape.h>

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace tallyhop {

namespace {

// Only a real change is told: the toolkit tells a reader of every name or
// description given, the same one again included.
void rename(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

void MainWindow::nameForAccessibility()
{
    // The field and the ball are picture boxes, plain frames to the toolkit,
    // which tells a reader they are frames (windows); the shapes only draw
    // behind the controls, and the random-number service is never shown.
    QWidget* client = centralWidget();
    readertree::setRole(client, QAccessible::Client);
    client->setAccessibleName(tr("Play area"));
    for (QWidget* drawing :
         {static_cast<QWidget*>(shpOnePlayerScore), static_cast<QWidget*>(shpTwoPlayerScore),
          static_cast<QWidget*>(shpLeft), static_cast<QWidget*>(shpRight),
          static_cast<QWidget*>(shpGame), static_cast<QWidget*>(PwRandNumbers)})
        readertree::leaveOut(drawing);
    // Not a control of the window; it only keeps the records.
    HOF->setAccessibleName(tr("Hall Of Fame"));
    menuBar()->setAccessibleName(tr("Menu bar"));
    // An open menu is read by its caption, as its item in the bar is.
    for (QMenu* menu : {mnuGame, mnuOptions, mnuHallOfFame, mnuHelp})
        menu->setAccessibleName(menu->menuAction()->iconText());

    readertree::setRole(picField, QAccessible::Canvas);
    picField->setAccessibleName(tr("Playing field"));
    // The ball is met in the field, not in the field's drawing surface.
    if (auto* surface =
            picField->findChild<QWidget*>(QStringLiteral("surface"), Qt::FindDirectChildrenOnly))
        readertree::passOver(surface);
    readertree::setRole(picBall, QAccessible::Graphic);
    picBall->setAccessibleName(tr("Ball"));
    frameKeypad->setAccessibleName(tr("Keypad"));
    for (std::size_t digit = 0; digit <= 9; ++digit)
        cmdKey[digit]->setAccessibleName(tr("Keypad %1").arg(digit));
    cmdKey[10]->setAccessibleName(tr("Keypad Clear"));
    // A label with a buddy tells assistive technology what the box is for.
    lblPlayer1->setBuddy(txtPlayer1);
    lblPlayer2->setBuddy(txtPlayer2);
    // Each tile by its place as well as its equation; the name follows every
    // new equation the tile draws.
    for (const auto* column : {&eq_left, &eq_right}) {
        for (pipwick::CTile* tile : *column) {
            nameTile(tile);
            connect(tile, &pipwick::CTile::propertyChanged, this, [this, tile] { nameTile(tile); });
        }
    }
    describeAnswerBoxes();
    describeScores();
}

void MainWindow::nameTile(pipwick::CTile* tile)
{
    const bool left = std::find(eq_left.begin(), eq_left.end(), tile) != eq_left.end();
    const auto& column = left ? eq_left : eq_right;
    const int row = int(std::find(column.begin(), column.end(), tile) - column.begin()) + 1;
    const QString place = left ? tr("left row %1").arg(row) : tr("right row %1").arg(row);
    const QString shown = tile->spokenText();
    //: A tile's name: its equation in words, then where it is ("3 plus 7, left row 2").
    rename(tile, shown.isEmpty() ? place : tr("%1, %2").arg(shown, place));
}

void MainWindow::describeAnswerBoxes()
{
    // The right box belongs to whoever its label names: player 1 answers on
    // both sides in a one-player game, and the side tells the two boxes apart.
    // A reader names a box after its label, so the label carries the name too.
    const int right = globals().NumPlayers == 2 ? 2 : 1;
    const QString leftName = tr("Player %1 answer, left").arg(1);
    const QString rightName = tr("Player %1 answer, right").arg(right);
    rename(txtPlayer1, leftName);
    rename(lblPlayer1, leftName);
    rename(txtPlayer2, rightName);
    rename(lblPlayer2, rightName);
}

void MainWindow::describeScores()
{
    // The other mode's labels, hidden, keep their text and so tell nothing.
    for (QLabel* label : {lblOnePlayerScore, lblTwoPlayerScore_Player1, lblTwoPlayerScore_Player2})
        nameScore(label);
}

void MainWindow::nameScore(QLabel* label)
{
    // A reader meets the caption "Score" and the number as two labels; each
    // number label says the whole phrase.
    if (label == lblOnePlayerScore)
        rename(label, tr("Score %1").arg(label->text()));
    else
        rename(label, tr("Player %1 score %2")
                          .arg(QString::number(label == lblTwoPlayerScore_Player1 ? 1 : 2),
                               label->text()));
}

void MainWindow::announceCrossing(const QLabel* scored)
{
    pipwick::CTile* target = targetTile();
    for (const auto* column : {&eq_left, &eq_right})
        for (pipwick::CTile* tile : *column)
            if (tile != target)
                describe(tile, QString());
    describe(target, tr("The ball is heading for this tile."));
    QLineEdit* receiving = ReceivingSide == 0 ? txtPlayer1 : txtPlayer2;
    QLineEdit* other = ReceivingSide == 0 ? txtPlayer2 : txtPlayer1;
    describe(other, QString());
    const QString question = tr("What is %1?").arg(target->spokenText());
    //: A score that has just changed, then the next question: "Score 3. What is 4 plus 5?"
    describe(receiving, scored ? tr("%1. %2").arg(scored->accessibleName(), question) : question);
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
