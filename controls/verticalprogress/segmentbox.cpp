// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A segment box that keeps its sweep lines until it is cleared.
#include "segmentbox.h"
#include "segments.h"

#include <pipwick/twips.h>

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace pipwick::verticalprogress {

namespace {
constexpr int kBorderPixels = 1;

// Clamped at zero, so a box under two borders wide or high gets an empty surface, not a negative
// size; 10 by 4 pixels gives 8 by 2.
QSize surfaceSize(const QSize& box)
{
    return QSize(std::max(0, box.width() - 2 * kBorderPixels),
                 std::max(0, box.height() - 2 * kBorderPixels));
}

// Floors instead of truncating, so a height just above the surface becomes row -1 and is skipped
// rather than landing on row 0.
int toPixel(double twips)
{
    return static_cast<int>(std::floor(twips / TwipsPerPixel));
}
} // namespace

SegmentBox::SegmentBox(QWidget* parent)
    : QWidget(parent), m_background(palette().color(QPalette::Window))
{
    // The surface covers the whole inside; nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface = QImage(surfaceSize(size()), QImage::Format_RGB32);
    m_surface.fill(m_background);
}

void SegmentBox::setBackground(const QColor& colour)
{
    m_background = colour;
    clear();
}

void SegmentBox::clear()
{
    m_surface.fill(m_background);
    update();
}

double SegmentBox::innerHeight() const
{
    return verticalprogress::innerHeight(pipwick::geometry(this).height());
}

void SegmentBox::drawLine(double left, double right, double y, const QColor& colour)
{
    const int row = toPixel(y);
    const int x0 = std::max(0, toPixel(std::min(left, right)));
    // The last column is included, and a sweep as wide as the whole box is cut to the surface, two
    // pixels narrower.
    const int x1 = std::min(m_surface.width() - 1, toPixel(std::max(left, right)));
    // A sweep may reach y equal to the inner height: 150 twips on a ten-row surface is row 10,
    // which draws nothing.
    if (row >= 0 && row < m_surface.height() && x0 <= x1) {
        QPainter painter(&m_surface);
        painter.fillRect(QRect(x0, row, x1 - x0 + 1, 1), colour);
    }
    if (isVisible())
        repaint();
}

void SegmentBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline extends a pixel past its rectangle's width and height, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(kBorderPixels, kBorderPixels, m_surface);
}

void SegmentBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resized surface keeps its drawing; new room shows the background.
    const QSize wanted = surfaceSize(event->size());
    if (wanted == m_surface.size())
        return;
    QImage resized(wanted, QImage::Format_RGB32);
    resized.fill(m_background);
    // A zero-sized image is null and cannot be painted on. The copy is anchored top left, so
    // shrinking loses the right and bottom for good.
    if (!resized.isNull() && !m_surface.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_surface);
    }
    m_surface = std::move(resized);
}

} // namespace pipwick::verticalprogress
