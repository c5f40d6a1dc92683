// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the answer boxes take from the keyboard, and the on-screen keypad.
#include "gametest.h"

#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <pipwick/random.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using tallyhop::MainWindow;

// Drives a real main window with key events, keypad clicks, pastes, drops and mouse clicks, and
// checks what ends up in the two answer boxes. A fresh window is opened before each test row and
// destroyed after it, and the tests then start a game for one or two players. Two settings steer
// the results: the number of players decides whether the right box listens to the keyboard, and
// ReceivingSide, 0 for left and 1 for right, decides where the keypad writes.
class TestAnswerEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void answerKeysAreDigitsPointAndBackspace_data();
    void answerKeysAreDigitsPointAndBackspace();
    void leftBoxTakesOnlyAnswerKeys_data();
    void leftBoxTakesOnlyAnswerKeys();
    void boxesHoldThreeCharacters();
    void pastingLettersIsRefused();
    void textInOnePieceFollowsTheBoxsRule_data();
    void textInOnePieceFollowsTheBoxsRule();
    void rightBoxIgnoresTheKeyboardWithTwoPlayers_data();
    void rightBoxIgnoresTheKeyboardWithTwoPlayers();
    void rightBoxTakesAnswerKeysWithOnePlayer();
    void keypadWritesIntoTheReceivingBoxWithOnePlayer_data();
    void keypadWritesIntoTheReceivingBoxWithOnePlayer();
    void keypadWritesOnlyForPlayerTwo();
    void keypadClearEmptiesOnlyTheReceivingBox();
    void boxesOfferNoContextMenu();
    void aDoubleClickSelectsTheAnswerToTypeOver_data();
    void aDoubleClickSelectsTheAnswerToTypeOver();

private:
    void newGame(int players);
    // Owned here: init() fills it and cleanup() destroys it, so text, focus and ReceivingSide do
    // not carry over between rows. Box and button pointers taken from it are valid only until
    // cleanup().
    std::unique_ptr<MainWindow> w;
};

void TestAnswerEntry::initTestCase()
{
    gametest::prepareEnvironment();
}

void TestAnswerEntry::init()
{
    // When this check fails Qt Test does not run the test function, so the tests use w without
    // checking it for null.
    QVERIFY(gametest::openPlayWindow(w, 3));
}

void TestAnswerEntry::cleanup()
{
    w.reset();
}

void TestAnswerEntry::newGame(int players)
{
    // The count is stored in the globals and not in the window, and it is set first so that
    // ResetGame() runs with the new number of players.
    tallyhop::globals().NumPlayers = static_cast<std::int16_t>(players);
    w->ResetGame();
}

void TestAnswerEntry::answerKeysAreDigitsPointAndBackspace_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("answerKey");
    QTest::newRow("0") << 48 << true;
    QTest::newRow("9") << 57 << true;
    QTest::newRow("point") << 46 << true;
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("enter") << 13 << false;
    QTest::newRow("minus") << 45 << false;
    // 47 and 58 lie just outside the digit codes 48 to 57, so a bound that is off by one at either
    // end fails here.
    QTest::newRow("slash, below 0") << 47 << false;
    QTest::newRow("colon, above 9") << 58 << false;
    QTest::newRow("letter") << 65 << false;
    QTest::newRow("nothing") << 0 << false;
}

void TestAnswerEntry::answerKeysAreDigitsPointAndBackspace()
{
    QFETCH(int, code);
    QFETCH(bool, answerKey);
    QCOMPARE(MainWindow::IsAnswerKey(static_cast<std::int16_t>(code)), answerKey);
}

void TestAnswerEntry::leftBoxTakesOnlyAnswerKeys_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("one player") << 1;
    QTest::newRow("two players") << 2;
}

void TestAnswerEntry::leftBoxTakesOnlyAnswerKeys()
{
    QFETCH(int, players);
    newGame(players);
    w->txtPlayer1->setFocus();
    // Of these four characters only the 1 stays. The minus is dropped too, although readAnswer
    // accepts negative numbers.
    QTest::keyClicks(w->txtPlayer1, QStringLiteral("a1-x"));
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("1"));
    QTest::keyClick(w->txtPlayer1, Qt::Key_Period);
    // Return comes between the point and the 5 to show that it adds no text and does not clear
    // what was typed.
    QTest::keyClick(w->txtPlayer1, Qt::Key_Return);
    QTest::keyClick(w->txtPlayer1, Qt::Key_5);
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("1.5"));
    QTest::keyClick(w->txtPlayer1, Qt::Key_Backspace);
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("1."));
    // Editing keys type no character and keep working.
    QTest::keyClick(w->txtPlayer1, Qt::Key_Home);
    // Home put the cursor before the 1, so Delete takes the 1 out of "1." and leaves the point.
    QTest::keyClick(w->txtPlayer1, Qt::Key_Delete);
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("."));
}

void TestAnswerEntry::boxesHoldThreeCharacters()
{
    newGame(1);
    QTest::keyClicks(w->txtPlayer1, QStringLiteral("1234"));
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("123"));
    for (int digit : {1, 2, 3, 4})
        w->cmdKey[static_cast<std::size_t>(digit)]->click();
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("123"));
}

void TestAnswerEntry::pastingLettersIsRefused()
{
    newGame(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    // paste() inserts text without a key event, so a filter on key presses alone would let the
    // letters in.
    w->txtPlayer1->paste();
    QCOMPARE(w->txtPlayer1->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    w->txtPlayer1->paste();
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("12"));
}

void TestAnswerEntry::textInOnePieceFollowsTheBoxsRule_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("rightBox");
    QTest::addColumn<QString>("text");
    // The box already holds "7" and the text goes in front of it, so accepted text "12" gives
    // "127" and refused text leaves "7".
    QTest::addColumn<QString>("expected");

    for (const char* route : {"Ctrl+V", "Shift+Insert", "drop", "middle click"}) {
        const QString r = QString::fromLatin1(route);
        QTest::addRow("%s, left box, digits", route) << r << 1 << false << "4."
                                                     << "4.7";
        // Mixed text is refused whole: keeping the valid part of "4x" would give "47".
        QTest::addRow("%s, left box, letters", route) << r << 1 << false << "4x"
                                                      << "7";
        QTest::addRow("%s, left box of two players", route) << r << 2 << false << "12"
                                                            << "127";
        QTest::addRow("%s, right box of one player", route) << r << 1 << true << "12"
                                                            << "127";
        QTest::addRow("%s, right box of one player, minus", route) << r << 1 << true << "-1"
                                                                   << "7";
        // Player 2 answers only with the keypad.
        QTest::addRow("%s, right box of two players", route) << r << 2 << true << "12"
                                                             << "7";
    }
}

void TestAnswerEntry::textInOnePieceFollowsTheBoxsRule()
{
    QFETCH(QString, route);
    QFETCH(int, players);
    QFETCH(bool, rightBox);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    newGame(players);
    QLineEdit* box = rightBox ? w->txtPlayer2 : w->txtPlayer1;
    // Text the game wrote before (as the keypad does), which the rule leaves alone.
    box->setText(QStringLiteral("7"));
    box->setFocus();
    // With the cursor in front, a paste by key lands before the 7; at the end, "12" would give
    // "712".
    box->setCursorPosition(0);

    QClipboard* clipboard = QGuiApplication::clipboard();
    if (route == QLatin1String("Ctrl+V") || route == QLatin1String("Shift+Insert")) {
        clipboard->setText(text);
        if (route == QLatin1String("Ctrl+V"))
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (route == QLatin1String("drop")) {
        QMimeData data;
        data.setText(text);
        // A drop lands at the pointer and not at the cursor, so the point sits one pixel from the
        // left edge to come before the 7.
        const QPointF at(1, box->height() / 2.0);
        // Enter, move and drop are sent in the order of a real drag. The events keep a pointer to
        // data, which is fine on the stack because sendEvent() returns after the event is handled.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        // A box that takes no text refuses the drop, so the dragged text stays
        // where it came from.
        QCOMPARE(drop.isAccepted(), !(rightBox && players == 2));
    } else {
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no selection to paste with a middle click");
        // The selection is a separate buffer from the clipboard that Ctrl+V reads, so the text has
        // to be put there for the middle click to find it.
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(1, box->height() / 2));
    }
    QCOMPARE(box->text(), expected);
}

void TestAnswerEntry::rightBoxIgnoresTheKeyboardWithTwoPlayers_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("digit") << int(Qt::Key_7);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
    QTest::newRow("delete") << int(Qt::Key_Delete);
    QTest::newRow("left arrow") << int(Qt::Key_Left);
    QTest::newRow("home") << int(Qt::Key_Home);
    QTest::newRow("point") << int(Qt::Key_Period);
}

void TestAnswerEntry::rightBoxIgnoresTheKeyboardWithTwoPlayers()
{
    QFETCH(int, key);
    newGame(2);
    // With two players the keypad writes only while the right side receives, so this has to come
    // before the clicks that fill in "42".
    w->ReceivingSide = 1;
    w->cmdKey[4]->click();
    w->cmdKey[2]->click();
    QCOMPARE(w->txtPlayer2->text(), QStringLiteral("42"));
    // Between the 4 and the 2 an unwanted key would show: Backspace would remove the 4, Delete the
    // 2, and Left or Home would move the cursor.
    w->txtPlayer2->setCursorPosition(1);
    QTest::keyClick(w->txtPlayer2, static_cast<Qt::Key>(key));
    QCOMPARE(w->txtPlayer2->text(), QStringLiteral("42"));
    QCOMPARE(w->txtPlayer2->cursorPosition(), 1);

    // The handler is also called directly with 55, the code of the digit 7. It takes the code by
    // reference and must set the caller's variable to 0.
    std::int16_t code = 55;
    w->txtPlayer2_KeyDown(code, 0);
    QCOMPARE(code, std::int16_t{0});
}

void TestAnswerEntry::rightBoxTakesAnswerKeysWithOnePlayer()
{
    newGame(1);
    // With one player the right box follows the same key rule as the left: the x is dropped, the
    // digits and the point stay.
    QTest::keyClicks(w->txtPlayer2, QStringLiteral("x4.5"));
    QCOMPARE(w->txtPlayer2->text(), QStringLiteral("4.5"));
    QTest::keyClick(w->txtPlayer2, Qt::Key_Backspace);
    QCOMPARE(w->txtPlayer2->text(), QStringLiteral("4."));
}

void TestAnswerEntry::keypadWritesIntoTheReceivingBoxWithOnePlayer_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("ball heading left") << 0;
    QTest::newRow("ball heading right") << 1;
}

void TestAnswerEntry::keypadWritesIntoTheReceivingBoxWithOnePlayer()
{
    QFETCH(int, side);
    newGame(1);
    w->ReceivingSide = side;
    QLineEdit* receiving = side == 0 ? w->txtPlayer1 : w->txtPlayer2;
    QLineEdit* other = side == 0 ? w->txtPlayer2 : w->txtPlayer1;
    // Four digits are clicked but three arrive, so the length limit holds for the keypad in either
    // box.
    for (int digit : {1, 2, 3, 4})
        w->cmdKey[static_cast<std::size_t>(digit)]->click();
    QCOMPARE(receiving->text(), QStringLiteral("123"));
    QCOMPARE(other->text(), QString());
    // The clicks go to buttons, yet the focus must end in the receiving box, so that keyboard
    // input goes there too.
    QVERIFY(receiving->hasFocus());
}

void TestAnswerEntry::keypadWritesOnlyForPlayerTwo()
{
    newGame(2);
    w->ReceivingSide = 0;
    w->txtPlayer1->setText(QStringLiteral("5"));
    // While the left side receives, neither a digit nor the clear key, index 10, may change a box
    // when two play.
    w->cmdKey[7]->click();
    w->cmdKey[10]->click();
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("5"));
    QCOMPARE(w->txtPlayer2->text(), QString());
    QVERIFY(w->txtPlayer1->hasFocus());

    w->ReceivingSide = 1;
    // The keypad appends characters and does not build a number, so the leading zero stays and the
    // text is "07".
    w->cmdKey[0]->click();
    w->cmdKey[7]->click();
    QCOMPARE(w->txtPlayer2->text(), QStringLiteral("07"));
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("5"));
    QVERIFY(w->txtPlayer2->hasFocus());
}

void TestAnswerEntry::keypadClearEmptiesOnlyTheReceivingBox()
{
    newGame(1);
    w->ReceivingSide = 1;
    // Both boxes are filled first, so that clearing the wrong one, or both, would show.
    w->txtPlayer1->setText(QStringLiteral("9"));
    w->txtPlayer2->setText(QStringLiteral("12"));
    w->cmdKey[10]->click();
    QCOMPARE(w->txtPlayer2->text(), QString());
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("9"));
    QVERIFY(w->txtPlayer2->hasFocus());
}

void TestAnswerEntry::boxesOfferNoContextMenu()
{
    // Its Paste, Undo and Delete would bring in what the keys keep out.
    newGame(1);
    for (QLineEdit* box : {w->txtPlayer1, w->txtPlayer2}) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &request);
        QWidget* menu = QApplication::activePopupWidget();
        // The menu is closed before the check because a failed QVERIFY2 returns at once and would
        // leave the popup open.
        if (menu)
            menu->close();
        QVERIFY2(!menu, qPrintable(box->objectName()));
    }
}

void TestAnswerEntry::aDoubleClickSelectsTheAnswerToTypeOver_data()
{
    // Borrows the rows for one and two players; the test below depends on the "players" column
    // they define.
    leftBoxTakesOnlyAnswerKeys_data();
}

void TestAnswerEntry::aDoubleClickSelectsTheAnswerToTypeOver()
{
    // The mouse works in the left box as in any box: the filter that keeps
    // pasted text to the box's rule lets the rest through.
    QFETCH(int, players);
    newGame(players);
    QTest::keyClicks(w->txtPlayer1, QStringLiteral("12"));
    QTest::mouseDClick(w->txtPlayer1, Qt::LeftButton, {}, w->txtPlayer1->rect().center());
    QCOMPARE(w->txtPlayer1->selectedText(), QStringLiteral("12"));
    // The typed 7 replaces the selected "12"; without the selection it would be added to the text,
    // which has room for a third character.
    QTest::keyClicks(w->txtPlayer1, QStringLiteral("7"));
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("7"));
}

// Widgets, focus and the clipboard need a QApplication, which this macro creates before running
// the tests.
QTEST_MAIN(TestAnswerEntry)
#include "tst_answerentry.moc"
