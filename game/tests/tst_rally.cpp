// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of a rally, checked without a window.
#include <game/rally.h>

#include <QTest>

using namespace tallyhop::rally;

// Lets QTest carry a ScoreLabel as a column of its data tables, beside the plain ints.
Q_DECLARE_METATYPE(ScoreLabel)

class TestRally : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rightAnswerScoresForTheReceivingPlayer_data();
    void rightAnswerScoresForTheReceivingPlayer();
    void ballTurnsBackFromTheAnsweredTileToTheOtherSide_data();
    void ballTurnsBackFromTheAnsweredTileToTheOtherSide();
    void everySecondRightAnswerSpeedsUpDownTo20ms();
    void higherScoreWinsAndEqualScoresGoToPlayerTwo_data();
    void higherScoreWinsAndEqualScoresGoToPlayerTwo();
    void missedBallFliesOutPastItsSide();
};

void TestRally::rightAnswerScoresForTheReceivingPlayer_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("player1");
    QTest::addColumn<int>("player2");
    QTest::addColumn<ScoreLabel>("label");

    // From scores of 4 : 7.
    QTest::newRow("one player, left") << 1 << 0 << 1 << 5 << 7 << ScoreLabel::OnePlayer;
    // With one player the right side scores for player 1 as well: 4 + 2 = 6, and the 7 stays
    // untouched.
    QTest::newRow("one player, right") << 1 << 1 << 2 << 6 << 7 << ScoreLabel::OnePlayer;
    QTest::newRow("two players, left") << 2 << 0 << 1 << 5 << 7 << ScoreLabel::TwoPlayerPlayer1;
    // Here the side picks the player: 7 + 2 = 9 for player 2, while player 1 keeps 4.
    QTest::newRow("two players, right") << 2 << 1 << 2 << 4 << 9 << ScoreLabel::TwoPlayerPlayer2;
}

void TestRally::rightAnswerScoresForTheReceivingPlayer()
{
    QFETCH(int, players);
    QFETCH(int, side);
    QFETCH(int, points);
    QFETCH(int, player1);
    QFETCH(int, player2);
    QFETCH(ScoreLabel, label);
    const Point point = scoreRightAnswer({4, 7}, static_cast<std::int16_t>(players), side,
                                         static_cast<std::int16_t>(points));
    // The outer parentheses keep the macro from splitting the braced list at its comma, and the
    // casts are needed because braces refuse to narrow an int.
    QCOMPARE(point.scores,
             (Scores{static_cast<std::int16_t>(player1), static_cast<std::int16_t>(player2)}));
    QCOMPARE(point.label, label);
    QCOMPARE(point.shown, label == ScoreLabel::TwoPlayerPlayer2 ? player2 : player1);

    // A score never wraps round.
    const Point held =
        scoreRightAnswer({32766, 32767}, static_cast<std::int16_t>(players), side, 2);
    // Player 1 starts one below the 16-bit limit and player 2 on it, so adding 2 would overflow
    // for either; both must stop at 32767.
    QCOMPARE(held.shown, 32767);
}

void TestRally::ballTurnsBackFromTheAnsweredTileToTheOtherSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("nextSide");
    QTest::newRow("from the left") << 0 << 1;
    QTest::newRow("from the right") << 1 << 0;
    // A side that is neither 0 nor 1 is treated like the left one, so the ball still gets a valid
    // side to head for.
    QTest::newRow("from an unknown side, to the right") << 7 << 1;
}

void TestRally::ballTurnsBackFromTheAnsweredTileToTheOtherSide()
{
    QFETCH(int, side);
    QFETCH(int, nextSide);
    QCOMPARE(turnBack(side, 3, 3), (Turn{nextSide, 3, 3}));
    // Both tile numbers pass through in the same order; unlike 3 and 3 above, 4 and 0 would show a
    // swap.
    QCOMPARE(turnBack(side, 4, 0), (Turn{nextSide, 4, 0}));
}

void TestRally::everySecondRightAnswerSpeedsUpDownTo20ms()
{
    Pace pace;
    QCOMPARE(pace, (Pace{60, 0}));
    // Answer 1 only raises the count, answer 2 takes 60 to 55 and clears it, and answer 16 reaches
    // 60 - 5 * 8 = 20. The remaining rounds prove that the pace stays there.
    for (int n = 1; n <= 40; ++n) {
        pace = speedUp(pace);
        QCOMPARE(pace.intervalMs, std::max(20, 60 - 5 * (n / 2)));
        // At 20 ms (the 16th answer on) nothing is counted any more.
        QCOMPARE(pace.speedUpCount, n >= 16 ? 0 : n % 2);
    }
    // An interval already below the fastest (set by hand) is left alone.
    QCOMPARE(speedUp({15, 1}), (Pace{15, 1}));
    // The limit is tested before the step, not applied to its result: 21 is still above 20, so a
    // full 5 comes off and leaves 16.
    QCOMPARE(speedUp({21, 1}), (Pace{16, 0}));
}

void TestRally::higherScoreWinsAndEqualScoresGoToPlayerTwo_data()
{
    QTest::addColumn<int>("player1");
    QTest::addColumn<int>("player2");
    QTest::addColumn<int>("winnerScore");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("loser");
    QTest::newRow("player 1 ahead") << 5 << 4 << 5 << "Player 1"
                                    << "Player 2";
    QTest::newRow("player 2 ahead") << 2 << 9 << 9 << "Player 2"
                                    << "Player 1";
    // The left side receives first and turns alternate, so with equal scores it is player 1's turn
    // to answer, and the miss hands the game to player 2.
    QTest::newRow("equal: player 1 missed") << 3 << 3 << 3 << "Player 2"
                                            << "Player 1";
    QTest::newRow("one player, all in player 1") << 8 << 0 << 8 << "Player 1"
                                                 << "Player 2";
}

void TestRally::higherScoreWinsAndEqualScoresGoToPlayerTwo()
{
    QFETCH(int, player1);
    QFETCH(int, player2);
    QFETCH(int, winnerScore);
    QFETCH(QString, winner);
    QFETCH(QString, loser);
    const Result result =
        gameResult({static_cast<std::int16_t>(player1), static_cast<std::int16_t>(player2)});
    QCOMPARE(result.winnerScore, winnerScore);
    QCOMPARE(result.winnerName, winner);
    QCOMPARE(result.loserName, loser);
}

void TestRally::missedBallFliesOutPastItsSide()
{
    // The numbers are indexes into the window's imgBall, where 1 is the round ball.
    QCOMPARE(missedBallPicture(LeftSide), 2);
    QCOMPARE(missedBallPicture(RightSide), 3);
}

// The rules need no application object or event loop, so none is created.
QTEST_APPLESS_MAIN(TestRally)
#include "tst_rally.moc"
