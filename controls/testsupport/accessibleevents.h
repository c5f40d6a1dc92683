// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Records the accessibility events the toolkit delivers while it lives, in
// order. The toolkit delivers them only while accessibility is active, which
// needs a platform with a bridge to assistive technology (tests run under
// with-accessibility-bus.sh for that).
#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

#include <algorithm>

class AccessibleEvents
{
public:
    AccessibleEvents()
    {
        seen().clear();
        QAccessible::installUpdateHandler(&record);
    }
    ~AccessibleEvents() { QAccessible::installUpdateHandler(nullptr); }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    int count(QAccessible::Event type, const QObject* object) const
    {
        return int(std::count(seen().cbegin(), seen().cend(), qMakePair(type, object)));
    }

    // Where the first such event came, or -1.
    qsizetype indexOf(QAccessible::Event type, const QObject* object) const
    {
        return seen().indexOf(qMakePair(type, object));
    }

    void clear() { seen().clear(); }

private:
    using Seen = QList<QPair<QAccessible::Event, const QObject*>>;
    static Seen& seen()
    {
        static Seen events;
        return events;
    }
    static void record(QAccessibleEvent* event) { seen().append({event->type(), event->object()}); }
};
