#include <pipwick/control.h>
#include <pipwick/twips.h>

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace pipwick {

namespace {
constexpr char kTwipGeometry[] = "_pipwick_twipGeometry";

int toPixel(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
} // namespace

QRect pixelRect(const QRectF& twips)
{
    const int left = toPixel(twips.left());
    const int top = toPixel(twips.top());
    const int right = toPixel(twips.left() + twips.width());
    const int bottom = toPixel(twips.top() + twips.height());
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

QRectF geometry(const QWidget* widget)
{
    const QVariant stored = widget->property(kTwipGeometry);
    if (stored.isValid()) {
        const QRectF twips = stored.toRectF();
        if (pixelRect(twips) == widget->geometry())
            return twips;
    }
    const QRect px = widget->geometry();
    return QRectF(px.x() * TwipsPerPixel, px.y() * TwipsPerPixel, px.width() * TwipsPerPixel,
                  px.height() * TwipsPerPixel);
}

void setGeometry(QWidget* widget, const QRectF& twips)
{
    widget->setProperty(kTwipGeometry, twips);
    widget->setGeometry(pixelRect(twips));
    if (auto* control = qobject_cast<Control*>(widget))
        control->layoutIfResized();
}

void setLeft(QWidget* widget, double twips)
{
    QRectF g = geometry(widget);
    g.moveLeft(twips);
    setGeometry(widget, g);
}

void setTop(QWidget* widget, double twips)
{
    QRectF g = geometry(widget);
    g.moveTop(twips);
    setGeometry(widget, g);
}

void setWidth(QWidget* widget, double twips)
{
    QRectF g = geometry(widget);
    g.setWidth(twips);
    setGeometry(widget, g);
}

void setHeight(QWidget* widget, double twips)
{
    QRectF g = geometry(widget);
    g.setHeight(twips);
    setGeometry(widget, g);
}

void move(QWidget* widget, double left, double top)
{
    QRectF g = geometry(widget);
    g.moveTo(left, top);
    setGeometry(widget, g);
}

} // namespace pipwick
