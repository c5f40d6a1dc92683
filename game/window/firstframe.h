// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up work that the first frame does not need, run once it is drawn.
#pragma once

#include <functional>

class QWidget;

namespace tallyhop {

// Runs work a moment (a tenth of a second) after window has drawn a frame,
// so neither the way to that frame nor what follows it on the screen waits for
// the work. A window that draws nothing (one started minimized) gets it
// longestWaitMs after this call all the same. Runs at most once, and not at
// all once window is gone.
void afterFirstFrame(QWidget* window, std::function<void()> work, int longestWaitMs = 3000);

} // namespace tallyhop
