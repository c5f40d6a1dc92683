// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/fonts.h>

#include <QFontDatabase>
#include <QStringList>

namespace tallyhop {

QString sansSerifFamily()
{
    static const QString family = [] {
        const QString classic = QStringLiteral("MS Sans Serif");
        const QString standIn = QStringLiteral("Liberation Sans");
        // For what still names the classic face (the Hall of Fame's windows,
        // a font a user picks by that name).
        QFont::insertSubstitution(classic, standIn);
        // Only the families the system itself has are asked: resolving an
        // alias of the font configuration would itself be a lookup.
        return QFontDatabase::families().contains(classic, Qt::CaseInsensitive) ? classic : standIn;
    }();
    return family;
}

QFont sansSerifFont(double pointSize)
{
    QFont font(sansSerifFamily());
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace tallyhop
