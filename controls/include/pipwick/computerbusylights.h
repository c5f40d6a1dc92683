// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The busy-lights panel.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <memory>

namespace pipwick {

/// A panel of up to 10 × 10 small lights that light up and go dark in one of
/// six patterns, one step per tick of its own timer `Timer1`, to show that the
/// computer is busy. Creation name "Pipwick.ComputerBusyLights".
///
/// @image html computerbusylights.png "A new placement, one step into RandomPattern"
///
/// @code
/// auto* lights = new pipwick::ComputerBusyLights(window);
/// lights->UserControl_InitProperties(); // a 5 × 5 grid, yellow on grey
/// lights->setLightDisplayMode(pipwick::MovingLeftToRight);
/// lights->StartComputer();
/// @endcode
///
/// The 16-bit properties are `int` properties of the meta-object, so Qt
/// Designer can edit them; a value outside 16 bits written there is reported
/// and changes nothing.
class PIPWICK_EXPORT ComputerBusyLights : public Control
{
    Q_OBJECT
    /// Rows of lights, 1 to 10: below 1 is stored as 1, above 10 as 10.
    /// A new placement has 5, a restored control without the entry 10.
    /// In C++ NumRows() and setNumRows(); notified by NumRowsChanged().
    Q_PROPERTY(int NumRows READ NumRows WRITE writeNumRows NOTIFY NumRowsChanged)
    /// Columns of lights, 1 to 10, clamped as NumRows is.
    /// A new placement has 5, a restored control without the entry 10.
    /// In C++ NumColumns() and setNumColumns(); notified by NumColumnsChanged().
    Q_PROPERTY(int NumColumns READ NumColumns WRITE writeNumColumns NOTIFY NumColumnsChanged)
    /// The tick period in milliseconds, any 16-bit value; 0 or less gives no ticks.
    /// Default 1000. In C++ DelayTime() and setDelayTime(); notified by
    /// DelayTimeChanged().
    Q_PROPERTY(int DelayTime READ DelayTime WRITE writeDelayTime NOTIFY DelayTimeChanged)
    /// The palette index of a lit light. Any value is stored and looked up at
    /// the next step; #RandomLightColor (-1) is a random colour in RandomPattern.
    /// Default 6 (Yellow). In C++ LightColor() and setLightColor(); notified by
    /// LightColorChanged().
    Q_PROPERTY(pipwick::color_t LightColor READ LightColor WRITE writeLightColor NOTIFY
                   LightColorChanged)
    /// The palette index of a dark light. Any value is stored and looked up when
    /// a light is next darkened. Default 8 (Gray). In C++ BackColor() and
    /// setBackColor(); notified by BackColorChanged().
    Q_PROPERTY(pipwick::color_t BackColor READ BackColor WRITE writeBackColor NOTIFY BackColorChanged)
    /// The pattern; a value outside the six runs RandomPattern. Default
    /// RandomPattern (0). In C++ LightDisplayMode() and setLightDisplayMode();
    /// notified by LightDisplayModeChanged().
    Q_PROPERTY(pipwick::light_display_mode_t LightDisplayMode READ LightDisplayMode WRITE
                   writeLightDisplayMode NOTIFY LightDisplayModeChanged)

public:
    /// The most rows a panel has.
    static constexpr std::int16_t MaxRows = 10;
    /// The most columns a panel has.
    static constexpr std::int16_t MaxColumns = 10;
    /// The number of `light` elements, laid out or not.
    static constexpr int LightCount = MaxRows * MaxColumns;
    /// LightColor's value for "a random colour"; only RandomPattern honours it.
    static constexpr std::int32_t RandomLightColor = -1;

    /// UserControl_Initialize: reseeds the shared generator. The grid stays
    /// empty (0 × 0) until UserControl_InitProperties() or a restore sets it.
    explicit ComputerBusyLights(QWidget* parent = nullptr);
    ~ComputerBusyLights() override;

    /// Rows of lights, 1 to 10.
    std::int16_t NumRows() const;
    /// Below 1 is stored as 1, above 10 as 10; the grid is laid out again
    /// with every light dark. Throws std::invalid_argument when BackColor()
    /// is not a palette index, after storing the count.
    void setNumRows(std::int16_t value);
    /// Columns of lights, 1 to 10.
    std::int16_t NumColumns() const;
    /// As setNumRows(), for the columns.
    void setNumColumns(std::int16_t value);

    /// The tick period in milliseconds; 0 or less gives no ticks at all.
    std::int16_t DelayTime() const;
    /// Stored unchanged and given to `Timer1` as its period.
    void setDelayTime(std::int16_t value);

public Q_SLOTS:
    /// Starts the ticks; the pattern goes on from its current state. On a
    /// running panel nothing changes, not even the time to the next tick.
    void StartComputer();
    /// Stops the ticks, darkens every laid-out light, and makes the next
    /// step of a moving pattern start afresh. Throws std::invalid_argument
    /// when BackColor() is not a palette index, after switching the timer
    /// off; called by a signal, it reports that under
    /// "pipwick.computerbusylights" instead.
    void StopComputer();
    /// Stops the ticks; lights and pattern keep their state.
    void PauseComputer();

public:
    /// The colour of a lit light; #RandomLightColor is a random colour,
    /// honoured by RandomPattern only.
    color_t LightColor() const;
    /// Any value is stored; it is looked up (and may fail) at the next step.
    void setLightColor(color_t value);
    /// @overload
    void setLightColor(std::int32_t value) { setLightColor(static_cast<color_t>(value)); }

    /// The colour of a dark light.
    color_t BackColor() const;
    /// Any value is stored; it is looked up (and may fail) when a light is
    /// next darkened.
    void setBackColor(color_t value);
    /// @overload
    void setBackColor(std::int32_t value) { setBackColor(static_cast<color_t>(value)); }

    /// The pattern.
    light_display_mode_t LightDisplayMode() const;
    /// Any value is stored; one outside the six patterns runs RandomPattern.
    void setLightDisplayMode(const light_display_mode_t& value);
    /// @overload
    void setLightDisplayMode(std::int32_t value)
    {
        setLightDisplayMode(static_cast<light_display_mode_t>(value));
    }

    /// One step of the current pattern. Called directly it passes a palette
    /// failure on; from the timer a failing step leaves every light as it
    /// was and is reported under "pipwick.computerbusylights".
    Q_INVOKABLE void Timer1_Timer();

    /// The width of the control's own coordinates: NumColumns() × 100 units
    /// whatever its size in twips (twips while the count is 0).
    double ScaleWidth() const;
    /// The height of the control's own coordinates: NumRows() × 100 units.
    double ScaleHeight() const;

    /// 5 × 5 lights, yellow (6) on grey (8), 1000 ms, RandomPattern.
    void UserControl_InitProperties() override;
    /// Restores NumRows, NumColumns, DelayTime, LightColor, BackColor and
    /// LightDisplayMode in that order, then reseeds the shared generator.
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    /// Saves the six properties in the same order.
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    /// Lays the grid out again, every light dark.
    void UserControl_Resize() override;

    /// 100 × 100 pixels.
    QSize sizeHint() const override;
    /// Three pixels per light.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// NOTIFY signal of NumRows.
    void NumRowsChanged();
    /// NOTIFY signal of NumColumns.
    void NumColumnsChanged();
    /// NOTIFY signal of DelayTime.
    void DelayTimeChanged();
    /// NOTIFY signal of LightColor.
    void LightColorChanged();
    /// NOTIFY signal of BackColor.
    void BackColorChanged();
    /// NOTIFY signal of LightDisplayMode.
    void LightDisplayModeChanged();

protected:
    const QLoggingCategory& loggingCategory() const override;

private:
    // The meta-object's writers: the setters' rules, failures reported.
    void writeNumRows(int value);
    void writeNumColumns(int value);
    void writeDelayTime(int value);
    void writeLightColor(color_t value);
    void writeBackColor(color_t value);
    void writeLightDisplayMode(light_display_mode_t value);


    class Private;
    friend class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
