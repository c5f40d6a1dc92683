// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a finished game is explained in: plain functions, so both end
// dialogs say exactly the same.
#pragma once

#include <QString>

#include <cstdint>

class QDateTime;
class QLocale;

namespace tallyhop {

struct GameState;

namespace results {

// The lowest score that may enter the Hall of Fame; where it goes, and how
// long a name may be, are the Hall of Fame's own rules.
inline constexpr int16_t LowestFamousScore = 6;

// "low." when the entered answer is below the right one, else "high.".
QString verdictWord(int16_t enteredAnswer, int16_t correctAnswer);

// "7 × 8 = 56".
QString equationLine(int16_t op1, const QString& operatorSymbol, int16_t op2,
                     int16_t correctAnswer);

// "Sorry, your answer of 12 was too high." and its three sisters; two-player
// forms name the loser. The verdict is only worked out when there was an answer.
QString missLine(bool twoPlayers, bool noAnswer, int16_t enteredAnswer, int16_t correctAnswer,
                 const QString& loserName);

// The name-entry dialog.
QString enterNameText();
QString canEnterHallText(bool twoPlayers, const QString& winnerName);

// The end-of-game dialog: the miss line, in a two-player game followed by the
// winner on a line of its own, and the consolation below it.
QString endGameMissText(bool twoPlayers, bool noAnswer, int16_t enteredAnswer,
                        int16_t correctAnswer, const QString& loserName, const QString& winnerName);
QString goodGameText(bool twoPlayers);

// The same texts read from the game state of the game that has just ended.
bool isTwoPlayerGame(const GameState& state);
QString equationLine(const GameState& state);
QString missLine(const GameState& state);
QString canEnterHallText(const GameState& state);
QString endGameMissText(const GameState& state);
QString goodGameText(const GameState& state);

// "12/8/26 3:07 PM": month, day, two-digit year, hour 1 to 12, two-digit
// minutes and AM or PM, with the locale's date and time separators.
QString hallOfFameDate(const QDateTime& when, const QLocale& locale);
QString hallOfFameDate(const QDateTime& when);
// The separators a locale writes between the parts of a short date and time;
// "/" and ":" when its formats name none.
QString dateSeparator(const QLocale& locale);
QString timeSeparator(const QLocale& locale);

} // namespace results
} // namespace tallyhop
