// A stopwatch and countdown display: minutes and seconds, advanced once a
// second while running, with an alarm event at a chosen shown time.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <QVariant>

#include <cstdint>
#include <memory>

namespace pipwick {

class PIPWICK_EXPORT TimerAlarm : public Control
{
    Q_OBJECT
    Q_PROPERTY(QVariant ElapsedTime READ ElapsedTime)
    Q_PROPERTY(pipwick::color_t TimerBackColor READ TimerBackColor WRITE setTimerBackColor NOTIFY
                   settingsChanged)
    Q_PROPERTY(std::int16_t Mode READ Mode WRITE setMode NOTIFY settingsChanged)
    Q_PROPERTY(std::int32_t AlarmTime READ AlarmTime WRITE setAlarmTime NOTIFY settingsChanged)
    Q_PROPERTY(std::int32_t StartTime READ StartTime WRITE setStartTime NOTIFY settingsChanged)

public:
    // UserControl_Initialize: stopped, showing "00:00".
    explicit TimerAlarm(QWidget* parent = nullptr);
    ~TimerAlarm() override;

    // Counting goes on from the current elapsed seconds.
    void StartTimer();
    // The count and the text stay; StartTimer resumes.
    void PauseTimer();
    // Back to 0 elapsed seconds, showing StartTime when counting down.
    void StopTimer();

    // The seconds counted since the last StopTimer, as a 32-bit integer.
    QVariant ElapsedTime() const;

    color_t TimerBackColor() const;
    // Throws std::invalid_argument outside 0..15, before anything is stored.
    void setTimerBackColor(color_t value);
    void setTimerBackColor(std::int32_t value) { setTimerBackColor(static_cast<color_t>(value)); }

    // 0 counts up; any other value counts down from StartTime.
    std::int16_t Mode() const;
    void setMode(std::int16_t value);

    std::int32_t AlarmTime() const;
    void setAlarmTime(std::int32_t value);

    // Shown at once, whatever the mode.
    std::int32_t StartTime() const;
    void setStartTime(std::int32_t value);

    // One tick of Timer1; a host or test may call it to advance the count.
    // Throws std::overflow_error, changing nothing, when the elapsed seconds
    // are already at the 32-bit maximum.
    void Timer1_Timer();

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    void UserControl_Resize() override;

    // The size an unsized control takes.
    static constexpr double DefaultWidth = 1500.0;
    static constexpr double DefaultHeight = 450.0;

Q_SIGNALS:
    // e_time is the control's elapsed seconds itself: a handler connected
    // directly reads the count there, and what it assigns becomes the count.
    void ZephylTimerAlarm(std::int32_t& e_time);

private:
    QSize sizeHint() const override;

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
