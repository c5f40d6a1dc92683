#include <pipwick/palette.h>
#include <pipwick/timeralarm.h>
#include <pipwick/twips.h>

#include "timetext.h"

#include <QFont>
#include <QLabel>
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
    connect(d->timer, &QTimer::timeout, this, [this] {
        try {
            Timer1_Timer();
        } catch (...) {
            // No caller to hand a failure to: the display stays as it was.
        }
    });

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

    // A control nobody sizes still lays itself out.
    const QRectF now = pipwick::geometry(this);
    pipwick::setGeometry(this, QRectF(now.topLeft(), QSizeF(DefaultWidth, DefaultHeight)));
}

TimerAlarm::~TimerAlarm() = default;

QSize TimerAlarm::sizeHint() const
{
    return pixelRect(QRectF(0, 0, DefaultWidth, DefaultHeight)).size();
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
    d->elapsed = 0;
    d->showTime(d->countsDown() ? d->startTime : 0);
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
    PropertyChanged(QStringLiteral("TimerBackColor"));
}

std::int16_t TimerAlarm::Mode() const
{
    return d->mode;
}

void TimerAlarm::setMode(std::int16_t value)
{
    d->mode = value;
    PropertyChanged(QStringLiteral("Mode"));
}

std::int32_t TimerAlarm::AlarmTime() const
{
    return d->alarmTime;
}

void TimerAlarm::setAlarmTime(std::int32_t value)
{
    d->alarmTime = value;
    PropertyChanged(QStringLiteral("AlarmTime"));
}

std::int32_t TimerAlarm::StartTime() const
{
    return d->startTime;
}

void TimerAlarm::setStartTime(std::int32_t value)
{
    d->startTime = value;
    d->showTime(value);
    PropertyChanged(QStringLiteral("StartTime"));
}

void TimerAlarm::Timer1_Timer()
{
    if (d->elapsed == std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("elapsed seconds are at their 32-bit maximum");
    d->elapsed += 1;

    if (!d->countsDown()) {
        if (d->elapsed > 0)
            d->showTime(d->elapsed);
        if (d->elapsed == d->alarmTime)
            Q_EMIT ZephylTimerAlarm(d->elapsed);
        return;
    }

    // In 64 bits, so that no start time and count can overflow the difference.
    const std::int64_t left = std::int64_t{d->startTime} - d->elapsed;
    if (d->elapsed > 0)
        d->showTime(left);
    if (left == 0) {
        // The handler may close the window that holds this control.
        const QPointer<TimerAlarm> alive(this);
        Q_EMIT ZephylTimerAlarm(d->elapsed);
        if (alive)
            d->timer->stop();
        return;
    }
    if (left == d->alarmTime)
        Q_EMIT ZephylTimerAlarm(d->elapsed);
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
    setTimerBackColor(
        toLong(PropBag.ReadProperty(QStringLiteral("TimerBackColor"), DefaultBackColor)));
    setMode(toInteger(PropBag.ReadProperty(QStringLiteral("Mode"), DefaultMode)));
    setAlarmTime(toLong(PropBag.ReadProperty(QStringLiteral("AlarmTime"), DefaultAlarmTime)));
    setStartTime(toLong(PropBag.ReadProperty(QStringLiteral("StartTime"), DefaultStartTime)));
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

} // namespace pipwick
