// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the play window reports failures that no caller can receive: a timer
// tick, a resize, a handler run by a click. The screen stays as it was; the
// message goes to the log. tallyhop.play also tells, at debug level, what the
// loop does (new games, arrivals, arrivals abandoned, speed-ups):
// QT_LOGGING_RULES="tallyhop.*.debug=true" shows it with the other areas'.
#pragma once

#include <QLoggingCategory>

#include <exception>

namespace tallyhop {

Q_DECLARE_LOGGING_CATEGORY(lcPlay)

// Runs work; a failure escaping it is reported under category as having
// happened in `where` and goes no further (Qt's event loop is not exception safe).
template <typename Work>
void reportFailures(QMessageLogger::CategoryFunction category, const char* where,
                    Work&& work) noexcept
{
    try {
        work();
    } catch (const std::exception& e) {
        qCWarning(category, "%s failed: %s", where, e.what());
    } catch (...) {
        qCWarning(category, "%s failed", where);
    }
}

} // namespace tallyhop
