// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The vertical segmented progress bar: its boxes, and the moves up and down a
// segment at a time, each drawn as a sweeping line.

#include <pipwick/palette.h>
#include <pipwick/twips.h>
#include <pipwick/verticalprogress.h>

#include "segmentbox.h"
#include "segments.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>

namespace pipwick {

namespace {
Q_LOGGING_CATEGORY(lcVerticalProgress, "pipwick.verticalprogress", QtWarningMsg)
} // namespace

using verticalprogress::SegmentBox;

namespace {

constexpr std::int16_t DefaultSegments = 10;
constexpr color_t DefaultProgressColor = Green;
constexpr color_t DefaultBackColor = BrightWhite;
// What a saved control without an Interval entry pauses; a new one pauses 0.
constexpr std::int16_t SavedDefaultInterval = 25;

} // namespace

class VerticalProgress::Private
{
public:
    // Index 0 is the bottom box. The constructor creates them all, and a change of count only
    // shows or hides them.
    std::array<SegmentBox*, MaxSegments> shapeOuter{};

    std::int16_t numProgressSegments = DefaultSegments;
    color_t progressColor = DefaultProgressColor;
    color_t backColor = DefaultBackColor;
    // The last palette index BackColor held: what is saved in its place.
    color_t savedBackColor = DefaultBackColor;
    // Milliseconds to pause after each line.
    std::int16_t interval = 0;
    std::int16_t filledSegments = 0;
    float sweepLeft = 0;
    float sweepRight = 0;
    float fillY = 0;
    float emptyY = 0;

    // Takes the place of the thread's own sleep when set; an empty function brings that back.
    std::function<void(int)> sleep;

    // A DrawComplete handler may leave the filled count anywhere; a box
    // outside the array is a subscript failure for the caller, not a stray
    // pointer.
    SegmentBox* box(int index) const
    {
        if (index < 0 || index >= MaxSegments)
            throw std::out_of_range("segment box " + std::to_string(index) + " is outside 0..19");
        return shapeOuter[static_cast<std::size_t>(index)];
    }

    // Looked up per line, so a colour set between segments applies at once.
    void sweepLine(SegmentBox* target, float y, color_t colour)
    {
        // A colour that cannot be looked up fails here, before the caller moves its height on. The
        // next move then resumes at the same line.
        target->drawLine(sweepLeft, sweepRight, y, paletteColor(colour));
        // A pause below 0 would be an endless or nonsensical sleep.
        const int pause = std::max<int>(0, interval);
        if (sleep)
            sleep(pause);
        else
            QThread::msleep(static_cast<unsigned long>(pause));
    }

    // The end of every segment, up or down: the handler is told, then the
    // host's events run. Either may delete the control (and this with it):
    // false when it is gone.
    static bool segmentDone(VerticalProgress* bar, std::int16_t& filled)
    {
        const QPointer<VerticalProgress> alive(bar);
        Q_EMIT bar->DrawComplete(filled);
        if (!alive)
            return false;
        QCoreApplication::processEvents();
        return !alive.isNull();
    }
};

VerticalProgress::VerticalProgress(QWidget* parent)
    : Control(parent), d(std::make_unique<Private>())
{
    // By its name as well, so that string connections and signal spies can
    // carry the by-reference count.
    static std::once_flag once;
    std::call_once(once, [] { qRegisterMetaType<std::int16_t>("std::int16_t&"); });

    for (int i = 0; i < MaxSegments; ++i) {
        // The control is the parent and deletes the box; the array only points to it.
        auto* box = new SegmentBox(this);
        box->setObjectName(QStringLiteral("shapeOuter_%1").arg(i));
        d->shapeOuter[static_cast<std::size_t>(i)] = box;
    }
    d->numProgressSegments = DefaultSegments;
    d->filledSegments = 0;
    d->backColor = DefaultBackColor;
    d->progressColor = DefaultProgressColor;
    // Only the first ten boxes belong to a new bar; they are placed at the
    // first resize.
    for (int i = DefaultSegments; i < MaxSegments; ++i)
        d->shapeOuter[static_cast<std::size_t>(i)]->hide();
}

VerticalProgress::~VerticalProgress() = default;

QSize VerticalProgress::sizeHint() const
{
    return pixelRect(QRectF(0, 0, 600, 3000)).size();
}

QSize VerticalProgress::minimumSizeHint() const
{
    // Each box needs its two border lines and a line of surface.
    return QSize(8, 4 * d->numProgressSegments);
}

// Emits no DrawComplete. The sweep heights need no reset after a finished sweep, since the moves
// restore them before they emit.
void VerticalProgress::Reset()
{
    for (int i = 0; i < d->numProgressSegments; ++i)
        d->box(i)->clear();
    d->filledSegments = 0;
}

std::int16_t VerticalProgress::NumProgressSegments() const
{
    return d->numProgressSegments;
}

void VerticalProgress::setNumProgressSegments(std::int16_t value)
{
    // A count out of range becomes the default, not the nearest bound: 0 and 25 both give 10.
    d->numProgressSegments = value >= 1 && value <= MaxSegments ? value : DefaultSegments;
    LayoutSegments();
    PropertyChanged(QStringLiteral("NumProgressSegments"), &VerticalProgress::NumProgressSegmentsChanged);
}

void VerticalProgress::MoveUp(std::int16_t& num_segments)
{
    if (num_segments < 1)
        num_segments = 1;
    const int room = d->numProgressSegments - d->filledSegments;
    if (num_segments > room)
        num_segments = static_cast<std::int16_t>(room);
    if (num_segments <= 0)
        return;

    // Bounds are tested again on every pass: the handler and the events run
    // at the end of a segment may have moved the bar or the caller's count.
    while (num_segments > 0 && d->filledSegments < d->numProgressSegments) {
        SegmentBox* target = d->box(d->filledSegments);
        while (d->fillY >= 0) {
            d->sweepLine(target, d->fillY, d->progressColor);
            d->fillY -= verticalprogress::LineStepTwips;
        }
        d->fillY = static_cast<float>(d->box(0)->innerHeight());
        ++d->filledSegments;
        --num_segments;
        if (!Private::segmentDone(this, d->filledSegments))
            return;
    }
}

void VerticalProgress::MoveDown(std::int16_t& num_segments)
{
    if (num_segments < 1)
        num_segments = 1;
    if (num_segments > d->filledSegments)
        num_segments = d->filledSegments;
    if (num_segments <= 0)
        return;

    while (num_segments > 0 && d->filledSegments > 0) {
        SegmentBox* target = d->box(d->filledSegments - 1);
        while (d->emptyY <= target->innerHeight()) {
            d->sweepLine(target, d->emptyY, d->backColor);
            d->emptyY += verticalprogress::LineStepTwips;
        }
        d->emptyY = 0;
        --d->filledSegments;
        --num_segments;
        if (!Private::segmentDone(this, d->filledSegments))
            return;
    }
}

void VerticalProgress::MoveUp()
{
    runAction("MoveUp", [this] {
        std::int16_t one = 1;
        MoveUp(one);
    });
}

void VerticalProgress::MoveDown()
{
    runAction("MoveDown", [this] {
        std::int16_t one = 1;
        MoveDown(one);
    });
}

color_t VerticalProgress::ProgressColor() const
{
    return d->progressColor;
}

void VerticalProgress::setProgressColor(color_t value)
{
    d->progressColor = value;
    PropertyChanged(QStringLiteral("ProgressColor"), &VerticalProgress::ProgressColorChanged);
}

std::int16_t VerticalProgress::Interval() const
{
    return d->interval;
}

void VerticalProgress::setInterval(std::int16_t value)
{
    d->interval = value;
    PropertyChanged(QStringLiteral("Interval"), &VerticalProgress::IntervalChanged);
}

color_t VerticalProgress::BackColor() const
{
    return d->backColor;
}

void VerticalProgress::setBackColor(color_t value)
{
    d->backColor = value;
    const QColor colour = paletteColor(value);
    // Reached only when the lookup above succeeded, so a bad index never replaces the last good
    // one.
    d->savedBackColor = value;
    // Hidden boxes are included, so one shown later by a larger count already has this background.
    for (SegmentBox* box : d->shapeOuter)
        box->setBackground(colour);
    PropertyChanged(QStringLiteral("BackColor"), &VerticalProgress::BackColorChanged);
}

std::int16_t VerticalProgress::FilledSegments() const
{
    return d->filledSegments;
}

float VerticalProgress::SweepLeft() const
{
    return d->sweepLeft;
}

float VerticalProgress::SweepRight() const
{
    return d->sweepRight;
}

float VerticalProgress::FillY() const
{
    return d->fillY;
}

float VerticalProgress::EmptyY() const
{
    return d->emptyY;
}

void VerticalProgress::LayoutSegments()
{
    const QSizeF size = twipSize();
    // Computed before any box is touched: if a position does not fit, the exception leaves the old
    // layout standing.
    const std::vector<QRectF> boxes = verticalprogress::segmentBoxes(size, d->numProgressSegments);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SegmentBox* box = d->shapeOuter[i];
        // A box higher up lies in front of the one it reaches over.
        box->raise();
        box->show();
        pipwick::setGeometry(box, boxes[i]);
    }
    for (std::size_t i = boxes.size(); i < d->shapeOuter.size(); ++i)
        d->shapeOuter[i]->hide();
    // A sweep left partway does not survive a layout; both directions start afresh. The right end
    // is the control's full width, which drawLine clips to the surface.
    d->sweepLeft = 0;
    d->sweepRight = static_cast<float>(size.width());
    // Must come after the boxes are placed, since innerHeight reads the box's current geometry.
    d->fillY = static_cast<float>(d->shapeOuter[0]->innerHeight());
    d->emptyY = 0;
}

void VerticalProgress::setSleepFunction(std::function<void(int milliseconds)> sleep)
{
    d->sleep = std::move(sleep);
}

// Nothing to set: the members' initial values are already those of a new bar.
void VerticalProgress::UserControl_InitProperties() {}

void VerticalProgress::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    restoreProperty(PropBag, QStringLiteral("ProgressColor"), DefaultProgressColor,
                    [this](const QVariant& v) { setProgressColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("BackColor"), DefaultBackColor,
                    [this](const QVariant& v) { setBackColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("Interval"), SavedDefaultInterval,
                    [this](const QVariant& v) { setInterval(toInteger(v)); });
    restoreProperty(PropBag, QStringLiteral("NumProgressSegments"), DefaultSegments,
                    [this](const QVariant& v) { setNumProgressSegments(toInteger(v)); });
}

void VerticalProgress::UserControl_WriteProperties(PropertyBag& PropBag)
{
    // ProgressColor is stored without a lookup, so a restore takes back any
    // value; a BackColor the palette lacks fails its setter, so the colour
    // the boxes last took is saved in its place.
    PropBag.WriteProperty(QStringLiteral("ProgressColor"),
                          static_cast<std::int32_t>(ProgressColor()),
                          static_cast<std::int32_t>(DefaultProgressColor));
    writeLastGood(PropBag, QStringLiteral("BackColor"), BackColor(), d->savedBackColor,
                  DefaultBackColor);
    PropBag.WriteProperty(QStringLiteral("Interval"), static_cast<int>(Interval()),
                          static_cast<int>(SavedDefaultInterval));
    PropBag.WriteProperty(QStringLiteral("NumProgressSegments"),
                          static_cast<int>(NumProgressSegments()),
                          static_cast<int>(DefaultSegments));
}

void VerticalProgress::UserControl_Resize()
{
    LayoutSegments();
}

void VerticalProgress::UserControl_Paint() {}

// The boxes are child widgets and paint themselves; the control adds nothing of its own.
void VerticalProgress::paintEvent(QPaintEvent*)
{
    UserControl_Paint();
}

const QLoggingCategory& VerticalProgress::loggingCategory() const
{
    return lcVerticalProgress();
}

void VerticalProgress::writeNumProgressSegments(int value)
{
    // The conversion to 16 bits happens inside the lambda, so a failure there is reported under
    // the property's name, just as one in the setter is.
    reportFailures("NumProgressSegments", [&] { setNumProgressSegments(toInteger(value)); });
}

void VerticalProgress::writeProgressColor(color_t value)
{
    reportFailures("ProgressColor", [&] { setProgressColor(value); });
}

void VerticalProgress::writeInterval(int value)
{
    reportFailures("Interval", [&] { setInterval(toInteger(value)); });
}

void VerticalProgress::writeBackColor(color_t value)
{
    // An index the palette lacks is reported here, while a direct call to setBackColor passes the
    // exception to its caller.
    reportFailures("BackColor", [&] { setBackColor(value); });
}

} // namespace pipwick
