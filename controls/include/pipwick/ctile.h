// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The equation tile.
#pragma once

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/pipwick_export.h>

#include <QVariant>

#include <cstdint>
#include <memory>

namespace pipwick {

/// A playing tile that shows a blank back face, a single symbol, or an
/// equation in column form (first operand on the top line, operator and
/// second operand below, numbers aligned at the right). Creation name
/// "Pipwick.CTile".
///
/// @image html ctile.png "Its back face, a symbol and an equation"
///
/// @code
/// auto* tile = new pipwick::CTile(window);
/// tile->setOp1(12);
/// tile->setOp2(5);
/// tile->setDrawState(pipwick::tile_math_symbol); // shows 12 over + 5
/// QObject::connect(tile, &pipwick::CTile::CTileClicked, window, [] { ... });
/// @endcode
///
/// The variant properties (Symbol, ID, Op1, Op2, Operator, MathAnswer) are
/// text properties of the meta-object, so Qt Designer can edit them; text
/// written there is stored as text (empty text as no value), and the tile
/// then draws its current state again, so a form shows what its properties
/// say whatever order they are applied in. The C++ setters keep their own
/// rules: assigning Op1 changes nothing on screen until DrawEquation().
///
/// The tile's texts are drawn in black or white, whichever stands out more
/// against the face's palette colour, so a dark desktop palette leaves them
/// readable.
///
/// For assistive technology (screen readers) the tile is one piece of static
/// text whose accessible name reads what it shows, in words: spokenText().
/// A host that tells more, for instance which tile a player must answer
/// next, sets it as the tile's accessible description
/// (QWidget::setAccessibleDescription()); an accessible name the host sets
/// replaces the tile's own words.
class PIPWICK_EXPORT CTile : public Control
{
    Q_OBJECT
    /// The text shown in the tile_symbol state. Default 0. A number, so a form
    /// keeps it out of translation. In C++ Symbol() and setSymbol(); notified by
    /// SymbolChanged().
    Q_PROPERTY(QString Symbol READ symbolText WRITE writeSymbol NOTIFY SymbolChanged)
    /// A free value for the host, also written into the symbol label. Default no
    /// value. In C++ ID() and setID(); notified by IDChanged().
    Q_PROPERTY(QString ID READ idText WRITE writeID NOTIFY IDChanged)
    /// What the tile shows; a value outside 1 to 3 hides it. Default tile_symbol
    /// (2). In C++ DrawState() and setDrawState(); notified by DrawStateChanged().
    Q_PROPERTY(pipwick::draw_state_t DrawState READ DrawState WRITE writeDrawState NOTIFY
                   DrawStateChanged)
    /// A free flag for the host. Default true. In C++ InPlay() and setInPlay();
    /// notified by InPlayChanged().
    Q_PROPERTY(bool InPlay READ InPlay WRITE writeInPlay NOTIFY InPlayChanged)
    /// The first operand, shown at the next DrawEquation(). Default 0; kept out of
    /// translation. In C++ Op1() and setOp1(); notified by Op1Changed().
    Q_PROPERTY(QString Op1 READ op1Text WRITE writeOp1 NOTIFY Op1Changed)
    /// The second operand, shown at the next DrawEquation(). Default 0; kept out of
    /// translation. In C++ Op2() and setOp2(); notified by Op2Changed().
    Q_PROPERTY(QString Op2 READ op2Text WRITE writeOp2 NOTIFY Op2Changed)
    /// The operator, shown at the next DrawEquation(). Default "+". In C++
    /// Operator() and setOperator(); notified by OperatorChanged().
    Q_PROPERTY(QString Operator READ operatorText WRITE writeOperator NOTIFY OperatorChanged)
    /// A free value for the host; the tile never computes it. Default no value;
    /// kept out of translation. In C++ MathAnswer() and setMathAnswer(); notified
    /// by MathAnswerChanged().
    Q_PROPERTY(QString MathAnswer READ mathAnswerText WRITE writeMathAnswer NOTIFY
                   MathAnswerChanged)
    /// The palette index of the front face (states 2 and 3). Default 15
    /// (BrightWhite); not saved. In C++ FrontColor() and setFrontColor(); notified
    /// by FrontColorChanged().
    Q_PROPERTY(pipwick::color_t FrontColor READ FrontColor WRITE writeFrontColor NOTIFY
                   FrontColorChanged)
    /// The palette index of the back face (state 1). Default 1 (Blue). In C++
    /// BackColor() and setBackColor(); notified by BackColorChanged().
    Q_PROPERTY(pipwick::color_t BackColor READ BackColor WRITE writeBackColor NOTIFY
                   BackColorChanged)

public:
    /// UserControl_Initialize: state tile_symbol showing "0" on a white face,
    /// operator "+", BackColor 1, FrontColor 15, InPlay true.
    explicit CTile(QWidget* parent = nullptr);
    ~CTile() override;

    /// The text shown in the tile_symbol state.
    QVariant Symbol() const;
    /// Writes the value's text into the symbol label at once, whatever the state.
    void setSymbol(const QVariant& value);

    /// A free value for the host.
    QVariant ID() const;
    /// Also writes the ID's text into the symbol label, where it stays until
    /// the next Symbol or DrawState assignment.
    void setID(const QVariant& value);

    /// What the tile shows.
    draw_state_t DrawState() const;
    /// Redraws the tile in the new state (any value outside 1..3 hides it and
    /// makes it transparent), lets pending window events run, then notifies.
    /// Throws std::invalid_argument when the face colour it needs is no
    /// palette index, after storing the state.
    void setDrawState(draw_state_t value);
    /// @overload
    void setDrawState(std::int32_t value) { setDrawState(static_cast<draw_state_t>(value)); }

    /// A free flag for the host; true only for a stored True (−1).
    bool InPlay() const;
    /// No effect on drawing.
    void setInPlay(bool value);

    /// The first operand, the top line of the equation.
    QVariant Op1() const;
    /// Shown at the next DrawEquation().
    void setOp1(const QVariant& value);

    /// The second operand, the second line of the equation.
    QVariant Op2() const;
    /// Shown at the next DrawEquation().
    void setOp2(const QVariant& value);

    /// The operator text, left of the second line.
    QVariant Operator() const;
    /// Shown at the next DrawEquation(); measured at the next resize.
    void setOperator(const QVariant& value);

public Q_SLOTS:
    /// Fills and shows the equation labels from Op1(), Op2() and Operator(),
    /// over whatever face is shown.
    void DrawEquation();

public:
    /// A free value for the host; the tile never computes it.
    QVariant MathAnswer() const;
    /// No visible effect.
    void setMathAnswer(const QVariant& value);

    /// The palette index of the front face (states 2 and 3).
    color_t FrontColor() const;
    /// Refills the face at once when the front is shown; throws
    /// std::invalid_argument then for an index outside 0..15, keeping it.
    void setFrontColor(color_t value);
    /// @overload
    void setFrontColor(std::int32_t value) { setFrontColor(static_cast<color_t>(value)); }

    /// The palette index of the back face (state 1).
    color_t BackColor() const;
    /// Refills the face at once when the back is shown; throws
    /// std::invalid_argument then for an index outside 0..15, keeping it.
    void setBackColor(color_t value);
    /// @overload
    void setBackColor(std::int32_t value) { setBackColor(static_cast<color_t>(value)); }

public Q_SLOTS:
    /// Shows the flash frame for 10 ms, letting pending window events run
    /// before and after.
    void FlashTile();

public:
    /// What the tile shows, in words, as a screen reader reads it: the
    /// equation drawn by the last DrawEquation() while it shows one ("5 plus
    /// 6", "12 minus 4", "3 times 7", "20 divided by 5"; an operator without
    /// words of its own is read as it is written), else the symbol label's
    /// text in the tile_symbol state, else empty text (the back face, a
    /// hidden tile). It is the tile's accessible name unless the host sets
    /// one; a change of it is reported to assistive technology as a change
    /// of that name.
    QString spokenText() const;

    /// The tile's own foreground colour, a full colour value (see palette.h).
    /// It is saved and restored, though nothing the tile draws uses it.
    std::int32_t ForeColor() const;
    /// Stored without notification.
    void setForeColor(std::int32_t value);

    /// Does nothing: a new tile keeps what its constructor set.
    void UserControl_InitProperties() override;
    /// Restores Op1, Op2, Operator, MathAnswer, Symbol, BackColor, ForeColor,
    /// InPlay, ID and DrawState in that order, so the tile ends drawn in its
    /// saved state.
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    /// Saves the same ten entries in the same order (FrontColor is not saved).
    void UserControl_WriteProperties(PropertyBag& PropBag) override;
    /// Lays out the face, the flash frame and the labels from the twip size.
    void UserControl_Resize() override;

    /// 612 × 972 twips, the size the game's tiles are designed at.
    QSize sizeHint() const override;
    /// A third of that; the layout works at any size.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// A click on any visible part of the tile (not raised in state 0).
    /// A double click raises it once.
    void CTileClicked();

    /// NOTIFY signal of Symbol.
    void SymbolChanged();
    /// NOTIFY signal of ID.
    void IDChanged();
    /// NOTIFY signal of DrawState.
    void DrawStateChanged();
    /// NOTIFY signal of InPlay.
    void InPlayChanged();
    /// NOTIFY signal of Op1.
    void Op1Changed();
    /// NOTIFY signal of Op2.
    void Op2Changed();
    /// NOTIFY signal of Operator.
    void OperatorChanged();
    /// NOTIFY signal of MathAnswer.
    void MathAnswerChanged();
    /// NOTIFY signal of FrontColor.
    void FrontColorChanged();
    /// NOTIFY signal of BackColor.
    void BackColorChanged();

protected:
    const QLoggingCategory& loggingCategory() const override;

private:
    // The meta-object's view of the variant properties, as text.
    QString symbolText() const;
    QString idText() const;
    QString op1Text() const;
    QString op2Text() const;
    QString operatorText() const;
    QString mathAnswerText() const;
    // The meta-object's writers: the setters, failures reported, then the
    // current state drawn again.
    void writeSymbol(const QString& value);
    void writeID(const QString& value);
    void writeDrawState(draw_state_t value);
    void writeInPlay(bool value);
    void writeOp1(const QString& value);
    void writeOp2(const QString& value);
    void writeOperator(const QString& value);
    void writeMathAnswer(const QString& value);
    void writeFrontColor(color_t value);
    void writeBackColor(color_t value);
    void writeAndRedraw(const char* property, const std::function<void()>& assign);

    class Private;
    friend class Private;
    std::unique_ptr<Private> d;
};

} // namespace pipwick
