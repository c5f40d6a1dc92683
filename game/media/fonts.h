// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's face, "MS Sans Serif", as this system has it.
#pragma once

#include <QFont>
#include <QString>

namespace tallyhop {

// "MS Sans Serif" where the system has it, else its metric stand-in,
// Liberation Sans, named at once: asked for a family it lacks, the font
// database searches for it anew at every size before taking the stand-in.
// The first call reads the font database.
QString sansSerifFamily();

// That face at a point size.
QFont sansSerifFont(double pointSize);

} // namespace tallyhop
