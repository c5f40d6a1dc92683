// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The stopwatch and alarm display.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <QVariant>

#include <cstdint>
#include <memory>

namespace pipwick {

/// A stopwatch and countdown display: a text field filling the control shows
/// minutes and seconds, advanced once a second while running, and the event
/// ZephylTimerAlarm() comes when the shown time reaches AlarmTime() (and, when
/// counting down, at zero). Creation name "Pipwick.TimerAlarm".
///
/// @image html timeralarm.png "A countdown from 01:30, five seconds in"
///
/// @code
/// auto* alarm = new pipwick::TimerAlarm(window);
/// alarm->UserControl_InitProperties();
/// alarm->setMode(1);         // count down
/// alarm->setStartTime(90);   // from 01:30
/// alarm->StopTimer();        // shows 01:30
/// alarm->StartTimer();
/// @endcode
///
/// Its font follows its height (height in twips ÷ 25 points), so inside a Qt
/// layout it keeps the height it is given (a fixed vertical size policy) and
/// never gets narrower than its text.
class PIPWICK_EXPORT TimerAlarm : public Control
{
    Q_OBJECT
    /// The seconds counted since the last StopTimer(); read only and not saved.
    /// In C++ ElapsedTime(); notified by ElapsedTimeChanged() at every count.
    Q_PROPERTY(int ElapsedTime READ elapsedSeconds NOTIFY ElapsedTimeChanged DESIGNABLE false
                   STORED false)
    /// The palette index of the display's background, 0 to 15; any other value
    /// is refused before it is stored. Default 15 (BrightWhite). In C++
    /// TimerBackColor() and setTimerBackColor(); notified by
    /// TimerBackColorChanged().
    Q_PROPERTY(pipwick::color_t TimerBackColor READ TimerBackColor WRITE writeTimerBackColor NOTIFY
                   TimerBackColorChanged)
    /// CountUp (0) or CountDown; any other 16-bit value counts down too. Default
    /// CountUp. In C++ Mode() and setMode(); notified by ModeChanged().
    Q_PROPERTY(CountMode Mode READ modeValue WRITE writeMode NOTIFY ModeChanged)
    /// The shown time in seconds at which ZephylTimerAlarm() comes, any 32-bit
    /// value. Default 60. In C++ AlarmTime() and setAlarmTime(); notified by
    /// AlarmTimeChanged().
    Q_PROPERTY(int AlarmTime READ AlarmTime WRITE writeAlarmTime NOTIFY AlarmTimeChanged)
    /// Where a countdown starts, in seconds, any 32-bit value. Default 0. In C++
    /// StartTime() and setStartTime(); notified by StartTimeChanged().
    Q_PROPERTY(int StartTime READ StartTime WRITE writeStartTime NOTIFY StartTimeChanged)

public:
    /// The named values of Mode(), so a form editor offers them as choices.
    /// Mode() holds any 16-bit value and counts down for every one but 0.
    enum CountMode : std::int32_t {
        CountUp = 0,   ///< shows the seconds elapsed
        CountDown = 1, ///< shows what is left of StartTime() and stops at zero
    };
    Q_ENUM(CountMode)

    /// UserControl_Initialize: stopped, showing "00:00".
    explicit TimerAlarm(QWidget* parent = nullptr);
    ~TimerAlarm() override;

public Q_SLOTS:
    /// Starts the ticks; counting goes on from the current elapsed seconds.
    void StartTimer();
    /// Stops the ticks; the count and the text stay, and StartTimer() resumes.
    void PauseTimer();
    /// Stops the ticks, sets the count to 0 and shows StartTime() when
    /// counting down, "00:00" when counting up.
    void StopTimer();

public:
    /// The seconds counted since the last StopTimer(), as a 32-bit integer.
    QVariant ElapsedTime() const;

    /// The palette index of the display's background. The time is drawn on it
    /// in black or white, whichever stands out more.
    color_t TimerBackColor() const;
    /// Throws std::invalid_argument outside 0..15, before anything is stored.
    void setTimerBackColor(color_t value);
    /// @overload
    void setTimerBackColor(std::int32_t value) { setTimerBackColor(static_cast<color_t>(value)); }

    /// 0 counts up; any other value counts down from StartTime().
    std::int16_t Mode() const;
    /// Stored; nothing is redrawn, a running count goes on under the new mode.
    void setMode(std::int16_t value);

    /// The shown time, in seconds, at which ZephylTimerAlarm() comes.
    std::int32_t AlarmTime() const;
    /// Stored; applies from the next tick.
    void setAlarmTime(std::int32_t value);

    /// Where a countdown starts, in seconds.
    std::int32_t StartTime() const;
    /// Stored and shown at once, whatever the mode.
    void setStartTime(std::int32_t value);

    /// One tick of `Timer1`; a host or test may call it to advance the count.
    /// Throws std::overflow_error, changing nothing, when the elapsed seconds
    /// are already at the 32-bit maximum (from the timer, that is reported
    /// under "pipwick.timeralarm").
    Q_INVOKABLE void Timer1_Timer();

    /// TimerBackColor 15, Mode 0, AlarmTime 60, StartTime 0, through the setters.
    void UserControl_InitProperties() override;
    /// Restores TimerBackColor, Mode, AlarmTime and StartTime in that order,
    /// then StopTimer().
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    /// Saves the four properties in the same order.
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    /// The text field takes the whole control; its font the height ÷ 25 points.
    void UserControl_Resize() override;

    /// The width of an unsized control, in twips.
    static constexpr double DefaultWidth = 1500.0;
    /// The height of an unsized control, in twips.
    static constexpr double DefaultHeight = 450.0;

    /// DefaultWidth × DefaultHeight.
    QSize sizeHint() const override;
    /// Wide enough for "00:00" in the font of the current height.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The alarm. @p e_time is the control's elapsed seconds itself: a
    /// handler connected directly reads the count there, and what it assigns
    /// becomes the count.
    void ZephylTimerAlarm(std::int32_t& e_time);

    /// NOTIFY signal of ElapsedTime: the count changed.
    void ElapsedTimeChanged();
    /// NOTIFY signal of TimerBackColor.
    void TimerBackColorChanged();
    /// NOTIFY signal of Mode.
    void ModeChanged();
    /// NOTIFY signal of AlarmTime.
    void AlarmTimeChanged();
    /// NOTIFY signal of StartTime.
    void StartTimeChanged();

protected:
    const QLoggingCategory& loggingCategory() const override;

private:
    int elapsedSeconds() const;
    CountMode modeValue() const;
    void writeTimerBackColor(color_t value);
    void writeMode(CountMode value);
    void writeAlarmTime(int value);
    void writeStartTime(int value);
    // A stopped display shows what StopTimer would, so a form editor shows
    // what the restored control will.
    void showStoppedTime();

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
