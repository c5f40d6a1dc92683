// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window's logging category.
#include <game/logging.h>

namespace tallyhop {

// Warnings always; what the loop does only when asked for.
Q_LOGGING_CATEGORY(lcPlay, "tallyhop.play", QtWarningMsg)

} // namespace tallyhop
