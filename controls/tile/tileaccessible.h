// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// What assistive technology (a screen reader) is told about a tile: one
// piece of text that reads what the tile shows, in place of the raw label
// texts it is drawn with.
#pragma once

namespace pipwick::tile {

// Installs the tile's accessible interface with the toolkit, once per process.
void registerAccessibleInterface();

} // namespace pipwick::tile
