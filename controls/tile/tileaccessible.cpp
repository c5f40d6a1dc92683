// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The tile as assistive technology sees it.
#include "tileaccessible.h"

#include <pipwick/ctile.h>

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace pipwick::tile {

namespace {

class TileAccessible final : public QAccessibleWidget
{
public:
    explicit TileAccessible(CTile* tile) : QAccessibleWidget(tile, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A host that names the tile itself has the last word.
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? tile()->spokenText() : own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A hidden tile is still a widget on screen, only transparent.
        if (!showsFace())
            s.invisible = true;
        return s;
    }

    // The face and its labels are how the tile draws, not things of their own:
    // their texts ("5\r\n6", "+") are what the name says in words.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    CTile* tile() const { return static_cast<CTile*>(widget()); }

    bool showsFace() const
    {
        const draw_state_t s = tile()->DrawState();
        return s == tile_back || s == tile_symbol || s == tile_math_symbol;
    }
};

QAccessibleInterface* tileFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(CTile::staticMetaObject.className()))
        if (auto* tile = qobject_cast<CTile*>(object))
            return new TileAccessible(tile);
    return nullptr;
}

} // namespace

void registerAccessibleInterface()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(tileFactory); });
}

} // namespace pipwick::tile
