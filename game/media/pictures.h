// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own pictures, read without waking the toolkit's image plugins.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace tallyhop {

// A picture of one of the toolkit's built-in formats (PNG for all of ours),
// told by its file name's suffix. Letting the toolkit guess the format asks
// every image plugin, which loads them all (and the SVG and JPEG libraries
// behind them) for a start that reads only PNG. A null image when the file
// cannot be read.
QImage readPicture(const QString& path);

// An icon drawn in the given square sizes from pattern, where %1 stands for
// the size ("…/tallyhop-%1.png"). Nothing is read until a size is asked for,
// and then only that one: a window system that wants one size does not pay
// for decoding all of them. A size larger than the largest picture is drawn
// from the scalable picture, when one is given.
QIcon pictureIcon(const QString& pattern, const QList<int>& sizes,
                  const QString& scalable = QString());

} // namespace tallyhop
