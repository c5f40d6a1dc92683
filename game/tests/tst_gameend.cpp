// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game: the texts that explain the miss, the date of a record,
// the name box, and GameOver driving both dialogs on a real play window.
#include "gametest.h"

#include <game/endgamedialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/results.h>
#include <game/sound.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace tallyhop;
using gametest::ModalScript;

namespace {

// Built from the code points, 215 for the multiplication sign and 247 for the division sign, so
// the symbols do not depend on the encoding of the source. The expected texts write the same
// characters as escapes.
const QString kTimes = QString(QChar(215));
const QString kDivide = QString(QChar(247));

// A missing label gives a text with its name in angle brackets. The comparison of the collected
// texts then fails and names the label, where using a null pointer would end the whole run.
QString labelText(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Finds the button by its object name. If there is none, nothing is pressed and the dialog is left
// as it is.
void click(QWidget* dialog, const char* button)
{
    if (auto* b = dialog->findChild<QPushButton*>(QLatin1String(button)))
        b->click();
}

// The state at a miss, filled by position in the rows, so the order of the members is part of the
// tables. {1, 5, 0, 0, 2, 7, 8, false, 57, 56} reads: one player, scores 5 and 0, left side, tile
// 2, operands 7 and 8, an answer was given, and it was 57 where 56 was correct.
struct EndOfGame
{
    int16_t numPlayers, player1Score, player2Score;
    // 0 is the left column, and a miss there is Player 1's in a game of two; 1 is the right column
    // and Player 2's.
    int32_t side;
    int16_t tile, op1, op2;
    // When true, the texts do not mention the entered answer, and the rows put 0 there.
    bool noAnswer;
    int16_t entered, correct;
};

} // namespace

Q_DECLARE_METATYPE(EndOfGame)

class TestGameEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void missLineExplainsTheMiss_data();
    void missLineExplainsTheMiss();
    void equationLineJoinsOperandsAndAnswer_data();
    void equationLineJoinsOperandsAndAnswer();
    void dialogTextsFollowTheNumberOfPlayers_data();
    void dialogTextsFollowTheNumberOfPlayers();
    void dateTextUsesTheLocaleSeparators_data();
    void dateTextUsesTheLocaleSeparators();

    void nameBoxHoldsSixteenCharactersOnlyOkConfirms();
    void nameBoxConfirmsTheNameAsTyped_data();
    void nameBoxConfirmsTheNameAsTyped();
    void nameBoxTakesOnlyWhatFitsFromAPaste_data();
    void nameBoxTakesOnlyWhatFitsFromAPaste();
    void nameBoxEditsWithTheUsualKeys_data();
    void nameBoxEditsWithTheUsualKeys();

    void gameOverExplainsTheMissInFrmEndGame_data();
    void gameOverExplainsTheMissInFrmEndGame();
    void endGameQuitClosesThePlayWindow();
    void endGameIgnoresEscapeAndPlaysAgainWhenClosed();
    void endGameAnsweredStaysAnswered();
    void gameOverEntersTheHallOfFame_data();
    void gameOverEntersTheHallOfFame();

private:
    static void fillHallOfFame(famery::HOF& hof, const QList<int>& scores);
    static QList<int> scoresIn(const famery::HOF& hof);
    static void endGame(MainWindow& window, const EndOfGame& game);
};

void TestGameEnd::initTestCase()
{
    gametest::prepareEnvironment();
    // Closing the play window must not end the test run.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Qt Test calls this before each test function and again for each data row, so no row sees the
// records or the state of an earlier one.
void TestGameEnd::init()
{
    famery::HOF hof;
    hof.LoadRecords();
    hof.DeleteAllRecords();
    // The rows count on an empty table: a record left over would change which scores enter and in
    // which row they land.
    QCOMPARE(hof.RecordCount(), int16_t{0});
    // This state is shared by the play window and the name dialog, so names, scores and winner
    // must go back to their defaults as well.
    globals() = GameState{};
}

void TestGameEnd::missLineExplainsTheMiss_data()
{
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("noAnswer");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("expected");

    // Entered and correct differ here, as in the two-player row without an answer, to show that
    // noAnswer wins over comparing them.
    QTest::newRow("one player, no answer")
        << false << true << 3 << 56 << "Sorry, you did not enter your answer on time.";
    QTest::newRow("one player, too high")
        << false << false << 12 << 7 << "Sorry, your answer of 12 was too high.";
    QTest::newRow("one player, too low")
        << false << false << -3 << 7 << "Sorry, your answer of -3 was too low.";
    // With 7 against 7 the text says too high, so too low needs an answer strictly below the
    // correct one.
    QTest::newRow("equal counts as high")
        << false << false << 7 << 7 << "Sorry, your answer of 7 was too high.";
    QTest::newRow("two players, no answer")
        << true << true << 99 << 4 << "Sorry, Player 1, you did not enter your answer on time.";
    QTest::newRow("two players, too low")
        << true << false << 40 << 42 << "Sorry, Player 1, your answer of 40 was too low.";
}

void TestGameEnd::missLineExplainsTheMiss()
{
    QFETCH(bool, twoPlayers);
    QFETCH(bool, noAnswer);
    QFETCH(int, entered);
    QFETCH(int, correct);
    QFETCH(QString, expected);
    // The name is passed for one player as well; the expected texts show that it appears just with
    // two.
    QCOMPARE(results::missLine(twoPlayers, noAnswer, static_cast<int16_t>(entered),
                               static_cast<int16_t>(correct), QStringLiteral("Player 1")),
             expected);
}

void TestGameEnd::equationLineJoinsOperandsAndAnswer_data()
{
    QTest::addColumn<int>("op1");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("op2");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");

    QTest::newRow("times") << 7 << kTimes << 8 << 56 << QStringLiteral("7 \u00d7 8 = 56");
    QTest::newRow("divide") << 56 << kDivide << 8 << 7 << QStringLiteral("56 \u00f7 8 = 7");
    // The sign stays tight to its number while the operator has a space on both sides, which keeps
    // the two uses of - apart.
    QTest::newRow("negative answer") << 3 << "-" << 12 << -9 << "3 - 12 = -9";
    QTest::newRow("negative operand") << -20 << "+" << 5 << -15 << "-20 + 5 = -15";
}

void TestGameEnd::equationLineJoinsOperandsAndAnswer()
{
    QFETCH(int, op1);
    QFETCH(QString, symbol);
    QFETCH(int, op2);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QCOMPARE(results::equationLine(static_cast<int16_t>(op1), symbol, static_cast<int16_t>(op2),
                                   static_cast<int16_t>(answer)),
             expected);
}

void TestGameEnd::dialogTextsFollowTheNumberOfPlayers_data()
{
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QString>("endGameMiss");
    QTest::addColumn<QString>("goodGame");
    QTest::addColumn<QString>("canEnterHall");

    QTest::newRow("one player")
        << false << "Sorry, your answer of 5 was too low."
        << "Although you played a good game, this score is not quite high enough to enter the "
           "Hall Of Fame."
        << "However, this score is so good you may enter the Hall Of Fame!!";
    // The miss and the winner are two lines, joined by a carriage return and a line feed; the
    // first names the loser, the second the winner. In the row for one player both names are
    // passed too, and neither shows.
    QTest::newRow("two players")
        << true << "Sorry, Player 2, your answer of 5 was too low.\r\nPlayer 1 wins!"
        << "Although you both played a good game, the winning score is not quite high enough "
           "to enter the Hall Of Fame."
        << "Player 1, this score is so good you may enter the Hall Of Fame!!";
}

void TestGameEnd::dialogTextsFollowTheNumberOfPlayers()
{
    QFETCH(bool, twoPlayers);
    QFETCH(QString, endGameMiss);
    QFETCH(QString, goodGame);
    QFETCH(QString, canEnterHall);
    const QString winner = QStringLiteral("Player 1");
    const QString loser = QStringLiteral("Player 2");
    QCOMPARE(results::endGameMissText(twoPlayers, false, 5, 6, loser, winner), endGameMiss);
    QCOMPARE(results::goodGameText(twoPlayers), goodGame);
    QCOMPARE(results::canEnterHallText(twoPlayers, winner), canEnterHall);
    QCOMPARE(results::enterNameText(), QStringLiteral("Enter your name, then click OK"));
}

void TestGameEnd::dateTextUsesTheLocaleSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");

    // The expected order is month, day, two-digit year in each row; the locale gives the
    // separators alone. 8 December is 12.8.26 in the German row too, although German writes the
    // day first.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("afternoon") << us << QDateTime({2026, 12, 8}, {15, 7}) << "12/8/26 3:07 PM";
    QTest::newRow("morning, no leading zeros")
        << us << QDateTime({2009, 1, 2}, {9, 3}) << "1/2/09 9:03 AM";
    // Hour 0 and hour 12 both show as 12, the first with AM and the second with PM. The minutes
    // keep two digits, so five past is 05.
    QTest::newRow("midnight") << us << QDateTime({2030, 7, 14}, {0, 5}) << "7/14/30 12:05 AM";
    QTest::newRow("noon") << us << QDateTime({2030, 7, 14}, {12, 0}) << "7/14/30 12:00 PM";
    QTest::newRow("German dots") << QLocale(QLocale::German, QLocale::Germany)
                                 << QDateTime({2026, 12, 8}, {15, 7}) << "12.8.26 3:07 PM";
    // The time has a separator of its own, apart from the one of the date. 23:59 becomes 11.59 PM:
    // the dot is Finnish, while the twelve-hour clock and the PM stay.
    QTest::newRow("Finnish time dot") << QLocale(QLocale::Finnish, QLocale::Finland)
                                      << QDateTime({2026, 12, 8}, {23, 59}) << "12.8.26 11.59 PM";
    // "d MMM yyyy": a space alone says nothing between numbers, so the slash stands in.
    QTest::newRow("C, a space between the fields")
        << QLocale::c() << QDateTime({2026, 12, 8}, {15, 7}) << "12/8/26 3:07 PM";
    // "d. MM. yy": the point is the separator, the space around it is not.
    QTest::newRow("Slovenian point and space")
        << QLocale(QLocale::Slovenian, QLocale::Slovenia) << QDateTime({2026, 12, 8}, {9, 30})
        << "12.8.26 9:30 AM";
}

void TestGameEnd::dateTextUsesTheLocaleSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(results::hallOfFameDate(when, locale), expected);
}

void TestGameEnd::nameBoxHoldsSixteenCharactersOnlyOkConfirms()
{
    GetNameDialog dialog;
    dialog.show();
    QLineEdit* box = dialog.txtPlayersName;
    // The box must have the focus from the start, so that a name can be typed without clicking
    // into it first.
    QCOMPARE(dialog.focusWidget(), box);

    QTest::keyClicks(box, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    // Nineteen letters are typed. P is the sixteenth, and Q, R and S are dropped.
    QCOMPARE(box->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // With the box full, Return and Enter leave the dialog open and PlayerName untouched. With
    // fewer characters Return does confirm, as nameBoxConfirmsTheNameAsTyped shows.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(globals().PlayerName, QString());

    // Backspace makes room for one character: X takes the place of P, and Y no longer fits.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("XY"));
    QCOMPARE(box->text(), QStringLiteral("ABCDEFGHIJKLMNOX"));
    QTest::keyClick(box, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());

    // The name reaches the game through globals().PlayerName, so both the result of the dialog and
    // that field are checked.
    dialog.cmdOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(globals().PlayerName, QStringLiteral("ABCDEFGHIJKLMNOX"));
}

void TestGameEnd::nameBoxConfirmsTheNameAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Enter presses OK, spaces kept") << " Ann Lee "
                                                   << "enter"
                                                   << " Ann Lee ";
    QTest::newRow("OK button") << "Bo"
                               << "ok"
                               << "Bo";
    // With nothing typed, OK, Enter and the frame's close button give the same name, so PlayerName
    // does not stay empty after the dialog.
    QTest::newRow("empty box") << ""
                               << "ok"
                               << "Anonymous";
    QTest::newRow("empty box, Enter") << ""
                                      << "enter"
                                      << "Anonymous";
    // Closing the window is how a child may well end it: the name stays.
    QTest::newRow("closed by the frame") << "Cy"
                                         << "close"
                                         << "Cy";
    QTest::newRow("empty box closed by the frame") << ""
                                                   << "close"
                                                   << "Anonymous";
    // No Cancel: Escape leaves the name in the box for OK.
    QTest::newRow("Escape, then OK") << "Di"
                                     << "escape"
                                     << "Di";
}

void TestGameEnd::nameBoxConfirmsTheNameAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    GetNameDialog dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPlayersName, typed);
    // Each value of how is one way to end the dialog. "close" has no test of its own and falls to
    // the last branch, so a misspelt value would close the window too.
    if (how == QLatin1String("enter"))
        QTest::keyClick(dialog.txtPlayersName, Qt::Key_Return);
    else if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    else if (how == QLatin1String("escape")) {
        // Escape must change neither the dialog nor the text. Both are checked before OK ends it,
        // since afterwards the two ways would look alike.
        QTest::keyClick(dialog.txtPlayersName, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtPlayersName->text(), typed);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    } else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(globals().PlayerName, expected);
}

void TestGameEnd::nameBoxEditsWithTheUsualKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("expected");
    // After "Sam" is typed: each key, then "x".
    QTest::newRow("Home") << QList<int>{Qt::Key_Home} << "xSam";
    // The x marks where the cursor stands: one step left of the end is between a and m.
    QTest::newRow("Left") << QList<int>{Qt::Key_Left} << "Saxm";
    QTest::newRow("Home, Right") << QList<int>{Qt::Key_Home, Qt::Key_Right} << "Sxam";
    QTest::newRow("Home, End") << QList<int>{Qt::Key_Home, Qt::Key_End} << "Samx";
    // Delete takes the S to the right of the cursor, which leaves "am", and the x goes in before
    // it.
    QTest::newRow("Home, Delete") << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "xam";
    QTest::newRow("Backspace") << QList<int>{Qt::Key_Backspace} << "Sax";
}

void TestGameEnd::nameBoxEditsWithTheUsualKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);
    GetNameDialog dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPlayersName, QStringLiteral("Sam"));
    for (int key : keys)
        QTest::keyClick(dialog.txtPlayersName, static_cast<Qt::Key>(key));
    QTest::keyClicks(dialog.txtPlayersName, QStringLiteral("x"));
    QCOMPARE(dialog.txtPlayersName->text(), expected);
}

void TestGameEnd::nameBoxTakesOnlyWhatFitsFromAPaste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    // Five of the sixteen places are taken, so eleven of the pasted characters fit: 0 to 9 and A.
    QTest::newRow("at the end") << "Hello" << 5 << "0123456789ABCDEF"
                                << "Hello0123456789A";
    // The text behind the cursor counts as well. "He" and "llo" leave eleven places, and it is the
    // paste that is cut, not the tail.
    QTest::newRow("in the middle keeps the tail") << "Hello" << 2 << "XXXXXXXXXXXXXXXX"
                                                  << "HeXXXXXXXXXXXllo";
    // This character takes two QChar units in a QString, a surrogate pair, so counting units and
    // counting characters give different limits.
    const QString grin = QStringLiteral("\U0001F600");
    // Twenty are pasted and sixteen stay, which is 32 units in the string.
    QTest::newRow("a pair counts once") << "" << 0 << grin.repeated(20) << grin.repeated(16);
    // Fifteen letters leave one place. The first pair fills it and the second is dropped whole; a
    // limit counted in units would have left room for half a pair.
    QTest::newRow("no pair is split")
        << "ABCDEFGHIJKLMNO" << 15 << grin + grin << QStringLiteral("ABCDEFGHIJKLMNO") + grin;
}

void TestGameEnd::nameBoxTakesOnlyWhatFitsFromAPaste()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    GetNameDialog dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPlayersName, before);
    // Typing leaves the cursor at the end, so the row that pastes into the middle has to move it
    // back first.
    dialog.txtPlayersName->setCursorPosition(cursor);
    // The same path as Ctrl+V and the context menu's Paste.
    dialog.txtPlayersName->insert(pasted);
    QCOMPARE(dialog.txtPlayersName->text(), expected);
}

// The names count on from the rows already there: Row1, Row2 and so on. The tables list their
// scores from high to low, the order in which scoresIn reads them back.
void TestGameEnd::fillHallOfFame(famery::HOF& hof, const QList<int>& scores)
{
    for (int score : scores) {
        hof.AddRecord(QStringLiteral("Row%1").arg(hof.RecordCount() + 1),
                      static_cast<int16_t>(score), QStringLiteral("1/1/26 1:00 PM"));
    }
}

// Rows are counted from 1 up to and including RecordCount(). Field 2 is the score; field 1 holds
// the name and field 3 the date.
QList<int> TestGameEnd::scoresIn(const famery::HOF& hof)
{
    QList<int> scores;
    for (int16_t row = 1; row <= hof.RecordCount(); ++row)
        scores << hof.GetRecordField(row, 2).toInt();
    return scores;
}

// Puts the play window where the play loop leaves it at a miss, then ends the game.
void TestGameEnd::endGame(MainWindow& window, const EndOfGame& game)
{
    GameState& g = globals();
    g.NumPlayers = game.numPlayers;
    g.Player1Score = game.player1Score;
    g.Player2Score = game.player2Score;
    g.NoAnswer = game.noAnswer;
    g.EnteredAnswer = game.entered;
    g.CorrectAnswer = game.correct;
    // The symbol is the same for each game, so the correct answer in a row has to be the product
    // of its operands for the equation to be true.
    g.OperatorSymbol = kTimes;
    window.ReceivingSide = game.side;
    window.TargetTile = game.tile;
    pipwick::CTile* tile = (game.side == 0 ? window.eq_left : window.eq_right)[game.tile];
    tile->setOp1(game.op1);
    tile->setOp2(game.op2);
    // Start brings the window into play, so that GameOver has a game to end. The scores, operands
    // and answers set above must come through this click unchanged, since the tests compare the
    // dialogs and the winner with them.
    window.cmdStart->click();
    // The dialogs are answered during this call, so a test must set up its ModalScript before it
    // calls endGame.
    window.GameOver();
}

void TestGameEnd::gameOverExplainsTheMissInFrmEndGame_data()
{
    QTest::addColumn<EndOfGame>("game");
    QTest::addColumn<QList<int>>("table");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("gameOverText");
    QTest::addColumn<QString>("goodGameText");
    QTest::addColumn<QString>("equation");

    // The wording itself is checked in dialogTextsFollowTheNumberOfPlayers. Here it matters that
    // the right one of the two texts is shown.
    const QString onePlayerGood = results::goodGameText(false);
    const QString twoPlayerGood = results::goodGameText(true);
    // Even an empty table does not take a score of 5, while gameOverEntersTheHallOfFame has a 6
    // enter one. So there is a lowest score for the hall besides the comparison with the table.
    QTest::newRow("one player, score 5")
        << EndOfGame{1, 5, 0, 0, 2, 7, 8, false, 57, 56} << QList<int>{} << "Player 1"
        << "Sorry, your answer of 57 was too high." << onePlayerGood
        << QStringLiteral("7 \u00d7 8 = 56");
    // With five rows in the table, a score has to beat the last one; being equal to it is not
    // enough.
    QTest::newRow("score 6 does not displace five 6s")
        << EndOfGame{1, 6, 0, 1, 4, 3, 3, true, 0, 9} << QList<int>{6, 6, 6, 6, 6} << "Player 1"
        << "Sorry, you did not enter your answer on time." << onePlayerGood
        << QStringLiteral("3 \u00d7 3 = 9");
    // At 3:3 the scores decide nothing, and the player who did not miss wins.
    QTest::newRow("two players 3:3, player 1 missed")
        << EndOfGame{2, 3, 3, 0, 0, 2, 5, true, 0, 10} << QList<int>{} << "Player 2"
        << "Sorry, Player 1, you did not enter your answer on time.\r\nPlayer 2 wins!"
        << twoPlayerGood << QStringLiteral("2 \u00d7 5 = 10");
    // The miss on the right side belongs to Player 2, so the first line names Player 2 as the one
    // who missed and the second line Player 1 as the winner.
    QTest::newRow("two players 4:3, player 2 missed on the right")
        << EndOfGame{2, 4, 3, 1, 3, 6, 9, false, 45, 54} << QList<int>{} << "Player 1"
        << "Sorry, Player 2, your answer of 45 was too low.\r\nPlayer 1 wins!" << twoPlayerGood
        << QStringLiteral("6 \u00d7 9 = 54");
}

void TestGameEnd::gameOverExplainsTheMissInFrmEndGame()
{
    QFETCH(EndOfGame, game);
    QFETCH(QList<int>, table);
    QFETCH(QString, winner);
    QFETCH(QString, gameOverText);
    QFETCH(QString, goodGameText);
    QFETCH(QString, equation);

    MainWindow window;
    window.Form_Load();
    fillHallOfFame(*window.HOF, table);
    // Playing again goes through a click of the Reset button, so counting its clicks counts the
    // new games.
    QSignalSpy resets(window.cmdReset, &QPushButton::clicked);

    QStringList shown;
    QString focused;
    // Runs while the dialog is open inside GameOver. Texts and focus are copied out and compared
    // after the call, because a failing check in here ends just the lambda, not the test.
    ModalScript script({{QStringLiteral("frmEndGame"), [&](QWidget* dialog) {
                             shown << dialog->windowTitle() << labelText(dialog, "lblGameOver")
                                   << labelText(dialog, "lblGoodGame")
                                   << labelText(dialog, "lblCorrectAnswer");
                             focused = dialog->focusWidget() ? dialog->focusWidget()->objectName()
                                                             : QString();
                             // Both must hold while the dialog is still up: the move timer is
                             // stopped and the options menu can be used again. After Play Again
                             // the reset could hide a mistake in either.
                             QVERIFY(!window.tmrMove->isActive());
                             QVERIFY(window.mnuOptions->isEnabled());
                             click(dialog, "cmdPlayAgain");
                         }}});
    endGame(window, game);

    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QVERIFY(script.finished());
    QCOMPARE(shown,
             (QStringList{QStringLiteral("End Game"), gameOverText, goodGameText, equation}));
    QCOMPARE(focused, QStringLiteral("cmdPlayAgain"));
    QCOMPARE(globals().WinnerName, winner);
    // In the rows for one player the second score is 0, so the maximum is that player's own score.
    QCOMPARE(globals().WinnerScore, std::max(game.player1Score, game.player2Score));
    // A score that does not enter leaves the table as it was, row for row.
    QCOMPARE(scoresIn(*window.HOF), table);
    QCOMPARE(resets.count(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(window.cmdStart->isEnabled());
}

void TestGameEnd::endGameQuitClosesThePlayWindow()
{
    MainWindow window;
    window.Form_Load();
    QSignalSpy resets(window.cmdReset, &QPushButton::clicked);
    ModalScript script(
        {{QStringLiteral("frmEndGame"), [](QWidget* dialog) { click(dialog, "cmdQuit"); }}});
    endGame(window, EndOfGame{1, 2, 0, 0, 1, 4, 4, false, 15, 16});

    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QVERIFY(script.finished());
    // Quit closes the play window and presses no Reset. The last check makes sure that no modal
    // dialog is left behind to block the tests that follow.
    QVERIFY(!window.isVisible());
    QCOMPARE(resets.count(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestGameEnd::endGameIgnoresEscapeAndPlaysAgainWhenClosed()
{
    MainWindow window;
    window.Form_Load();
    QSignalSpy resets(window.cmdReset, &QPushButton::clicked);
    bool openAfterEscape = false;
    ModalScript script({{QStringLiteral("frmEndGame"), [&](QWidget* dialog) {
                             QTest::keyClick(dialog, Qt::Key_Escape);
                             // Read between Escape and close(), the one moment that can tell
                             // whether Escape was ignored.
                             openAfterEscape = dialog->isVisible();
                             // Its window frame's close button.
                             dialog->close();
                         }}});
    endGame(window, EndOfGame{1, 2, 0, 0, 1, 4, 4, false, 15, 16});

    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QVERIFY(openAfterEscape);
    // A new game waits for Start, not a game stuck with Start disabled.
    QCOMPARE(resets.count(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(window.cmdStart->isEnabled());
    // endGame set this score to 2, so 0 shows that the reset took effect and was not just clicked.
    QCOMPARE(globals().Player1Score, 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestGameEnd::endGameAnsweredStaysAnswered()
{
    // Once Play Again has dealt the next game, a close that comes after (the
    // frame's button, pressed as the dialog went) deals no second one.
    int playedAgain = 0;
    int quit = 0;
    // The first callback belongs to Play Again, the second to Quit. The dialog runs here without a
    // play window, so the counters show its calls directly.
    EndGameDialog dialog([&] { ++playedAgain; }, [&] { ++quit; });
    dialog.show();
    QTest::mouseClick(dialog.cmdPlayAgain, Qt::LeftButton);
    // A close without an answer counts as Play Again, as the test above shows, so a dialog that
    // forgot its answer would bring playedAgain to 2.
    dialog.reject();
    QCOMPARE(playedAgain, 1);
    QCOMPARE(quit, 0);
}

void TestGameEnd::gameOverEntersTheHallOfFame_data()
{
    QTest::addColumn<EndOfGame>("game");
    QTest::addColumn<QList<int>>("table");
    QTest::addColumn<bool>("playAgain");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("tableAfter");
    QTest::addColumn<QString>("gameOverText");
    QTest::addColumn<QString>("canEnterHallText");

    // The new 10 goes below the 10 already there, into row 3, and the 7 drops out because the
    // table keeps five rows.
    QTest::newRow("10 into 12,10,9,8,7, play again")
        << EndOfGame{1, 10, 0, 0, 3, 6, 7, false, 41, 42} << QList<int>{12, 10, 9, 8, 7} << true
        << 3 << QList<int>{12, 10, 10, 9, 8} << "Sorry, your answer of 41 was too low."
        << results::canEnterHallText(false, {});
    // The winner's name passed to canEnterHallText is left empty, which changes nothing: the text
    // for one player names nobody.
    QTest::newRow("6 into an empty table, quit")
        << EndOfGame{1, 6, 0, 1, 0, 2, 3, true, 0, 6} << QList<int>{} << false << 1 << QList<int>{6}
        << "Sorry, you did not enter your answer on time." << results::canEnterHallText(false, {});
    // The new 8 goes below the equal one, and with three rows nothing drops out. The miss text in
    // this dialog ends after its first sentence, without the line on who wins that the End Game
    // dialog adds.
    QTest::newRow("two players, 8:7")
        << EndOfGame{2, 8, 7, 1, 2, 9, 9, false, 80, 81} << QList<int>{9, 8} << true << 3
        << QList<int>{9, 8, 8} << "Sorry, Player 2, your answer of 80 was too low."
        << "Player 1, this score is so good you may enter the Hall Of Fame!!";
}

void TestGameEnd::gameOverEntersTheHallOfFame()
{
    QFETCH(EndOfGame, game);
    QFETCH(QList<int>, table);
    QFETCH(bool, playAgain);
    QFETCH(int, row);
    QFETCH(QList<int>, tableAfter);
    QFETCH(QString, gameOverText);
    QFETCH(QString, canEnterHallText);

    MainWindow window;
    window.Form_Load();
    fillHallOfFame(*window.HOF, table);
    QSignalSpy resets(window.cmdReset, &QPushButton::clicked);
    // The sounds come from one shared player, so the spy is set up here to count just those of
    // this game.
    QSignalSpy sounds(&SoundPlayer::instance(), &SoundPlayer::played);

    QStringList shown;
    QString focused;
    // -1 tells a question that did not come up from one that came before any sound, which would
    // give 0.
    int soundsBeforeQuestion = -1;
    // The steps are listed in the order in which GameOver opens the dialogs: first the name, then
    // the question about another game.
    ModalScript script(
        {{QStringLiteral("frmGetName"),
          [&](QWidget* dialog) {
              shown << dialog->windowTitle() << labelText(dialog, "lblEnterName")
                    << labelText(dialog, "lblGameOver") << labelText(dialog, "lblCanEnterHall")
                    << labelText(dialog, "lblCorrectAnswer");
              focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
              auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtPlayersName"));
              // Nine characters are fewer than the sixteen that fill the box, so Return confirms
              // here.
              QTest::keyClicks(box, QStringLiteral("Winner Wu"));
              QTest::keyClick(box, Qt::Key_Return);
          }},
         {QStringLiteral("hofPlayAgain"), [&](QWidget* box) {
              soundsBeforeQuestion = static_cast<int>(sounds.count());
              auto* question = qobject_cast<QMessageBox*>(box);
              QVERIFY(question);
              question->button(playAgain ? QMessageBox::Yes : QMessageBox::No)->click();
          }}});
    endGame(window, game);

    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QVERIFY(script.finished());
    QCOMPARE(shown, (QStringList{QStringLiteral("Tallyhop"),
                                 QStringLiteral("Enter your name, then click OK"), gameOverText,
                                 canEnterHallText,
                                 results::equationLine(game.op1, kTimes, game.op2, game.correct)}));
    QCOMPARE(focused, QStringLiteral("txtPlayersName"));

    famery::HOF& hof = *window.HOF;
    QCOMPARE(scoresIn(hof), tableAfter);
    const auto r = static_cast<int16_t>(row);
    // The list of scores cannot tell which of two equal ones is new, so the name is looked up in
    // the expected row as well.
    QCOMPARE(hof.GetRecordField(r, 1).toString(), QStringLiteral("Winner Wu"));
    // The date is that of the test run and its separators depend on the locale, so the pattern
    // takes any non-digit between the numbers. 12/8/26 3:07 PM and 12.8.26 11.59 PM both match.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}\\D\\d{1,2}\\D\\d{2} \\d{1,2}\\D\\d{2} "
                                               "[AP]M$"))
                 .match(hof.GetRecordField(r, 3).toString())
                 .hasMatch(),
             qPrintable(hof.GetRecordField(r, 3).toString()));
    // The name is in the record by now and must be cleared from the shared state, so that it is
    // not carried into the next game.
    QCOMPARE(globals().PlayerName, QString());

    // The applause starts before the question, which it plays under.
    QCOMPARE(soundsBeforeQuestion, 1);
    QCOMPARE(sounds.count(), 1);
    QCOMPARE(sounds.first().first().toString(), QStringLiteral("clapping_sound"));

    // Yes gives one reset and keeps the window open; No closes it without a reset. These are the
    // same two outcomes as Play Again and Quit in the End Game dialog.
    QCOMPARE(resets.count(), playAgain ? 1 : 0);
    QCOMPARE(window.isVisible(), playAgain);
}

QTEST_MAIN(TestGameEnd)
#include "tst_gameend.moc"
