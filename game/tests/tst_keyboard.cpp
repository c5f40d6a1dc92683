// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played with the keyboard alone, one player and two, and the
// standard shortcuts beside the menus' access keys. Every key goes to the
// widget that has the focus, as a person's would; only the ball's ticks are
// driven by hand.
#include "gametest.h"

#include <game/endgamedialog.h>
#include <game/equationoptionsdialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/numberofplayersdialog.h>
#include <game/sound.h>

#include <pipwick/ctile.h>
#include <pipwick/random.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

using gametest::ModalScript;
using tallyhop::MainWindow;

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shortcutsAreShownInTheMenus_data();
    void shortcutsAreShownInTheMenus();
    void shortcutsFireOnlyWhileTheirItemIsAvailable();
    void keypadReadsLikeACalculatorToTabAndArrows();
    void onePlayerGameNeedsNoMouse();
    void twoPlayerGameNeedsNoMouse();
    void everyDialogNamesItsOwnDefaultButton_data();
    void everyDialogNamesItsOwnDefaultButton();

private:
    int rightAnswer() const;
    // Ticks the ball to the tile just before it arrives, then gives the arrival.
    void flyToTarget();
    void arrive();
    // A window manager gives the play window back its activation when a
    // dialog over it closes; offscreen no one does.
    void backFromDialog();
    // Player 2 in a two-player game: from the right box, Tab to the keypad,
    // arrow keys to the digit, Space to press it.
    void pressOnKeypadWithKeys(int digit);

    std::unique_ptr<MainWindow> w;
};

void TestKeyboard::initTestCase()
{
    gametest::prepareEnvironment();
}

void TestKeyboard::init()
{
    tallyhop::globals().NumPlayers = 1;
    QVERIFY(gametest::openPlayWindow(w, 3));
}

void TestKeyboard::cleanup()
{
    w.reset();
    tallyhop::globals().NumPlayers = 1;
    pipwick::random::setSource({});
}

int TestKeyboard::rightAnswer() const
{
    const pipwick::CTile* t = w->targetTile();
    return t->Op1().toInt() + t->Op2().toInt();
}

void TestKeyboard::flyToTarget()
{
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
}

void TestKeyboard::arrive()
{
    w->tmrMove_Timer();
}

void TestKeyboard::backFromDialog()
{
    QVERIFY(!QApplication::activeModalWidget());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestKeyboard::pressOnKeypadWithKeys(int digit)
{
    QCOMPARE(focused(), w->txtPlayer2);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), w->cmdKey[7]);
    // Calculator rows 7 8 9 / 4 5 6 / 1 2 3 / 0 Clear, from 7 at the top left.
    const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
    const int column = digit == 0 ? 0 : (digit - 1) % 3;
    for (int i = 0; i < row; ++i)
        press(Qt::Key_Down);
    for (int i = 0; i < column; ++i)
        press(Qt::Key_Right);
    QCOMPARE(focused(), w->cmdKey[static_cast<std::size_t>(digit)]);
    press(Qt::Key_Space);
}

void TestKeyboard::shortcutsAreShownInTheMenus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Start") << QStringLiteral("mnuStart") << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Quit") << QStringLiteral("mnuQuit") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Directions") << QStringLiteral("mnuDirections") << QKeySequence(Qt::Key_F1);
}

void TestKeyboard::shortcutsAreShownInTheMenus()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    auto* action = w->findChild<QAction*>(item);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), keys);
    // Beside the access key, which stays.
    QVERIFY(action->text().contains(QLatin1Char('&')));
    QVERIFY(!action->associatedObjects().isEmpty());
}

void TestKeyboard::shortcutsFireOnlyWhileTheirItemIsAvailable()
{
    QSignalSpy started(w->cmdStart, &QPushButton::clicked);
    // A new game is waiting: F1 opens the directions.
    press(Qt::Key_F1);
    auto* help = w->findChild<tallyhop::HelpWindow*>();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    help->close();
    backFromDialog();

    // Ctrl+N starts the rally; then Start is off, and so are its item and key.
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(started.count(), 1);
    QVERIFY(w->tmrMove->isActive());
    QVERIFY(!w->mnuStart->isEnabled());
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(started.count(), 1);
    // The Help menu is off during a rally, its F1 with it.
    press(Qt::Key_F1);
    QVERIFY(!help->isVisible());
    QVERIFY(!w->mnuDirections->isEnabled());

    // The Game menu stays available: Ctrl+Q quits even now.
    press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->tmrMove->isActive());
}

void TestKeyboard::keypadReadsLikeACalculatorToTabAndArrows()
{
    w->txtPlayer2->setFocus();
    press(Qt::Key_Tab);
    // Tab reads the keypad row by row, as it is laid out.
    QStringList read;
    while (focused() != w->cmdReset && read.size() < 20) {
        read << focused()->objectName();
        press(Qt::Key_Tab);
    }
    QCOMPARE(read, QStringList({QStringLiteral("cmdKey_7"), QStringLiteral("cmdKey_8"),
                                QStringLiteral("cmdKey_9"), QStringLiteral("cmdKey_4"),
                                QStringLiteral("cmdKey_5"), QStringLiteral("cmdKey_6"),
                                QStringLiteral("cmdKey_1"), QStringLiteral("cmdKey_2"),
                                QStringLiteral("cmdKey_3"), QStringLiteral("cmdKey_0"),
                                QStringLiteral("cmdKey_10")}));
    // Arrows go where the buttons lie; at an edge they stay.
    w->cmdKey[5]->setFocus();
    press(Qt::Key_Up);
    QCOMPARE(focused(), w->cmdKey[8]);
    press(Qt::Key_Up);
    QCOMPARE(focused(), w->cmdKey[8]);
    press(Qt::Key_Left);
    QCOMPARE(focused(), w->cmdKey[7]);
    w->cmdKey[3]->setFocus();
    press(Qt::Key_Down);
    QCOMPARE(focused(), w->cmdKey[10]);
    // Moving about types nothing.
    QVERIFY(w->txtPlayer1->text().isEmpty());
    QVERIFY(w->txtPlayer2->text().isEmpty());
}

void TestKeyboard::onePlayerGameNeedsNoMouse()
{
    QCOMPARE(focused(), w->cmdStart);
    press(Qt::Key_Space);
    QVERIFY(w->tmrMove->isActive());

    // Three right answers, typed into whichever box has the focus: the ball
    // turns and the focus goes with it.
    for (int turn = 0; turn < 3; ++turn) {
        QLineEdit* receiving = turn % 2 == 0 ? w->txtPlayer1 : w->txtPlayer2;
        QCOMPARE(focused(), receiving);
        flyToTarget();
        QTest::keyClicks(focused(), QString::number(rightAnswer()));
        arrive();
        QCOMPARE(tallyhop::globals().Player1Score, turn + 1);
    }

    // A miss: the end of the game has Play Again ready for Enter.
    ModalScript answer({{QString(), [](QWidget*) { press(Qt::Key_Return); }, true}});
    flyToTarget();
    QTest::keyClicks(focused(), QString::number(rightAnswer() + 1));
    arrive();
    QCOMPARE(answer.seen, QStringList{QStringLiteral("frmEndGame")});
    QCOMPARE(answer.focus, QStringList{QStringLiteral("cmdPlayAgain")});
    // A new game waits, Start ready for the next key.
    backFromDialog();
    QCOMPARE(tallyhop::globals().Player1Score, 0);
    QCOMPARE(focused(), w->cmdStart);
    QVERIFY(!w->tmrMove->isActive());
}

void TestKeyboard::twoPlayerGameNeedsNoMouse()
{
    // Options, Number Of Players by its access keys; the arrow picks two
    // players, Enter confirms.
    {
        ModalScript answer({{QString(), [](QWidget*) {
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        }, true}});
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QCOMPARE(answer.seen, QStringList{QStringLiteral("frmNumberOfPlayers")});
        QCOMPARE(answer.focus, QStringList{QStringLiteral("optNumPlayers_0")});
    }
    QCOMPARE(tallyhop::globals().NumPlayers, 2);
    backFromDialog();
    QCOMPARE(focused(), w->cmdStart);
    press(Qt::Key_Return);
    QVERIFY(w->tmrMove->isActive());

    // Player 1 types; player 2 answers on the keypad, reached with Tab.
    QCOMPARE(focused(), w->txtPlayer1);
    flyToTarget();
    QTest::keyClicks(focused(), QString::number(rightAnswer()));
    arrive();
    QCOMPARE(focused(), w->txtPlayer2);
    flyToTarget();
    const QString answer = QString::number(rightAnswer());
    for (const QChar digit : answer)
        pressOnKeypadWithKeys(digit.digitValue());
    QCOMPARE(w->txtPlayer2->text(), answer);
    arrive();
    QCOMPARE(tallyhop::globals().Player1Score, 1);
    QCOMPARE(tallyhop::globals().Player2Score, 1);

    // Player 1 misses; Tab and Space on Quit end the program.
    ModalScript quit({{QString(), [](QWidget*) {
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
    }, true}});
    QCOMPARE(focused(), w->txtPlayer1);
    flyToTarget();
    arrive();
    QCOMPARE(quit.seen, QStringList{QStringLiteral("frmEndGame")});
    QVERIFY(!w->isVisible());
}

void TestKeyboard::everyDialogNamesItsOwnDefaultButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::newRow("End Game") << QStringLiteral("end") << QStringLiteral("cmdPlayAgain");
    QTest::newRow("name entry") << QStringLiteral("name") << QStringLiteral("cmdOK");
    QTest::newRow("Number of Players") << QStringLiteral("players") << QStringLiteral("cmdOK");
    QTest::newRow("Equation Options") << QStringLiteral("equation") << QStringLiteral("cmdOK");
}

void TestKeyboard::everyDialogNamesItsOwnDefaultButton()
{
    // A dialog with no default of its own gets the toolkit's guess as it
    // shows, the first button after the focus: Quit, after Play Again. So the
    // button that Enter presses, and a reader calls the default, is the one
    // the dialog names from the start, whatever else has the focus.
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    std::unique_ptr<QDialog> window;
    if (dialog == QLatin1String("end"))
        window = std::make_unique<tallyhop::EndGameDialog>(std::function<void()>{},
                                                           std::function<void()>{});
    else if (dialog == QLatin1String("name"))
        window = std::make_unique<tallyhop::GetNameDialog>();
    else if (dialog == QLatin1String("players"))
        window = std::make_unique<tallyhop::NumberOfPlayersDialog>(nullptr);
    else
        window = std::make_unique<tallyhop::EquationOptionsDialog>();
    const auto check = [&] {
        for (QPushButton* each : window->findChildren<QPushButton*>())
            QCOMPARE(std::make_pair(each->objectName(), each->isDefault()),
                     std::make_pair(each->objectName(), each->objectName() == button));
    };
    check();
    window->show();
    check();
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
