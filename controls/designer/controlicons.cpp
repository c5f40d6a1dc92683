// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The five controls' pictures for Designer's widget box, painted in code.
#include "controlicons.h"

#include <pipwick/palette.h>

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace pipwick::designer {

namespace {
// Paints a 32-pixel icon for a control's class name. controlIcon picks the matching draw function
// and runs it on a transparent pixmap; the draw functions share nothing but the painter passed in,
// and each sets the pens and fonts it needs. Their coordinates are mostly fixed numbers, so
// changing this side alone would not scale the pictures.
constexpr int kSide = 32;

void drawTile(QPainter& p)
{
    p.fillRect(QRect(6, 1, 20, 30), paletteColor(BrightWhite));
    p.setPen(paletteColor(Blue));
    // A one-pixel outline covers one pixel more than its rectangle each way, so 19 × 29 exactly
    // edges the 20 × 30 fill.
    p.drawRect(QRect(6, 1, 19, 29));
    p.setPen(paletteColor(Black));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(8, 3, 16, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("7"));
    p.drawText(QRect(8, 15, 16, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("+"));
    p.drawText(QRect(8, 15, 16, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("5"));
}

void drawRandNumbers(QPainter& p)
{
    // The control's own design-time picture in small: digits on light cyan
    // around a red square.
    p.fillRect(QRect(0, 0, kSide, kSide), paletteColor(LightCyan));
    // Leaves 11 pixels on every side (11 + 10 + 11 = 32), so the ten-pixel digit rows at top and
    // bottom stay clear of it.
    p.fillRect(QRect(11, 11, 10, 10), paletteColor(Red));
    p.setPen(paletteColor(Black));
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSide, 10), Qt::AlignCenter, QStringLiteral("4821"));
    p.drawText(QRect(0, 22, kSide, 10), Qt::AlignCenter, QStringLiteral("7390"));
}

void drawBusyLights(QPainter& p)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Lights six of the sixteen on diagonals: columns 0 and 3 in the first and last rows,
            // column 2 in the second, column 1 in the third.
            const bool lit = (r + c) % 3 == 0;
            p.fillRect(QRect(1 + c * 8, 1 + r * 8, 7, 7), paletteColor(lit ? Yellow : Gray));
        }
    // The frame is drawn last because the outer lights reach pixel 31, where its right and bottom
    // edges run.
    p.setPen(paletteColor(Black));
    p.drawRect(QRect(0, 0, kSide - 1, kSide - 1));
}

void drawTimerAlarm(QPainter& p)
{
    p.fillRect(QRect(0, 8, kSide, 16), paletteColor(BrightWhite));
    p.setPen(paletteColor(Black));
    p.drawRect(QRect(0, 8, kSide - 1, 15));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRect(0, 8, kSide, 16), Qt::AlignCenter, QStringLiteral("01:30"));
}

void drawVerticalProgress(QPainter& p)
{
    // Five boxes from the bottom up, the lower three filled.
    for (int i = 0; i < 5; ++i) {
        // Boxes are 7 high but 6 apart, so neighbours share one pixel row and their outlines merge
        // into a single line. The tops run from 25 up to 1.
        const QRect box(10, 25 - i * 6, 12, 7);
        p.fillRect(box, paletteColor(i < 3 ? Green : BrightWhite));
        p.setPen(paletteColor(Black));
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
}
} // namespace

QIcon controlIcon(const QString& className)
{
    void (*draw)(QPainter&) = nullptr;
    if (className == QLatin1String("CTile"))
        draw = &drawTile;
    else if (className == QLatin1String("RandNumbers"))
        draw = &drawRandNumbers;
    else if (className == QLatin1String("ComputerBusyLights"))
        draw = &drawBusyLights;
    else if (className == QLatin1String("TimerAlarm"))
        draw = &drawTimerAlarm;
    else if (className == QLatin1String("VerticalProgress"))
        draw = &drawVerticalProgress;
    // An unknown class name gets a null icon.
    if (!draw)
        return QIcon();

    QPixmap pixmap(kSide, kSide);
    // A new pixmap's contents are undefined, and most pictures leave some pixels unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter);
    // Painting must be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace pipwick::designer
