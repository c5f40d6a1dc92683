// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmSplash: shown once at start; builds up its texts line by line and closes
// itself after about five seconds.
#pragma once

#include <QDialog>

class QLabel;

namespace tallyhop {

class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    // The pauses of the reveal: one step before each line and one after the
    // last, then the hold; and how long the reveal waits for the window's
    // first paint before it starts all the same (a window that is never
    // exposed). Process-wide, so a test can shorten the splash the play
    // window opens; the program never changes them.
    struct Timing
    {
        int stepMs = 500;
        int holdMs = 3000;
        int paintWaitMs = 3000;
    };
    static Timing timing();
    static void setTiming(Timing timing);

    explicit SplashWindow(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblCredits;

    void Form_Load();
    // The reveal; runs once, as soon as the window is first shown.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The splash leaves when its time is up, not on Escape.
    void reject() override;

private:
    void startReveal();

    bool m_shown = false;
    bool m_activated = false;
    bool m_finished = false;
};

} // namespace tallyhop
