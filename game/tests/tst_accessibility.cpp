// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets in a game: the names and roles of the play
// window's controls, which equation to answer at every crossing, the scores as
// phrases, and the results when a game ends; and that each change is told
// once, in the order a reader needs. Run on an X server with the
// accessibility bus, where the toolkit delivers accessibility events.
#include "gametest.h"

#include <game/aboutdialog.h>
#include <game/endgamedialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/readertree.h>

#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/shape.h>

#include "accessibleevents.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using tallyhop::MainWindow;

namespace {

// Looks up the toolkit's accessible view of an object; the name and description helpers and the
// role checks go through it. The lookup gives null for an object with no such view, hence the
// assert. The toolkit keeps ownership of the interface, so callers must not delete it.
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

// Builds the expected wording from the tile's current operands, so the tests do not depend on
// which numbers were dealt: operands 5 and 6 give "5 plus 6". Call it again after a crossing,
// since an answered tile carries a new equation.
QString inWords(const pipwick::CTile* tile)
{
    return QStringLiteral("%1 plus %2").arg(tile->Op1().toInt()).arg(tile->Op2().toInt());
}

QString tileName(const pipwick::CTile* tile, const char* side, int row)
{
    return QStringLiteral("%1, %2 row %3").arg(inWords(tile), QLatin1String(side)).arg(row);
}

// Where the first event of these kinds on the object came, or -1.
qsizetype firstOf(const AccessibleEvents& events, std::initializer_list<QAccessible::Event> types,
                  const QObject* object)
{
    qsizetype first = -1;
    for (QAccessible::Event type : types) {
        const qsizetype at = events.indexOf(type, object);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first;
}

const std::initializer_list<QAccessible::Event> kTextEvents = {
    QAccessible::TextRemoved, QAccessible::TextInserted, QAccessible::TextUpdated,
    QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged};

// Every object a reader can reach from root: walking down as a reader does,
// each one must say what it is, in one line, and know its parent.
void checkReachable(QAccessibleInterface* root, const QString& path, QStringList& problems,
                    QList<QObject*>& reached)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) {
            problems << path + QStringLiteral(": no child %1").arg(i);
            continue;
        }
        const QString childName = child->text(QAccessible::Name);
        const QString here = path + QLatin1Char('/') +
                             (child->object() ? child->object()->objectName() : QString()) +
                             QLatin1Char('"') + childName + QLatin1Char('"');
        reached << child->object();
        if (childName.isEmpty())
            problems << here + QStringLiteral(": no name");
        for (const QString& text : {childName, child->text(QAccessible::Description)})
            if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
                problems << here + QStringLiteral(": a line break in ") + text;
        QAccessibleInterface* parent = child->parent();
        if (!parent || parent->object() != root->object())
            problems << here + QStringLiteral(": another parent");
        checkReachable(child, here, problems, reached);
    }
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
    void aRoleLeavesWithItsWidget();
    void theWindowIsNamedBeforeTheFirstGame();
    void everyObjectAReaderReachesIsNamed();
    void dialogsNameEverythingInOneLine_data();
    void dialogsNameEverythingInOneLine();
    void tilesReadTheirEquationAndPlace();
    void twoPlayerGameNamesEachPlayersBoxAndScore();
    void eachCrossingSaysWhichEquationToAnswer();
    void theBoxTakesTheFocusBeforeItIsEmptied();
    void startGoesStraightToTheFirstBox();
    void hiddenScoresTellNothing();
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

// Side 0 is the left box, any other value the right one. The side changes when a right answer is
// judged, so the box is asked for anew instead of being kept.
QLineEdit* TestAccessibility::receivingBox() const
{
    return w->ReceivingSide == 0 ? w->txtPlayer1 : w->txtPlayer2;
}

// Plays one whole crossing in 150 ticks, so a game must already be running. The answer goes in
// after tick 149 because the last tick judges what the box holds. An empty box stands for no
// answer and ends the game.
void TestAccessibility::cross(bool answerRight)
{
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    // Read before the last tick, which gives the answered tile a new equation and picks another
    // target. The sum is the right answer only for additions.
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
    // With one player, player 1 answers on both sides: the side tells the
    // boxes apart, and a reader names a box after its label.
    QTest::newRow("left answer box")
        << QStringLiteral("txtPlayer1") << QStringLiteral("Player 1 answer, left")
        << int(QAccessible::EditableText);
    QTest::newRow("right answer box")
        << QStringLiteral("txtPlayer2") << QStringLiteral("Player 1 answer, right")
        << int(QAccessible::EditableText);
    QTest::newRow("left box's label")
        << QStringLiteral("lblPlayer1") << QStringLiteral("Player 1 answer, left")
        << int(QAccessible::StaticText);
    QTest::newRow("right box's label")
        << QStringLiteral("lblPlayer2") << QStringLiteral("Player 1 answer, right")
        << int(QAccessible::StaticText);
    QTest::newRow("score") << QStringLiteral("lblOnePlayerScore") << QStringLiteral("Score 0")
                           << int(QAccessible::StaticText);
    QTest::newRow("field") << QStringLiteral("picField") << QStringLiteral("Playing field")
                           << int(QAccessible::Canvas);
    QTest::newRow("ball") << QStringLiteral("picBall") << QStringLiteral("Ball")
                          << int(QAccessible::Graphic);
    QTest::newRow("keypad") << QStringLiteral("frameKeypad") << QStringLiteral("Keypad")
                            << int(QAccessible::Grouping);
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("keypad %d", digit)
            << QStringLiteral("cmdKey_%1").arg(digit) << QStringLiteral("Keypad %1").arg(digit)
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
    // Null if no child has that object name; the check after it stops the row before the pointer
    // is used.
    auto* widget = w->findChild<QWidget*>(object);
    QVERIFY(widget);
    // The fetched variable hides the helper of the same name, so the helper is reached through the
    // global scope.
    QCOMPARE(::name(widget), name);
    QCOMPARE(int(accessible(widget)->role()), role);
}

void TestAccessibility::aRoleLeavesWithItsWidget()
{
    // Roles are kept by widget: one made where a widget with a role was must
    // not be read with that role.
    QWidget* client = w->centralWidget();
    auto* first = new QFrame(client);
    const QObject* place = first;
    tallyhop::readertree::setRole(first, QAccessible::Canvas);
    QCOMPARE(int(accessible(first)->role()), int(QAccessible::Canvas));
    delete first;
    std::vector<std::unique_ptr<QFrame>> later;
    bool samePlace = false;
    for (int i = 0; i < 16 && !samePlace; ++i) {
        later.push_back(std::make_unique<QFrame>(client));
        samePlace = later.back().get() == place;
        QVERIFY(accessible(later.back().get())->role() != QAccessible::Canvas);
    }
    if (!samePlace)
        QSKIP("no frame was made where the first one was");
}

void TestAccessibility::theWindowIsNamedBeforeTheFirstGame()
{
    // The play window shows under the splash before its first game is dealt:
    // a reader may walk it then.
    MainWindow built;
    QCOMPARE(name(built.txtPlayer1), QStringLiteral("Player 1 answer, left"));
    QCOMPARE(name(built.lblPlayer2), QStringLiteral("Player 1 answer, right"));
    QCOMPARE(name(built.lblOnePlayerScore), QStringLiteral("Score 0"));
    QCOMPARE(name(built.lblTwoPlayerScore_Player2), QStringLiteral("Player 2 score 0"));
    QVERIFY(name(built.eq_right[4]).endsWith(QStringLiteral("right row 5")));
}

void TestAccessibility::everyObjectAReaderReachesIsNamed()
{
    QStringList problems;
    QList<QObject*> reached;
    checkReachable(accessible(w.get()), QStringLiteral("main"), problems, reached);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // What only draws, or is never shown, is not there to be met; the ball is
    // met in the field itself, not in its drawing surface.
    for (QObject* drawing : w->findChildren<pipwick::Shape*>())
        QVERIFY2(!reached.contains(drawing), qPrintable(drawing->objectName()));
    QVERIFY(!reached.contains(w->PwRandNumbers));
    QAccessibleInterface* field = accessible(w->picField);
    QCOMPARE(field->childCount(), 1);
    QCOMPARE(field->child(0)->object(), w->picBall);
    QCOMPARE(field->indexOfChild(accessible(w->picBall)), 0);
    // Each box is read by its label, which names it the same.
    for (QLineEdit* box : {w->txtPlayer1, w->txtPlayer2}) {
        const auto labels = accessible(box)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(),
                 box == w->txtPlayer1 ? w->lblPlayer1 : w->lblPlayer2);
        QCOMPARE(labels.first().first->text(QAccessible::Name), name(box));
    }
}

void TestAccessibility::dialogsNameEverythingInOneLine_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("About") << QStringLiteral("about");
    // Two players: the miss line shows on two lines.
    QTest::newRow("End Game, two players") << QStringLiteral("end");
    QTest::newRow("name entry") << QStringLiteral("name");
}

void TestAccessibility::dialogsNameEverythingInOneLine()
{
    QFETCH(QString, dialog);
    tallyhop::GameState& g = tallyhop::globals();
    g.NumPlayers = 2;
    g.NoAnswer = true;
    g.LoserName = QStringLiteral("Player 1");
    g.WinnerName = QStringLiteral("Player 2");
    std::unique_ptr<QDialog> window;
    if (dialog == QLatin1String("about"))
        window = std::make_unique<tallyhop::AboutDialog>();
    else if (dialog == QLatin1String("end"))
        window = std::make_unique<tallyhop::EndGameDialog>(std::function<void()>{},
                                                           std::function<void()>{});
    else
        window = std::make_unique<tallyhop::GetNameDialog>();
    window->show();
    QStringList problems;
    QList<QObject*> reached;
    checkReachable(accessible(window.get()), window->objectName(), problems, reached);
    if (description(window.get()).contains(QLatin1Char('\n')) ||
        description(window.get()).contains(QLatin1Char('\r')))
        problems << QStringLiteral("a line break in the dialog's description");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestAccessibility::tilesReadTheirEquationAndPlace()
{
    for (int row = 1; row <= 5; ++row) {
        QCOMPARE(name(w->eq_left[row - 1]), tileName(w->eq_left[row - 1], "left", row));
        QCOMPARE(name(w->eq_right[row - 1]), tileName(w->eq_right[row - 1], "right", row));
        QCOMPARE(accessible(w->eq_left[row - 1])->role(), QAccessible::StaticText);
    }

    // A re-dealt tile tells its new name once, and nothing else is told of
    // it: not the raw operand lines ("3\r\n7") it is drawn with.
    w->cmdStart->click();
    pipwick::CTile* answered = w->targetTile();
    const int row = w->TargetTile + 1;
    AccessibleEvents events;
    cross(true);
    QCOMPARE(name(answered), tileName(answered, "left", row));
    QCOMPARE(events.count(QAccessible::NameChanged, answered), 1);
    for (QObject* part : answered->findChildren<QObject*>())
        QCOMPARE(events.count(QAccessible::NameChanged, part), 0);
}

void TestAccessibility::twoPlayerGameNamesEachPlayersBoxAndScore()
{
    tallyhop::globals().NumPlayers = 2;
    w->ResetGame();
    QCOMPARE(name(w->txtPlayer1), QStringLiteral("Player 1 answer, left"));
    QCOMPARE(name(w->txtPlayer2), QStringLiteral("Player 2 answer, right"));
    QCOMPARE(name(w->lblPlayer2), QStringLiteral("Player 2 answer, right"));
    QCOMPARE(name(w->lblTwoPlayerScore_Player1), QStringLiteral("Player 1 score 0"));
    QCOMPARE(name(w->lblTwoPlayerScore_Player2), QStringLiteral("Player 2 score 0"));
    w->cmdStart->click();
    AccessibleEvents events;
    cross(true);
    QCOMPARE(name(w->lblTwoPlayerScore_Player1), QStringLiteral("Player 1 score 1"));
    QCOMPARE(name(w->lblTwoPlayerScore_Player2), QStringLiteral("Player 2 score 0"));
    QCOMPARE(events.count(QAccessible::NameChanged, w->lblTwoPlayerScore_Player1), 1);
    QCOMPARE(events.count(QAccessible::NameChanged, w->lblTwoPlayerScore_Player2), 0);
    // Player 2 hears player 1's new score with the question.
    QCOMPARE(description(w->txtPlayer2),
             QStringLiteral("Player 1 score 1. What is %1?").arg(inWords(w->targetTile())));

    // Back to one player: the right box is player 1's again.
    tallyhop::globals().NumPlayers = 1;
    w->ResetGame();
    QCOMPARE(name(w->txtPlayer2), QStringLiteral("Player 1 answer, right"));
    QCOMPARE(name(w->lblPlayer2), QStringLiteral("Player 1 answer, right"));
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

    // A right answer: the other side is told its own question after the new
    // score, once, before it takes the focus.
    events.clear();
    cross(true);
    QCOMPARE(w->ReceivingSide, 1);
    pipwick::CTile* second = w->targetTile();
    QCOMPARE(description(w->txtPlayer2),
             QStringLiteral("Score 1. What is %1?").arg(inWords(second)));
    QCOMPARE(description(w->txtPlayer1), QString());
    QCOMPARE(description(first), QString());
    QCOMPARE(description(second), QStringLiteral("The ball is heading for this tile."));
    QCOMPARE(events.count(QAccessible::DescriptionChanged, w->txtPlayer2), 1);
    QCOMPARE(events.count(QAccessible::DescriptionChanged, w->txtPlayer1), 1);
    QCOMPARE(events.count(QAccessible::DescriptionChanged, first), 1);
    // The tiles the ball neither left nor heads for have nothing new to tell.
    for (const auto* column : {&w->eq_left, &w->eq_right})
        for (pipwick::CTile* tile : *column)
            if (tile != first && tile != second)
                QCOMPARE(events.count(QAccessible::DescriptionChanged, tile), 0);
    QVERIFY(events.indexOf(QAccessible::Focus, w->txtPlayer2) >
            events.indexOf(QAccessible::DescriptionChanged, w->txtPlayer2));
    QCOMPARE(name(w->lblOnePlayerScore), QStringLiteral("Score 1"));
    QCOMPARE(events.count(QAccessible::NameChanged, w->lblOnePlayerScore), 1);

    // A miss ends the game: nothing is heading anywhere any more.
    gametest::EveryModal closer;
    cross(false);
    QCOMPARE(description(w->txtPlayer2), QString());
    QCOMPARE(description(second), QString());
}

void TestAccessibility::theBoxTakesTheFocusBeforeItIsEmptied()
{
    // The left box keeps its answer while the ball crosses to the right; when
    // the ball turns back to it, the focus must come first, or a reader that
    // follows the emptying's caret says nothing of the box, nor its question.
    w->cmdStart->click();
    cross(true);
    AccessibleEvents events;
    cross(true);
    QCOMPARE(w->ReceivingSide, 0);
    QCOMPARE(w->txtPlayer1->text(), QString());
    QVERIFY(w->txtPlayer1->hasFocus());
    const qsizetype focus = events.indexOf(QAccessible::Focus, w->txtPlayer1);
    const qsizetype text = firstOf(events, kTextEvents, w->txtPlayer1);
    QVERIFY(focus >= 0);
    QVERIFY2(text >= 0, "emptying the box told nothing");
    QVERIFY2(focus < text, "the box was emptied before it took the focus");
    // The box just answered keeps its answer in sight.
    QVERIFY(!w->txtPlayer2->text().isEmpty());
}

void TestAccessibility::startGoesStraightToTheFirstBox()
{
    AccessibleEvents events;
    w->cmdStart->click();
    QVERIFY(w->txtPlayer1->hasFocus());
    QVERIFY(!w->cmdStart->isEnabled());
    QCOMPARE(events.count(QAccessible::Focus, w->cmdQuit), 0);
    QCOMPARE(events.count(QAccessible::Focus, w->txtPlayer1), 1);
}

void TestAccessibility::hiddenScoresTellNothing()
{
    // A one-player game after a two-player one: the two-player scores are
    // hidden and stay silent, however the game goes.
    tallyhop::globals().NumPlayers = 2;
    w->ResetGame();
    w->cmdStart->click();
    cross(true);
    tallyhop::globals().NumPlayers = 1;
    AccessibleEvents events;
    w->ResetGame();
    w->cmdStart->click();
    cross(true);
    QCOMPARE(name(w->lblOnePlayerScore), QStringLiteral("Score 1"));
    for (QLabel* hidden : {w->lblTwoPlayerScore_Player1, w->lblTwoPlayerScore_Player2})
        QCOMPARE(events.count(QAccessible::NameChanged, hidden), 0);
}

void TestAccessibility::endOfGameDialogsReadTheirResultsWhenTheyOpen_data()
{
    QTest::addColumn<bool>("hallOfFame");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("results");
    QTest::newRow("end game")
        << false << 1
        << QStringLiteral("Sorry, your answer of 12 was too high. 5 + 6 = 11 Although you "
                          "played a good game, this score is not quite high enough to enter "
                          "the Hall Of Fame.");
    QTest::newRow("end game, two players")
        << false << 2
        << QStringLiteral("Sorry, Player 1, your answer of 12 was too high. Player 2 wins! "
                          "5 + 6 = 11 Although you both played a good game, the winning score "
                          "is not quite high enough to enter the Hall Of Fame.");
    QTest::newRow("name entry")
        << true << 1
        << QStringLiteral("Sorry, your answer of 12 was too high. 5 + 6 = 11 However, this "
                          "score is so good you may enter the Hall Of Fame!!");
}

void TestAccessibility::endOfGameDialogsReadTheirResultsWhenTheyOpen()
{
    QFETCH(bool, hallOfFame);
    QFETCH(int, players);
    QFETCH(QString, results);
    tallyhop::GameState& g = tallyhop::globals();
    g.NumPlayers = static_cast<std::int16_t>(players);
    g.NoAnswer = false;
    g.EnteredAnswer = 12;
    g.CorrectAnswer = 11;
    g.MissedOp1 = 5;
    g.MissedOp2 = 6;
    g.OperatorSymbol = QStringLiteral("+");
    g.WinnerScore = 7;
    g.WinnerName = QStringLiteral("Player 2");
    g.LoserName = QStringLiteral("Player 1");
    AccessibleEvents events;
    std::unique_ptr<QDialog> dialog;
    if (hallOfFame)
        dialog = std::make_unique<tallyhop::GetNameDialog>();
    else
        dialog = std::make_unique<tallyhop::EndGameDialog>(std::function<void()>{},
                                                           std::function<void()>{});
    dialog->show();
    QCOMPARE(events.count(QAccessible::Alert, dialog.get()), 1);
    QCOMPARE(description(dialog.get()), results);
    // Each text is told once as it is set, not once more for its format.
    for (const char* label : {"lblGameOver", "lblCorrectAnswer"}) {
        auto* text = dialog->findChild<QLabel*>(QLatin1String(label));
        QVERIFY(text);
        QCOMPARE(events.count(QAccessible::NameChanged, text), 1);
    }
}

// Builds a full widget application, which the windows and their events need.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
