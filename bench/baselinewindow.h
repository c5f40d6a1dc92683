// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: a bare Qt Widgets window, opened
// maximized, with as many child widgets as the play window at the same
// places, built from stock widgets only, and one label moved across a field
// on a 20 ms precise timer, 150 steps a crossing, back and forth.
#pragma once

#include <QMainWindow>
#include <QPoint>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace bench {

class BaselineWindow : public QMainWindow
{
public:
    static constexpr int StepsPerCrossing = 150;
    static constexpr int IntervalMs = 20;

    // Lays the window out for a screen of the given size in pixels.
    explicit BaselineWindow(QSize screen);

    // One step of the ball; the last step of a crossing sets up the next one.
    void tick();
    void start();

    QTimer* timer() const { return m_timer; }
    QPushButton* startButton() const { return m_start; }

private:
    void newCrossing();

    QWidget* m_field = nullptr;
    QLabel* m_ball = nullptr;
    QTimer* m_timer = nullptr;
    QPushButton* m_start = nullptr;
    std::array<QPoint, StepsPerCrossing> m_path{};
    int m_step = 0;
    int m_row = 0;
    bool m_headingLeft = true;
    int m_tileHeight = 0;
};

} // namespace bench
