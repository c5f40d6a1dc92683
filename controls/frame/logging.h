// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Where the library reports failures that have no caller to receive them (a
// timer tick, a resize, a property written by a form editor, a setting that
// would not restore). Hosts switch them with QT_LOGGING_RULES="pipwick.*=false".
#pragma once

#include <QLoggingCategory>

namespace pipwick {

Q_DECLARE_LOGGING_CATEGORY(lcFrame)
Q_DECLARE_LOGGING_CATEGORY(lcCTile)
Q_DECLARE_LOGGING_CATEGORY(lcRandNumbers)
Q_DECLARE_LOGGING_CATEGORY(lcComputerBusyLights)
Q_DECLARE_LOGGING_CATEGORY(lcTimerAlarm)
Q_DECLARE_LOGGING_CATEGORY(lcVerticalProgress)

} // namespace pipwick
