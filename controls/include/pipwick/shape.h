// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// A rectangle shape: a border of a given width drawn just inside the widget's
/// edges and, if wanted, a fill. It never takes the mouse, so clicks reach
/// whatever lies under it. The tile's flash frame is one; hosts use it for
/// frames and backdrops of their own.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QColor>
#include <QWidget>

namespace pipwick {

class PIPWICK_EXPORT Shape : public QWidget
{
    Q_OBJECT
    /// A full colour value (red in the low byte, see palette.h): 0 is black,
    /// 65280 green.
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    /// In pixels, as the platform's border widths are.
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    /// An invalid colour leaves the inside transparent.
    Q_PROPERTY(QColor FillColor READ FillColor WRITE setFillColor)

public:
    explicit Shape(QWidget* parent = nullptr);

    int BorderColor() const { return m_borderColor; }
    void setBorderColor(int value);

    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_borderColor = 0;
    int m_borderWidth = 1;
    QColor m_fill;
};

} // namespace pipwick
