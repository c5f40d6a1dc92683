// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The definition of the component's logging category.
#include "logging.h"

namespace famery {
Q_LOGGING_CATEGORY(lcHof, "famery.hof", QtWarningMsg)
} // namespace famery
