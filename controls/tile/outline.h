// A rectangle outline: a border of a given width drawn just inside the
// widget's edges, the inside left clear. It never takes the mouse, so clicks
// reach whatever lies under it.
#pragma once

#include <QWidget>

#include <cstdint>

namespace pipwick {

class Outline : public QWidget
{
    Q_OBJECT
    // A full colour value (red in the low byte), as shapes have always held.
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    // In pixels, as the platform's border widths are.
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)

public:
    explicit Outline(QWidget* parent = nullptr);

    int BorderColor() const { return m_borderColor; }
    void setBorderColor(int value);

    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_borderColor = 0;
    int m_borderWidth = 1;
};

} // namespace pipwick
