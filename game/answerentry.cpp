// Which keys the answer boxes take, and the on-screen keypad. In a
// two-player game player 1 types into the left box and player 2 answers only
// with the keypad, which writes into the right box.
#include <game/globals.h>
#include <game/keycodes.h>
#include <game/mainwindow.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace tallyhop {

namespace {
constexpr std::int16_t kClearKey = 10;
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
    // Only the key handlers decide what a box takes; pasting, the context
    // menu and input methods would go round them.
    const auto* answers =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this);
    for (QLineEdit* box : {txtPlayer1, txtPlayer2}) {
        box->setValidator(answers);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
    }
    for (std::size_t i = 0; i < cmdKey.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        connect(cmdKey[i], &QPushButton::clicked, this, [this, index] { cmdKey_Click(index); });
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != txtPlayer1 && watched != txtPlayer2))
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Tab moves the focus, as in every window.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;

    if (watched == txtPlayer2) {
        std::int16_t code = keys::keyCode(key);
        if (code != 0) {
            txtPlayer2_KeyDown(code, keys::shiftState(key->modifiers()));
            if (code == 0)
                return true;
        }
    }
    std::int16_t ascii = keys::characterCode(key);
    if (ascii == 0)
        return false; // types nothing: editing keys and shortcuts go on
    if (watched == txtPlayer1)
        txtPlayer1_KeyPress(ascii);
    else
        txtPlayer2_KeyPress(ascii);
    return ascii == 0;
}

} // namespace tallyhop
