// A vertical bar of 1 to 20 stacked segments that fills from the bottom up and
// empties from the top down, one whole segment per step, each step animated
// by a line sweeping across the segment.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace pipwick {

class PIPWICK_EXPORT VerticalProgress : public Control
{
    Q_OBJECT
    Q_PROPERTY(std::int16_t NumProgressSegments READ NumProgressSegments WRITE
                   setNumProgressSegments NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::color_t ProgressColor READ ProgressColor WRITE setProgressColor NOTIFY
                   settingsChanged)
    Q_PROPERTY(std::int16_t Interval READ Interval WRITE setInterval NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::color_t BackColor READ BackColor WRITE setBackColor NOTIFY settingsChanged)

public:
    static constexpr std::int16_t MaxSegments = 20;

    // UserControl_Initialize.
    explicit VerticalProgress(QWidget* parent = nullptr);
    ~VerticalProgress() override;

    // Wipes the shown segments and empties the bar, without an event.
    void Reset();

    // 1 to 20; anything else becomes 10. Neither the filled count nor the
    // drawings change.
    std::int16_t NumProgressSegments() const;
    void setNumProgressSegments(std::int16_t value);

    // Both work on the caller's variable in place: it first takes the count
    // limited to what fits, then drops by one per finished segment. Pending
    // window events run between segments, so they may call back in; a palette
    // failure throws std::invalid_argument at the first line of a segment,
    // a segment index outside the 20 boxes (a DrawComplete handler can set
    // one) std::out_of_range.
    void MoveUp(std::int16_t& num_segments);
    void MoveDown(std::int16_t& num_segments);

    color_t ProgressColor() const;
    void setProgressColor(color_t value);
    void setProgressColor(std::int32_t value) { setProgressColor(static_cast<color_t>(value)); }

    // Milliseconds the window thread sleeps after each sweep line. A negative
    // value is kept but pauses for no time.
    std::int16_t Interval() const;
    void setInterval(std::int16_t value);

    // Recolours all 20 boxes, which wipes their drawings; throws
    // std::invalid_argument outside the palette, keeping the value but not
    // the colour.
    color_t BackColor() const;
    void setBackColor(color_t value);
    void setBackColor(std::int32_t value) { setBackColor(static_cast<color_t>(value)); }

    // The state the sweeps run on, for hosts that want to show it.
    std::int16_t FilledSegments() const;
    float SweepLeft() const;
    float SweepRight() const;
    float FillY() const;
    float EmptyY() const;

    // Places the shown boxes and hides the rest; runs on every resize and
    // when the segment count changes.
    void LayoutSegments();

    // The pause after each sweep line; QThread::msleep unless a host or a
    // test that must not wait puts something else here (an empty function
    // restores it). It gets the Interval, never below 0.
    void setSleepFunction(std::function<void(int milliseconds)> sleep);

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    void UserControl_Resize() override;
    // The boxes keep their own drawings, so there is nothing to paint here.
    void UserControl_Paint();

Q_SIGNALS:
    // segment_num is the control's filled count itself: a handler reads the
    // new count there, and what it assigns becomes the filled count.
    void DrawComplete(std::int16_t& segment_num);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
