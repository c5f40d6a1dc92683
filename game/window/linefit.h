// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Type that grows with the layout as far as a line of it still fits a control
// of fixed height.
#pragma once

#include <QFont>

#include <functional>
#include <memory>
#include <vector>

namespace tallyhop {

class LineFit
{
public:
    // How high, in pixels, a line of font is at its point size; by default
    // what the font's metrics say. A test may measure otherwise.
    using LineHeight = std::function<double(const QFont& font)>;
    explicit LineFit(LineHeight lineHeight = {});
    ~LineFit();

    // The point size for font in a line room pixels high: the font's own size
    // when a line fits; else scaled down by how much the line is too high and
    // then lowered by quarter points until the line fits (glyph heights round to
    // whole pixels, so the proportional guess may be a little over), never
    // lowered past one point.
    //
    // The quarter points are searched by halving rather than one by one, and a
    // font and room asked for again (the three score labels, the two answer
    // boxes) are answered from what was found before. By default every size
    // tried is measured on one loaded font of the face, resized: loading a
    // font of its own for each size would cost a font-configuration lookup
    // apiece, for sizes that are never drawn. The size found is then checked
    // on the font itself, which the control loads to draw it anyway; should
    // the two ever disagree, the search runs again on fonts of their own.
    double pointSize(const QFont& font, double room);

private:
    class FaceLines;
    struct Found
    {
        QFont font;
        double room;
        double pointSize;
    };
    double search(const QFont& font, double room, const LineHeight& lineHeight) const;

    LineHeight m_lineHeight;
    std::unique_ptr<FaceLines> m_faces;
    std::vector<Found> m_found;
};

} // namespace tallyhop
