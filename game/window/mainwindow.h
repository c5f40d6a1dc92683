// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window: the field, the two columns of tiles, the answer boxes,
// the scores, the buttons and the menus, and the loop that moves the ball.
#pragma once

#include <game/ballpath.h>
#include <game/layoutscaler.h>
#include <game/playform.h>

#include <QMainWindow>
#include <QSizeF>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace pipwick {
class CTile;
}

namespace tallyhop {

namespace rally {
enum class ScoreLabel;
}

// The window, its loop, its commands and its state; the controls are its
// form's (playform.h), their places on the screen its scaler's.
class MainWindow : public QMainWindow, public PlayForm
{
    Q_OBJECT

public:
    using FieldPoint = tallyhop::FieldPoint;

    // Builds every control at its design place; Form_Load does the rest.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    // The desktop theme's pictures for the standard menu commands, where it
    // has them, each menu's taken when it first opens: reading the theme's
    // index takes a few milliseconds.
    void useThemeIcons();

    // Tile anchors and the current crossing, in field twips.
    std::array<FieldPoint, 6> LeftCentre{};
    std::array<FieldPoint, 6> RightCentre{};
    std::array<FieldPoint, 151> BallPath{};
    std::int32_t ReceivingSide = 0;
    std::int16_t SourceTile = 0;
    std::int16_t TargetTile = 0;
    std::int16_t BallStep = 0;

    // Start-up, new game, shut-down.
    void Form_Load();
    void Form_Unload();
    void ResetGame();
    void EnableMenus(bool enabled);
    void ScaleLayout();
    void ScaleLayout(std::int32_t W, std::int32_t H);

    // Geometry, dealing and the loop.
    void ComputeTileCentres();
    void ComputeBallPath();
    void DealEquations();
    void RedealTile();
    void tmrMove_Timer();
    bool CheckAnswer();
    std::int16_t ComputeAnswer();

    // Answer entry (answerentry.cpp). The key handlers take classic codes
    // (characters: "0" 48, point 46, Backspace 8, Enter 13; keys: Delete 46,
    // arrows 37 to 40); one that sets its code to 0 discards the key.
    static bool IsAnswerKey(std::int16_t KeyAscii);
    void txtPlayer1_KeyPress(std::int16_t& KeyAscii);
    void txtPlayer2_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void txtPlayer2_KeyPress(std::int16_t& KeyAscii);
    void cmdKey_Click(std::int16_t Index);

    // Game end (gameover.cpp).
    void GameOver();
    bool TryEnterHallOfFame();

    // Commands and menus.
    void cmdStart_Click();
    void cmdReset_Click();
    void cmdQuit_Click();
    void mnuStart_Click();
    void mnuReset_Click();
    void mnuQuit_Click();
    void mnuNumberOfPlayers_Click();  // optionsmenu.cpp
    void mnuEquationOptions_Click();  // optionsmenu.cpp
    void mnuDirections_Click();       // helpmenu.cpp
    void mnuAbout_Click();            // helpmenu.cpp
    void mnuDisplayHallOfFame_Click();
    void mnuDeleteHallOfFame_Click();
    void HOF_CorrectPasswordEntered();
    void HOF_IncorrectPasswordEntered();

    // Tile TargetTile of the receiving side's column.
    pipwick::CTile* targetTile() const;

    // The drawing area of a picture box, in twips: its size less its border
    // (the field has a sunken border, the ball box none).
    static QSizeF innerSize(const QWidget* box);
    static double innerWidth(const QWidget* box) { return innerSize(box).width(); }
    static double innerHeight(const QWidget* box) { return innerSize(box).height(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The handlers of the form's buttons, menus, timer and Hall of Fame.
    void connectControls();
    // Shortcuts, the order of Tab and arrow keys on the keypad (keyboard.cpp).
    void setUpKeyboard();
    // What a screen reader is told (playaccessibility.cpp): the controls'
    // names, the answer boxes' and scores' names as they change, and at each
    // crossing which equation to answer.
    void nameForAccessibility();
    void describeAnswerBoxes();
    void describeScores();
    void nameScore(QLabel* label);
    void nameTile(pipwick::CTile* tile);
    // The question of the crossing that begins, after the score label that
    // has just changed, if any.
    void announceCrossing(const QLabel* scored = nullptr);
    void quietAnnouncements();
    void runSplash();
    void setUpAnswerEntry();
    // The ball has reached its target tile: flash, judge, score, turn back.
    void arrive();
    QLabel* scoreLabel(rally::ScoreLabel label) const;
    // A handler run by a click or an event, its failures reported rather than
    // thrown into the event loop.
    std::function<void()> handler(const char* name, void (MainWindow::*click)());
    // What a new layout changes for the game: the tile anchors and, while no
    // rally runs, the waiting ball's place and path.
    void takeUpNewLayout();
    void placeBallBesideRightTile();
    // Whether a text arriving in an answer box in one piece (a paste, a drop)
    // follows the box's rule, and whether the box takes such text at all.
    bool takesPastedText(const QLineEdit* box) const;

    // Bumped by every new game and by closing, so an arrival interrupted by
    // the events its flash lets through knows the game it belonged to is gone.
    std::uint32_t m_gameSerial = 0;
    bool m_inArrival = false;
    LayoutScaler m_layout;
};

} // namespace tallyhop
