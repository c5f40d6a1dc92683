// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of a rally, without a window: what a right answer scores, where the
// ball turns next and how fast it goes, and who has won when a game ends. The play
// window hands its state to these functions and applies what they return to its
// controls, so the rules can be checked without one.
#pragma once

#include <QString>

#include <cstdint>

namespace tallyhop::rally {

// The ball's timer interval: at the start of every game, the fastest it gets,
// and the step it is shortened by every AnswersPerSpeedUp right answers.
inline constexpr int StartIntervalMs = 60;
inline constexpr int FastestIntervalMs = 20;
inline constexpr int SpeedUpStepMs = 5;
inline constexpr std::int16_t AnswersPerSpeedUp = 2;

// ReceivingSide: the ball heads to the left column (player 1) or the right one.
inline constexpr std::int32_t LeftSide = 0;
inline constexpr std::int32_t RightSide = 1;

// Border colours of the side frames, as colour values: the receiving side's
// frame is green, the other one black.
inline constexpr int ReceivingFrameColor = 65280;
inline constexpr int WaitingFrameColor = 0;

struct Scores
{
    std::int16_t player1 = 0;
    std::int16_t player2 = 0;

    friend bool operator==(const Scores&, const Scores&) = default;
};

// The score label that shows a changed score.
enum class ScoreLabel { OnePlayer, TwoPlayerPlayer1, TwoPlayerPlayer2 };

struct Point
{
    Scores scores;
    ScoreLabel label = ScoreLabel::OnePlayer;
    std::int16_t shown = 0; // the changed score, for its label
};

// A right answer on receivingSide: with two players it counts for the player of
// that side, with one player always for player 1. A score is held at the largest
// 16-bit value rather than wrapping round.
Point scoreRightAnswer(Scores scores, std::int16_t numPlayers, std::int32_t receivingSide,
                       std::int16_t pointsPerAnswer);

// The side opposite receivingSide: left after the right, right after anything else.
std::int32_t otherSide(std::int32_t receivingSide);

struct Turn
{
    std::int32_t receivingSide = LeftSide;
    std::int16_t sourceTile = 0;
    std::int16_t targetTile = 0;

    friend bool operator==(const Turn&, const Turn&) = default;
};

// After a right answer on answeredTile the ball turns back from it towards
// newTarget (any row) of the other column.
Turn turnBack(std::int32_t receivingSide, std::int16_t answeredTile, std::int16_t newTarget);

struct Pace
{
    int intervalMs = StartIntervalMs;
    std::int16_t speedUpCount = 0;

    friend bool operator==(const Pace&, const Pace&) = default;
};

// The pace after one more right answer: every AnswersPerSpeedUp of them shorten
// the interval by SpeedUpStepMs; at the fastest interval nothing is counted.
Pace speedUp(Pace now);

// The index of the ball picture that shows a miss on receivingSide: the ball
// flying out to the left (2) or to the right (3).
int missedBallPicture(std::int32_t receivingSide);

struct Result
{
    std::int16_t winnerScore = 0;
    QString winnerName;
    QString loserName;

    friend bool operator==(const Result&, const Result&) = default;
};

// The higher score wins; on equal scores player 2 does, because player 1 always
// receives first and so is the one who missed. The names are playerName()'s.
Result gameResult(Scores scores);

// "Player 1" or "Player 2" in the user's language: the caption over an answer
// box, and the winner and loser the end of a game names.
QString playerName(int player);

} // namespace tallyhop::rally
