// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-of-game texts.
#include <game/results.h>

#include <game/globals.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace tallyhop::results {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tallyhop::results)
};

} // namespace

QString verdictWord(int16_t enteredAnswer, int16_t correctAnswer)
{
    if (enteredAnswer < correctAnswer)
        //: Ends "your answer of 12 was too ...": the answer was below the right one.
        return Texts::tr("low.");
    //: Ends "your answer of 12 was too ...": the answer was above the right one.
    return Texts::tr("high.");
}

QString equationLine(int16_t op1, const QString& operatorSymbol, int16_t op2, int16_t correctAnswer)
{
    return QString::number(op1) + QLatin1Char(' ') + operatorSymbol + QLatin1Char(' ') +
           QString::number(op2) + QStringLiteral(" = ") + QString::number(correctAnswer);
}

QString missLine(bool twoPlayers, bool noAnswer, int16_t enteredAnswer, int16_t correctAnswer,
                 const QString& loserName)
{
    if (twoPlayers) {
        if (noAnswer)
            //: %1 is the player who missed, "Player 1" or "Player 2".
            return Texts::tr("Sorry, %1, you did not enter your answer on time.").arg(loserName);
        //: %1 is the player who missed, %2 the answer given, %3 "low." or "high.".
        return Texts::tr("Sorry, %1, your answer of %2 was too %3")
            .arg(loserName, QString::number(enteredAnswer),
                 verdictWord(enteredAnswer, correctAnswer));
    }
    if (noAnswer)
        return Texts::tr("Sorry, you did not enter your answer on time.");
    //: %1 is the answer given, %2 "low." or "high.".
    return Texts::tr("Sorry, your answer of %1 was too %2")
        .arg(QString::number(enteredAnswer), verdictWord(enteredAnswer, correctAnswer));
}

QString enterNameText()
{
    return Texts::tr("Enter your name, then click OK");
}

QString canEnterHallText(bool twoPlayers, const QString& winnerName)
{
    if (twoPlayers)
        //: %1 is the winner, "Player 1" or "Player 2".
        return Texts::tr("%1, this score is so good you may enter the Hall Of Fame!!")
            .arg(winnerName);
    return Texts::tr("However, this score is so good you may enter the Hall Of Fame!!");
}

QString endGameMissText(bool twoPlayers, bool noAnswer, int16_t enteredAnswer,
                        int16_t correctAnswer, const QString& loserName, const QString& winnerName)
{
    const QString miss = missLine(twoPlayers, noAnswer, enteredAnswer, correctAnswer, loserName);
    if (!twoPlayers)
        return miss;
    //: %1 is the winner, "Player 1" or "Player 2".
    return miss + QStringLiteral("\r\n") + Texts::tr("%1 wins!").arg(winnerName);
}

QString goodGameText(bool twoPlayers)
{
    if (twoPlayers)
        return Texts::tr("Although you both played a good game, the winning score is not "
                         "quite high enough to enter the Hall Of Fame.");
    return Texts::tr("Although you played a good game, this score is not quite high "
                     "enough to enter the Hall Of Fame.");
}

bool isTwoPlayerGame(const GameState& state)
{
    return state.NumPlayers == 2;
}

QString equationLine(const GameState& state)
{
    return equationLine(state.MissedOp1, state.OperatorSymbol.toString(), state.MissedOp2,
                        state.CorrectAnswer);
}

QString missLine(const GameState& state)
{
    return missLine(isTwoPlayerGame(state), state.NoAnswer, state.EnteredAnswer,
                    state.CorrectAnswer, state.LoserName);
}

QString canEnterHallText(const GameState& state)
{
    return canEnterHallText(isTwoPlayerGame(state), state.WinnerName);
}

QString endGameMissText(const GameState& state)
{
    return endGameMissText(isTwoPlayerGame(state), state.NoAnswer, state.EnteredAnswer,
                           state.CorrectAnswer, state.LoserName, state.WinnerName);
}

QString goodGameText(const GameState& state)
{
    return goodGameText(isTwoPlayerGame(state));
}

namespace {

// What a format writes between its first field (one of `fields`) and the next,
// quotes and direction marks left out. A locale that writes letters or nothing
// there gets the fallback, so a date never runs its numbers together.
QString separatorIn(const QString& format, QStringView fields, QString fallback)
{
    qsizetype i = 0;
    const qsizetype n = format.size();
    while (i < n && !fields.contains(format[i]))
        ++i;
    if (i == n)
        return fallback;
    const QChar field = format[i];
    while (i < n && format[i] == field)
        ++i;
    QString separator;
    bool quoted = false;
    for (; i < n; ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && fields.contains(c))
            break;
        if (c.isPunct() || c.isSymbol() || c.isSpace())
            separator += c;
        else if (c.category() != QChar::Other_Format)
            return fallback;
    }
    separator = separator.trimmed();
    return separator.isEmpty() ? fallback : separator;
}

} // namespace

QString dateSeparator(const QLocale& locale)
{
    return separatorIn(locale.dateFormat(QLocale::ShortFormat), u"dMy", QStringLiteral("/"));
}

QString timeSeparator(const QLocale& locale)
{
    return separatorIn(locale.timeFormat(QLocale::ShortFormat), u"hHm", QStringLiteral(":"));
}

QString hallOfFameDate(const QDateTime& when, const QLocale& locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const QString dateSep = dateSeparator(locale);
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(date.month()) + dateSep + QString::number(date.day()) + dateSep +
           QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
           QString::number(hour) + timeSeparator(locale) +
           QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')) +
           (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString hallOfFameDate(const QDateTime& when)
{
    return hallOfFameDate(when, QLocale());
}

} // namespace tallyhop::results
