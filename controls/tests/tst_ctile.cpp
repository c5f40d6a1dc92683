// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The equation tile: what it draws, its flash, its events and its saved settings.
#include <pipwick/ctile.h>
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/twips.h>

#include "contrast.h"
#include "restorecheck.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace pipwick;

namespace {

// A shown window with a colour no palette entry has, so a transparent tile
// shows it through.
const QColor HostColour(10, 200, 30);

// Fixture for the tests that need real pixels or real pointer input. The tile is a child of the
// window, so the window destroys it and the raw pointer stays good for as long as the Host lives.
// A test still has to wait for the window to be exposed before it sends events or reads what is
// shown.
struct Host
{
    QWidget window;
    CTile* tile;

    Host()
    {
        // Without this flag the window would not paint its own palette colour, and a point where
        // the tile draws nothing could not be recognised by HostColour.
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, HostColour);
        window.setPalette(p);
        window.resize(200, 200);
        tile = new CTile(&window);
        // The position and size are in twips, while the points used by shownAt and the mouse tests
        // are pixels. The offset of 150 leaves a strip of window to the left of the tile, which
        // the tests that press or let go beside it depend on.
        pipwick::setGeometry(tile, QRectF(150, 150, 612, 972));
        window.show();
    }

    // The search goes through all descendants, which matters because the labels and the flash
    // frame are children of the face and not of the tile itself. A name that matches nothing gives
    // a null pointer, so a wrong name crashes the test at its first use.
    QWidget* part(const char* name) const { return tile->findChild<QWidget*>(QLatin1String(name)); }
    QLabel* label(const char* name) const { return tile->findChild<QLabel*>(QLatin1String(name)); }

    // What the window shows at a point of the tile, away from any text.
    QColor shownAt(QPoint inTile = QPoint(1, 1))
    {
        return window.grab().toImage().pixelColor(tile->mapTo(&window, inTile));
    }
};

// Takes the first argument of each recorded emission, in the order they came. It fits
// propertyChanged, whose argument is the property's name; the result can be compared with a list
// to check names, count and order at once.
QStringList names(const QSignalSpy& spy)
{
    QStringList out;
    for (const auto& args : spy)
        out.append(args.at(0).toString());
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here and calls a slot ending in
// _data first, to supply the rows for the test of the same name. Each test builds its own tiles,
// so no state passes from one row or test to the next.
class TestCTile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poisonedSettingsAreReportedAndTheRestRestored_data();
    void poisonedSettingsAreReportedAndTheRestRestored();
    void aBackColorOutsideThePaletteIsNotSaved();
    void doubleClickRaisesOneClick();
    void onlyAPressAndReleaseOnTheTileClickIt_data();
    void onlyAPressAndReleaseOnTheTileClickIt();
    void newTileShowsZeroOnWhiteFace();
    void drawStateShowsExactlyItsElements_data();
    void drawStateShowsExactlyItsElements();
    void drawStateLetsPendingEventsRunBeforeNotifying();
    void operandsShowOnlyWhenEquationIsDrawn_data();
    void operandsShowOnlyWhenEquationIsDrawn();
    void idAndSymbolShareTheSymbolLabel();
    void layoutFollowsTileHeight_data();
    void layoutFollowsTileHeight();
    void operatorWidthIsMeasuredAtNextResize();
    void tileLaidOutWhenNeededLooksLikeOneLaidOutAtOnce_data();
    void tileLaidOutWhenNeededLooksLikeOneLaidOutAtOnce();
    void sizeGivenWhileHiddenIsLaidOutWhenShown();
    void colourChangesOnlyTheShownFace_data();
    void colourChangesOnlyTheShownFace();
    void paletteFailureKeepsStoredValueAndThrows_data();
    void paletteFailureKeepsStoredValueAndThrows();
    void clickOnAnyVisiblePartRaisesOnce_data();
    void clickOnAnyVisiblePartRaisesOnce();
    void flashShowsFrameOnlyWhileFlashing_data();
    void flashShowsFrameOnlyWhileFlashing();
    void defaultsLeaveNoEntries();
    void saveAndRestoreKeepsSettingsButNotFrontColor();
    void restoreAssignsInFixedOrderEndingWithDrawState();
    void everySetterNotifiesUnderItsName_data();
    void everySetterNotifiesUnderItsName();
    void textStandsOutOnEveryFaceUnderADarkPalette_data();
    void textStandsOutOnEveryFaceUnderADarkPalette();
};

void TestCTile::newTileShowsZeroOnWhiteFace()
{
    // This tile has no window and is never shown, so the checks below ask isHidden, which tells
    // whether a part was itself hidden. isVisible would be false for all parts here, because it
    // also needs the parents to be on screen.
    CTile tile;
    QCOMPARE(tile.DrawState(), tile_symbol);
    QCOMPARE(tile.Operator().toString(), QStringLiteral("+"));
    QVERIFY(tile.InPlay());
    QCOMPARE(tile.BackColor(), Blue);
    QCOMPARE(tile.FrontColor(), BrightWhite);
    QCOMPARE(tile.Op1(), QVariant(0));
    QCOMPARE(tile.Op2(), QVariant(0));
    QCOMPARE(tile.Symbol(), QVariant(0));
    QVERIFY(!tile.ID().isValid());
    QVERIFY(!tile.MathAnswer().isValid());

    // Laid out at the design size without anyone sizing it.
    QCOMPARE(tile.twipSize(), QSizeF(612, 972));
    auto* symbol = tile.findChild<QLabel*>(QStringLiteral("lblSymbol"));
    QVERIFY(symbol);
    QCOMPARE(symbol->text(), QStringLiteral("0"));
    QCOMPARE(symbol->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!symbol->isHidden());
    // The symbol label is a band across the middle: it starts at a quarter of the height, 972 / 4
    // = 243, and is half as tall as the tile, 972 / 2 = 486.
    QCOMPARE(pipwick::geometry(symbol), QRectF(0, 243, 612, 486));

    auto* face = tile.findChild<QWidget*>(QStringLiteral("Picture1"));
    QVERIFY(face);
    QCOMPARE(face->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(symbol->parentWidget(), face);

    // The equation is not drawn yet.
    auto* math = tile.findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    QVERIFY(math);
    // A new tile must leave the equation labels both hidden and empty. A label that was merely
    // hidden but already filled would mean the equation had been drawn once during construction.
    QVERIFY(math->isHidden());
    QVERIFY(math->text().isEmpty());
}

void TestCTile::drawStateShowsExactlyItsElements_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("face");
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<bool>("equation");
    QTest::addColumn<QColor>("shown");

    const QColor blue(0, 0, 128);
    const QColor white(255, 255, 255);
    // Rows start from a state whose parts differ from the target's, so a part left over from the
    // earlier state shows up as a failure. Values other than 1, 2 and 3, such as 7 and -1, draw
    // nothing but are still accepted.
    QTest::newRow("0 hides an equation") << 3 << 0 << false << false << false << HostColour;
    QTest::newRow("1 back over an equation") << 3 << 1 << true << false << false << blue;
    QTest::newRow("2 symbol over an equation") << 3 << 2 << true << true << false << white;
    QTest::newRow("3 equation over a symbol") << 2 << 3 << true << false << true << white;
    QTest::newRow("7 hides like 0") << 2 << 7 << false << false << false << HostColour;
    QTest::newRow("-1 hides like 0") << 1 << -1 << false << false << false << HostColour;
}

void TestCTile::drawStateShowsExactlyItsElements()
{
    QFETCH(int, from);
    QFETCH(int, state);
    QFETCH(bool, face);
    QFETCH(bool, symbol);
    QFETCH(bool, equation);
    QFETCH(QColor, shown);

    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(from);
    host.tile->setDrawState(state);

    // The state is read back as it was given: 7 stays 7 and -1 stays -1, although both are drawn
    // like 0. A setter that normalised the value would fail here.
    QCOMPARE(static_cast<int>(host.tile->DrawState()), state);
    QCOMPARE(host.part("Picture1")->isVisible(), face);
    QCOMPARE(host.part("lblSymbol")->isVisible(), symbol);
    QCOMPARE(host.part("lblMathSymbol")->isVisible(), equation);
    QCOMPARE(host.part("lblMathOperator")->isVisible(), equation);
    QVERIFY(!host.part("shpFlash")->isVisible());
    // The tile's own background fill and its openness to the mouse go together with the face. With
    // no face the tile must neither paint over the window nor catch clicks meant for what lies
    // beneath it.
    QCOMPARE(host.tile->autoFillBackground(), face);
    QCOMPARE(host.tile->testAttribute(Qt::WA_TransparentForMouseEvents), !face);
    QCOMPARE(host.shownAt(), shown);
}

void TestCTile::drawStateLetsPendingEventsRunBeforeNotifying()
{
    CTile tile;
    bool ran = false;
    // This is assigned anew at every notice and is true only if the notice is for DrawState and
    // the timer has already fired by then. Checking ran after the call would not prove the order.
    bool ranBeforeNotice = false;
    connect(&tile, &Control::propertyChanged, this, [&](const QString& name) {
        ranBeforeNotice = name == QLatin1String("DrawState") && ran;
    });
    // A zero timer fires when events are next processed. No event loop runs in this test, so the
    // one way for it to fire in time is setDrawState processing events itself. Callers must
    // therefore expect other code to run inside that call.
    QTimer::singleShot(0, this, [&] { ran = true; });
    tile.setDrawState(tile_back);
    QVERIFY(ranBeforeNotice);
}

void TestCTile::operandsShowOnlyWhenEquationIsDrawn_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("byDrawState");
    QTest::addColumn<bool>("symbolStays");

    QTest::newRow("state 3, DrawEquation") << 3 << false << false;
    QTest::newRow("state 3, DrawState 3") << 3 << true << false;
    // Called on its own the equation is laid over the symbol's face.
    QTest::newRow("state 2, DrawEquation") << 2 << false << true;
}

void TestCTile::operandsShowOnlyWhenEquationIsDrawn()
{
    QFETCH(int, start);
    QFETCH(bool, byDrawState);
    QFETCH(bool, symbolStays);

    CTile tile;
    tile.setDrawState(start);
    auto* math = tile.findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    auto* op = tile.findChild<QLabel*>(QStringLiteral("lblMathOperator"));
    auto* symbol = tile.findChild<QLabel*>(QStringLiteral("lblSymbol"));
    // The text before the operands change is kept because it differs by row: a tile that starts
    // with its symbol has an empty equation label, while one that starts in state 3 has already
    // drawn an equation.
    const QString before = math->text();

    tile.setOp1(12);
    tile.setOp2(5);
    QCOMPARE(math->text(), before);

    if (byDrawState)
        tile.setDrawState(tile_math_symbol);
    else
        tile.DrawEquation();

    // The operands are put on two lines in a single label, separated by a carriage return and a
    // line feed. The operator has a label of its own, aligned left, so it does not appear in this
    // text.
    QCOMPARE(math->text(), QStringLiteral("12\r\n5"));
    QCOMPARE(op->text(), QStringLiteral("+"));
    QVERIFY(!math->isHidden());
    QVERIFY(!op->isHidden());
    QCOMPARE(math->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(op->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // DrawEquation does not touch the symbol label or the stored state. Called in state 2 it
    // leaves both the symbol and the equation showing, with DrawState still 2; going through
    // setDrawState(3) hides the symbol.
    QCOMPARE(!symbol->isHidden(), symbolStays);
    QCOMPARE(static_cast<int>(tile.DrawState()), byDrawState ? 3 : start);
}

void TestCTile::idAndSymbolShareTheSymbolLabel()
{
    CTile tile;
    auto* symbol = tile.findChild<QLabel*>(QStringLiteral("lblSymbol"));

    // Setting the ID writes it into the label at once but leaves Symbol alone, so the label and
    // the Symbol property can disagree until the next drawing.
    tile.setID(7);
    QCOMPARE(symbol->text(), QStringLiteral("7"));
    QCOMPARE(tile.Symbol(), QVariant(0));

    // The tile is already in this state, so the label going from 7 back to 0 shows that assigning
    // the same state draws again. An early return for an unchanged value would leave the ID on the
    // tile.
    tile.setDrawState(tile_symbol);
    QCOMPARE(symbol->text(), QStringLiteral("0"));

    tile.setDrawState(tile_back);
    // The label takes the new symbol even while the back is showing and the label is hidden.
    tile.setSymbol(QStringLiteral("A"));
    QCOMPARE(symbol->text(), QStringLiteral("A"));
}

void TestCTile::layoutFollowsTileHeight_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("operandPoints");
    QTest::addColumn<int>("symbolPoints");
    QTest::addColumn<QRectF>("face");
    QTest::addColumn<QRectF>("math");
    QTest::addColumn<double>("operatorTop");
    QTest::addColumn<double>("operatorHeight");
    QTest::addColumn<QRectF>("symbol");

    // The equation label is 70 twips narrower than the tile, 612 - 70 = 542, and twice its height,
    // 2 * 972 = 1944. The operator label is as tall as the tile but starts lower, at 338, so both
    // labels reach past the bottom of the face.
    QTest::newRow("design size 612 x 972")
        << QSizeF(612, 972) << 14 << 32 << QRectF(0, 0, 612, 972) << QRectF(0, 0, 542, 1944)
        << 338.0 << 972.0 << QRectF(0, 243, 612, 486);
    // The symbol's top is a quarter of the height here too: 650 / 4 = 162.5, which is expected as
    // 163. The operand and symbol fonts shrink with the height to whole point sizes, from 14 to 10
    // and from 32 to 21.
    QTest::newRow("612 x 650") << QSizeF(612, 650) << 10 << 21 << QRectF(0, 0, 612, 650)
                               << QRectF(0, 0, 542, 1300) << 226.0 << 650.0
                               << QRectF(0, 163, 612, 325);
    // Fractions are taken to whole twips first, halves to the even one.
    QTest::newRow("612.5 x 972.5 as 612 x 972")
        << QSizeF(612.5, 972.5) << 14 << 32 << QRectF(0, 0, 612, 972) << QRectF(0, 0, 542, 1944)
        << 338.0 << 972.0 << QRectF(0, 243, 612, 486);
    // Here both numbers go up, 611.5 to 612 and 649.5 to 650, while in the row above 612.5 and
    // 972.5 go down. Together the two rows rule out cutting the fraction off as well as rounding
    // each half upwards.
    QTest::newRow("611.5 x 649.5 as 612 x 650")
        << QSizeF(611.5, 649.5) << 10 << 21 << QRectF(0, 0, 612, 650) << QRectF(0, 0, 542, 1300)
        << 226.0 << 650.0 << QRectF(0, 163, 612, 325);
}

void TestCTile::layoutFollowsTileHeight()
{
    QFETCH(QSizeF, size);
    QFETCH(int, operandPoints);
    QFETCH(int, symbolPoints);
    QFETCH(QRectF, face);
    QFETCH(QRectF, math);
    QFETCH(double, operatorTop);
    QFETCH(double, operatorHeight);
    QFETCH(QRectF, symbol);

    QWidget window;
    auto* tile = new CTile(&window);
    pipwick::setGeometry(tile, QRectF(QPointF(300, 450), size));

    auto* faceWidget = tile->findChild<QWidget*>(QStringLiteral("Picture1"));
    auto* flash = tile->findChild<QWidget*>(QStringLiteral("shpFlash"));
    auto* mathLabel = tile->findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    auto* opLabel = tile->findChild<QLabel*>(QStringLiteral("lblMathOperator"));
    auto* symbolLabel = tile->findChild<QLabel*>(QStringLiteral("lblSymbol"));

    QCOMPARE(pipwick::geometry(faceWidget), face);
    // The frame is a child of the face and is placed in the face's coordinates, which is why it is
    // expected at 0, 0 with the size of the face. It therefore disappears whenever the face is
    // hidden.
    QCOMPARE(flash->parentWidget(), faceWidget);
    QCOMPARE(pipwick::geometry(flash), QRectF(QPointF(0, 0), face.size()));
    QCOMPARE(pipwick::geometry(mathLabel), math);
    const QRectF op = pipwick::geometry(opLabel);
    QCOMPARE(op.left(), 0.0);
    QCOMPARE(op.top(), operatorTop);
    QCOMPARE(op.height(), operatorHeight);
    QCOMPARE(pipwick::geometry(symbolLabel), symbol);

    QCOMPARE(mathLabel->font().pointSize(), operandPoints);
    QCOMPARE(opLabel->font().pointSize(), operandPoints);
    QCOMPARE(faceWidget->font().pointSize(), operandPoints);
    QCOMPARE(symbolLabel->font().pointSize(), symbolPoints);
    // The face is bold and the equation label is not, though both have the same point size. The
    // face's font matters although the face has no text of its own, because the operator's width
    // is measured with it.
    QCOMPARE(faceWidget->font().bold(), true);
    QCOMPARE(mathLabel->font().bold(), false);
}

void TestCTile::operatorWidthIsMeasuredAtNextResize()
{
    QWidget window;
    auto* tile = new CTile(&window);
    pipwick::setGeometry(tile, QRectF(0, 0, 612, 972));
    auto* face = tile->findChild<QWidget*>(QStringLiteral("Picture1"));
    auto* op = tile->findChild<QLabel*>(QStringLiteral("lblMathOperator"));

    // Reads the face's font at the time of the call, so the second use below measures with
    // whatever font the resize left behind. The pixel advance is turned into twips to match what
    // pipwick::geometry returns.
    const auto measured = [&](const QString& text) {
        return QFontMetricsF(face->font(), face).horizontalAdvance(text) * TwipsPerPixel;
    };
    const double plus = pipwick::geometry(op).width();
    QVERIFY(plus > 0);
    QCOMPARE(plus, measured(QStringLiteral("+")));

    tile->setOperator(QStringLiteral("+ + +"));
    // Drawing puts the longer text into the label but must leave its width as it was. The width
    // belongs to the layout, which is made again when the tile is given a new size.
    tile->DrawEquation();
    QCOMPARE(pipwick::geometry(op).width(), plus);

    // One twip more in height is enough to count as a new size and to have the operator measured
    // again.
    pipwick::setGeometry(tile, QRectF(0, 0, 612, 973));
    QCOMPARE(pipwick::geometry(op).width(), measured(QStringLiteral("+ + +")));
    QVERIFY(pipwick::geometry(op).width() > 2 * plus);
}

void TestCTile::tileLaidOutWhenNeededLooksLikeOneLaidOutAtOnce_data()
{
    QTest::addColumn<QSizeF>("first");
    QTest::addColumn<QSizeF>("last");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("laterOp");
    QTest::addColumn<int>("state");

    QTest::newRow("design size, equation")
        << QSizeF(612, 972) << QSizeF(612, 972) << QStringLiteral("+") << QStringLiteral("+") << 3;
    QTest::newRow("stretched, equation")
        << QSizeF(612, 972) << QSizeF(765, 1215) << QStringLiteral("+") << QStringLiteral("+") << 3;
    QTest::newRow("shrunk, symbol")
        << QSizeF(612, 972) << QSizeF(459, 650) << QStringLiteral("+") << QStringLiteral("+") << 2;
    QTest::newRow("back face") << QSizeF(900, 1400) << QSizeF(612, 973) << QStringLiteral("+")
                               << QStringLiteral("+") << 1;
    // The operator's label keeps the width its text had when the size was
    // given, however late the layout is made.
    QTest::newRow("operator changed after the size")
        << QSizeF(612, 972) << QSizeF(1224, 1944) << QStringLiteral("+")
        << QStringLiteral("\u00F7 \u00F7 \u00F7") << 3;
    QTest::newRow("operator changed before the size")
        << QSizeF(612, 972) << QSizeF(1224, 1944) << QStringLiteral("\u00D7 \u00D7")
        << QStringLiteral("\u00D7 \u00D7") << 3;
}

void TestCTile::tileLaidOutWhenNeededLooksLikeOneLaidOutAtOnce()
{
    QFETCH(QSizeF, first);
    QFETCH(QSizeF, last);
    QFETCH(QString, op);
    QFETCH(QString, laterOp);
    QFETCH(int, state);

    // Records that the second tile really did put its layout off. Without it the comparison of
    // pictures would also pass if both tiles were laid out immediately, and would then prove
    // nothing.
    bool waited = false;
    // Asking for a label's place settles the layout: the tile laid out at once
    // is asked after every step, the other only drawn at the end.
    const auto build = [&](bool atOnce) {
        auto tile = std::make_unique<CTile>();
        const auto step = [&] {
            if (atOnce)
                pipwick::geometry(tile->findChild<QLabel*>(QStringLiteral("lblMathOperator")));
        };
        tile->setOp1(12);
        tile->setOp2(7);
        tile->setSymbol(QStringLiteral("?"));
        tile->setOperator(op);
        step();
        pipwick::setGeometry(tile.get(), QRectF(QPointF(0, 0), first));
        step();
        pipwick::setGeometry(tile.get(), QRectF(QPointF(0, 0), last));
        step();
        // Staleness has to be read here, before the operator changes and before grab draws the
        // tile, because drawing settles the layout. The row with equal sizes is let through, since
        // repeating a size need not leave anything to lay out.
        if (!atOnce)
            waited = tile->layoutStale() || first == last;
        tile->setOperator(laterOp);
        step();
        tile->setDrawState(state);
        return tile;
    };
    // The two tiles get the same calls with the same values in the same order. They differ in the
    // questions asked between the steps, so a difference in the pictures comes from the time of
    // the layout.
    const auto atOnce = build(true);
    const auto whenNeeded = build(false);
    QVERIFY(waited);
    const QImage expected = atOnce->grab().toImage();
    // The tile must be as large as the last size given; two pictures that agreed on a wrong size
    // would otherwise pass.
    QCOMPARE(expected.size(), pixelRect(QRectF(QPointF(0, 0), last)).size());
    QCOMPARE(whenNeeded->grab().toImage(), expected);
}

void TestCTile::sizeGivenWhileHiddenIsLaidOutWhenShown()
{
    QWidget window;
    window.resize(200, 200);
    auto* tile = new CTile(&window);
    auto* symbol = tile->findChild<QLabel*>(QStringLiteral("lblSymbol"));
    // The window has not been shown yet, so the tile notes the size and marks its layout stale
    // without moving the labels. From here to the showing the test must not call pipwick::geometry
    // on a label, as that would settle the layout early.
    pipwick::setGeometry(tile, QRectF(0, 0, 612, 650));
    QVERIFY(tile->layoutStale());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!tile->layoutStale());
    // The label's pixels, which ask the tile nothing.
    QCOMPARE(symbol->geometry(), pixelRect(QRectF(0, 163, 612, 325)));
    QCOMPARE(symbol->font().pointSize(), 21);

    // Shown, a new size is laid out at once.
    pipwick::setGeometry(tile, QRectF(0, 0, 612, 972));
    QVERIFY(!tile->layoutStale());
    QCOMPARE(symbol->geometry(), pixelRect(QRectF(0, 243, 612, 486)));

    // Hidden again and given a twip size with the same pixels: no resize
    // event comes, the showing lays it out all the same.
    window.hide();
    pipwick::setGeometry(tile, QRectF(0, 0, 612, 973));
    QVERIFY(tile->layoutStale());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!tile->layoutStale());
}

void TestCTile::colourChangesOnlyTheShownFace_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("changesAtOnce");

    // The last column tells whether the colour belongs to the face now showing. BackColor is used
    // by the back, state 1; FrontColor is used by both the symbol and the equation, states 2 and
    // 3.
    QTest::newRow("BackColor on the back") << 1 << true << true;
    QTest::newRow("FrontColor on the back") << 1 << false << false;
    QTest::newRow("FrontColor on the symbol") << 2 << false << true;
    QTest::newRow("BackColor on the symbol") << 2 << true << false;
    QTest::newRow("FrontColor on the equation") << 3 << false << true;
}

void TestCTile::colourChangesOnlyTheShownFace()
{
    QFETCH(int, state);
    QFETCH(bool, back);
    QFETCH(bool, changesAtOnce);

    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(state);
    // Taken from the screen and not from the property, so that a colour meant for the other face
    // can be shown to leave the picture as it was.
    const QColor before = host.shownAt();
    const QColor darkRed(128, 0, 0);

    if (back)
        host.tile->setBackColor(Red);
    else
        host.tile->setFrontColor(Red);
    QCOMPARE(host.shownAt(), changesAtOnce ? darkRed : before);

    // The other face takes the colour when it is next shown.
    host.tile->setDrawState(back ? tile_back : tile_symbol);
    QCOMPARE(host.shownAt(), darkRed);
}

void TestCTile::paletteFailureKeepsStoredValueAndThrows_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("index");

    // 16 is the first index past the top of the palette and -1 the first below it, so the rows
    // test both ends of the range 0 to 15.
    QTest::newRow("BackColor 16 on the back") << 1 << true << 16;
    QTest::newRow("BackColor -1 on the back") << 1 << true << -1;
    QTest::newRow("FrontColor 16 on the equation") << 3 << false << 16;
}

void TestCTile::paletteFailureKeepsStoredValueAndThrows()
{
    QFETCH(int, state);
    QFETCH(bool, back);
    QFETCH(int, index);

    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(state);
    const QColor before = host.shownAt();
    // The spy starts after the first setDrawState, so that notice is not counted and the counts
    // below begin at zero.
    QSignalSpy spy(host.tile, &Control::propertyChanged);

    // The setter stores the value first, then looks the colour up for the showing face, and gives
    // notice last. The lookup throws between the two, which leaves the new value readable, no
    // notice sent and the old colour on screen.
    if (back)
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, host.tile->setBackColor(index));
    else
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, host.tile->setFrontColor(index));
    QCOMPARE(static_cast<int>(back ? host.tile->BackColor() : host.tile->FrontColor()), index);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(host.shownAt(), before);

    // The other face does not look that colour up.
    const int other = back ? tile_symbol : tile_back;
    host.tile->setDrawState(other);
    QCOMPARE(names(spy), QStringList{QStringLiteral("DrawState")});
    const QColor otherFace = host.shownAt();

    // Redrawing the failing face fails the same way: the state is stored,
    // nothing is announced and the screen stays as it was.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, host.tile->setDrawState(state));
    QCOMPARE(static_cast<int>(host.tile->DrawState()), state);
    // Still one notice, the one for the other face. Anything listening to propertyChanged is
    // therefore not told that DrawState now holds the failed state.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(host.shownAt(), otherFace);
    // The parts stay as they were too: the lookup fails before any of them is shown or hidden.
    // When the back fails the symbol remains visible; when the front fails the back remains,
    // without the symbol.
    QCOMPARE(host.part("lblSymbol")->isVisible(), other == tile_symbol);

    // While the other face shows, a bad index is only stored.
    host.tile->setDrawState(other);
    // The value is one more than the stored one, 17 after 16 and 0 after -1, so the comparison
    // that follows cannot pass on the old value.
    if (back)
        QVERIFY_THROWS_NO_EXCEPTION(host.tile->setBackColor(index + 1));
    else
        QVERIFY_THROWS_NO_EXCEPTION(host.tile->setFrontColor(index + 1));
    QCOMPARE(static_cast<int>(back ? host.tile->BackColor() : host.tile->FrontColor()), index + 1);
}

void TestCTile::clickOnAnyVisiblePartRaisesOnce_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("at"); // pixels in the tile
    QTest::addColumn<int>("clicks");

    QTest::newRow("face on the back") << 1 << QStringLiteral("Picture1") << QPoint(20, 32) << 1;
    QTest::newRow("face beside the symbol")
        << 2 << QStringLiteral("Picture1") << QPoint(20, 5) << 1;
    // The labels lie over the face and take the press themselves, so a click on one reaches the
    // tile only if the tile passes on events from its parts. The rows aim at each part in turn.
    QTest::newRow("lblSymbol") << 2 << QStringLiteral("lblSymbol") << QPoint(20, 32) << 1;
    QTest::newRow("lblMathSymbol") << 3 << QStringLiteral("lblMathSymbol") << QPoint(30, 5) << 1;
    // Both equation labels begin at the left edge and cover this point. The row expects the
    // operator's label, so it must stay above the operands' label in the stacking order.
    QTest::newRow("lblMathOperator")
        << 3 << QStringLiteral("lblMathOperator") << QPoint(2, 40) << 1;
    QTest::newRow("hidden tile") << 0 << QString() << QPoint(20, 32) << 0;
}

void TestCTile::clickOnAnyVisiblePartRaisesOnce()
{
    QFETCH(int, state);
    QFETCH(QString, part);
    QFETCH(QPoint, at);
    QFETCH(int, clicks);

    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(state);
    QSignalSpy spy(host.tile, &CTile::CTileClicked);

    // Through the window, so the toolkit finds the element under the pointer.
    const QPoint inWindow = host.tile->mapTo(&host.window, at);
    // childAt skips hidden widgets and those transparent for the mouse. A hidden tile sets that
    // attribute, so the window has no child at this point and the result is null.
    QWidget* under = host.window.childAt(inWindow);
    if (part.isEmpty())
        QCOMPARE(under, nullptr);
    else
        QCOMPARE(under ? under->objectName() : QString(), part);
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(spy.count(), clicks);

    // The right button must add nothing, so the count is compared with the same number as after
    // the left click.
    QTest::mouseClick(host.window.windowHandle(), Qt::RightButton, {}, inWindow);
    QCOMPARE(spy.count(), clicks);
}

void TestCTile::doubleClickRaisesOneClick()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(tile_symbol);
    // mouseDClick on a window sends two presses and two releases. The tile has to ignore the
    // second pair, or one double click would be reported as two clicks.
    QSignalSpy spy(host.tile, &CTile::CTileClicked);
    const QPoint inWindow = host.tile->mapTo(&host.window, QPoint(20, 32));
    // As the window system delivers one: the second press comes as a double click.
    QTest::mouseDClick(host.window.windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(spy.count(), 1);
    // A click after it is a click again.
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, inWindow, 500);
    // The tile must not stay in the state that made it ignore the second press. The 500 is a wait
    // in milliseconds before the click, which keeps it apart from the double click.
    QCOMPARE(spy.count(), 2);
}

void TestCTile::onlyAPressAndReleaseOnTheTileClickIt_data()
{
    QTest::addColumn<bool>("press");
    QTest::addColumn<QPoint>("pressAt"); // pixels in the tile
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    const QPoint on(20, 32);
    const QPoint beside(-5, 32); // in the window, left of the tile
    QTest::newRow("press and release on it") << true << on << on << 1;
    // The press lands on the symbol label and the release near the bottom edge, below that label.
    // Moving from one part to another inside the tile still makes a click.
    QTest::newRow("released on another part of it") << true << on << QPoint(3, 60) << 1;
    // Qt sends the release to the widget that took the press, wherever the pointer is by then. The
    // tile does see this release and must check its position before it reports a click.
    QTest::newRow("let go beside it") << true << on << beside << 0;
    QTest::newRow("let go below it") << true << on << QPoint(20, 70) << 0;
    // The reverse case: the window takes the press and with it the release, although the pointer
    // is over the tile when the button is let go.
    QTest::newRow("pressed beside it") << true << beside << on << 0;
    QTest::newRow("a release with no press") << false << QPoint() << on << 0;
}

void TestCTile::onlyAPressAndReleaseOnTheTileClickIt()
{
    QFETCH(bool, press);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(tile_symbol);
    QSignalSpy spy(host.tile, &CTile::CTileClicked);
    QWindow* window = host.window.windowHandle();
    // The first branch goes through the window, so Qt decides which widget gets the events. The
    // other addresses the face directly, and its point needs no mapping because the face starts at
    // the tile's own corner.
    if (press) {
        QTest::mousePress(window, Qt::LeftButton, {}, host.tile->mapTo(&host.window, pressAt));
        QTest::mouseRelease(window, Qt::LeftButton, {}, host.tile->mapTo(&host.window, releaseAt));
    } else {
        // The window system drops a release it saw no press for; one sent to
        // the face itself (a host passing events on) must not click either.
        QTest::mouseRelease(host.part("Picture1"), Qt::LeftButton, {}, releaseAt);
    }
    QCOMPARE(spy.count(), clicks);
}

void TestCTile::flashShowsFrameOnlyWhileFlashing_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("seen");

    QTest::newRow("symbol") << 2 << true;
    // The frame lies on the face, which a hidden tile does not show.
    QTest::newRow("hidden") << 0 << false;
}

void TestCTile::flashShowsFrameOnlyWhileFlashing()
{
    QFETCH(int, state);
    QFETCH(bool, seen);

    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.tile->setDrawState(state);
    auto* frame = host.part("shpFlash");
    // The frame's settings are kept as properties on the widget. The border colour is a number
    // there and must go through colorFromValue before it can be compared with a palette colour.
    QCOMPARE(frame->property("BorderWidth").toInt(), 3);
    QCOMPARE(colorFromValue(frame->property("BorderColor").toInt()),
             host.tile->palette().color(QPalette::Highlight));

    bool during = false;
    QColor edge;
    // FlashTile returns after the flash is over, so the frame can be observed only from within the
    // call. The timer is queued beforehand and fires while FlashTile lets events run; x = 1 lies
    // in the frame's left border.
    QTimer::singleShot(0, this, [&] {
        during = frame->isVisible();
        edge = host.shownAt(QPoint(1, 32));
    });
    host.tile->FlashTile();

    // On a hidden tile the flash must neither show the frame nor colour the edge. FlashTile must
    // still return in that case, or the test would not get past the call.
    QCOMPARE(during, seen);
    QCOMPARE(edge == host.tile->palette().color(QPalette::Highlight), seen);
    QVERIFY(!frame->isVisible());
    // The picture is checked as well as the flag, so a frame that was hidden without the face
    // being painted again would be caught.
    QVERIFY(host.shownAt(QPoint(1, 32)) != host.tile->palette().color(QPalette::Highlight));
}

void TestCTile::defaultsLeaveNoEntries()
{
    CTile tile;
    // An entry equal to its saved default is left out of the bag. The three names missing from the
    // list, mathanswer, id and forecolor, start with values that differ from their saved defaults,
    // so a new tile may store them.
    PropertyBag bag;
    tile.UserControl_WriteProperties(bag);
    for (const char* name :
         {"op1", "op2", "operator", "symbol", "backcolor", "inplay", "drawstate"})
        QVERIFY2(!bag.contains(QLatin1String(name)), name);

    // The free values start empty, the own foreground as the text colour;
    // at their saved defaults nothing at all is stored.
    tile.setMathAnswer(0);
    tile.setID(0);
    tile.setForeColor(16777215);
    tile.UserControl_WriteProperties(bag);
    QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(u',')));

    // Restoring from an empty bag is not a no-op. The tile is given other values first, and the
    // missing entries must put the defaults back: Red becomes Blue and 9 becomes 0.
    CTile restored;
    restored.setBackColor(Red);
    restored.setOp1(9);
    restored.UserControl_ReadProperties(bag);
    QCOMPARE(restored.BackColor(), Blue);
    QCOMPARE(restored.Op1(), QVariant(0));
    QCOMPARE(restored.Operator().toString(), QStringLiteral("+"));
    QCOMPARE(restored.ForeColor(), 16777215);
}

void TestCTile::saveAndRestoreKeepsSettingsButNotFrontColor()
{
    CTile tile;
    tile.setOp1(12);
    tile.setOp2(5);
    tile.setOperator(QStringLiteral("-"));
    tile.setMathAnswer(7);
    tile.setSymbol(QStringLiteral("A"));
    tile.setBackColor(Red);
    tile.setFrontColor(Red);
    tile.setForeColor(255);
    tile.setInPlay(false);
    tile.setID(3);
    tile.setDrawState(tile_math_symbol);

    PropertyBag bag;
    tile.UserControl_WriteProperties(bag);
    // The bag reports its names in lower case and in the order they were written. All ten values
    // were chosen to differ from their saved defaults, since a value at its default would leave no
    // entry.
    QCOMPARE(bag.names(), (QStringList{QStringLiteral("op1"), QStringLiteral("op2"),
                                       QStringLiteral("operator"), QStringLiteral("mathanswer"),
                                       QStringLiteral("symbol"), QStringLiteral("backcolor"),
                                       QStringLiteral("forecolor"), QStringLiteral("inplay"),
                                       QStringLiteral("id"), QStringLiteral("drawstate")}));
    QCOMPARE(bag.ReadProperty(QStringLiteral("BackColor")).toInt(), 4);
    // FrontColor is not part of the saved settings. The restored tile therefore comes back with
    // BrightWhite although the saved one had Red.
    QVERIFY(!bag.contains(QStringLiteral("FrontColor")));

    CTile restored;
    restored.UserControl_ReadProperties(bag);
    QCOMPARE(restored.Op1(), QVariant(12));
    QCOMPARE(restored.Op2(), QVariant(5));
    QCOMPARE(restored.Operator().toString(), QStringLiteral("-"));
    QCOMPARE(restored.MathAnswer(), QVariant(7));
    QCOMPARE(restored.Symbol().toString(), QStringLiteral("A"));
    QCOMPARE(restored.BackColor(), Red);
    QCOMPARE(restored.FrontColor(), BrightWhite);
    QCOMPARE(restored.ForeColor(), 255);
    QVERIFY(!restored.InPlay());
    QCOMPARE(restored.ID(), QVariant(3));
    QCOMPARE(restored.DrawState(), tile_math_symbol);
    // Drawn last, so it shows the restored equation on the white face.
    auto* math = restored.findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    QCOMPARE(math->text(), QStringLiteral("12\r\n5"));
    QVERIFY(!math->isHidden());
    QCOMPARE(
        restored.findChild<QWidget*>(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
        QColor(255, 255, 255));
}

void TestCTile::restoreAssignsInFixedOrderEndingWithDrawState()
{
    // Names in any case are found; a host may keep them as it likes.
    PropertyBag bag;
    // The third argument is the default that decides whether an entry is stored. Both values
    // differ from theirs, 1 from 2 and 4 from 1, so both entries end up in the bag.
    bag.WriteProperty(QStringLiteral("drawstate"), 1, 2);
    bag.WriteProperty(QStringLiteral("BACKCOLOR"), 4, 1);

    CTile tile;
    // Notices come for the seven entries missing from the bag as well, as each is assigned its
    // default. DrawState has to be last: drawing earlier would use a colour, symbol or operands
    // not yet restored. ForeColor is restored without a propertyChanged notice.
    QSignalSpy spy(&tile, &Control::propertyChanged);
    QSignalSpy settings(&tile, &Control::settingsChanged);
    tile.UserControl_ReadProperties(bag);

    QCOMPARE(names(spy),
             (QStringList{QStringLiteral("Op1"), QStringLiteral("Op2"), QStringLiteral("Operator"),
                          QStringLiteral("MathAnswer"), QStringLiteral("Symbol"),
                          QStringLiteral("BackColor"), QStringLiteral("InPlay"),
                          QStringLiteral("ID"), QStringLiteral("DrawState")}));
    QCOMPARE(settings.count(), spy.count());
    QCOMPARE(tile.DrawState(), tile_back);
    QCOMPARE(tile.BackColor(), Red);
    QCOMPARE(
        tile.findChild<QWidget*>(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
        QColor(128, 0, 0));
}

void TestCTile::everySetterNotifiesUnderItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    // The values differ from those of a new tile, so reading one back proves that it was stored.
    // MathAnswer and ID start out invalid, so any number will do for them.
    QTest::newRow("Symbol") << QStringLiteral("Symbol") << QVariant(QStringLiteral("A"));
    QTest::newRow("ID") << QStringLiteral("ID") << QVariant(3);
    QTest::newRow("DrawState") << QStringLiteral("DrawState") << QVariant(3);
    QTest::newRow("InPlay") << QStringLiteral("InPlay") << QVariant(false);
    QTest::newRow("Op1") << QStringLiteral("Op1") << QVariant(12);
    QTest::newRow("Op2") << QStringLiteral("Op2") << QVariant(5);
    QTest::newRow("Operator") << QStringLiteral("Operator") << QVariant(QStringLiteral("-"));
    QTest::newRow("MathAnswer") << QStringLiteral("MathAnswer") << QVariant(17);
    QTest::newRow("FrontColor") << QStringLiteral("FrontColor") << QVariant(4);
    QTest::newRow("BackColor") << QStringLiteral("BackColor") << QVariant(4);
}

void TestCTile::everySetterNotifiesUnderItsName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    CTile tile;
    QSignalSpy spy(&tile, &Control::propertyChanged);
    QSignalSpy settings(&tile, &Control::settingsChanged);
    // Kept in a variable because constData points into it, and the name is used for both the write
    // and the read.
    const QByteArray property = name.toLatin1();
    // setProperty returns false for a name that is not declared as a property and would then
    // create a dynamic one. The check makes sure the value went through the tile's own setter.
    QVERIFY(tile.setProperty(property.constData(), value));

    QCOMPARE(names(spy), QStringList{name});
    QCOMPARE(settings.count(), 1);
    const QVariant back = tile.property(property.constData());
    // DrawState and the colours are read back as their enum types, so a direct comparison with an
    // int variant could fail on the type alone. Both sides are turned into plain numbers first.
    if (value.metaType().id() == QMetaType::Int)
        QCOMPARE(back.toInt(), value.toInt());
    else
        QCOMPARE(back, value);
}

void TestCTile::poisonedSettingsAreReportedAndTheRestRestored_data()
{
    // The columns are the bag to restore from, the entry that must be reported and the settings
    // expected afterwards. An entry that fails leaves its default behind, as with BackColor, which
    // goes back to 1.
    QTest::addColumn<QVariantMap>("bag");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("BackColor no number")
        << QVariantMap{{QStringLiteral("BackColor"), QStringLiteral("blue")},
                       {QStringLiteral("Op1"), 12},
                       {QStringLiteral("DrawState"), 3}}
        << QStringLiteral("BackColor")
        << QVariantMap{{QStringLiteral("BackColor"), 1},
                       {QStringLiteral("Op1"), QStringLiteral("12")},
                       {QStringLiteral("DrawState"), 3}};
    // The back face cannot be drawn in colour 40, so the tile keeps its
    // default face; the entries before it are restored.
    QTest::newRow("back face in a colour outside the palette")
        << QVariantMap{{QStringLiteral("BackColor"), 40},
                       {QStringLiteral("DrawState"), 1},
                       {QStringLiteral("Symbol"), QStringLiteral("A")}}
        << QStringLiteral("DrawState")
        << QVariantMap{{QStringLiteral("DrawState"), 2},
                       {QStringLiteral("Symbol"), QStringLiteral("A")}};
    // 2 to the power 33 has 32 zero bits at its low end, so cutting it down to an int would give 0
    // and hide the tile without a word. The row expects the failure to be reported and the default
    // state 2 to remain.
    QTest::newRow("DrawState past 32 bits")
        << QVariantMap{{QStringLiteral("DrawState"), qint64(1) << 33}, {QStringLiteral("ID"), 7}}
        << QStringLiteral("DrawState")
        << QVariantMap{{QStringLiteral("DrawState"), 2},
                       {QStringLiteral("ID"), QStringLiteral("7")}};
    // InPlay is assigned after ForeColor, so this row shows that the restore goes on past the
    // entry that failed.
    QTest::newRow("ForeColor no number")
        << QVariantMap{{QStringLiteral("ForeColor"), QStringLiteral("black")},
                       {QStringLiteral("InPlay"), false}}
        << QStringLiteral("ForeColor") << QVariantMap{{QStringLiteral("InPlay"), 0}};
}

void TestCTile::poisonedSettingsAreReportedAndTheRestRestored()
{
    QFETCH(QVariantMap, bag);
    QFETCH(QString, failing);
    QFETCH(QVariantMap, expected);
    checkPoisonedRestore<CTile>(bag, failing, "pipwick.ctile", expected);
}

void TestCTile::aBackColorOutsideThePaletteIsNotSaved()
{
    CTile tile;
    // The order matters. Red is drawn on the back first, so there is a colour that worked before
    // 40 is tried; 40 is then stored and fails when the showing back is drawn.
    tile.setBackColor(Red);
    tile.setDrawState(tile_back);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tile.setBackColor(40));
    QCOMPARE(static_cast<int>(tile.BackColor()), 40);

    PropertyBag saved;
    // The capture has to exist before the settings are written, because the one warning expected
    // below is logged during that call.
    LogCapture log;
    tile.UserControl_WriteProperties(saved);
    QCOMPARE(log.warnings("pipwick.ctile").size(), 1);
    // The entry holds Red, the colour from before the failed call, and not the 40 that the
    // property still returns. A stored 40 would make the next restore fail when it draws the back.
    QCOMPARE(saved.ReadProperty(QStringLiteral("BackColor")).toInt(), int{Red});
    CTile reloaded;
    reloaded.UserControl_ReadProperties(saved);
    QCOMPARE(reloaded.DrawState(), tile_back);
    QCOMPARE(
        reloaded.findChild<QWidget*>(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
        QColor(128, 0, 0));
}

void TestCTile::textStandsOutOnEveryFaceUnderADarkPalette_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("label");
    // Five faces with three labels each make fifteen rows, from light to dark, so a single fixed
    // text colour could hardly pass them all.
    for (const color_t face : {BrightWhite, LightYellow, Gray, Blue, Black}) {
        // The key name of the enum value goes into the row's name, for example "Blue symbol", so a
        // failure says which face and label it was.
        const QByteArray name = QMetaEnum::fromType<color_t>().valueToKey(face);
        QTest::addRow("%s equation", name.constData())
            << int(face) << int(tile_math_symbol) << QStringLiteral("lblMathSymbol");
        QTest::addRow("%s operator", name.constData())
            << int(face) << int(tile_math_symbol) << QStringLiteral("lblMathOperator");
        QTest::addRow("%s symbol", name.constData())
            << int(face) << int(tile_symbol) << QStringLiteral("lblSymbol");
    }
}

void TestCTile::textStandsOutOnEveryFaceUnderADarkPalette()
{
    QFETCH(int, face);
    QFETCH(int, state);
    QFETCH(QString, label);
    const QPalette before = QApplication::palette();
    // The palette belongs to the whole application and must be set before the Host is made, so
    // that the tile is built under the dark palette.
    QApplication::setPalette(contrast::darkPalette());
    // Puts the palette back on every way out, including the early return a failed check makes;
    // otherwise later tests would run under the dark palette. The Host is declared after the guard
    // and so is destroyed before the palette changes back.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    Host host;
    // All tested colours are put on the front, because the symbol and the equation are the texts a
    // tile shows and both lie on that face.
    host.tile->setFrontColor(face);
    host.tile->setOp1(18);
    host.tile->setOp2(9);
    host.tile->setSymbol(QStringLiteral("8"));
    host.tile->setDrawState(state);
    // Takes the contrast from the label itself under the palette in force. The measured value is
    // passed on as the failure message, so a row that falls short shows by how much.
    const double measured = contrast::labelContrast(host.label(label.toLatin1().constData()));
    QVERIFY2(measured >= contrast::Readable, qPrintable(QString::number(measured)));
}

// Supplies main with a QApplication, which widgets need before the first one is made. The moc file
// is included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestCTile)
#include "tst_ctile.moc"
