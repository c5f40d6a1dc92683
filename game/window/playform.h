// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window's form: its controls and menus, built at their design
// places the way a form designer's generated code builds a form, and nothing
// of what the window does with them. MainWindow inherits it, so each control
// is a member of the window under its own name.
#pragma once

#include <QCoreApplication>
#include <QPixmap>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace pipwick {
class CTile;
class RandNumbers;
class Shape;
} // namespace pipwick

namespace famery {
class HOF;
}

namespace tallyhop {

class LayoutScaler;

class PlayForm
{
    // The window's texts belong to the window, whichever class builds them.
    Q_DECLARE_TR_FUNCTIONS(tallyhop::MainWindow)

public:
    std::array<pipwick::CTile*, 5> eq_left{};
    std::array<pipwick::CTile*, 5> eq_right{};
    pipwick::RandNumbers* PwRandNumbers = nullptr;
    famery::HOF* HOF = nullptr;
    QWidget* picField = nullptr;
    QWidget* picBall = nullptr;
    std::array<QLabel*, 4> imgBall{};
    QLineEdit* txtPlayer1 = nullptr;
    QLineEdit* txtPlayer2 = nullptr;
    QLabel* lblPlayer1 = nullptr;
    QLabel* lblPlayer2 = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblOnePlayerScore = nullptr;
    QLabel* lblTwoPlayerScore_Player1 = nullptr;
    QLabel* lblTwoPlayerScore_Player2 = nullptr;
    pipwick::Shape* shpLeft = nullptr;
    pipwick::Shape* shpRight = nullptr;
    pipwick::Shape* shpOnePlayerScore = nullptr;
    pipwick::Shape* shpTwoPlayerScore = nullptr;
    pipwick::Shape* shpGame = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdQuit = nullptr;
    QGroupBox* frameKeypad = nullptr;
    std::array<QPushButton*, 11> cmdKey{};
    QTimer* tmrMove = nullptr;
    QMenu* mnuGame = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHallOfFame = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuStart = nullptr;
    QAction* mnuReset = nullptr;
    QAction* mnuQuit = nullptr;
    QAction* mnuNumberOfPlayers = nullptr;
    QAction* mnuEquationOptions = nullptr;
    QAction* mnuDisplayHallOfFame = nullptr;
    QAction* mnuDeleteHallOfFame = nullptr;
    QAction* mnuDirections = nullptr;
    QAction* mnuAbout = nullptr;

    // Builds every control of main at its design twips, each placed through
    // layout so that it can be scaled to the screen later, and the menus. No
    // handler is connected: that is the window's part.
    void setupUi(QMainWindow* main, LayoutScaler& layout);

    // The picture imgBall(i) holds, read from its file the first time it is
    // shown or asked for here: building the window reads none.
    QPixmap ballPicture(std::size_t i) const;
    // imgBall(0) shows the picture of the store imgBall(store).
    void showBallPicture(std::size_t store);

private:
    void setupControls(QMainWindow* main, QWidget* client, LayoutScaler& layout);
    void setupMenus(QMainWindow* main);
};

} // namespace tallyhop
