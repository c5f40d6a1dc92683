// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole rallies: the timer's ticks are driven by hand, the draws are seeded,
// and each arrival is judged from what the receiving box holds.
#include "gametest.h"

#include <game/globals.h>
#include <game/mainwindow.h>
#include <pipwick/shape.h>
#include <game/sound.h>

#include <pipwick/ctile.h>
#include <pipwick/random.h>
#include <pipwick/twips.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

using tallyhop::FieldPoint;
using tallyhop::MainWindow;

namespace {

QImage imageOf(const QLabel* label)
{
    return label->pixmap().toImage();
}

// Calls back once when a watched widget receives an event of the given type.
class EventHook : public QObject
{
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<void()> then)
        : m_type(type), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type && m_then)
            std::exchange(m_then, {})();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_then;
};

// The union of what a widget has been asked to paint.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class TestPlayLoop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ticksStepTheBallAlongThePath();
    void rightAnswerScoresSwapsSidesAndRedeals_data();
    void rightAnswerScoresSwapsSidesAndRedeals();
    void everySecondRightAnswerSpeedsUpDownTo20ms();
    void arrivalAtTheFastestPaceKeepsTheTickRhythm();
    void wrongOrMissingAnswerEndsTheGame_data();
    void wrongOrMissingAnswerEndsTheGame();
    void missOnTheRightShowsTheBallFlyingRight();
    void typedAnswersRoundHalvesToEven_data();
    void typedAnswersRoundHalvesToEven();
    void twoPlayersScoreOnTheirOwnSide();
    void scoreHoldsAtTheLargest16BitValue();
    void tickDuringTheFlashIsIgnored();
    void tickOfAGameBegunInTheFlashWaitsForTheArrivalToEnd();
    void resetDuringTheFlashAbandonsTheArrival();
    void commandsWhereAnArrivalYieldsLeaveOneGame_data();
    void commandsWhereAnArrivalYieldsLeaveOneGame();
    void turnMarkersAreRepaintedWhenTheySwap();
    void aFailingTickIsLogged();

private:
    void startGame(int equationType = 0, int highest = 9, int players = 1, int points = 1);
    // Ticks 1..149, then puts text in the receiving box and gives the 150th tick.
    void rally(const QString& typed);
    void rallyRight();
    int rightAnswer() const;
    QLineEdit* receivingBox() const;

    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QSignalSpy> sounds;
};

void TestPlayLoop::initTestCase()
{
    gametest::prepareEnvironment();
}

void TestPlayLoop::init()
{
    // The tests give the ticks themselves.
    QVERIFY(gametest::openPlayWindow(w, 11));
    sounds = std::make_unique<QSignalSpy>(&tallyhop::SoundPlayer::instance(),
                                          &tallyhop::SoundPlayer::played);
}

void TestPlayLoop::cleanup()
{
    sounds.reset();
    w.reset();
    tallyhop::GameState& g = tallyhop::globals();
    g.PointsPerAnswer = 1;
    pipwick::random::setSource({});
}

void TestPlayLoop::startGame(int equationType, int highest, int players, int points)
{
    tallyhop::GameState& g = tallyhop::globals();
    g.EquationType = equationType;
    g.HighestOperand = static_cast<std::int16_t>(highest);
    g.NumPlayers = static_cast<std::int16_t>(players);
    g.PointsPerAnswer = static_cast<std::int16_t>(points);
    w->ResetGame();
    w->cmdStart->click();
    sounds->clear();
}

QLineEdit* TestPlayLoop::receivingBox() const
{
    return w->ReceivingSide == 0 ? w->txtPlayer1 : w->txtPlayer2;
}

int TestPlayLoop::rightAnswer() const
{
    const pipwick::CTile* t = w->targetTile();
    const int a = t->Op1().toInt();
    const int b = t->Op2().toInt();
    switch (tallyhop::globals().EquationType) {
    case 0:
        return a + b;
    case 1:
        return a - b;
    case 2:
        return a * b;
    default:
        return b == 0 ? 0 : a / b;
    }
}

void TestPlayLoop::rally(const QString& typed)
{
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    receivingBox()->setText(typed);
    w->tmrMove_Timer();
}

void TestPlayLoop::rallyRight()
{
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    receivingBox()->setText(QString::number(rightAnswer()));
    w->tmrMove_Timer();
}

void TestPlayLoop::ticksStepTheBallAlongThePath()
{
    startGame();
    const std::array<FieldPoint, 151> path = w->BallPath;
    for (int i = 0; i < 149; ++i) {
        w->tmrMove_Timer();
        QCOMPARE(w->BallStep, i + 1);
        const FieldPoint p = path[static_cast<std::size_t>(i)];
        QCOMPARE(pipwick::geometry(w->picBall).topLeft(), QPointF(p.X, p.Y));
    }
    // Nothing is judged before the 150th tick.
    QVERIFY(sounds->isEmpty());
    QCOMPARE(w->ReceivingSide, 0);
    QCOMPARE(tallyhop::globals().Player1Score, 0);
}

void TestPlayLoop::rightAnswerScoresSwapsSidesAndRedeals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("points");
    QTest::newRow("addition") << 0 << 9 << 1;
    QTest::newRow("subtraction") << 1 << 10 << 1;
    QTest::newRow("multiplication") << 2 << 20 << 2;
    QTest::newRow("division") << 3 << 15 << 2;
}

void TestPlayLoop::rightAnswerScoresSwapsSidesAndRedeals()
{
    QFETCH(int, type);
    QFETCH(int, highest);
    QFETCH(int, points);
    startGame(type, highest, 1, points);
    tallyhop::GameState& g = tallyhop::globals();

    const int target = w->TargetTile;
    std::vector<int> firsts;
    for (pipwick::CTile* t : w->eq_left)
        firsts.push_back(t->Op1().toInt());
    const QString glyph = w->eq_left[0]->Operator().toString();
    const int answer = rightAnswer();
    rally(QString::number(answer));

    QCOMPARE(g.CorrectAnswer, answer);
    QCOMPARE(g.EnteredAnswer, answer);
    QCOMPARE(g.NoAnswer, false);
    QCOMPARE(sounds->count(), 1);
    QCOMPARE(sounds->first().first().toString(), QStringLiteral("right_answer_sound"));
    QCOMPARE(g.Player1Score, points);
    QCOMPARE(w->lblOnePlayerScore->text(), QString::number(points));

    // The answered tile has a new equation whose first operand was on no tile
    // of its column; the glyph is the one of the opening deal.
    const pipwick::CTile* answered = w->eq_left[static_cast<std::size_t>(target)];
    const int a = answered->Op1().toInt();
    const int b = answered->Op2().toInt();
    QVERIFY(std::find(firsts.begin(), firsts.end(), a) == firsts.end());
    QCOMPARE(answered->DrawState(), pipwick::tile_math_symbol);
    QCOMPARE(answered->Operator().toString(), glyph);
    if (type == 1)
        QVERIFY(b <= a);
    if (type == 3)
        QVERIFY(b >= 1 && a % b == 0);

    // The other side receives now: its box is emptied and focused, the
    // frames swap, and the ball turns back at the answered tile.
    QCOMPARE(w->ReceivingSide, 1);
    QCOMPARE(w->SourceTile, target);
    QVERIFY(w->TargetTile >= 0 && w->TargetTile <= 4);
    QVERIFY(w->txtPlayer2->text().isEmpty());
    QCOMPARE(w->txtPlayer1->text(), QString::number(answer));
    QCOMPARE(QApplication::focusWidget(), w->txtPlayer2);
    QCOMPARE(w->shpLeft->BorderColor(), 0);
    QCOMPARE(w->shpRight->BorderColor(), 65280);
    QCOMPARE(w->BallStep, 0);
    const QPointF ballAt = pipwick::geometry(w->picBall).topLeft();
    QCOMPARE(QPointF(w->BallPath[0].X, w->BallPath[0].Y), ballAt);
    const double ballWidth = pipwick::geometry(w->picBall).width();
    QCOMPARE(w->BallPath[149].X,
             static_cast<int>(std::nearbyint(
                 w->RightCentre[static_cast<std::size_t>(w->TargetTile)].X - ballWidth)));
    QVERIFY(w->tmrMove->isActive());
    QCOMPARE(w->tmrMove->interval(), 60);
    QCOMPARE(g.SpeedUpCount, 1);

    // And back: the right side's answer scores too, and the left box is
    // emptied for the next crossing.
    rallyRight();
    QCOMPARE(g.Player1Score, 2 * points);
    QCOMPARE(w->ReceivingSide, 0);
    QVERIFY(w->txtPlayer1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w->txtPlayer1);
    QCOMPARE(w->shpLeft->BorderColor(), 65280);
    QCOMPARE(w->shpRight->BorderColor(), 0);
    QCOMPARE(w->tmrMove->interval(), 55);
    QCOMPARE(g.SpeedUpCount, 0);
}

void TestPlayLoop::everySecondRightAnswerSpeedsUpDownTo20ms()
{
    startGame();
    for (int n = 1; n <= 20; ++n) {
        rallyRight();
        QCOMPARE(tallyhop::globals().Player1Score, n);
        QCOMPARE(w->ReceivingSide, n % 2);
        QCOMPARE(w->tmrMove->interval(), std::max(20, 60 - 5 * (n / 2)));
        // At 20 ms nothing is counted any more.
        QCOMPARE(tallyhop::globals().SpeedUpCount, n >= 16 ? 0 : n % 2);
    }
    QCOMPARE(sounds->count(), 20);
    w->cmdReset->click();
    QCOMPARE(w->tmrMove->interval(), 60);
}

void TestPlayLoop::arrivalAtTheFastestPaceKeepsTheTickRhythm()
{
    startGame();
    w->tmrMove->setInterval(20);
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    receivingBox()->setText(QString::number(rightAnswer()));
    // The timer's period starts now; the arrival (its flash alone takes 10 ms)
    // must not start it over.
    w->tmrMove->start();
    QElapsedTimer arrival;
    arrival.start();
    w->tmrMove_Timer();
    const qint64 took = arrival.elapsed();
    const int remaining = w->tmrMove->remainingTime();
    QCOMPARE(tallyhop::globals().Player1Score, 1);
    QCOMPARE(w->tmrMove->interval(), 20);
    if (took >= 19)
        QSKIP("the arrival took a whole period here; the rhythm cannot be told");
    QVERIFY2(remaining <= 20 - took + 1,
             qPrintable(QStringLiteral("%1 ms left after an arrival of %2 ms").arg(remaining).arg(took)));
}

void TestPlayLoop::wrongOrMissingAnswerEndsTheGame_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("noAnswer");
    QTest::addColumn<bool>("readsAsNumber");
    QTest::addColumn<int>("offset"); // from the right answer, when it reads

    QTest::newRow("empty box") << QString() << true << false << 0;
    QTest::newRow("one too high") << QString() << false << true << 1;
    QTest::newRow("one too low") << QString() << false << true << -1;
    // Text that reads as no number is told as no answer: the end-of-game
    // text must not quote a number the player never typed.
    QTest::newRow("two points") << QStringLiteral("1..") << true << false << 0;
    QTest::newRow("lone point") << QStringLiteral(".") << true << false << 0;
}

void TestPlayLoop::wrongOrMissingAnswerEndsTheGame()
{
    QFETCH(QString, typed);
    QFETCH(bool, noAnswer);
    QFETCH(bool, readsAsNumber);
    QFETCH(int, offset);

    startGame(2, 12);
    tallyhop::GameState& g = tallyhop::globals();
    g.EnteredAnswer = -77; // what an earlier check left
    const int answer = rightAnswer();
    if (readsAsNumber)
        typed = QString::number(answer + offset);
    const pipwick::CTile* target = w->targetTile();

    gametest::EveryModal closer;
    rally(typed);

    QCOMPARE(g.NoAnswer, noAnswer);
    QCOMPARE(g.CorrectAnswer, answer);
    QCOMPARE(g.EnteredAnswer, readsAsNumber ? answer + offset : -77);
    QCOMPARE(imageOf(w->imgBall[0]), imageOf(w->imgBall[2]));
    QCOMPARE(sounds->count(), 1);
    QCOMPARE(sounds->first().first().toString(), QStringLiteral("wrong_answer_sound"));
    QVERIFY(!w->tmrMove->isActive());
    QVERIFY(w->mnuOptions->menuAction()->isEnabled());
    QCOMPARE(g.WinnerName, QStringLiteral("Player 2"));
    QCOMPARE(g.LoserName, QStringLiteral("Player 1"));
    QCOMPARE(g.MissedOp1, target->Op1().toInt());
    QCOMPARE(g.MissedOp2, target->Op2().toInt());
    // The missed tile and the box stay as they were.
    QCOMPARE(w->ReceivingSide, 0);
    QCOMPARE(w->txtPlayer1->text(), typed);

    // A stray tick after the end moves nothing.
    const QRectF ball = pipwick::geometry(w->picBall);
    w->tmrMove_Timer();
    QCOMPARE(pipwick::geometry(w->picBall), ball);
    QCOMPARE(w->BallStep, 150);
}

void TestPlayLoop::missOnTheRightShowsTheBallFlyingRight()
{
    startGame();
    rallyRight();
    gametest::EveryModal closer;
    rally(QString());
    QCOMPARE(sounds->last().first().toString(), QStringLiteral("wrong_answer_sound"));
    QCOMPARE(imageOf(w->imgBall[0]), imageOf(w->imgBall[3]));
    QCOMPARE(tallyhop::globals().WinnerScore, 1);
    QCOMPARE(tallyhop::globals().WinnerName, QStringLiteral("Player 1"));
    // A new game brings the round ball back.
    w->ResetGame();
    QCOMPARE(imageOf(w->imgBall[0]), imageOf(w->imgBall[1]));
}

void TestPlayLoop::typedAnswersRoundHalvesToEven_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("4.5 for 4") << 3 << 1 << QStringLiteral("4.5") << true;
    QTest::newRow("5.5 for 5") << 2 << 3 << QStringLiteral("5.5") << false;
    QTest::newRow("5.5 for 6") << 2 << 4 << QStringLiteral("5.5") << true;
    QTest::newRow("007 for 7") << 3 << 4 << QStringLiteral("007") << true;
}

void TestPlayLoop::typedAnswersRoundHalvesToEven()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    startGame();
    // The check reads the tile the ball goes to, whatever it shows.
    w->targetTile()->setOp1(a);
    w->targetTile()->setOp2(b);
    gametest::EveryModal closer;
    rally(typed);
    QCOMPARE(sounds->first().first().toString(),
             right ? QStringLiteral("right_answer_sound") : QStringLiteral("wrong_answer_sound"));
    QCOMPARE(tallyhop::globals().Player1Score, right ? 1 : 0);
}

void TestPlayLoop::twoPlayersScoreOnTheirOwnSide()
{
    startGame(0, 9, 2);
    tallyhop::GameState& g = tallyhop::globals();
    rallyRight(); // left: player 1
    QCOMPARE(g.Player1Score, 1);
    QCOMPARE(g.Player2Score, 0);
    QCOMPARE(w->lblTwoPlayerScore_Player1->text(), QStringLiteral("1"));
    QCOMPARE(w->lblTwoPlayerScore_Player2->text(), QStringLiteral("0"));
    rallyRight(); // right: player 2
    rallyRight(); // left again
    QCOMPARE(g.Player1Score, 2);
    QCOMPARE(g.Player2Score, 1);
    QCOMPARE(w->lblTwoPlayerScore_Player1->text(), QStringLiteral("2"));
    QCOMPARE(w->lblTwoPlayerScore_Player2->text(), QStringLiteral("1"));
    QCOMPARE(w->lblOnePlayerScore->text(), QStringLiteral("0"));

    // Player 2 misses: player 1 wins 2 : 1.
    gametest::EveryModal closer;
    rally(QString());
    QCOMPARE(g.WinnerName, QStringLiteral("Player 1"));
    QCOMPARE(g.LoserName, QStringLiteral("Player 2"));
    QCOMPARE(g.WinnerScore, 2);
}

void TestPlayLoop::scoreHoldsAtTheLargest16BitValue()
{
    startGame(0, 9, 1, 2);
    tallyhop::globals().Player1Score = 32766;
    rallyRight();
    QCOMPARE(tallyhop::globals().Player1Score, 32767);
    QCOMPARE(w->lblOnePlayerScore->text(), QStringLiteral("32767"));
    rallyRight();
    QCOMPARE(tallyhop::globals().Player1Score, 32767);
    w->cmdReset->click();
}

void TestPlayLoop::tickDuringTheFlashIsIgnored()
{
    startGame();
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    receivingBox()->setText(QString::number(rightAnswer()));
    // The 150th tick shows the end of the path, then flashes the tile.
    QRectF atTile = pipwick::geometry(w->picBall);
    atTile.moveTopLeft(QPointF(w->BallPath[149].X, w->BallPath[149].Y));

    bool ranInFlash = false;
    QRectF ballInFlash;
    int stepInFlash = -1;
    // Queued now, delivered by the events the tile's flash lets through.
    QTimer::singleShot(0, w.get(), [&] {
        ranInFlash = w->BallStep == 150;
        w->tmrMove_Timer();
        ballInFlash = pipwick::geometry(w->picBall);
        stepInFlash = w->BallStep;
    });
    w->tmrMove_Timer();
    QVERIFY2(ranInFlash, "the flash did not let the queued tick through");
    QCOMPARE(stepInFlash, 150);
    QCOMPARE(ballInFlash, atTile);
    // The arrival itself went on as usual, once.
    QCOMPARE(tallyhop::globals().Player1Score, 1);
    QCOMPARE(sounds->count(), 1);
    QCOMPARE(w->BallStep, 0);
}

void TestPlayLoop::tickOfAGameBegunInTheFlashWaitsForTheArrivalToEnd()
{
    startGame();
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    receivingBox()->setText(QString::number(rightAnswer()));

    int stepInFlash = -1;
    // Reset and Start while the tile flashes: the new game's ball is at the
    // start of its crossing, but the old arrival is still being left.
    QTimer::singleShot(0, w.get(), [&] {
        w->cmdReset->click();
        w->cmdStart->click();
        w->tmrMove_Timer();
        stepInFlash = w->BallStep;
    });
    w->tmrMove_Timer();
    QCOMPARE(stepInFlash, 0);
    // The abandoned arrival scored nothing; the new game's ticks go on.
    QCOMPARE(tallyhop::globals().Player1Score, 0);
    QVERIFY(sounds->isEmpty());
    w->tmrMove_Timer();
    QCOMPARE(w->BallStep, 1);
    QCOMPARE(pipwick::geometry(w->picBall).topLeft(), QPointF(w->BallPath[0].X, w->BallPath[0].Y));
}

void TestPlayLoop::resetDuringTheFlashAbandonsTheArrival()
{
    startGame();
    tallyhop::GameState& g = tallyhop::globals();
    g.WinnerName = QStringLiteral("unchanged");
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    // An empty box would end the game, but Reset comes first.
    QTimer::singleShot(0, w.get(), [&] { w->cmdReset->click(); });
    gametest::EveryModal closer;
    // A maintainer asking for the loop's details is told why nothing followed.
    QLoggingCategory::setFilterRules(QStringLiteral("tallyhop.play.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "new game: 1 player(s), equation type 0, operands up to 9");
    QTest::ignoreMessage(QtDebugMsg, "arrival abandoned: its game ended during the flash");
    w->tmrMove_Timer();
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(sounds->isEmpty());
    QCOMPARE(g.WinnerName, QStringLiteral("unchanged"));
    QVERIFY(closer.names.isEmpty());
    QVERIFY(!w->tmrMove->isActive());
    QVERIFY(w->cmdStart->isEnabled());
    QVERIFY(!w->picBall->isVisible());
    QCOMPARE(w->BallStep, 0);
    QCOMPARE(imageOf(w->imgBall[0]), imageOf(w->imgBall[1]));
}

void TestPlayLoop::commandsWhereAnArrivalYieldsLeaveOneGame_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("command");
    for (const char* moment : {"flash shown", "flash hidden", "re-deal"}) {
        for (const char* command : {"Reset", "Game, Reset", "Quit", "Game, Quit", "window closed"})
            QTest::addRow("%s: %s", moment, command)
                << QString::fromLatin1(moment) << QString::fromLatin1(command);
    }
}

void TestPlayLoop::commandsWhereAnArrivalYieldsLeaveOneGame()
{
    QFETCH(QString, moment);
    QFETCH(QString, command);
    startGame();
    tallyhop::GameState& g = tallyhop::globals();
    g.SpeedUpCount = 1; // an arrival that went on would speed the next game up
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    receivingBox()->setText(QString::number(rightAnswer()));

    // Posted at the moment named, so the yield that follows it runs the command.
    bool ran = false;
    const auto post = [&] {
        QMetaObject::invokeMethod(
            w.get(),
            [&] {
                ran = true;
                if (command == QLatin1String("Reset"))
                    w->cmdReset->click();
                else if (command == QLatin1String("Game, Reset"))
                    w->mnuReset->trigger();
                else if (command == QLatin1String("Quit"))
                    w->cmdQuit->click();
                else if (command == QLatin1String("Game, Quit"))
                    w->mnuQuit->trigger();
                else
                    w->close();
            },
            Qt::QueuedConnection);
    };
    pipwick::CTile* tile = w->targetTile();
    auto* flash = tile->findChild<QWidget*>(QStringLiteral("shpFlash"));
    QVERIFY(flash);
    std::unique_ptr<EventHook> hook;
    QMetaObject::Connection redeal;
    if (moment == QLatin1String("flash shown"))
        hook = std::make_unique<EventHook>(flash, QEvent::Show, post);
    else if (moment == QLatin1String("flash hidden"))
        hook = std::make_unique<EventHook>(flash, QEvent::Hide, post);
    else
        redeal = connect(tile, &pipwick::Control::propertyChanged, this,
                         [&, once = true](const QString& name) mutable {
                             if (name == QLatin1String("Op2") && std::exchange(once, false))
                                 post();
                         });
    gametest::EveryModal closer;
    w->tmrMove_Timer();
    disconnect(redeal);
    QVERIFY(ran);
    QVERIFY(closer.names.isEmpty());
    QVERIFY(!w->tmrMove->isActive());

    if (command.endsWith(QLatin1String("Reset"))) {
        // A new game waits for Start, exactly as Reset leaves one...
        QCOMPARE(w->ReceivingSide, 0);
        QCOMPARE(w->SourceTile, 0);
        QCOMPARE(w->BallStep, 0);
        QCOMPARE(w->shpLeft->BorderColor(), 0);
        QCOMPARE(w->shpRight->BorderColor(), 0);
        QCOMPARE(w->tmrMove->interval(), 60);
        QCOMPARE(g.SpeedUpCount, 0);
        QCOMPARE(g.Player1Score, 0);
        QCOMPARE(w->lblOnePlayerScore->text(), QStringLiteral("0"));
        QVERIFY(w->cmdStart->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->cmdStart);
        // ...and its first crossing is judged on the left, where it heads.
        sounds->clear();
        w->cmdStart->click();
        rallyRight();
        QCOMPARE(sounds->count(), 1);
        QCOMPARE(sounds->first().first().toString(), QStringLiteral("right_answer_sound"));
        QCOMPARE(g.Player1Score, 1);
        QCOMPARE(w->ReceivingSide, 1);
        QVERIFY(closer.names.isEmpty());
    } else {
        // The program is ending: the rally stopped where it was.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->ReceivingSide, 0);
        QCOMPARE(w->BallStep, 150);
        QCOMPARE(w->shpRight->BorderColor(), 0);
        QCOMPARE(g.SpeedUpCount, 1);
    }
}

void TestPlayLoop::turnMarkersAreRepaintedWhenTheySwap()
{
    startGame();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    PaintRecorder left(w->shpLeft);
    PaintRecorder right(w->shpRight);
    rallyRight();
    QCOMPARE(w->shpRight->BorderColor(), 65280);
    QTRY_VERIFY(!right.painted.isEmpty());
    // The whole frame, its corners included, not only what the boxes inside it
    // repainted.
    QCOMPARE(right.painted.boundingRect(), w->shpRight->rect());
    QCOMPARE(left.painted.boundingRect(), w->shpLeft->rect());
}

void TestPlayLoop::aFailingTickIsLogged()
{
    startGame();
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    w->TargetTile = 9; // no such tile: the arrival cannot go on
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^tmrMove_Timer failed")));
    w->tmrMove_Timer();
    QVERIFY(sounds->isEmpty());
    QCOMPARE(w->BallStep, 150);
}

QTEST_MAIN(TestPlayLoop)
#include "tst_playloop.moc"
