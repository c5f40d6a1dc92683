// An equation tile: a blank back, a single symbol, or an equation in column
// form (first operand on top, operator and second operand below).
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <QVariant>

#include <cstdint>
#include <memory>

class QLabel;

namespace pipwick {


class PIPWICK_EXPORT CTile : public Control
{
    Q_OBJECT
    Q_PROPERTY(QVariant Symbol READ Symbol WRITE setSymbol NOTIFY settingsChanged)
    Q_PROPERTY(QVariant ID READ ID WRITE setID NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::draw_state_t DrawState READ DrawState WRITE setDrawState NOTIFY settingsChanged)
    Q_PROPERTY(bool InPlay READ InPlay WRITE setInPlay NOTIFY settingsChanged)
    Q_PROPERTY(QVariant Op1 READ Op1 WRITE setOp1 NOTIFY settingsChanged)
    Q_PROPERTY(QVariant Op2 READ Op2 WRITE setOp2 NOTIFY settingsChanged)
    Q_PROPERTY(QVariant Operator READ Operator WRITE setOperator NOTIFY settingsChanged)
    Q_PROPERTY(QVariant MathAnswer READ MathAnswer WRITE setMathAnswer NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::color_t FrontColor READ FrontColor WRITE setFrontColor NOTIFY settingsChanged)
    Q_PROPERTY(pipwick::color_t BackColor READ BackColor WRITE setBackColor NOTIFY settingsChanged)

public:
    // UserControl_Initialize.
    explicit CTile(QWidget* parent = nullptr);
    ~CTile() override;

    QVariant Symbol() const;
    void setSymbol(const QVariant& value);

    QVariant ID() const;
    void setID(const QVariant& value);

    draw_state_t DrawState() const;
    void setDrawState(draw_state_t value);
    void setDrawState(std::int32_t value) { setDrawState(static_cast<draw_state_t>(value)); }

    bool InPlay() const;
    void setInPlay(bool value);

    QVariant Op1() const;
    void setOp1(const QVariant& value);

    QVariant Op2() const;
    void setOp2(const QVariant& value);

    QVariant Operator() const;
    void setOperator(const QVariant& value);

    void DrawEquation();

    QVariant MathAnswer() const;
    void setMathAnswer(const QVariant& value);

    color_t FrontColor() const;
    void setFrontColor(color_t value);
    void setFrontColor(std::int32_t value) { setFrontColor(static_cast<color_t>(value)); }

    color_t BackColor() const;
    void setBackColor(color_t value);
    void setBackColor(std::int32_t value) { setBackColor(static_cast<color_t>(value)); }

    void FlashTile();

    // The tile's own foreground colour, a full colour value (see palette.h).
    // It is saved and restored, though nothing the tile draws uses it.
    std::int32_t ForeColor() const;
    void setForeColor(std::int32_t value);

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    void UserControl_Resize() override;

Q_SIGNALS:
    void CTileClicked();

private:
    // 612 x 972 twips, the size the game's tiles are designed at.
    QSize sizeHint() const override;

    class Private;
    friend class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
