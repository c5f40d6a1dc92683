// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Type fitted to the height of a line, found by halving.
#include <game/linefit.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tallyhop {

namespace {

constexpr double kStep = 0.25;
constexpr double kSmallest = 1.0;
// Most faces' lines are 1.1 to 1.2 times their pixel size (this game's,
// Liberation Sans, 1.12): the face is first loaded at the size a line of the
// room most likely takes, the one the control then draws in.
constexpr double kLinePerPixel = 1.12;

double metricsHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

} // namespace

// Lines of every size of a face, measured on one loaded font of that face
// resized (a copy sharing its glyph source and its settings), so that a size
// tried costs no lookup of its own.
class LineFit::FaceLines
{
public:
    // The loaded face of font, loaded first at the size a line of room most
    // likely takes; none where the face is missing.
    const QRawFont* faceOf(const QFont& font, double room)
    {
        const QFont face = sizeless(font);
        for (const Face& f : m_faces)
            if (f.font == face)
                return f.raw.isValid() ? &f.raw : nullptr;
        QFont first = font;
        first.setPixelSize(std::max(1, static_cast<int>(room / kLinePerPixel)));
        m_faces.push_back({face, QRawFont::fromFont(first)});
        const QRawFont& raw = m_faces.back().raw;
        return raw.isValid() ? &raw : nullptr;
    }

    // The line of face at a point size.
    static double height(const QRawFont& face, double points)
    {
        QRawFont sized = face;
        sized.setPixelSize(pixelSize(points));
        return sized.ascent() + sized.descent();
    }

private:
    struct Face
    {
        QFont font; // at a point size of 1: the face alone
        QRawFont raw;
    };

    static QFont sizeless(QFont font)
    {
        font.setPointSizeF(1);
        return font;
    }

    // Whole pixels, as the font database rounds a point size when it loads
    // a font for the screen.
    static int pixelSize(double points)
    {
        const double pixels = std::floor(points * dpi() / 72.0 * 100 + 0.5) / 100;
        return std::max(1, qRound(pixels));
    }

    static int dpi()
    {
        if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
            return 96;
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    }

    std::vector<Face> m_faces;
};

LineFit::LineFit(LineHeight lineHeight) : m_lineHeight(std::move(lineHeight))
{
    if (!m_lineHeight)
        m_faces = std::make_unique<FaceLines>();
}

LineFit::~LineFit() = default;

double LineFit::pointSize(const QFont& font, double room)
{
    for (const Found& f : m_found)
        if (f.room == room && f.font == font)
            return f.pointSize;

    double result = 0;
    const QRawFont* face = nullptr;
    if (m_lineHeight) {
        result = search(font, room, m_lineHeight);
    } else if (font.pointSizeF() > 0 && (face = m_faces->faceOf(font, room))) {
        result = search(font, room, [face](const QFont& sized) {
            return FaceLines::height(*face, sized.pointSizeF());
        });
        QFont chosen = font;
        chosen.setPointSizeF(result);
        if (result > kSmallest && metricsHeight(chosen) > room)
            result = search(font, room, metricsHeight);
    } else {
        result = search(font, room, metricsHeight);
    }
    m_found.push_back({font, room, result});
    return result;
}

double LineFit::search(const QFont& font, double room, const LineHeight& lineHeight) const
{
    const auto lineAt = [&lineHeight](QFont sized, double points) {
        sized.setPointSizeF(points);
        return lineHeight(sized);
    };
    const double own = font.pointSizeF();
    const double line = lineAt(font, own);
    const double start = line > room ? own * room / line : own;
    // The sizes tried are start - k steps for k = 0, 1, ...; the first whose line
    // fits is the answer, or the first at one point or below. Lines grow with
    // the size, so the k that fit are all those from some k on.
    const auto fits = [&](int k) {
        const double points = start - k * kStep;
        return points <= kSmallest || lineAt(font, points) <= room;
    };
    int low = 0; // no k below it fits
    int high = 0;
    if (!fits(0)) {
        // Widen by doubling until a k fits, then halve the span between.
        int step = 1;
        low = 1;
        high = 1;
        while (!fits(high)) {
            low = high + 1;
            step *= 2;
            high += step;
        }
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (fits(mid))
                high = mid;
            else
                low = mid + 1;
        }
    }
    return start - high * kStep;
}

} // namespace tallyhop
