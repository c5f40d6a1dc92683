// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// How well rendered text stands out, measured from the pixels a window shows,
// and the dark desktop palette to render it under.
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace contrast {

// The threshold the accessibility guidelines set for body text.
inline constexpr double Readable = 4.5;

// Relative luminance of a colour, as those guidelines define it.
inline double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop scheme: light text on dark surfaces everywhere.
inline QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor light(238, 238, 238);
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(100, 170, 255));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

// The contrast of the text within a region of an image: its background is
// the region's most common colour, its text the pixel that stands out most
// against that. Text drawn in the background's colour measures 1.
inline double textContrast(const QImage& image, const QRect& region)
{
    const QRect r = region.intersected(image.rect());
    if (r.isEmpty())
        return 1.0;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ratio(background, it.key()));
    return best;
}

// The contrast of what @p widget shows within @p region (its own
// coordinates), as its window renders it: backdrops and shapes under a
// transparent label count.
inline double shownContrast(const QWidget* widget, const QRect& region)
{
    QWidget* window = widget->window();
    const QImage image = window->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QRectF inWindow(QPointF(widget->mapTo(window, region.topLeft())), QSizeF(region.size()));
    const QRectF device(inWindow.topLeft() * dpr, inWindow.size() * dpr);
    return textContrast(image, device.toAlignedRect());
}

// Where a label's text lies (its own coordinates): only the text, none of a
// frame or backdrop edge the label may also cover.
inline QRect textArea(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = metrics.boundingRect(box, flags, label->text());
    // The line's leading lies above the ink; a pixel in from every side
    // keeps an edge that runs along the text out.
    return text.intersected(box).adjusted(1, 1, -1, -1);
}

inline double labelContrast(const QLabel* label)
{
    return shownContrast(label, textArea(label));
}

} // namespace contrast
