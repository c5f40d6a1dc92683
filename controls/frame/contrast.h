// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Text on a face of a fixed colour takes a fixed colour of its own, so no
// desktop palette (a dark one leaves white text) can make it vanish.
#pragma once

#include <QColor>

namespace pipwick {

// Black or white, whichever stands out more against the background.
QColor readableTextColor(const QColor& background);

} // namespace pipwick
