// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Where the tile's elements go for a given size: plain arithmetic on whole
// twips, kept apart from the widgets so the numbers can be checked alone.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <functional>

namespace pipwick::tile {

struct Layout
{
    // The face in the tile's coordinates; everything else lies on the face
    // and is given in the face's coordinates.
    QRectF face;
    QRectF flash;
    QRectF mathSymbol;
    QRectF mathOperator;
    QRectF symbol;
    // Operands, operator and the face's measuring font share one size; the
    // symbol has its own. Either can come out as 0 for a very small tile.
    int operandPointSize = 0;
    int symbolPointSize = 0;
};

// operatorWidth gives the width in twips of the operator's text in the face's
// font at the given point size.
Layout layout(const QSizeF& twips, const std::function<double(int pointSize)>& operatorWidth);

} // namespace pipwick::tile
