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

#include <halloffame/hof.h>
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/shape.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <mutex>

namespace tallyhop {

namespace {

// The field and the ball are picture boxes, plain frames to the toolkit,
// which tells a screen reader they are frames (windows); the window's client
// area is a container. They say what they are, and which of their children a
// reader meets.
const char* const kRoleProperty = "tallyhopAccessibleRole";
// A widget that only draws (a shape behind other controls) or is never shown
// (the random-number service) is nothing a reader should come upon.
const char* const kHiddenProperty = "tallyhopAccessibleHidden";
// A widget that only holds others (the field's drawing surface) is passed
// over: its children are its parent's to a reader.
const char* const kPassThroughProperty = "tallyhopAccessiblePassThrough";

QList<QWidget*> readableChildren(const QWidget* widget)
{
    QList<QWidget*> children;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu*>(child) ||
            child->property(kHiddenProperty).toBool())
            continue;
        if (child->property(kPassThroughProperty).toBool())
            children.append(readableChildren(child));
        else
            children.append(child);
    }
    return children;
}

class TreeAccessible final : public QAccessibleWidget
{
public:
    TreeAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* parent() const override
    {
        QWidget* up = widget()->parentWidget();
        while (up && up->property(kPassThroughProperty).toBool())
            up = up->parentWidget();
        return up ? QAccessible::queryAccessibleInterface(up) : QAccessibleWidget::parent();
    }

private:
    // The ball's pictures are how it is drawn, not things of their own.
    QList<QWidget*> children() const
    {
        return role() == QAccessible::Graphic ? QList<QWidget*>() : readableChildren(widget());
    }
};

QAccessibleInterface* treeFactory(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new TreeAccessible(static_cast<QWidget*>(object),
                              static_cast<QAccessible::Role>(role.toInt()));
}

// Before anything asks for the widget's interface: the toolkit keeps the
// first one it made.
void setRole(QWidget* widget, QAccessible::Role role)
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(treeFactory); });
    widget->setProperty(kRoleProperty, int(role));
}

// Only a real change is told: a screen reader's listeners hear every one.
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
    QWidget* client = centralWidget();
    setRole(client, QAccessible::Client);
    client->setAccessibleName(tr("Play area"));
    for (QWidget* drawing :
         {static_cast<QWidget*>(shpOnePlayerScore), static_cast<QWidget*>(shpTwoPlayerScore),
          static_cast<QWidget*>(shpLeft), static_cast<QWidget*>(shpRight),
          static_cast<QWidget*>(shpGame), static_cast<QWidget*>(PwRandNumbers)})
        drawing->setProperty(kHiddenProperty, true);
    // Not a control of the window; it only keeps the records.
    HOF->setAccessibleName(tr("Hall Of Fame"));
    menuBar()->setAccessibleName(tr("Menu bar"));
    // An open menu is read by its caption, as its item in the bar is.
    for (QMenu* menu : {mnuGame, mnuOptions, mnuHallOfFame, mnuHelp})
        menu->setAccessibleName(menu->menuAction()->iconText());

    setRole(picField, QAccessible::Canvas);
    picField->setAccessibleName(tr("Playing field"));
    if (auto* surface = picField->findChild<QWidget*>(QStringLiteral("surface"),
                                                      Qt::FindDirectChildrenOnly))
        surface->setProperty(kPassThroughProperty, true);
    setRole(picBall, QAccessible::Graphic);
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
    // A hidden label (the other mode's) is named when it is shown again.
    for (QLabel* label : {lblOnePlayerScore, lblTwoPlayerScore_Player1, lblTwoPlayerScore_Player2})
        if (label->isVisibleTo(this))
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
