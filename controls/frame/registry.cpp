// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Controls made by their creation names.
#include <pipwick/registry.h>

#include <map>

namespace pipwick {

namespace {
// Maps control names to factories in one process-wide table, so that a control can be created from
// its name as text. Every lookup folds the name to lower case, while the entry keeps the spelling
// for listing.
struct Entry
{
    QString creationName;
    ControlFactory factory;
};

// Keyed by the lower-case name; the entry keeps the spelling it was given.
std::map<QString, Entry>& table()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::map<QString, Entry> t;
    return t;
}
} // namespace

Control* createControl(const QString& creationName, QWidget* parent)
{
    const auto it = table().find(creationName.toLower());
    // A name registered with an empty factory also yields null, although isRegistered reports it.
    if (it == table().end() || !it->second.factory)
        return nullptr;
    return it->second.factory(parent);
}

void registerControl(const QString& creationName, ControlFactory factory)
{
    // Registering a name again, in any case, replaces both factory and spelling.
    table()[creationName.toLower()] = {creationName, std::move(factory)};
}

bool unregisterControl(const QString& creationName)
{
    return table().erase(creationName.toLower()) > 0;
}

bool isRegistered(const QString& creationName)
{
    return table().count(creationName.toLower()) > 0;
}

QStringList registeredNames()
{
    QStringList out;
    for (const auto& [key, entry] : table())
        out.append(entry.creationName);
    return out;
}

} // namespace pipwick
