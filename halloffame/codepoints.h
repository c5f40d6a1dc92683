// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Lengths in code points rather than UTF-16 units, so that a name in any
// script gets the same room and a surrogate pair is never cut in two. The
// table's rules and the HOF class's public helpers both count this way.
#pragma once

#include <QString>
#include <QStringView>

namespace famery {

inline qsizetype codePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

// The first max code points of text.
inline QString leftCodePoints(const QString& text, qsizetype max)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < max && i < text.size(); ++n, ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return text.left(i);
}

} // namespace famery
