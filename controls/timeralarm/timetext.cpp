// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The stopwatch's text for a number of seconds.
#include "timetext.h"

namespace pipwick::timeralarm {

QString timeText(std::int64_t t)
{
    if (t <= 0)
        return QStringLiteral("00:00");
    // The early return leaves t positive, so neither part can be negative. For 65, m is 1 and s is
    // 5, and each gains a leading zero: "01:05".
    const std::int64_t m = t / 60;
    const std::int64_t s = t % 60;
    const QString seconds = s < 10 ? QStringLiteral("0") + QString::number(s) : QString::number(s);
    if (m == 0)
        return QStringLiteral("00:") + seconds;
    if (m < 10)
        return QStringLiteral("0") + QString::number(m) + QStringLiteral(":") + seconds;
    return QString::number(m) + QStringLiteral(":") + seconds;
}

} // namespace pipwick::timeralarm
