// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The busy lights: a grid of shapes that blink in random patterns on a timer.
#include <pipwick/computerbusylights.h>
#include <pipwick/palette.h>
#include <pipwick/random.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include "lightgrid.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace pipwick {

namespace {
// Blinks a fixed pool of shapes as a grid of lights. Setting a count or resizing recomputes the
// rectangles through layoutGrid, and each timer tick goes through Timer1_Timer to the step for the
// current mode, which recolours only the lights laid out. Ticks need both timerEnabled and a
// positive delay. The moving patterns carry column cursors from tick to tick: StopComputer has
// them start afresh, while PauseComputer leaves them and the colours as they stand.
Q_LOGGING_CATEGORY(lcComputerBusyLights, "pipwick.computerbusylights", QtWarningMsg)
} // namespace

namespace {

// Handed both to restoreProperty and to WriteProperty, so reading and writing must keep using the
// same values. A new panel does not take its counts from here: UserControl_InitProperties sets 5 ×
// 5.
constexpr std::int16_t PersistedCount = 10;
constexpr std::int16_t PersistedDelay = 1000;
constexpr std::int32_t PersistedLightColor = Yellow;
constexpr std::int32_t PersistedBackColor = Gray;
constexpr std::int32_t PersistedMode = RandomPattern;

// With a lower bound of 1, a count is 0 only until its setter first runs. The upper bound matters
// because layoutLights indexes the fixed lights array unchecked, so MaxRows × MaxColumns must not
// exceed LightCount.
std::int16_t clampCount(std::int16_t value, std::int16_t most)
{
    return std::clamp<std::int16_t>(value, 1, most);
}

// floor(n × u) for a draw u in [0, 1): a whole number from 0 to n − 1.
int drawBelow(int n)
{
    return static_cast<int>(std::floor(n * static_cast<double>(random::next())));
}

} // namespace

// Holds the state and the stepping logic. The timer and shapes are children of the control, which
// deletes them, so the raw pointers here own nothing.
class ComputerBusyLights::Private
{
public:
    explicit Private(ComputerBusyLights* control) : q(control) {}

    ComputerBusyLights* q;

    std::int16_t numRows = 0;
    std::int16_t numColumns = 0;
    // Kept exactly as set, zero and negative included; applyTimer decides what such a value means.
    std::int16_t delayTime = 0;
    color_t lightColor = Black;
    color_t backColor = Black;
    light_display_mode_t mode = RandomPattern;

    // Makes the next moving step call initialise. The random patterns neither read nor clear it.
    bool restartPending = true;
    // Column cursors: A travels right and B left. The next moving step darkens the prev column and
    // lights the cur one, in every row.
    std::int16_t prevA = 0;
    std::int16_t curA = 0;
    std::int16_t prevB = 0;
    std::int16_t curB = 0;
    std::int16_t midOutward = 0;
    std::int16_t midInward = 0;

    // Invalid until the first layoutLights, which is how ScaleWidth and ScaleHeight know to fall
    // back to twips.
    QSizeF units;
    QTimer* timer = nullptr;
    // What the host asked for, not whether the timer is running. With a delay of 0 this can be
    // true while nothing ticks, and a later positive delay then starts the timer.
    bool timerEnabled = false;
    Shape* frame = nullptr;
    std::array<Shape*, LightCount> lights{};

    // Matches the number of rectangles layoutGrid returns, and is 0 until both counts are set, so
    // loops bounded by it do nothing on a fresh control.
    int laidOut() const { return std::max(0, int{numRows}) * std::max(0, int{numColumns}); }

    // The toolkit's timer fires as fast as it can at 0; here 0 (and below)
    // means no period, so nothing ticks.
    void applyTimer()
    {
        timer->setInterval(std::max(0, int{delayTime}));
        // Calling start on a running timer begins its period again, so changing the delay midway
        // puts the next tick a whole new period off.
        if (timerEnabled && delayTime > 0)
            timer->start();
        else
            timer->stop();
    }

    void setTimerEnabled(bool enabled)
    {
        timerEnabled = enabled;
        applyTimer();
    }

    // Goes over the whole pool, not just the current grid, so lights dropped by a smaller grid
    // lose their rectangles too. The rectangles are gone afterwards; only layoutLights gives them
    // back.
    void resetLights()
    {
        const QColor dark = paletteColor(backColor);
        for (Shape* light : lights) {
            light->setFillColor(dark);
            pipwick::setGeometry(light, QRectF());
        }
    }

    // Must run after any change of size or count. It darkens every light, so a running pattern
    // shows again only from the next tick; the cursors are left alone.
    void layoutLights()
    {
        const busylights::Grid grid = busylights::layoutGrid(q->twipSize(), numRows, numColumns);
        units = grid.units;
        resetLights();
        // Light r × columns + c sits at that same index in the pool, the numbering stepMoving
        // relies on. A 5 × 5 grid places lights 0 to 24 and leaves the rest empty.
        for (std::size_t k = 0; k < grid.lights.size(); ++k)
            pipwick::setGeometry(lights[k], grid.lights[k]);
        pipwick::setGeometry(frame, grid.frame);
        q->update();
    }

    // Every colour is looked up before a light changes, so a failing lookup
    // leaves the panel as it was.
    void stepRandomPattern()
    {
        const int count = laidOut();
        std::vector<QColor> colours;
        colours.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            // An even chance: a draw of 0.3 gives floor(0.6) = 0 and a lit light, 0.7 gives
            // floor(1.4) = 1 and a dark one.
            const bool lit = drawBelow(2) + 1 == 1;
            if (lit && lightColor == RandomLightColor)
                colours.push_back(paletteColor(drawBelow(6)));
            else
                colours.push_back(paletteColor(lit ? lightColor : backColor));
        }
        for (int k = 0; k < count; ++k)
            lights[static_cast<std::size_t>(k)]->setFillColor(colours[static_cast<std::size_t>(k)]);
    }

    // Gives each light a palette index from 0 to 14 and ignores both LightColor and BackColor.
    // Colours are gathered first for the same reason as in stepRandomPattern.
    void stepRandomColors()
    {
        const int count = laidOut();
        std::vector<QColor> colours;
        colours.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k)
            colours.push_back(paletteColor(drawBelow(15)));
        for (int k = 0; k < count; ++k)
            lights[static_cast<std::size_t>(k)]->setFillColor(colours[static_cast<std::size_t>(k)]);
    }

    // The two centre patterns use both cursors, the sweeps one each.
    static bool usesA(light_display_mode_t m) { return m != MovingRightToLeft; }
    static bool usesB(light_display_mode_t m) { return m != MovingLeftToRight; }

    bool inGrid(std::int16_t column) const { return column >= 0 && column < numColumns; }

    // Cursors left by another pattern, or by a grid that has since lost
    // columns, may lie where the advance never wraps them.
    bool cursorsInGrid(light_display_mode_t m) const
    {
        // If curA is 7 when ten columns become five, it would count on past 5 without ever
        // equalling it, and row + curA would land on a light of another row or beyond the grid.
        if (usesA(m) && !(inGrid(prevA) && inGrid(curA)))
            return false;
        if (usesB(m) && !(inGrid(prevB) && inGrid(curB)))
            return false;
        return true;
    }

    // Sets the first column to light and a prev column that is harmless to darken. With five
    // columns, left to right starts at 0, right to left at 4, outward has both cursors at 2, and
    // inward has them at 0 and 4. The caller has already ruled out grids too narrow for the
    // pattern.
    void initialise(light_display_mode_t m)
    {
        const auto last = static_cast<std::int16_t>(numColumns - 1);
        switch (m) {
        case MovingLeftToRight:
            curA = 0;
            prevA = last;
            break;
        case MovingRightToLeft:
            prevB = 0;
            curB = last;
            break;
        case MovingfromCenterOutward:
            midOutward = static_cast<std::int16_t>(numColumns / 2);
            prevA = 0;
            prevB = 0;
            curA = midOutward;
            curB = midOutward;
            break;
        default: // MovingFromOutToCenter
            midInward = static_cast<std::int16_t>(numColumns / 2);
            curA = 0;
            curB = last;
            prevA = midInward;
            prevB = midInward;
            break;
        }
    }

    // Moves the cursors on for the next tick, keeping the column just lit in prev so that tick can
    // darken it.
    void advance(light_display_mode_t m)
    {
        const auto last = static_cast<std::int16_t>(numColumns - 1);
        if (usesA(m)) {
            prevA = curA;
            ++curA;
        }
        if (usesB(m)) {
            prevB = curB;
            --curB;
        }
        switch (m) {
        case MovingLeftToRight:
            if (curA == numColumns)
                curA = 0;
            break;
        case MovingRightToLeft:
            if (curB == -1)
                curB = last;
            break;
        case MovingfromCenterOutward:
            // Either cursor leaving the grid sends both back to the centre. With five columns the
            // lit pairs run 2 and 2, 3 and 1, 4 and 0, then 2 and 2 again.
            if (curA == numColumns || curB == -1) {
                curA = midOutward;
                curB = midOutward;
            }
            break;
        default: // MovingFromOutToCenter
            // Restarts once the cursors have passed the centre. Five columns give 0 and 4, 1 and
            // 3, 2 and 2, and then 3 and 1 becomes 0 and 4.
            if (curB == midInward - 1 || curA == midInward + 1) {
                curA = 0;
                curB = last;
            }
            break;
        }
    }

    void stepMoving(light_display_mode_t m)
    {
        // On a narrower grid the step returns before touching anything, so the lights and a
        // pending restart stay as they are.
        const int minimum = (m == MovingLeftToRight || m == MovingRightToLeft) ? 2 : 3;
        if (numColumns < minimum)
            return;
        // A stray cursor starts the pattern afresh, as after StopComputer.
        if (restartPending || !cursorsInGrid(m)) {
            initialise(m);
            restartPending = false;
        }
        // Both lookups come before any light changes and advance comes last, so if one fails the
        // next tick tries the same columns again.
        const QColor dark = paletteColor(backColor);
        const QColor lit = paletteColor(lightColor);
        for (int r = 0; r < numRows; ++r) {
            const int row = r * numColumns;
            if (usesA(m)) {
                lights[static_cast<std::size_t>(row + prevA)]->setFillColor(dark);
                lights[static_cast<std::size_t>(row + curA)]->setFillColor(lit);
            }
            if (usesB(m)) {
                lights[static_cast<std::size_t>(row + prevB)]->setFillColor(dark);
                lights[static_cast<std::size_t>(row + curB)]->setFillColor(lit);
            }
        }
        advance(m);
    }
};

ComputerBusyLights::ComputerBusyLights(QWidget* parent)
    : Control(parent), d(std::make_unique<Private>(this))
{
    random::reseedFromTimeOfDay();

    d->timer = new QTimer(this);
    d->timer->setObjectName(QStringLiteral("Timer1"));
    // A tick has no caller to hand a failure to: the panel stays as it was.
    connect(d->timer, &QTimer::timeout, this,
            [this] { reportFailures("Timer1_Timer", [this] { Timer1_Timer(); }); });

    // Created in index order and before the frame, so each light lies over
    // the overlap of its left and upper neighbours and the frame over all.
    for (int i = 0; i < LightCount; ++i) {
        auto* light = new Shape(this);
        light->setObjectName(QStringLiteral("light_%1").arg(i));
        light->setFillColor(paletteColor(d->backColor));
        pipwick::setGeometry(light, QRectF());
        d->lights[static_cast<std::size_t>(i)] = light;
    }
    d->frame = new Shape(this);
    d->frame->setObjectName(QStringLiteral("frame_shape"));

    d->restartPending = true;
    // Reaches applyTimer, which uses the timer, so this has to come after its creation.
    d->setTimerEnabled(false);
}

// Defaulted here, where Private is a complete type, because destroying the pointer to it requires
// that.
ComputerBusyLights::~ComputerBusyLights() = default;

std::int16_t ComputerBusyLights::NumRows() const
{
    return d->numRows;
}

void ComputerBusyLights::setNumRows(std::int16_t value)
{
    // The clamped count is what gets laid out and kept: setting 0 gives one row. PropertyChanged
    // is called even if the count ends up the same.
    d->numRows = clampCount(value, MaxRows);
    d->layoutLights();
    PropertyChanged(QStringLiteral("NumRows"), &ComputerBusyLights::NumRowsChanged);
}

std::int16_t ComputerBusyLights::NumColumns() const
{
    return d->numColumns;
}

void ComputerBusyLights::setNumColumns(std::int16_t value)
{
    d->numColumns = clampCount(value, MaxColumns);
    d->layoutLights();
    PropertyChanged(QStringLiteral("NumColumns"), &ComputerBusyLights::NumColumnsChanged);
}

std::int16_t ComputerBusyLights::DelayTime() const
{
    return d->delayTime;
}

void ComputerBusyLights::setDelayTime(std::int16_t value)
{
    d->delayTime = value;
    d->applyTimer();
    PropertyChanged(QStringLiteral("DelayTime"), &ComputerBusyLights::DelayTimeChanged);
}

void ComputerBusyLights::StartComputer()
{
    // Restarting a running timer would put the next tick a whole period
    // off, so a host calling this more often than DelayTime would never see
    // a step.
    if (d->timerEnabled)
        return;
    d->setTimerEnabled(true);
}

void ComputerBusyLights::StopComputer()
{
    runAction("StopComputer", [this] {
        // Switched off before the colour lookup, so ticking ends even if that lookup fails.
        d->setTimerEnabled(false);
        const QColor dark = paletteColor(d->backColor);
        for (int k = 0; k < d->laidOut(); ++k)
            d->lights[static_cast<std::size_t>(k)]->setFillColor(dark);
        d->restartPending = true;
    });
}

// Neither darkens the lights nor asks for a restart, so StartComputer carries a moving pattern on
// from the next column.
void ComputerBusyLights::PauseComputer()
{
    d->setTimerEnabled(false);
}

color_t ComputerBusyLights::LightColor() const
{
    return d->lightColor;
}

void ComputerBusyLights::setLightColor(color_t value)
{
    d->lightColor = value;
    PropertyChanged(QStringLiteral("LightColor"), &ComputerBusyLights::LightColorChanged);
}

color_t ComputerBusyLights::BackColor() const
{
    return d->backColor;
}

// Only stores the value. Dark lights take the new colour at the next step, layout or stop;
// writeBackColor adds the immediate refresh.
void ComputerBusyLights::setBackColor(color_t value)
{
    d->backColor = value;
    PropertyChanged(QStringLiteral("BackColor"), &ComputerBusyLights::BackColorChanged);
}

light_display_mode_t ComputerBusyLights::LightDisplayMode() const
{
    return d->mode;
}

void ComputerBusyLights::setLightDisplayMode(const light_display_mode_t& value)
{
    d->mode = value;
    PropertyChanged(QStringLiteral("LightDisplayMode"),
                    &ComputerBusyLights::LightDisplayModeChanged);
}

void ComputerBusyLights::Timer1_Timer()
{
    switch (d->mode) {
    case RandomPatternWithRandomColor:
        d->stepRandomColors();
        break;
    case MovingLeftToRight:
    case MovingRightToLeft:
    case MovingfromCenterOutward:
    case MovingFromOutToCenter:
        d->stepMoving(d->mode);
        break;
    // The mode setter accepts any value, and unknown ones blink as the random pattern. That also
    // keeps them out of stepMoving, whose default branches assume MovingFromOutToCenter.
    default:
        d->stepRandomPattern();
        break;
    }
}

double ComputerBusyLights::ScaleWidth() const
{
    // Five columns at a pitch of 100 make 500 units, whatever the control's real width.
    return d->units.isValid() ? d->units.width() : twipSize().width();
}

double ComputerBusyLights::ScaleHeight() const
{
    return d->units.isValid() ? d->units.height() : twipSize().height();
}

void ComputerBusyLights::UserControl_InitProperties()
{
    setNumColumns(5);
    setNumRows(5);
    // The colours and delay are assigned directly, without PropertyChanged, so the timer has to be
    // updated by hand below.
    d->lightColor = Yellow;
    d->backColor = Gray;
    d->delayTime = 1000;
    d->applyTimer();
    setLightDisplayMode(RandomPattern);
    // Applies the back colour set above, and also empties the rectangles the count setters laid
    // out until the next layoutLights.
    d->resetLights();
}

void ComputerBusyLights::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    // Restoring goes through the public setters, so stored counts are clamped and laid out again,
    // and PropertyChanged is called as for any other change.
    restoreProperty(PropBag, QStringLiteral("NumRows"), PersistedCount,
                    [this](const QVariant& v) { setNumRows(toInteger(v)); });
    restoreProperty(PropBag, QStringLiteral("NumColumns"), PersistedCount,
                    [this](const QVariant& v) { setNumColumns(toInteger(v)); });
    restoreProperty(PropBag, QStringLiteral("DelayTime"), PersistedDelay,
                    [this](const QVariant& v) { setDelayTime(toInteger(v)); });
    restoreProperty(PropBag, QStringLiteral("LightColor"), PersistedLightColor,
                    [this](const QVariant& v) { setLightColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("BackColor"), PersistedBackColor,
                    [this](const QVariant& v) { setBackColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("LightDisplayMode"), PersistedMode,
                    [this](const QVariant& v) { setLightDisplayMode(toLong(v)); });
    random::reseedFromTimeOfDay();
}

void ComputerBusyLights::UserControl_WriteProperties(PropertyBag& PropBag)
{
    PropBag.WriteProperty(QStringLiteral("NumRows"), int{NumRows()}, int{PersistedCount});
    PropBag.WriteProperty(QStringLiteral("NumColumns"), int{NumColumns()}, int{PersistedCount});
    PropBag.WriteProperty(QStringLiteral("DelayTime"), int{DelayTime()}, int{PersistedDelay});
    // The colour setters take any value, so a restore takes back whatever
    // is held, palette index or not.
    PropBag.WriteProperty(QStringLiteral("LightColor"), static_cast<std::int32_t>(LightColor()),
                          PersistedLightColor);
    PropBag.WriteProperty(QStringLiteral("BackColor"), static_cast<std::int32_t>(BackColor()),
                          PersistedBackColor);
    PropBag.WriteProperty(QStringLiteral("LightDisplayMode"),
                          static_cast<std::int32_t>(LightDisplayMode()), PersistedMode);
}

void ComputerBusyLights::UserControl_Resize()
{
    // Light rectangles are in twips of the control's size, so they must be recomputed whenever it
    // changes.
    d->layoutLights();
}

QSize ComputerBusyLights::sizeHint() const
{
    return QSize(100, 100);
}

QSize ComputerBusyLights::minimumSizeHint() const
{
    // Before the grid is set there is nothing to fit; a new panel's 5 × 5 is assumed.
    const int columns = d->numColumns > 0 ? d->numColumns : 5;
    const int rows = d->numRows > 0 ? d->numRows : 5;
    // Three pixels per light on each axis: 5 × 5 gives 15 by 15.
    return QSize(3 * columns, 3 * rows);
}

const QLoggingCategory& ComputerBusyLights::loggingCategory() const
{
    return lcComputerBusyLights();
}

void ComputerBusyLights::writeNumRows(int value)
{
    // The conversion to the setter's narrower type sits inside the lambda, so a failure there is
    // handled like one in the setter itself.
    reportFailures("NumRows", [&] { setNumRows(toInteger(value)); });
}

void ComputerBusyLights::writeNumColumns(int value)
{
    reportFailures("NumColumns", [&] { setNumColumns(toInteger(value)); });
}

void ComputerBusyLights::writeDelayTime(int value)
{
    reportFailures("DelayTime", [&] { setDelayTime(toInteger(value)); });
}

void ComputerBusyLights::writeLightColor(color_t value)
{
    reportFailures("LightColor", [&] { setLightColor(value); });
}

void ComputerBusyLights::writeBackColor(color_t value)
{
    // A form editor shows what a stopped panel of this colour looks like.
    reportFailures("BackColor", [&] {
        setBackColor(value);
        // A running panel is left alone, since a new layout would blank its pattern until the next
        // tick. layoutLights is used because resetLights by itself would leave the lights without
        // rectangles.
        if (!d->timerEnabled && d->laidOut() > 0)
            d->layoutLights();
    });
}

void ComputerBusyLights::writeLightDisplayMode(light_display_mode_t value)
{
    reportFailures("LightDisplayMode", [&] { setLightDisplayMode(value); });
}

} // namespace pipwick
