// A panel of up to 10 × 10 small lights that blink in one of six patterns,
// one step per tick of its own timer, to show that the computer is busy.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <memory>

namespace pipwick {

class PIPWICK_EXPORT ComputerBusyLights : public Control
{
    Q_OBJECT
    Q_PROPERTY(std::int16_t NumRows READ NumRows WRITE setNumRows NOTIFY settingsChanged)
    Q_PROPERTY(std::int16_t NumColumns READ NumColumns WRITE setNumColumns NOTIFY settingsChanged)
    Q_PROPERTY(std::int16_t DelayTime READ DelayTime WRITE setDelayTime NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::color_t LightColor READ LightColor WRITE setLightColor NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::color_t BackColor READ BackColor WRITE setBackColor NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::light_display_mode_t LightDisplayMode READ LightDisplayMode WRITE
                   setLightDisplayMode NOTIFY settingsChanged)

public:
    static constexpr std::int16_t MaxRows = 10;
    static constexpr std::int16_t MaxColumns = 10;
    static constexpr int LightCount = MaxRows * MaxColumns;
    // LightColor's value for "a random colour"; only RandomPattern honours it.
    static constexpr std::int32_t RandomLightColor = -1;

    // UserControl_Initialize: reseeds the shared generator. The grid stays
    // empty (0 × 0) until UserControl_InitProperties or a restore sets it.
    explicit ComputerBusyLights(QWidget* parent = nullptr);
    ~ComputerBusyLights() override;

    // Below 1 is stored as 1, above 10 as 10; the grid is laid out again with
    // every light dark. Throws std::invalid_argument when BackColor is not a
    // palette index, after storing the count.
    std::int16_t NumRows() const;
    void setNumRows(std::int16_t value);
    std::int16_t NumColumns() const;
    void setNumColumns(std::int16_t value);

    // The tick period in milliseconds; 0 or less gives no ticks at all.
    std::int16_t DelayTime() const;
    void setDelayTime(std::int16_t value);

    void StartComputer();
    // Throws std::invalid_argument when BackColor is not a palette index,
    // after switching the timer off.
    void StopComputer();
    void PauseComputer();

    // Any value is stored; it is looked up (and may fail) at the next step.
    color_t LightColor() const;
    void setLightColor(color_t value);
    void setLightColor(std::int32_t value) { setLightColor(static_cast<color_t>(value)); }

    color_t BackColor() const;
    void setBackColor(color_t value);
    void setBackColor(std::int32_t value) { setBackColor(static_cast<color_t>(value)); }

    // Any value is stored; one outside the six patterns runs RandomPattern.
    light_display_mode_t LightDisplayMode() const;
    void setLightDisplayMode(const light_display_mode_t& value);
    void setLightDisplayMode(std::int32_t value)
    {
        setLightDisplayMode(static_cast<light_display_mode_t>(value));
    }

    // One step of the current pattern. Called directly it passes a palette
    // failure on; from the timer a failing step leaves every light as it was.
    void Timer1_Timer();

    // The control's own coordinate system: NumColumns × 100 by NumRows × 100
    // units whatever its size in twips (twips on an axis whose count is 0).
    double ScaleWidth() const;
    double ScaleHeight() const;

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    void UserControl_Resize() override;

private:
    class Private;
    friend class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
