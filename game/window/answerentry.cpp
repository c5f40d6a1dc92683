// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which keys the answer boxes take, and the on-screen keypad. In a
// two-player game player 1 types into the left box and player 2 answers only
// with the keypad, which writes into the right box.
#include <game/globals.h>
#include <game/keycodes.h>
#include <game/logging.h>
#include <game/mainwindow.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

namespace tallyhop {

namespace {

constexpr std::int16_t kClearKey = 10;

// Text that arrives in one piece (Ctrl+V, Shift+Insert, the X11 selection by a
// middle click, a drop, undo) is judged by the characters the box takes from
// the keyboard: a piece holding any other character is refused whole. Text the
// game itself sets (the keypad) does not pass through here.
class AnswerTextValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (const QChar c : input) {
            // Backspace is an answer key but not a character a box holds.
            if (c.unicode() > 0x7FFF || !c.isPrint() ||
                !MainWindow::IsAnswerKey(static_cast<std::int16_t>(c.unicode())))
                return Invalid;
        }
        return Acceptable;
    }
};

bool isMiddleClick(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

} // namespace

bool MainWindow::IsAnswerKey(std::int16_t KeyAscii)
{
    return (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == 8;
}

void MainWindow::txtPlayer1_KeyPress(std::int16_t& KeyAscii)
{
    if (!IsAnswerKey(KeyAscii))
        KeyAscii = 0;
}

void MainWindow::txtPlayer2_KeyDown(std::int16_t& KeyCode, std::int16_t /*Shift*/)
{
    if (globals().NumPlayers == 2)
        KeyCode = 0;
}

void MainWindow::txtPlayer2_KeyPress(std::int16_t& KeyAscii)
{
    // With one player the right box is answered like the left one.
    if (globals().NumPlayers == 2 || !IsAnswerKey(KeyAscii))
        KeyAscii = 0;
}

void MainWindow::cmdKey_Click(std::int16_t Index)
{
    if (Index < 0 || Index > kClearKey)
        return;
    QLineEdit* box = txtPlayer2;
    if (globals().NumPlayers == 2) {
        if (ReceivingSide != 1) {
            txtPlayer1->setFocus();
            return;
        }
    } else if (ReceivingSide == 0) {
        box = txtPlayer1;
    }
    if (Index == kClearKey)
        box->clear();
    else
        box->setText(box->text() + QString::number(Index)); // the box's limit drops a fourth
    box->setFocus();
}

void MainWindow::setUpAnswerEntry()
{
    // The key handlers decide what a box takes from the keyboard; the validator
    // holds every other way in to the same characters, and the event filter
    // keeps the right box shut to all of them in a two-player game.
    const auto* answers = new AnswerTextValidator(this);
    for (QLineEdit* box : {txtPlayer1, txtPlayer2}) {
        box->setValidator(answers);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
    }
    for (std::size_t i = 0; i < cmdKey.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        connect(cmdKey[i], &QPushButton::clicked, this, [this, index] {
            reportFailures(lcPlay, "cmdKey_Click", [&] { cmdKey_Click(index); });
        });
    }
}

bool MainWindow::takesPastedText(const QLineEdit* box) const
{
    // Player 2 answers only with the keypad.
    return !(box == txtPlayer2 && globals().NumPlayers == 2);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtPlayer1 && watched != txtPlayer2)
        return QMainWindow::eventFilter(watched, event);
    const auto* target = static_cast<const QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        if (takesPastedText(target))
            return false;
        event->ignore();
        return true;
    default:
        return isMiddleClick(event) && !takesPastedText(target);
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Tab moves the focus, as in every window.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;

    if (watched == txtPlayer2) {
        std::int16_t code = keys::keyCode(key->key(), key->modifiers());
        if (code != 0) {
            txtPlayer2_KeyDown(code, keys::shiftState(key->modifiers()));
            if (code == 0)
                return true;
        }
    }
    std::int16_t ascii = keys::characterCode(key->key(), key->modifiers(), key->text());
    if (ascii == 0)
        return false; // types nothing: editing keys and shortcuts go on
    if (watched == txtPlayer1)
        txtPlayer1_KeyPress(ascii);
    else
        txtPlayer2_KeyPress(ascii);
    return ascii == 0;
}

} // namespace tallyhop
