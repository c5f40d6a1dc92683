/*
 * Holds a colour value and a width and paints them as four filled strips along the edges. The
 * setters store the value and ask for a repaint.
 */
#include "outline.h"

#include <pipwick/palette.h>

#include <QPainter>

#include <algorithm>

namespace pipwick {

Outline::Outline(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // paintEvent leaves the inside untouched, so nothing may be filled in there beforehand.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Outline::setBorderColor(int value)
{
    m_borderColor = value;
    update();
}

void Outline::setBorderWidth(int value)
{
    m_borderWidth = std::max(0, value);
    update();
}

void Outline::paintEvent(QPaintEvent*)
{
    if (m_borderWidth == 0)
        return;
    QPainter painter(this);
    const QColor colour = colorFromValue(m_borderColor);
    const QRect r = rect();
    // Wider than half the widget, the strips simply meet and fill it.
    const int bw = std::min(m_borderWidth, std::max(1, std::min(r.width(), r.height()) / 2));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), bw), colour);
    // QRect::bottom() is top + height - 1: a height of 20 and a border of 3 fill rows 17 to 19.
    painter.fillRect(QRect(r.left(), r.bottom() - bw + 1, r.width(), bw), colour);
    painter.fillRect(QRect(r.left(), r.top(), bw, r.height()), colour);
    painter.fillRect(QRect(r.right() - bw + 1, r.top(), bw, r.height()), colour);
}

} // namespace pipwick
