// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// One segment of the progress bar: a bordered box whose drawing surface keeps
// what was drawn on it until it is cleared or given a new background.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace pipwick::verticalprogress {

class SegmentBox : public QWidget
{
public:
    explicit SegmentBox(QWidget* parent = nullptr);

    QColor background() const { return m_background; }
    // Wipes the drawing.
    void setBackground(const QColor& colour);
    void clear();

    // The surface's height in twips, inside the border.
    double innerHeight() const;

    // A horizontal line at height y (twips from the surface's top) from left
    // to right, shown at once: the caller sleeps afterwards without letting
    // window events run.
    void drawLine(double left, double right, double y, const QColor& colour);

    const QImage& surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_surface;
    QColor m_background;
};

} // namespace pipwick::verticalprogress
