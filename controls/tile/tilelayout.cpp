// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The tile's arithmetic: where its labels, outline and flash go.
#include "tilelayout.h"

#include <cmath>
#include <limits>

namespace pipwick::tile {

namespace {
// Sizes are taken as whole twips, halves going to the even neighbour; the
// divisions below then discard their remainders.
long long wholeTwips(double twips)
{
    if (!(twips > 0))
        return 0;
    const double whole = std::nearbyint(twips);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<long long>(whole);
}
} // namespace

Layout layout(const QSizeF& twips, const std::function<double(int pointSize)>& operatorWidth)
{
    const long long W = wholeTwips(twips.width());
    const long long H = wholeTwips(twips.height());
    // The tile's own coordinates start at its corner.
    constexpr long long x0 = 0;
    constexpr long long y0 = 0;

    Layout out;
    out.face = QRectF(x0, y0, W, H);
    // The face has no border, so its inner area is all of it.
    out.flash = QRectF(0, 0, W, H);

    // Twice the tile's height: the operands sit on its first two lines and
    // the rest is cut off by the face.
    const long long mathHeight = 2 * H;
    out.mathSymbol = QRectF(x0, 0, W - 70, mathHeight);

    out.operandPointSize = static_cast<int>(H / 65);

    // The point size is added to the twip value as it stands: that is where
    // the operator has always sat, a little below the second operand's line.
    const long long operatorTop = H / 3 + H / 65;
    out.mathOperator = QRectF(x0, operatorTop, operatorWidth(out.operandPointSize), mathHeight / 2);

    out.symbolPointSize = static_cast<int>(H / 30);
    const long long symbolHeight = H / 2;
    out.symbol = QRectF(x0, (H - y0) / 2 - symbolHeight / 2, W, symbolHeight);
    return out;
}

} // namespace pipwick::tile
