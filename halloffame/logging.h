// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The component's logging category, famery.hof. It is silent below warnings
// unless QT_LOGGING_RULES="famery.hof.debug=true" asks for more: the player
// is told of every problem in a message box, and the debug lines (what a save
// did, how long a lock was waited for, what was cleared or refused) are for a
// maintainer looking into a report.
#pragma once

#include <QLoggingCategory>

namespace famery {
Q_DECLARE_LOGGING_CATEGORY(lcHof)
} // namespace famery
