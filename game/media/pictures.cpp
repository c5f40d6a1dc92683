// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's pictures read by the format their name says, and its icons, each
// size read only when it is first drawn.
#include <game/pictures.h>

#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tallyhop {

namespace {

class PictureIconEngine final : public QIconEngine
{
public:
    PictureIconEngine(QString pattern, QList<int> sizes, QString scalable)
        : m_pattern(std::move(pattern)), m_sizes(std::move(sizes)), m_scalable(std::move(scalable))
    {
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (beyondPictures(size))
            return scalable().pixmap(size, 1.0, mode, state);
        const int side = pictureFor(size);
        if (side == 0)
            return {};
        // Scaled here to the size asked: a plain icon of the picture would
        // scale again by the screen's ratio and hand back the whole picture.
        QPixmap drawn = picture(side);
        if (drawn.width() > size.width() || drawn.height() > size.height())
            drawn = drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return drawn;
        // The other modes (a greyed disabled look) as any icon draws them, at
        // the picture's own pixels.
        return QIcon(drawn).pixmap(drawn.size(), 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        if (drawn.isNull())
            return;
        QRect at(QPoint(0, 0), drawn.size().scaled(rect.size(), Qt::KeepAspectRatio));
        at.moveCenter(rect.center());
        painter->drawPixmap(at, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (beyondPictures(size))
            return scalable().actualSize(size, mode, state);
        const int side = pictureFor(size);
        if (side == 0)
            return {};
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

    QString key() const override { return QStringLiteral("tallyhop.pictures"); }

private:
    // Larger than the largest picture: drawn from the scalable one, whose
    // image plugin is loaded only then.
    bool beyondPictures(const QSize& size) const
    {
        return !m_scalable.isEmpty() && !m_sizes.isEmpty() &&
               std::max(size.width(), size.height()) > m_sizes.last();
    }

    const QIcon& scalable()
    {
        if (m_scalableIcon.isNull())
            m_scalableIcon = QIcon(m_scalable);
        return m_scalableIcon;
    }

    // The smallest picture that fills the size, else the largest there is.
    int pictureFor(const QSize& size) const
    {
        if (m_sizes.isEmpty() || size.isEmpty())
            return 0;
        const int wanted = std::max(size.width(), size.height());
        const auto it = std::lower_bound(m_sizes.cbegin(), m_sizes.cend(), wanted);
        return it == m_sizes.cend() ? m_sizes.last() : *it;
    }

    QPixmap picture(int side)
    {
        auto it = m_read.find(side);
        if (it == m_read.end())
            it = m_read.insert(side, QPixmap::fromImage(readPicture(m_pattern.arg(side))));
        return *it;
    }

    QString m_pattern;
    QList<int> m_sizes;
    QString m_scalable;
    QIcon m_scalableIcon;
    QHash<int, QPixmap> m_read;
};

} // namespace

QImage readPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pictureIcon(const QString& pattern, const QList<int>& sizes, const QString& scalable)
{
    return QIcon(new PictureIconEngine(pattern, sizes, scalable));
}

} // namespace tallyhop
