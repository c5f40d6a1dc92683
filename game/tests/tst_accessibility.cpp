// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets in a game: the names and roles of the play
// window's controls, which equation to answer at every crossing, the scores as
// phrases, and the results when a game ends. Run on an X server with the
// accessibility bus, where the toolkit delivers accessibility events.
#include "gametest.h"

#include <game/endgamedialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <pipwick/ctile.h>
#include <pipwick/random.h>

#include "accessibleevents.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using tallyhop::MainWindow;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

QString name(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

QString description(QObject* object)
{
    return accessible(object)->text(QAccessible::Description);
}

QString inWords(const pipwick::CTile* tile)
{
    return QStringLiteral("%1 plus %2").arg(tile->Op1().toInt()).arg(tile->Op2().toInt());
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void controlsCarryNamesAndRoles_data();
    void controlsCarryNamesAndRoles();
    void tilesReadTheirEquations();
    void twoPlayerGameNamesEachPlayersBoxAndScore();
    void eachCrossingSaysWhichEquationToAnswer();
    void endOfGameDialogsReadTheirResultsWhenTheyOpen_data();
    void endOfGameDialogsReadTheirResultsWhenTheyOpen();

private:
    // Ticks the ball to its target with the right answer (or none) typed.
    void cross(bool answerRight);
    QLineEdit* receivingBox() const;

    std::unique_ptr<MainWindow> w;
};

void TestAccessibility::initTestCase()
{
    gametest::prepareEnvironment();
    // The bridge switches accessibility on once it has reached the bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void TestAccessibility::init()
{
    tallyhop::globals().NumPlayers = 1;
    QVERIFY(gametest::openPlayWindow(w, 5));
}

void TestAccessibility::cleanup()
{
    w.reset();
    tallyhop::globals().NumPlayers = 1;
    pipwick::random::setSource({});
}

QLineEdit* TestAccessibility::receivingBox() const
{
    return w->ReceivingSide == 0 ? w->txtPlayer1 : w->txtPlayer2;
}

void TestAccessibility::cross(bool answerRight)
{
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    const pipwick::CTile* target = w->targetTile();
    receivingBox()->setText(
        answerRight ? QString::number(target->Op1().toInt() + target->Op2().toInt()) : QString());
    w->tmrMove_Timer();
}

void TestAccessibility::controlsCarryNamesAndRoles_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("left answer box")
        << QStringLiteral("txtPlayer1") << QStringLiteral("Player 1 answer")
        << int(QAccessible::EditableText);
    // With one player, player 1 answers on the right too.
    QTest::newRow("right answer box")
        << QStringLiteral("txtPlayer2") << QStringLiteral("Player 1 answer")
        << int(QAccessible::EditableText);
    QTest::newRow("score") << QStringLiteral("lblOnePlayerScore") << QStringLiteral("Score 0")
                           << int(QAccessible::StaticText);
    QTest::newRow("field") << QStringLiteral("picField") << QStringLiteral("Playing field")
                           << int(QAccessible::Canvas);
    QTest::newRow("ball") << QStringLiteral("picBall") << QStringLiteral("Ball")
                          << int(QAccessible::Graphic);
    QTest::newRow("keypad") << QStringLiteral("frameKeypad") << QStringLiteral("Keypad")
                            << int(QAccessible::Grouping);
    QTest::newRow("keypad digit") << QStringLiteral("cmdKey_7") << QStringLiteral("Keypad 7")
                                  << int(QAccessible::Button);
    QTest::newRow("keypad zero") << QStringLiteral("cmdKey_0") << QStringLiteral("Keypad 0")
                                 << int(QAccessible::Button);
    QTest::newRow("keypad clear") << QStringLiteral("cmdKey_10") << QStringLiteral("Keypad Clear")
                                  << int(QAccessible::Button);
    QTest::newRow("start") << QStringLiteral("cmdStart") << QStringLiteral("Start")
                           << int(QAccessible::Button);
}

void TestAccessibility::controlsCarryNamesAndRoles()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(int, role);
    auto* widget = w->findChild<QWidget*>(object);
    QVERIFY(widget);
    QCOMPARE(::name(widget), name);
    QCOMPARE(int(accessible(widget)->role()), role);
}

void TestAccessibility::tilesReadTheirEquations()
{
    for (const auto* column : {&w->eq_left, &w->eq_right}) {
        for (pipwick::CTile* tile : *column) {
            QCOMPARE(name(tile), inWords(tile));
            QCOMPARE(accessible(tile)->role(), QAccessible::StaticText);
        }
    }
    // The boxes' labels say what they are for.
    const auto labels = accessible(w->txtPlayer1)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), w->lblPlayer1);
}

void TestAccessibility::twoPlayerGameNamesEachPlayersBoxAndScore()
{
    tallyhop::globals().NumPlayers = 2;
    w->ResetGame();
    QCOMPARE(name(w->txtPlayer2), QStringLiteral("Player 2 answer"));
    QCOMPARE(name(w->lblTwoPlayerScore_Player1), QStringLiteral("Player 1 score 0"));
    QCOMPARE(name(w->lblTwoPlayerScore_Player2), QStringLiteral("Player 2 score 0"));
    w->cmdStart->click();
    cross(true);
    QCOMPARE(name(w->lblTwoPlayerScore_Player1), QStringLiteral("Player 1 score 1"));
    QCOMPARE(name(w->lblTwoPlayerScore_Player2), QStringLiteral("Player 2 score 0"));

    // Back to one player: the right box is player 1's again.
    tallyhop::globals().NumPlayers = 1;
    w->ResetGame();
    QCOMPARE(name(w->txtPlayer2), QStringLiteral("Player 1 answer"));
}

void TestAccessibility::eachCrossingSaysWhichEquationToAnswer()
{
    AccessibleEvents events;
    w->cmdStart->click();
    pipwick::CTile* first = w->targetTile();
    QCOMPARE(description(w->txtPlayer1), QStringLiteral("What is %1?").arg(inWords(first)));
    QCOMPARE(description(first), QStringLiteral("The ball is heading for this tile."));
    QCOMPARE(events.count(QAccessible::DescriptionChanged, w->txtPlayer1), 1);
    // Told before the box takes the focus, so a reader says it with the box.
    QVERIFY(events.indexOf(QAccessible::Focus, w->txtPlayer1) >
            events.indexOf(QAccessible::DescriptionChanged, w->txtPlayer1));
    for (const auto* column : {&w->eq_left, &w->eq_right})
        for (pipwick::CTile* tile : *column)
            if (tile != first)
                QCOMPARE(description(tile), QString());

    // A right answer: the answered tile reads its new equation, and the other
    // side is told its own.
    events.clear();
    cross(true);
    QCOMPARE(w->ReceivingSide, 1);
    QCOMPARE(events.count(QAccessible::NameChanged, first), 1);
    QCOMPARE(name(first), inWords(first));
    pipwick::CTile* second = w->targetTile();
    QCOMPARE(description(w->txtPlayer2), QStringLiteral("What is %1?").arg(inWords(second)));
    QCOMPARE(description(w->txtPlayer1), QString());
    QCOMPARE(description(first), QString());
    QCOMPARE(description(second), QStringLiteral("The ball is heading for this tile."));
    QVERIFY(events.indexOf(QAccessible::DescriptionChanged, w->txtPlayer2) >= 0);
    QVERIFY(events.indexOf(QAccessible::Focus, w->txtPlayer2) >
            events.indexOf(QAccessible::DescriptionChanged, w->txtPlayer2));
    QCOMPARE(name(w->lblOnePlayerScore), QStringLiteral("Score 1"));

    // A miss ends the game: nothing is heading anywhere any more.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    closer.start(20);
    cross(false);
    QCOMPARE(description(w->txtPlayer2), QString());
    QCOMPARE(description(second), QString());
}

void TestAccessibility::endOfGameDialogsReadTheirResultsWhenTheyOpen_data()
{
    QTest::addColumn<bool>("hallOfFame");
    QTest::newRow("end game") << false;
    QTest::newRow("name entry") << true;
}

void TestAccessibility::endOfGameDialogsReadTheirResultsWhenTheyOpen()
{
    QFETCH(bool, hallOfFame);
    tallyhop::GameState& g = tallyhop::globals();
    g.NoAnswer = false;
    g.EnteredAnswer = 12;
    g.CorrectAnswer = 11;
    g.MissedOp1 = 5;
    g.MissedOp2 = 6;
    g.OperatorSymbol = QStringLiteral("+");
    g.WinnerScore = 7;
    std::unique_ptr<QDialog> dialog;
    if (hallOfFame)
        dialog = std::make_unique<tallyhop::GetNameDialog>();
    else
        dialog = std::make_unique<tallyhop::EndGameDialog>(std::function<void()>{},
                                                           std::function<void()>{});
    AccessibleEvents events;
    dialog->show();
    QCOMPARE(events.count(QAccessible::Alert, dialog.get()), 1);
    const QString told = description(dialog.get());
    QVERIFY2(
        told.startsWith(QStringLiteral("Sorry, your answer of 12 was too high.\n5 + 6 = 11\n")),
        qPrintable(told));
    const auto* last = dialog->findChild<QLabel*>(hallOfFame ? QStringLiteral("lblCanEnterHall")
                                                             : QStringLiteral("lblGoodGame"));
    QVERIFY(last);
    QVERIFY(told.endsWith(last->text()));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
