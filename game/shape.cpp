/*
 * Setters store a value and call update(), so painting waits for the event loop and several
 * changes in a row can share one paint. paintEvent then lays down the fill first and the outline
 * over its edges.
 */
#include <game/shape.h>

#include <pipwick/palette.h>

#include <QPainter>

#include <algorithm>

namespace tallyhop {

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
    QPainter p(this);
    const QRect r = rect();
    if (m_fill.isValid())
        p.fillRect(r, m_fill);
    if (m_borderWidth <= 0)
        return;
    const QColor border = pipwick::colorFromValue(m_borderColor);
    // Held to half the shorter side: a 10 by 4 shape with width 3 gets strips of 2.
    const int w = std::min({m_borderWidth, r.width() / 2, r.height() / 2});
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), border);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), border);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border);
}

} // namespace tallyhop
