// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scores, turns, pace and the winner of a rally, as plain functions.
#include <game/rally.h>

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace tallyhop::rally {

namespace {

// Works out what follows a right answer or a miss from values passed in, and hands back new values
// without keeping any. After a right answer, scoreRightAnswer gives the new scores, turnBack the
// next crossing and speedUp the next interval; the caller must store each result for the next
// call. At the end gameResult takes its names from playerName.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tallyhop::rally)
};

// Added in 32 bits so the sum cannot overflow before it is clamped: 32760 + 10 is held at 32767.
std::int16_t addHeld(std::int16_t score, std::int16_t points)
{
    const std::int32_t sum = std::int32_t{score} + points;
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace

Point scoreRightAnswer(Scores scores, std::int16_t numPlayers, std::int32_t receivingSide,
                       std::int16_t pointsPerAnswer)
{
    Point point;
    if (numPlayers == 2 && receivingSide != LeftSide) {
        scores.player2 = addHeld(scores.player2, pointsPerAnswer);
        point.label = ScoreLabel::TwoPlayerPlayer2;
        point.shown = scores.player2;
    } else {
        scores.player1 = addHeld(scores.player1, pointsPerAnswer);
        point.label = numPlayers == 2 ? ScoreLabel::TwoPlayerPlayer1 : ScoreLabel::OnePlayer;
        point.shown = scores.player1;
    }
    point.scores = scores;
    return point;
}

std::int32_t otherSide(std::int32_t receivingSide)
{
    return receivingSide == RightSide ? LeftSide : RightSide;
}

Turn turnBack(std::int32_t receivingSide, std::int16_t answeredTile, std::int16_t newTarget)
{
    return {otherSide(receivingSide), answeredTile, newTarget};
}

// From 60 ms and a count of 0, the first answer only counts and the second gives 55 ms and 0
// again. The count must come in below AnswersPerSpeedUp, since the test is for equality.
Pace speedUp(Pace now)
{
    if (now.intervalMs <= FastestIntervalMs)
        return now;
    ++now.speedUpCount;
    if (now.speedUpCount == AnswersPerSpeedUp) {
        now.intervalMs -= SpeedUpStepMs;
        now.speedUpCount = 0;
    }
    return now;
}

int missedBallPicture(std::int32_t receivingSide)
{
    return receivingSide == LeftSide ? 2 : 3;
}

Result gameResult(Scores scores)
{
    if (scores.player1 > scores.player2)
        return {scores.player1, playerName(1), playerName(2)};
    return {scores.player2, playerName(2), playerName(1)};
}

// Any number but 2 gives "Player 1".
QString playerName(int player)
{
    return player == 2 ? Texts::tr("Player 2") : Texts::tr("Player 1");
}

} // namespace tallyhop::rally
