// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The stopwatch with alarm: minutes and seconds counted up or down once a
// second, and the alarm when the shown time reaches its mark.

#include <pipwick/palette.h>
#include <pipwick/timeralarm.h>
#include <pipwick/twips.h>

#include "frame/contrast.h"
#include "timetext.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLoggingCategory>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace pipwick {

namespace {
Q_LOGGING_CATEGORY(lcTimerAlarm, "pipwick.timeralarm", QtWarningMsg)
} // namespace

namespace {

constexpr int TickMilliseconds = 1000;
// Marks a colour value as palette-relative, the form the label's background
// takes when the colour is assigned.
constexpr std::int32_t PaletteRelative = 1 << 25;

constexpr std::int32_t DefaultBackColor = BrightWhite;
constexpr std::int16_t DefaultMode = 0;
constexpr std::int32_t DefaultAlarmTime = 60;
constexpr std::int32_t DefaultStartTime = 0;

} // namespace

class TimerAlarm::Private
{
public:
    std::int32_t elapsed = 0;
    color_t backColor = static_cast<color_t>(DefaultBackColor);
    std::int16_t mode = DefaultMode;
    std::int32_t alarmTime = DefaultAlarmTime;
    std::int32_t startTime = DefaultStartTime;

    QTimer* timer = nullptr;
    QLabel* label = nullptr;

    bool countsDown() const { return mode != 0; }

    void showTime(std::int64_t t) { label->setText(timeralarm::timeText(t)); }

    void paintBackground(const QColor& colour)
    {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, colour);
        // The time and its border on this background, whatever the desktop's
        // text colour.
        p.setColor(QPalette::WindowText, readableTextColor(colour));
        label->setPalette(p);
        label->setProperty("BackColor", colorValue(colour) | PaletteRelative);
    }
};

TimerAlarm::TimerAlarm(QWidget* parent) : Control(parent), d(std::make_unique<Private>())
{
    // The event's by-reference argument has no type of its own to the
    // toolkit; named, a QSignalSpy can record it (as the count it refers to).
    static std::once_flag once;
    std::call_once(once, [] { qRegisterMetaType<std::int32_t>("std::int32_t&"); });

    d->timer = new QTimer(this);
    d->timer->setObjectName(QStringLiteral("Timer1"));
    d->timer->setInterval(TickMilliseconds);
    // Ticks are counted, not measured, so each one should come on the second.
    d->timer->setTimerType(Qt::PreciseTimer);
    // No caller to hand a failure to: the display stays as it was.
    connect(d->timer, &QTimer::timeout, this,
            [this] { reportFailures("Timer1_Timer", [this] { Timer1_Timer(); }); });

    d->label = new QLabel(this);
    d->label->setObjectName(QStringLiteral("lblTime"));
    d->label->setTextFormat(Qt::PlainText);
    d->label->setAlignment(Qt::AlignCenter);
    d->label->setFrameStyle(QFrame::Box | QFrame::Plain);
    d->label->setLineWidth(1);
    d->label->setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Normal);
    d->label->setFont(font);
    d->paintBackground(paletteColor(d->backColor));

    StopTimer();

    // Its font follows its height, so a layout must not stretch it upwards
    // (the text would outgrow its width) and keeps the height it asks for.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // A control nobody sizes still lays itself out.
    const QRectF now = pipwick::geometry(this);
    pipwick::setGeometry(this, QRectF(now.topLeft(), QSizeF(DefaultWidth, DefaultHeight)));
}

TimerAlarm::~TimerAlarm() = default;

QSize TimerAlarm::sizeHint() const
{
    return pixelRect(QRectF(0, 0, DefaultWidth, DefaultHeight)).size();
}

QSize TimerAlarm::minimumSizeHint() const
{
    const QFontMetrics metrics(d->label->font());
    const int frame = 2 * d->label->frameWidth();
    return QSize(metrics.horizontalAdvance(QStringLiteral("00:00")) + frame + 4,
                 metrics.height() + frame);
}

void TimerAlarm::StartTimer()
{
    // Enabling a running timer leaves its second where it was.
    if (!d->timer->isActive())
        d->timer->start();
}

void TimerAlarm::PauseTimer()
{
    d->timer->stop();
}

void TimerAlarm::StopTimer()
{
    d->timer->stop();
    const bool counted = d->elapsed != 0;
    d->elapsed = 0;
    d->showTime(d->countsDown() ? d->startTime : 0);
    if (counted)
        Q_EMIT ElapsedTimeChanged();
}

QVariant TimerAlarm::ElapsedTime() const
{
    return QVariant::fromValue<std::int32_t>(d->elapsed);
}

color_t TimerAlarm::TimerBackColor() const
{
    return d->backColor;
}

void TimerAlarm::setTimerBackColor(color_t value)
{
    // Looked up first: a bad index changes neither the screen nor the value.
    d->paintBackground(paletteColor(value));
    d->backColor = value;
    PropertyChanged(QStringLiteral("TimerBackColor"), &TimerAlarm::TimerBackColorChanged);
}

std::int16_t TimerAlarm::Mode() const
{
    return d->mode;
}

void TimerAlarm::setMode(std::int16_t value)
{
    d->mode = value;
    PropertyChanged(QStringLiteral("Mode"), &TimerAlarm::ModeChanged);
}

std::int32_t TimerAlarm::AlarmTime() const
{
    return d->alarmTime;
}

void TimerAlarm::setAlarmTime(std::int32_t value)
{
    d->alarmTime = value;
    PropertyChanged(QStringLiteral("AlarmTime"), &TimerAlarm::AlarmTimeChanged);
}

std::int32_t TimerAlarm::StartTime() const
{
    return d->startTime;
}

void TimerAlarm::setStartTime(std::int32_t value)
{
    d->startTime = value;
    d->showTime(value);
    PropertyChanged(QStringLiteral("StartTime"), &TimerAlarm::StartTimeChanged);
}

void TimerAlarm::Timer1_Timer()
{
    if (d->elapsed == std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("elapsed seconds are at their 32-bit maximum");
    d->elapsed += 1;
    // The alarm's handler may close the window that holds this control.
    const QPointer<TimerAlarm> alive(this);
    Q_EMIT ElapsedTimeChanged();
    if (!alive)
        return;
    const std::int32_t counted = d->elapsed;
    // A handler that assigns e_time moves the count once more.
    const auto raise = [&] {
        Q_EMIT ZephylTimerAlarm(d->elapsed);
        if (alive && d->elapsed != counted)
            Q_EMIT ElapsedTimeChanged();
    };

    if (!d->countsDown()) {
        if (d->elapsed > 0)
            d->showTime(d->elapsed);
        if (d->elapsed == d->alarmTime)
            raise();
        return;
    }

    // In 64 bits, so that no start time and count can overflow the difference.
    const std::int64_t left = std::int64_t{d->startTime} - d->elapsed;
    if (d->elapsed > 0)
        d->showTime(left);
    if (left == 0) {
        raise();
        if (alive)
            d->timer->stop();
        return;
    }
    if (left == d->alarmTime)
        raise();
}

void TimerAlarm::UserControl_InitProperties()
{
    setTimerBackColor(DefaultBackColor);
    setMode(DefaultMode);
    setAlarmTime(DefaultAlarmTime);
    setStartTime(DefaultStartTime);
}

void TimerAlarm::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    restoreProperty(PropBag, QStringLiteral("TimerBackColor"), DefaultBackColor,
                    [this](const QVariant& v) { setTimerBackColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("Mode"), DefaultMode,
                    [this](const QVariant& v) { setMode(toInteger(v)); });
    restoreProperty(PropBag, QStringLiteral("AlarmTime"), DefaultAlarmTime,
                    [this](const QVariant& v) { setAlarmTime(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("StartTime"), DefaultStartTime,
                    [this](const QVariant& v) { setStartTime(toLong(v)); });
    StopTimer();
}

void TimerAlarm::UserControl_WriteProperties(PropertyBag& PropBag)
{
    PropBag.WriteProperty(QStringLiteral("TimerBackColor"),
                          static_cast<std::int32_t>(TimerBackColor()), DefaultBackColor);
    PropBag.WriteProperty(QStringLiteral("Mode"), static_cast<std::int32_t>(Mode()),
                          static_cast<std::int32_t>(DefaultMode));
    PropBag.WriteProperty(QStringLiteral("AlarmTime"), AlarmTime(), DefaultAlarmTime);
    PropBag.WriteProperty(QStringLiteral("StartTime"), StartTime(), DefaultStartTime);
}

void TimerAlarm::UserControl_Resize()
{
    const QSizeF size = twipSize();
    pipwick::setGeometry(d->label, QRectF(QPointF(0, 0), size));

    const auto points = static_cast<std::int64_t>(std::nearbyint(size.height())) / 25;
    QFont font = d->label->font();
    // The toolkit needs at least one point, however flat the control.
    font.setPointSize(static_cast<int>(std::clamp<std::int64_t>(points, 1, 10000)));
    d->label->setFont(font);
}

const QLoggingCategory& TimerAlarm::loggingCategory() const
{
    return lcTimerAlarm();
}

int TimerAlarm::elapsedSeconds() const
{
    return d->elapsed;
}

void TimerAlarm::showStoppedTime()
{
    if (!d->timer->isActive() && d->elapsed == 0)
        d->showTime(d->countsDown() ? d->startTime : 0);
}

void TimerAlarm::writeTimerBackColor(color_t value)
{
    reportFailures("TimerBackColor", [&] { setTimerBackColor(value); });
}

TimerAlarm::CountMode TimerAlarm::modeValue() const
{
    return static_cast<CountMode>(d->mode);
}

void TimerAlarm::writeMode(CountMode value)
{
    // A form may hold any number here, as old forms saved it; it still has
    // to fit the 16 bits Mode keeps.
    reportFailures("Mode", [&] {
        setMode(toInteger(static_cast<std::int32_t>(value)));
        showStoppedTime();
    });
}

void TimerAlarm::writeAlarmTime(int value)
{
    reportFailures("AlarmTime", [&] { setAlarmTime(value); });
}

void TimerAlarm::writeStartTime(int value)
{
    reportFailures("StartTime", [&] {
        setStartTime(value);
        showStoppedTime();
    });
}

} // namespace pipwick
