// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The variables the whole game shares: settings, scores, the last answer
// check and the game-end values. One instance per process.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

namespace tallyhop {

struct GameState
{
    std::int16_t LowOperand = 0;
    std::int16_t HighestOperand = 0;
    std::int32_t EquationType = 0;
    std::int16_t SpeedUpCount = 0;
    std::int16_t NumPlayers = 0;
    std::int16_t Player1Score = 0;
    std::int16_t Player2Score = 0;
    std::int16_t WinnerScore = 0;
    QString WinnerName;
    QString LoserName;
    std::int16_t EnteredAnswer = 0;
    std::int16_t CorrectAnswer = 0;
    std::int16_t MissedOp1 = 0;
    std::int16_t MissedOp2 = 0;
    QVariant OperatorSymbol;
    bool NoAnswer = false;
    QString PlayerName;
    bool DialogAccepted = false;
    // 32-bit: the two-player edge passes 32767 twips on screens wider than 2608 pixels.
    std::int32_t KeypadLeftOnePlayer = 0;
    std::int32_t KeypadLeftTwoPlayers = 0;
    std::int16_t PointsPerAnswer = 0;
};

GameState& globals();

} // namespace tallyhop
