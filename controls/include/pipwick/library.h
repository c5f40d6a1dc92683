// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The library's own five controls and their creation names.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QStringList>

namespace pipwick {

/// Makes the library's five creation names ("Pipwick.CTile",
/// "Pipwick.RandNumbers", "Pipwick.TimerAlarm", "Pipwick.ComputerBusyLights",
/// "Pipwick.VerticalProgress") available to createControl(). This already
/// happens when the library is loaded; a host calls it again after
/// unregisterLibrary(). Nothing else happens at registration.
PIPWICK_EXPORT void registerLibrary();

/// Removes the library's five creation names; classes a host registered
/// itself stay.
PIPWICK_EXPORT void unregisterLibrary();

/// The creation names the library answers for, in a fixed order.
PIPWICK_EXPORT QStringList libraryCreationNames();

} // namespace pipwick
