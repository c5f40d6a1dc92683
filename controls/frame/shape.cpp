// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The rectangle shape: an outline and a fill drawn over whatever lies below.
#include <pipwick/palette.h>
#include <pipwick/shape.h>

#include <QPainter>

#include <algorithm>

namespace pipwick {

// Paints a passive decoration: an optional fill, then four border strips over it. The setters
// store a value and request a repaint, and paintEvent reads the stored values. Mouse events pass
// through to whatever lies beneath, and the widget takes no focus.
Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setBorderColor(int value)
{
    m_borderColor = value;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // Negative widths become 0, which paintEvent takes as no border.
    m_borderWidth = std::max(0, pixels);
    update();
}

void Shape::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // An invalid colour means no fill, leaving the interior unpainted.
    if (m_fill.isValid())
        painter.fillRect(r, m_fill);
    if (m_borderWidth == 0)
        return;
    const QColor colour = colorFromValue(m_borderColor);
    // Wider than half the widget, the strips simply meet and fill it.
    const int bw = std::min(m_borderWidth, std::max(1, std::min(r.width(), r.height()) / 2));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), bw), colour);
    // QRect::bottom() is top + height - 1, hence the + 1: with height 10 and bw 2 the strip starts
    // at 8 and covers rows 8 and 9.
    painter.fillRect(QRect(r.left(), r.bottom() - bw + 1, r.width(), bw), colour);
    painter.fillRect(QRect(r.left(), r.top(), bw, r.height()), colour);
    painter.fillRect(QRect(r.right() - bw + 1, r.top(), bw, r.height()), colour);
}

} // namespace pipwick
