#include <pipwick/ctile.h>
#include <pipwick/palette.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include "tilelayout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QThread>

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace pipwick {

namespace {

constexpr double DesignWidth = 612;
constexpr double DesignHeight = 972;

// The face reports a click (press and release of the left button on it) to
// the tile. The labels on it leave mouse buttons to their parent, so a click
// on a label reaches the face and counts the same.
class Face : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        m_pressed = true;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_pressed) {
            event->ignore();
            return;
        }
        m_pressed = false;
        event->accept();
        // Letting go outside the tile takes the click back, as with a button.
        if (rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }

private:
    bool m_pressed = false;
};

void registerFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
    });
}

QFont labelFont(int pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // A point size of 0 is what a tiny tile computes; the toolkit needs one.
    font.setPointSize(std::max(1, pointSize));
    return font;
}

QFont faceFont(int pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setWeight(QFont::Bold);
    font.setPointSize(std::max(1, pointSize));
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Operands and symbols are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(false);
    label->setAutoFillBackground(false);
    label->hide();
    return label;
}

// A variant's text as it shows on the tile; Booleans read as words.
QString variantText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

} // namespace

class CTile::Private
{
public:
    explicit Private(CTile* tile) : q(tile) {}

    CTile* q;

    QVariant symbol;
    QVariant id;
    draw_state_t drawState = tile_hide;
    std::int16_t inPlay = 0; // a stored Boolean: True is -1
    QVariant op1;
    QVariant op2;
    QVariant op;
    QVariant mathAnswer;
    color_t frontColor = BrightWhite;
    color_t backColor = Blue;
    std::int32_t foreColor = 0;

    Face* face = nullptr;
    Shape* flash = nullptr;
    QLabel* mathSymbol = nullptr;
    QLabel* mathOperator = nullptr;
    QLabel* symbolLabel = nullptr;

    void fillFace(const QColor& colour)
    {
        QPalette p = face->palette();
        p.setColor(QPalette::Window, colour);
        face->setPalette(p);
    }

    void setOpaque(bool opaque)
    {
        q->setAutoFillBackground(opaque);
        q->setAttribute(Qt::WA_NoSystemBackground, !opaque);
        // A hidden tile lets clicks through to whatever lies under it.
        q->setAttribute(Qt::WA_TransparentForMouseEvents, !opaque);
    }

    void showFace(const QColor& colour)
    {
        fillFace(colour);
        setOpaque(true);
        face->show();
    }

    // Every colour is looked up before anything changes, so a failing lookup
    // leaves the screen as it was.
    void draw()
    {
        switch (drawState) {
        case tile_back: {
            const QColor colour = paletteColor(backColor);
            symbolLabel->hide();
            mathSymbol->hide();
            mathOperator->hide();
            showFace(colour);
            break;
        }
        case tile_symbol: {
            const QColor colour = paletteColor(frontColor);
            mathSymbol->hide();
            mathOperator->hide();
            symbolLabel->setText(variantText(symbol));
            symbolLabel->show();
            showFace(colour);
            break;
        }
        case tile_math_symbol: {
            const QColor colour = paletteColor(frontColor);
            symbolLabel->hide();
            showFace(colour);
            q->DrawEquation();
            break;
        }
        default:
            symbolLabel->hide();
            mathSymbol->hide();
            mathOperator->hide();
            face->hide();
            setOpaque(false);
            break;
        }
    }

    bool showsFront() const { return drawState == tile_symbol || drawState == tile_math_symbol; }
};

CTile::CTile(QWidget* parent) : Control(parent), d(std::make_unique<Private>(this))
{
    registerFontSubstitutes();

    d->face = new Face(this);
    d->face->setObjectName(QStringLiteral("Picture1"));
    d->face->setAutoFillBackground(true);
    d->face->clicked = [this] { Q_EMIT CTileClicked(); };

    // Created in this order so the operator lies over the operand label where
    // they overlap, and the flash frame over everything.
    d->mathSymbol = makeLabel(d->face, "lblMathSymbol", Qt::AlignRight | Qt::AlignTop);
    d->mathOperator = makeLabel(d->face, "lblMathOperator", Qt::AlignLeft | Qt::AlignTop);
    // The symbol is centred both ways in its label, which is shorter than the
    // symbol's line at its point size: centred, digits and capitals fit and
    // only descenders are cut off at the label's edge.
    d->symbolLabel = makeLabel(d->face, "lblSymbol", Qt::AlignCenter);

    d->flash = new Shape(d->face);
    d->flash->setObjectName(QStringLiteral("shpFlash"));
    d->flash->setBorderWidth(3);
    d->flash->setBorderColor(colorValue(palette().color(QPalette::Highlight)));
    d->flash->hide();

    // Nothing the tile draws uses its own foreground colour; it starts as the
    // toolkit's text colour and is only kept for saving.
    d->foreColor = colorValue(palette().color(QPalette::WindowText));

    d->inPlay = -1;
    d->backColor = Blue;
    d->frontColor = BrightWhite;
    d->symbol = QVariant::fromValue<std::int16_t>(0);
    setDrawState(tile_symbol);
    d->op1 = QVariant::fromValue<std::int16_t>(0);
    d->op2 = QVariant::fromValue<std::int16_t>(0);
    setOperator(QStringLiteral("+"));

    // A tile nobody sizes still lays itself out, at the game's design size.
    const QRectF now = pipwick::geometry(this);
    pipwick::setGeometry(this, QRectF(now.topLeft(), QSizeF(DesignWidth, DesignHeight)));
}

CTile::~CTile() = default;

QSize CTile::sizeHint() const
{
    return pixelRect(QRectF(0, 0, DesignWidth, DesignHeight)).size();
}

QVariant CTile::Symbol() const
{
    return d->symbol;
}

void CTile::setSymbol(const QVariant& value)
{
    d->symbol = value;
    d->symbolLabel->setText(variantText(value));
    PropertyChanged(QStringLiteral("Symbol"));
}

QVariant CTile::ID() const
{
    return d->id;
}

void CTile::setID(const QVariant& value)
{
    d->id = value;
    // The ID lands in the symbol's label; state 2 shows it until the next
    // Symbol or DrawState assignment puts the symbol back.
    d->symbolLabel->setText(variantText(value));
    PropertyChanged(QStringLiteral("ID"));
}

draw_state_t CTile::DrawState() const
{
    return d->drawState;
}

void CTile::setDrawState(draw_state_t value)
{
    d->drawState = value;
    d->draw();
    // Pending window events run here, and may call back into this tile or
    // even destroy it.
    const QPointer<CTile> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    PropertyChanged(QStringLiteral("DrawState"));
}

bool CTile::InPlay() const
{
    return d->inPlay == -1;
}

void CTile::setInPlay(bool value)
{
    d->inPlay = value ? -1 : 0;
    PropertyChanged(QStringLiteral("InPlay"));
}

QVariant CTile::Op1() const
{
    return d->op1;
}

void CTile::setOp1(const QVariant& value)
{
    d->op1 = value;
    PropertyChanged(QStringLiteral("Op1"));
}

QVariant CTile::Op2() const
{
    return d->op2;
}

void CTile::setOp2(const QVariant& value)
{
    d->op2 = value;
    PropertyChanged(QStringLiteral("Op2"));
}

QVariant CTile::Operator() const
{
    return d->op;
}

void CTile::setOperator(const QVariant& value)
{
    d->op = value;
    PropertyChanged(QStringLiteral("Operator"));
}

void CTile::DrawEquation()
{
    d->mathSymbol->show();
    d->mathOperator->show();
    d->mathSymbol->setText(variantText(d->op1) + QStringLiteral("\r\n") + variantText(d->op2));
    d->mathOperator->setText(variantText(d->op));
}

QVariant CTile::MathAnswer() const
{
    return d->mathAnswer;
}

void CTile::setMathAnswer(const QVariant& value)
{
    d->mathAnswer = value;
    PropertyChanged(QStringLiteral("MathAnswer"));
}

color_t CTile::FrontColor() const
{
    return d->frontColor;
}

void CTile::setFrontColor(color_t value)
{
    d->frontColor = value;
    if (d->showsFront())
        d->fillFace(paletteColor(value));
    PropertyChanged(QStringLiteral("FrontColor"));
}

color_t CTile::BackColor() const
{
    return d->backColor;
}

void CTile::setBackColor(color_t value)
{
    d->backColor = value;
    if (d->drawState == tile_back)
        d->fillFace(paletteColor(value));
    PropertyChanged(QStringLiteral("BackColor"));
}

void CTile::FlashTile()
{
    const QPointer<CTile> alive(this);
    d->flash->show();
    QCoreApplication::processEvents();
    if (!alive)
        return;
    QThread::msleep(10);
    d->flash->hide();
    QCoreApplication::processEvents();
}

std::int32_t CTile::ForeColor() const
{
    return d->foreColor;
}

void CTile::setForeColor(std::int32_t value)
{
    // The surface's own colour, not a member of the tile's interface: hosts
    // are not told about it.
    d->foreColor = value;
}

void CTile::UserControl_InitProperties() {}

void CTile::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    setOp1(PropBag.ReadProperty(QStringLiteral("Op1"), 0));
    setOp2(PropBag.ReadProperty(QStringLiteral("Op2"), 0));
    setOperator(PropBag.ReadProperty(QStringLiteral("Operator"), QStringLiteral("+")));
    setMathAnswer(PropBag.ReadProperty(QStringLiteral("MathAnswer"), 0));
    setSymbol(PropBag.ReadProperty(QStringLiteral("Symbol"), 0));
    setBackColor(toLong(PropBag.ReadProperty(QStringLiteral("BackColor"), 1)));
    setForeColor(toLong(
        PropBag.ReadProperty(QStringLiteral("ForeColor"), colorValue(paletteColor(BrightWhite)))));
    setInPlay(toBoolean(PropBag.ReadProperty(QStringLiteral("InPlay"), true)));
    setID(PropBag.ReadProperty(QStringLiteral("ID"), 0));
    setDrawState(toLong(PropBag.ReadProperty(QStringLiteral("DrawState"), 2)));
}

void CTile::UserControl_WriteProperties(PropertyBag& PropBag)
{
    PropBag.WriteProperty(QStringLiteral("Op1"), Op1(), 0);
    PropBag.WriteProperty(QStringLiteral("Op2"), Op2(), 0);
    PropBag.WriteProperty(QStringLiteral("Operator"), Operator(), QStringLiteral("+"));
    PropBag.WriteProperty(QStringLiteral("MathAnswer"), MathAnswer(), 0);
    PropBag.WriteProperty(QStringLiteral("Symbol"), Symbol(), 0);
    PropBag.WriteProperty(QStringLiteral("BackColor"), static_cast<std::int32_t>(BackColor()), 1);
    PropBag.WriteProperty(QStringLiteral("ForeColor"), ForeColor(),
                          colorValue(paletteColor(BrightWhite)));
    PropBag.WriteProperty(QStringLiteral("InPlay"), InPlay(), true);
    PropBag.WriteProperty(QStringLiteral("ID"), ID(), 0);
    PropBag.WriteProperty(QStringLiteral("DrawState"), static_cast<std::int32_t>(DrawState()), 2);
}

void CTile::UserControl_Resize()
{
    // The face takes the operands' point size before the operator is measured
    // in its font.
    const tile::Layout l = tile::layout(twipSize(), [this](int pointSize) {
        const QFont font = faceFont(pointSize);
        d->face->setFont(font);
        return QFontMetricsF(font, d->face).horizontalAdvance(variantText(d->op)) * TwipsPerPixel;
    });

    pipwick::setGeometry(d->face, l.face);
    pipwick::setGeometry(d->flash, l.flash);
    pipwick::setGeometry(d->mathSymbol, l.mathSymbol);
    d->mathSymbol->setFont(labelFont(l.operandPointSize));
    d->mathOperator->setFont(labelFont(l.operandPointSize));
    pipwick::setGeometry(d->mathOperator, l.mathOperator);
    d->symbolLabel->setFont(labelFont(l.symbolPointSize));
    pipwick::setGeometry(d->symbolLabel, l.symbol);
}

} // namespace pipwick
