// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Records what the library reports through its logging categories while a
// test runs, so a test can check that a failure was reported, and where.
#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

class LogCapture
{
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::record)) { current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Warnings of the given category, e.g. "pipwick.ctile".
    QStringList warnings(const char* category) const
    {
        QStringList out;
        for (const Entry& e : m_entries)
            if (e.type == QtWarningMsg && e.category == QLatin1String(category))
                out.append(e.message);
        return out;
    }
    // Everything recorded, as "category: message".
    QStringList all() const
    {
        QStringList out;
        for (const Entry& e : m_entries)
            out.append(e.category + QStringLiteral(": ") + e.message);
        return out;
    }

private:
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString message;
    };

    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (LogCapture* capture = current())
            capture->m_entries.append(
                {type, QString::fromLatin1(context.category ? context.category : "default"), message});
    }

    QtMessageHandler m_previous;
    QList<Entry> m_entries;
};
