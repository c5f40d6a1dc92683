// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// Positions and sizes in twips: 1/1440 inch, 15 to a logical pixel.
///
/// A widget keeps its exact twip geometry (unrounded doubles, as layout code
/// assigns it); its pixel geometry is derived from that. Reading the geometry
/// back gives the exact twips for as long as the pixel geometry has not been
/// changed behind our back; after that it gives the pixels in twips.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QRect>
#include <QRectF>

class QWidget;

namespace pipwick {

/// Twips in one logical pixel (at 96 dots per inch).
inline constexpr double TwipsPerPixel = 15.0;
/// Twips in one typographic point.
inline constexpr double TwipsPerPoint = 20.0;

/// Pixel edges are rounded, so neighbours that touch in twips touch in pixels.
PIPWICK_EXPORT QRect pixelRect(const QRectF& twips);

/// Sets the twip geometry relative to the widget's parent. For a pipwick
/// control whose twip size changed, UserControl_Resize runs before this returns,
/// whether or not the pixel size changed and whether or not it is shown, unless
/// the control lays itself out only when needed and is hidden: then it runs
/// when the control is shown or painted, or when geometry() is asked for
/// something inside it.
PIPWICK_EXPORT void setGeometry(QWidget* widget, const QRectF& twips);
/// The widget's exact twip geometry, relative to its parent (its pixels in
/// twips once they were changed by other means, for instance by a layout).
PIPWICK_EXPORT QRectF geometry(const QWidget* widget);

/// Moves the left edge, keeping the rest of the twip geometry exact.
PIPWICK_EXPORT void setLeft(QWidget* widget, double twips);
/// Moves the top edge, keeping the rest exact.
PIPWICK_EXPORT void setTop(QWidget* widget, double twips);
/// Sets the width, keeping the rest exact.
PIPWICK_EXPORT void setWidth(QWidget* widget, double twips);
/// Sets the height, keeping the rest exact.
PIPWICK_EXPORT void setHeight(QWidget* widget, double twips);
/// Moves the widget, keeping its twip size exact and its size in pixels as it
/// is: only the new corner is rounded to pixels, so a widget moved step by
/// step never changes its pixel size on the way.
PIPWICK_EXPORT void move(QWidget* widget, double left, double top);

} // namespace pipwick
