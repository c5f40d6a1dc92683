// A rectangle drawn on the window's background: an outline in a colour value
// (0 black, 65280 green) and, for backdrops, a fill. It never takes the mouse.
#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace tallyhop {

class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor FillColor READ FillColor WRITE setFillColor)

public:
    explicit Shape(QWidget* parent = nullptr);

    // The platform's colour value: red in the low byte, then green, then blue.
    int BorderColor() const { return m_borderColor; }
    void setBorderColor(int value);

    // Pixels, drawn inside the shape's bounds.
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);

    // An invalid colour leaves the inside transparent.
    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_borderColor = 0;
    int m_borderWidth = 1;
    QColor m_fill;
};

} // namespace tallyhop
