// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The equation tile: its four faces, the flash, clicks and saved settings.

#include <pipwick/ctile.h>
#include <pipwick/palette.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include "frame/contrast.h"
#include "tileaccessible.h"
#include "tilelayout.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLoggingCategory>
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
Q_LOGGING_CATEGORY(lcCTile, "pipwick.ctile", QtWarningMsg)
} // namespace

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

    // The second press of a double click is no new click: the tile raises
    // one CTileClicked for it, as the platform raises Click once and then
    // DblClick, which the tile does not report.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        event->accept();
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

// A classic face as this system has it, else its metric stand-in, named at
// once: asked for a family it lacks, the font database looks for it anew at
// every size a tile passes through (and for a family the font configuration
// only aliases, gathers a whole list of fallbacks) before it takes the
// stand-in. Only the families the system itself has are asked: resolving
// the alias would itself be a configuration lookup.
QString systemFamily(const QString& classic, const QString& standIn)
{
    return QFontDatabase::families().contains(classic, Qt::CaseInsensitive) ? classic : standIn;
}

QFont labelFont(int pointSize)
{
    static const QString family =
        systemFamily(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // A point size of 0 is what a tiny tile computes; the toolkit needs one.
    font.setPointSize(std::max(1, pointSize));
    return font;
}

const QString& faceFamily()
{
    static const QString family = [] {
        registerFontSubstitutes();
        const QString classic = QStringLiteral("MS Sans Serif");
        return systemFamily(classic, QFont::substitute(classic));
    }();
    return family;
}

QFont faceFont(int pointSize)
{
    QFont font(faceFamily());
    font.setWeight(QFont::Bold);
    font.setPointSize(std::max(1, pointSize));
    return font;
}

// The operator's width in the face, in pixels, measured once for each point
// size, resolution and text: every tile of a window passes through the same
// sizes, and measuring shapes the text anew each time.
double faceTextWidth(const QFont& font, const QPaintDevice* device, const QString& text)
{
    static QHash<QString, double> widths;
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(font.key())
                            .arg(device->logicalDpiX())
                            .arg(device->logicalDpiY())
                            .arg(text);
    const auto found = widths.constFind(key);
    if (found != widths.cend())
        return *found;
    const double width = QFontMetricsF(font, device).horizontalAdvance(text);
    widths.insert(key, width);
    return width;
}

QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The tile speaks for its face: its own name reads the equation in words.
    // A label with a name of its own does not announce every text it is given
    // ("5\r\n6") to assistive technology, which would never reach it anyway.
    label->setAccessibleName(QLatin1String(name));
    // Operands and symbols are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(false);
    label->setAutoFillBackground(false);
    // Sized from the start: a label first shown unsized sizes itself to its
    // text, a font lookup for a face and size the tile never draws in. The
    // layout gives it its real place.
    label->resize(0, 0);
    return label;
}

// A label or face that was never hidden shows with the tile. Shown
// explicitly, it would be made ready to draw (polished) at once, while the
// window holding the tile is still being built and may never show it.
void reveal(QWidget* widget)
{
    if (widget->isHidden())
        widget->show();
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

// Text from a form editor: kept as text, and no text is no value.
QVariant fromText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// An equation as it is read out. Each operator has a sentence of its own, so a
// translation can put the words in its own order.
QString equationInWords(const QString& first, const QString& op, const QString& second)
{
    const QString glyph = op.trimmed();
    if (glyph == QLatin1String("+"))
        return CTile::tr("%1 plus %2").arg(first, second);
    if (glyph == QLatin1String("-") || glyph == QStringLiteral("\u2212"))
        return CTile::tr("%1 minus %2").arg(first, second);
    if (glyph == QStringLiteral("\u00D7") || glyph == QLatin1String("*"))
        return CTile::tr("%1 times %2").arg(first, second);
    if (glyph == QStringLiteral("\u00F7") || glyph == QLatin1String("/"))
        return CTile::tr("%1 divided by %2").arg(first, second);
    return CTile::tr("%1 %2 %3", "an equation whose operator has no words: "
                                 "first operand, operator as written, second operand")
        .arg(first, glyph, second)
        .simplified();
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
    // The last palette index BackColor held: what is saved in its place.
    color_t savedBackColor = Blue;
    std::int32_t foreColor = 0;

    Face* face = nullptr;
    Shape* flash = nullptr;
    QLabel* mathSymbol = nullptr;
    QLabel* mathOperator = nullptr;
    QLabel* symbolLabel = nullptr;

    // The equation as the last DrawEquation drew it.
    QString shownOp1;
    QString shownOp2;
    QString shownOperator;
    // What assistive technology was last told the tile shows.
    QString spoken;

    void fillFace(const QColor& colour)
    {
        // Every label on the face takes up a new palette: a state drawn again
        // on the face it already has (the symbol, then the equation, on
        // white) leaves it as it is.
        const QColor text = readableTextColor(colour);
        const QPalette& now = face->palette();
        const auto holds = [&now](QPalette::ColorRole role, const QColor& wanted) {
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                if (!now.isBrushSet(group, role) || now.color(group, role) != wanted)
                    return false;
            }
            return true;
        };
        if (holds(QPalette::Window, colour) && holds(QPalette::WindowText, text))
            return;
        QPalette p = face->palette();
        p.setColor(QPalette::Window, colour);
        // The labels on the face inherit this: the desktop's text colour may be
        // the face's own (white on white under a dark palette).
        p.setColor(QPalette::WindowText, text);
        face->setPalette(p);
    }

    void noteSpokenText()
    {
        QString now = q->spokenText();
        if (now == spoken)
            return;
        spoken = std::move(now);
        if (QAccessible::isActive() && q->accessibleName().isEmpty()) {
            QAccessibleEvent event(q, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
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
        reveal(face);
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
            reveal(symbolLabel);
            showFace(colour);
            break;
        }
        case tile_math_symbol: {
            const QColor colour = paletteColor(frontColor);
            symbolLabel->hide();
            showFace(colour);
            q->DrawEquation(); // which tells a listener of the new words itself
            return;
        }
        default:
            symbolLabel->hide();
            mathSymbol->hide();
            mathOperator->hide();
            face->hide();
            setOpaque(false);
            break;
        }
        noteSpokenText();
    }

    bool showsFront() const { return drawState == tile_symbol || drawState == tile_math_symbol; }
};

CTile::CTile(QWidget* parent) : Control(parent), d(std::make_unique<Private>(this))
{
    registerFontSubstitutes();
    tile::registerAccessibleInterface();
    // A window places its tiles at their design size and then stretches them
    // to its screen before it is drawn: the labels are measured and placed
    // once, for the size the tile has when it is shown.
    deferLayoutUntilNeeded();

    d->face = new Face(this);
    d->face->setObjectName(QStringLiteral("Picture1"));
    d->face->setAutoFillBackground(true);
    d->face->clicked = [this] { Q_EMIT CTileClicked(); };
    // The face takes the colour it is first drawn in before anything is put
    // on it: the labels made on it are born with its palette, where a palette
    // given later is taken up again by each of them.
    d->fillFace(paletteColor(d->frontColor));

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

QSize CTile::minimumSizeHint() const
{
    return pixelRect(QRectF(0, 0, DesignWidth / 3, DesignHeight / 3)).size();
}

QVariant CTile::Symbol() const
{
    return d->symbol;
}

void CTile::setSymbol(const QVariant& value)
{
    d->symbol = value;
    d->symbolLabel->setText(variantText(value));
    d->noteSpokenText();
    PropertyChanged(QStringLiteral("Symbol"), &CTile::SymbolChanged);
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
    d->noteSpokenText();
    PropertyChanged(QStringLiteral("ID"), &CTile::IDChanged);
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
    PropertyChanged(QStringLiteral("DrawState"), &CTile::DrawStateChanged);
}

bool CTile::InPlay() const
{
    return d->inPlay == -1;
}

void CTile::setInPlay(bool value)
{
    d->inPlay = value ? -1 : 0;
    PropertyChanged(QStringLiteral("InPlay"), &CTile::InPlayChanged);
}

QVariant CTile::Op1() const
{
    return d->op1;
}

void CTile::setOp1(const QVariant& value)
{
    d->op1 = value;
    PropertyChanged(QStringLiteral("Op1"), &CTile::Op1Changed);
}

QVariant CTile::Op2() const
{
    return d->op2;
}

void CTile::setOp2(const QVariant& value)
{
    d->op2 = value;
    PropertyChanged(QStringLiteral("Op2"), &CTile::Op2Changed);
}

QVariant CTile::Operator() const
{
    return d->op;
}

void CTile::setOperator(const QVariant& value)
{
    // The operator's label keeps the width measured when the size was given:
    // a layout still waiting for that size is made with the old text.
    if (layoutStale() && variantText(value) != variantText(d->op))
        settleLayout();
    d->op = value;
    PropertyChanged(QStringLiteral("Operator"), &CTile::OperatorChanged);
}

void CTile::DrawEquation()
{
    d->mathSymbol->show();
    d->mathOperator->show();
    d->shownOp1 = variantText(d->op1);
    d->shownOp2 = variantText(d->op2);
    d->shownOperator = variantText(d->op);
    d->mathSymbol->setText(d->shownOp1 + QStringLiteral("\r\n") + d->shownOp2);
    d->mathOperator->setText(d->shownOperator);
    d->noteSpokenText();
}

QString CTile::spokenText() const
{
    // What is on screen, whatever the state says: DrawEquation lays the
    // equation over any face.
    if (!d->face->isVisibleTo(this))
        return QString();
    if (d->mathSymbol->isVisibleTo(this))
        return equationInWords(d->shownOp1, d->shownOperator, d->shownOp2);
    if (d->symbolLabel->isVisibleTo(this))
        return d->symbolLabel->text();
    return QString();
}

QVariant CTile::MathAnswer() const
{
    return d->mathAnswer;
}

void CTile::setMathAnswer(const QVariant& value)
{
    d->mathAnswer = value;
    PropertyChanged(QStringLiteral("MathAnswer"), &CTile::MathAnswerChanged);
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
    PropertyChanged(QStringLiteral("FrontColor"), &CTile::FrontColorChanged);
}

color_t CTile::BackColor() const
{
    return d->backColor;
}

void CTile::setBackColor(color_t value)
{
    d->backColor = value;
    if (isPaletteIndex(value))
        d->savedBackColor = value;
    if (d->drawState == tile_back)
        d->fillFace(paletteColor(value));
    PropertyChanged(QStringLiteral("BackColor"), &CTile::BackColorChanged);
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
    restoreProperty(PropBag, QStringLiteral("Op1"), 0, [this](const QVariant& v) { setOp1(v); });
    restoreProperty(PropBag, QStringLiteral("Op2"), 0, [this](const QVariant& v) { setOp2(v); });
    restoreProperty(PropBag, QStringLiteral("Operator"), QStringLiteral("+"),
                    [this](const QVariant& v) { setOperator(v); });
    restoreProperty(PropBag, QStringLiteral("MathAnswer"), 0,
                    [this](const QVariant& v) { setMathAnswer(v); });
    restoreProperty(PropBag, QStringLiteral("Symbol"), 0,
                    [this](const QVariant& v) { setSymbol(v); });
    restoreProperty(PropBag, QStringLiteral("BackColor"), 1,
                    [this](const QVariant& v) { setBackColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("ForeColor"), colorValue(paletteColor(BrightWhite)),
                    [this](const QVariant& v) { setForeColor(toLong(v)); });
    restoreProperty(PropBag, QStringLiteral("InPlay"), true,
                    [this](const QVariant& v) { setInPlay(toBoolean(v)); });
    restoreProperty(PropBag, QStringLiteral("ID"), 0, [this](const QVariant& v) { setID(v); });
    restoreProperty(PropBag, QStringLiteral("DrawState"), 2,
                    [this](const QVariant& v) { setDrawState(toLong(v)); });
}

void CTile::UserControl_WriteProperties(PropertyBag& PropBag)
{
    PropBag.WriteProperty(QStringLiteral("Op1"), Op1(), 0);
    PropBag.WriteProperty(QStringLiteral("Op2"), Op2(), 0);
    PropBag.WriteProperty(QStringLiteral("Operator"), Operator(), QStringLiteral("+"));
    PropBag.WriteProperty(QStringLiteral("MathAnswer"), MathAnswer(), 0);
    PropBag.WriteProperty(QStringLiteral("Symbol"), Symbol(), 0);
    // BackColor is restored before DrawState, so any value comes back; only
    // a back face shown in a colour the palette lacks would fail to restore
    // its state, and then the last palette index it held is saved instead.
    if (d->drawState == tile_back)
        writeLastGood(PropBag, QStringLiteral("BackColor"), BackColor(), d->savedBackColor, 1);
    else
        PropBag.WriteProperty(QStringLiteral("BackColor"), static_cast<std::int32_t>(BackColor()),
                              1);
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
        return faceTextWidth(font, d->face, variantText(d->op)) * TwipsPerPixel;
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

const QLoggingCategory& CTile::loggingCategory() const
{
    return lcCTile();
}

QString CTile::symbolText() const
{
    return variantText(d->symbol);
}

QString CTile::idText() const
{
    return variantText(d->id);
}

QString CTile::op1Text() const
{
    return variantText(d->op1);
}

QString CTile::op2Text() const
{
    return variantText(d->op2);
}

QString CTile::operatorText() const
{
    return variantText(d->op);
}

QString CTile::mathAnswerText() const
{
    return variantText(d->mathAnswer);
}

void CTile::writeAndRedraw(const char* property, const std::function<void()>& assign)
{
    reportFailures(property, [&] {
        assign();
        d->draw();
    });
}

void CTile::writeSymbol(const QString& value)
{
    writeAndRedraw("Symbol", [&] { setSymbol(fromText(value)); });
}

void CTile::writeID(const QString& value)
{
    writeAndRedraw("ID", [&] { setID(fromText(value)); });
}

void CTile::writeDrawState(draw_state_t value)
{
    reportFailures("DrawState", [&] { setDrawState(value); });
}

void CTile::writeInPlay(bool value)
{
    reportFailures("InPlay", [&] { setInPlay(value); });
}

void CTile::writeOp1(const QString& value)
{
    writeAndRedraw("Op1", [&] { setOp1(fromText(value)); });
}

void CTile::writeOp2(const QString& value)
{
    writeAndRedraw("Op2", [&] { setOp2(fromText(value)); });
}

void CTile::writeOperator(const QString& value)
{
    // The operator's label is as wide as its text, so it is measured again.
    writeAndRedraw("Operator", [&] {
        setOperator(fromText(value));
        UserControl_Resize();
    });
}

void CTile::writeMathAnswer(const QString& value)
{
    reportFailures("MathAnswer", [&] { setMathAnswer(fromText(value)); });
}

void CTile::writeFrontColor(color_t value)
{
    writeAndRedraw("FrontColor", [&] { setFrontColor(value); });
}

void CTile::writeBackColor(color_t value)
{
    writeAndRedraw("BackColor", [&] { setBackColor(value); });
}

} // namespace pipwick
