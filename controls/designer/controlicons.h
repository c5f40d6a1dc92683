// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The widget box's pictures of the five controls, drawn from the palette so
// they need no image files.
#pragma once

#include <QIcon>
#include <QString>

namespace pipwick::designer {

// An empty icon for a class the library does not know.
QIcon controlIcon(const QString& className);

} // namespace pipwick::designer
