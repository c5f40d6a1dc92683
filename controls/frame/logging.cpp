// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "logging.h"

namespace pipwick {

// Defines the categories the library logs through. The quoted text is what filter rules match, so
// changing it stops existing rules from applying.
Q_LOGGING_CATEGORY(lcFrame, "pipwick.frame")
Q_LOGGING_CATEGORY(lcCTile, "pipwick.ctile")
Q_LOGGING_CATEGORY(lcRandNumbers, "pipwick.randnumbers")
Q_LOGGING_CATEGORY(lcComputerBusyLights, "pipwick.computerbusylights")
Q_LOGGING_CATEGORY(lcTimerAlarm, "pipwick.timeralarm")
Q_LOGGING_CATEGORY(lcVerticalProgress, "pipwick.verticalprogress")

} // namespace pipwick
