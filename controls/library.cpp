// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The library's five creation names and the classes they make.
#include <pipwick/computerbusylights.h>
#include <pipwick/ctile.h>
#include <pipwick/library.h>
#include <pipwick/randnumbers.h>
#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/verticalprogress.h>

namespace pipwick {

namespace {
struct LibraryClass
{
    const char* creationName;
    Control* (*create)(QWidget*);
};

template <typename T> Control* make(QWidget* parent)
{
    return new T(parent);
}

const LibraryClass kLibrary[] = {
    {"Pipwick.CTile", &make<CTile>},
    {"Pipwick.RandNumbers", &make<RandNumbers>},
    {"Pipwick.TimerAlarm", &make<TimerAlarm>},
    {"Pipwick.ComputerBusyLights", &make<ComputerBusyLights>},
    {"Pipwick.VerticalProgress", &make<VerticalProgress>},
};

// A host can create the controls by name as soon as the library is loaded,
// without calling anything first.
[[maybe_unused]] const bool registeredAtLoad = (registerLibrary(), true);
} // namespace

void registerLibrary()
{
    for (const auto& c : kLibrary)
        registerControl(QString::fromLatin1(c.creationName), c.create);
}

void unregisterLibrary()
{
    for (const auto& c : kLibrary)
        unregisterControl(QString::fromLatin1(c.creationName));
}

QStringList libraryCreationNames()
{
    QStringList out;
    for (const auto& c : kLibrary)
        out.append(QString::fromLatin1(c.creationName));
    return out;
}

} // namespace pipwick
