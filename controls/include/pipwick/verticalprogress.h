// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The vertical segmented progress bar.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace pipwick {

/// A vertical bar of 1 to 20 stacked segments that fills from the bottom up
/// and empties from the top down, one whole segment per step, each step
/// animated by a line sweeping across the segment (one line every Interval()
/// milliseconds); DrawComplete() comes after each segment. Creation name
/// "Pipwick.VerticalProgress".
///
/// @image html verticalprogress.png "Ten segments, four filled"
///
/// @code
/// auto* bar = new pipwick::VerticalProgress(window);
/// bar->setBackColor(pipwick::BrightWhite);
/// bar->setInterval(5);
/// std::int16_t segments = 3;
/// bar->MoveUp(segments); // fills boxes 0, 1 and 2; segments is 0 afterwards
/// @endcode
class PIPWICK_EXPORT VerticalProgress : public Control
{
    Q_OBJECT
    /// Segments in the bar, 1 to 20; any other value becomes 10. Default 10.
    /// In C++ NumProgressSegments() and setNumProgressSegments(); notified by
    /// NumProgressSegmentsChanged().
    Q_PROPERTY(int NumProgressSegments READ NumProgressSegments WRITE writeNumProgressSegments
                   NOTIFY NumProgressSegmentsChanged)
    /// The palette index of filled segments. Any value is stored and looked up
    /// at each line drawn. Default 2 (Green). In C++ ProgressColor() and
    /// setProgressColor(); notified by ProgressColorChanged().
    Q_PROPERTY(pipwick::color_t ProgressColor READ ProgressColor WRITE writeProgressColor NOTIFY
                   ProgressColorChanged)
    /// Milliseconds the window thread sleeps after each sweep line, any 16-bit
    /// value (below 0 pauses no time). A new bar has 0, a restored one without
    /// the entry 25. In C++ Interval() and setInterval(); notified by
    /// IntervalChanged().
    Q_PROPERTY(int Interval READ Interval WRITE writeInterval NOTIFY IntervalChanged)
    /// The palette index of every box's background and of emptied segments;
    /// outside 0 to 15 it is kept but recolours nothing. Default 15 (BrightWhite).
    /// In C++ BackColor() and setBackColor(); notified by BackColorChanged().
    Q_PROPERTY(pipwick::color_t BackColor READ BackColor WRITE writeBackColor NOTIFY
                   BackColorChanged)

public:
    /// The most segments a bar has.
    static constexpr std::int16_t MaxSegments = 20;

    /// UserControl_Initialize: 10 segments, BackColor 15, ProgressColor 2,
    /// Interval 0; nothing drawn and the boxes not yet recoloured.
    explicit VerticalProgress(QWidget* parent = nullptr);
    ~VerticalProgress() override;

public Q_SLOTS:
    /// Wipes the shown segments and empties the bar, without an event.
    void Reset();

public:
    /// Segments in the bar, 1 to 20.
    std::int16_t NumProgressSegments() const;
    /// 1 to 20 is stored; anything else becomes 10. Neither the filled count
    /// nor the drawings change.
    void setNumProgressSegments(std::int16_t value);

    /// Fills @p num_segments segments (at least 1, at most what fits) from
    /// the bottom up, working on the caller's variable in place: it first
    /// takes the count limited to what fits, then drops by one per finished
    /// segment. Pending window events run between segments, so they may call
    /// back in; a palette failure throws std::invalid_argument at the first
    /// line of a segment, a segment index outside the 20 boxes (a
    /// DrawComplete() handler can set one) std::out_of_range.
    Q_INVOKABLE void MoveUp(std::int16_t& num_segments);
    /// Empties segments from the top down, as MoveUp() fills them.
    Q_INVOKABLE void MoveDown(std::int16_t& num_segments);

public Q_SLOTS:
    /// Fills one segment, as MoveUp() with a count of 1 does: a button's
    /// clicked() can drive the bar. Called by a signal, a failure is
    /// reported under "pipwick.verticalprogress" instead of thrown.
    void MoveUp();
    /// Empties one segment, as MoveDown() with a count of 1 does.
    void MoveDown();

public:
    /// The palette index of filled segments.
    color_t ProgressColor() const;
    /// Stored unchanged; it applies from the next line drawn.
    void setProgressColor(color_t value);
    /// @overload
    void setProgressColor(std::int32_t value) { setProgressColor(static_cast<color_t>(value)); }

    /// Milliseconds the window thread sleeps after each sweep line.
    std::int16_t Interval() const;
    /// Stored unchanged; a negative value is kept but pauses for no time.
    void setInterval(std::int16_t value);

    /// The palette index of every box's background and of emptied segments.
    color_t BackColor() const;
    /// Recolours all 20 boxes, which wipes their drawings; throws
    /// std::invalid_argument outside the palette, keeping the value but not
    /// the colour.
    void setBackColor(color_t value);
    /// @overload
    void setBackColor(std::int32_t value) { setBackColor(static_cast<color_t>(value)); }

    /// The number of filled segments, counted from the bottom.
    std::int16_t FilledSegments() const;
    /// The left end of a sweep line inside a box, in twips.
    float SweepLeft() const;
    /// The right end of a sweep line inside a box, in twips.
    float SweepRight() const;
    /// The height of the next line of an upward sweep, in twips.
    float FillY() const;
    /// The height of the next line of a downward sweep, in twips.
    float EmptyY() const;

    /// Places the shown boxes and hides the rest; runs on every resize and
    /// when the segment count changes.
    void LayoutSegments();

    /// The pause after each sweep line; QThread::msleep unless a host or a
    /// test that must not wait puts something else here (an empty function
    /// restores it). It gets the Interval, never below 0.
    void setSleepFunction(std::function<void(int milliseconds)> sleep);

    /// Does nothing: a new bar pauses 0 ms per line, and its boxes keep the
    /// window background until BackColor is set.
    void UserControl_InitProperties() override;
    /// Restores ProgressColor, BackColor, Interval and NumProgressSegments in
    /// that order.
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    /// Saves the four properties in the same order.
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    /// LayoutSegments().
    void UserControl_Resize() override;
    /// The boxes keep their own drawings, so there is nothing to paint here.
    void UserControl_Paint();

    /// 600 × 3000 twips.
    QSize sizeHint() const override;
    /// Room for every box's border.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// After each finished segment. @p segment_num is the control's filled
    /// count itself: a handler reads the new count there, and what it
    /// assigns becomes the filled count.
    void DrawComplete(std::int16_t& segment_num);

    /// NOTIFY signal of NumProgressSegments.
    void NumProgressSegmentsChanged();
    /// NOTIFY signal of ProgressColor.
    void ProgressColorChanged();
    /// NOTIFY signal of Interval.
    void IntervalChanged();
    /// NOTIFY signal of BackColor.
    void BackColorChanged();

protected:
    /// UserControl_Paint().
    void paintEvent(QPaintEvent* event) override;
    const QLoggingCategory& loggingCategory() const override;

private:
    void writeNumProgressSegments(int value);
    void writeProgressColor(color_t value);
    void writeInterval(int value);
    void writeBackColor(color_t value);

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
