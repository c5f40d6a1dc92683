// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the play window: the names of its
// controls, each score as one phrase, and at every crossing which equation the
// receiving player must answer.
#include <game/globals.h>
#include <game/mainwindow.h>

#include <pipwick/ctile.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <mutex>

namespace tallyhop {

namespace {

// The field and the ball are picture boxes, plain frames to the toolkit, which
// tells a screen reader they are frames (windows). They say what they are.
const char* const kRoleProperty = "tallyhopAccessibleRole";

class PictureAccessible final : public QAccessibleWidget
{
public:
    PictureAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // The ball's pictures are how it is drawn, not things of their own.
    int childCount() const override
    {
        return role() == QAccessible::Graphic ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        return role() == QAccessible::Graphic ? nullptr : QAccessibleWidget::child(index);
    }
};

QAccessibleInterface* pictureFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QFrame"))
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!role.isValid() || !widget)
        return nullptr;
    return new PictureAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(pictureFactory); });
    widget->setProperty(kRoleProperty, int(role));
}

// Only a real change is told: a screen reader reads out every one.
void describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

void MainWindow::nameForAccessibility()
{
    setRole(picField, QAccessible::Canvas);
    picField->setAccessibleName(tr("Playing field"));
    setRole(picBall, QAccessible::Graphic);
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
