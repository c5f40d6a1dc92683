// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window as a player reads it and types into it, for the drivers
// that play the real program from outside through LD_PRELOAD: the suite's
// (playdriver.cpp) and the benchmarks' (bench/probe.cpp). Qt only, nothing of
// the game: a driver sees what a screen reader sees.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace playerview {

// The ten equation tiles of the play window.
inline QList<QWidget*> tilesOf(QWidget* window)
{
    QList<QWidget*> tiles;
    for (QWidget* tile : window->findChildren<QWidget*>()) {
        const QString name = tile->objectName();
        if (name.startsWith(QLatin1String("eq_left_")) ||
            name.startsWith(QLatin1String("eq_right_")))
            tiles.append(tile);
    }
    return tiles;
}

// The tile the game says the ball is heading for (what a screen reader hears).
inline QWidget* targetTile(const QList<QWidget*>& tiles)
{
    for (QWidget* tile : tiles)
        if (!tile->accessibleDescription().isEmpty())
            return tile;
    return nullptr;
}

inline QWidget* targetTile(QWidget* window)
{
    return targetTile(tilesOf(window));
}

// The answer box on a tile's side.
inline QLineEdit* boxFor(QWidget* window, const QWidget* tile)
{
    return window->findChild<QLineEdit*>(tile->objectName().startsWith(QLatin1String("eq_left_"))
                                             ? QStringLiteral("txtPlayer1")
                                             : QStringLiteral("txtPlayer2"));
}

inline std::optional<int> answerOf(const QWidget* tile)
{
    bool ok1 = false;
    bool ok2 = false;
    const int a = tile->property("Op1").toString().toInt(&ok1);
    const int b = tile->property("Op2").toString().toInt(&ok2);
    const QString op = tile->property("Operator").toString();
    if (!ok1 || !ok2)
        return std::nullopt;
    if (op == QLatin1String("+"))
        return a + b;
    if (op == QLatin1String("-"))
        return a - b;
    if (op == QString(QChar(215)))
        return a * b;
    if (op == QString(QChar(247)) && b != 0)
        return a / b;
    return std::nullopt;
}

// Typed as key presses into the box, so the game's own key handling runs.
inline void type(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Minus;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendEvent(box, &release);
    }
}

} // namespace playerview
