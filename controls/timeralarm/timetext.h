// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The stopwatch's text for a whole number of seconds, apart from any widget.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QString>

#include <cstdint>

namespace pipwick::timeralarm {

// "mm:ss" with at least two digits of minutes: 1 gives "00:01", 605 gives
// "10:05", 6000 gives "100:00". Nothing counts below zero, so t <= 0 gives
// "00:00". Minutes take as many digits as they need, however many there are.
PIPWICK_EXPORT QString timeText(std::int64_t t);

} // namespace pipwick::timeralarm
