// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Exact twip geometry kept beside each widget's pixels.
#include <pipwick/control.h>
#include <pipwick/twips.h>

#include <QObject>
#include <QVarLengthArray>
#include <QWidget>

#include <cmath>

namespace pipwick {

namespace {
// The exact twips ride along as a hidden child object rather than a dynamic
// property: form editors list and save dynamic properties, and this is no
// setting of the widget's, only a finer record of its geometry.
class TwipGeometry : public QObject
{
public:
    explicit TwipGeometry(QWidget* owner) : QObject(owner) {}
    QRectF twips;
    // The pixels given to the widget for them: while it still has these, the
    // twips are its own.
    QRect pixels;
};

TwipGeometry* findStore(const QWidget* widget)
{
    // Runs on every move of the ball: the widget test is a flag, where a
    // dynamic_cast walks the class hierarchy of each child widget.
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            continue;
        if (auto* store = dynamic_cast<TwipGeometry*>(child))
            return store;
    }
    return nullptr;
}

QRectF inTwips(const QRect& px)
{
    return QRectF(px.x() * TwipsPerPixel, px.y() * TwipsPerPixel, px.width() * TwipsPerPixel,
                  px.height() * TwipsPerPixel);
}

// The exact twips while the pixels are still theirs, else the pixels in twips.
QRectF exactOrPixels(const TwipGeometry* store, const QWidget* widget)
{
    if (store && store->pixels == widget->geometry())
        return store->twips;
    return inTwips(widget->geometry());
}

int toPixel(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

void apply(TwipGeometry* store, QWidget* widget, const QRectF& twips, const QRect& pixels)
{
    // Twips that are whole pixels are what the pixels say already: a widget
    // only ever placed on whole pixels (a form at its design size) keeps no
    // record beside them.
    if (!store && twips != inTwips(pixels))
        store = new TwipGeometry(widget);
    if (store) {
        store->twips = twips;
        store->pixels = pixels;
    }
    widget->setGeometry(pixels);
    if (auto* control = qobject_cast<Control*>(widget))
        control->layoutIfResized();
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
    // A control that has put off its layout places what lies inside it now,
    // so the answer is the one its size calls for; the outermost first, as
    // its layout places the ones inside it.
    QVarLengthArray<Control*, 4> stale;
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (auto* control = qobject_cast<Control*>(above); control && control->layoutStale())
            stale.append(control);
    }
    for (auto it = stale.rbegin(); it != stale.rend(); ++it)
        (*it)->settleLayout();
    return exactOrPixels(findStore(widget), widget);
}

void setGeometry(QWidget* widget, const QRectF& twips)
{
    apply(findStore(widget), widget, twips, pixelRect(twips));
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
    TwipGeometry* store = findStore(widget);
    QRectF g = exactOrPixels(store, widget);
    g.moveTo(left, top);
    // Only the corner is rounded: with both edges rounded, a widget moved step
    // by step would be a pixel wider or higher at some places than at others,
    // and every such step would resize and redraw it as well as move it.
    QRect pixels = widget->geometry();
    pixels.moveTo(toPixel(left), toPixel(top));
    apply(store, widget, g, pixels);
}

} // namespace pipwick
