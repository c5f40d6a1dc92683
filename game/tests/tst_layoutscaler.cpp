// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window's scaler on a window of a few controls: design places
// stretched to a screen, the keypad's two edges, a new layout put off while the
// ball moves and the keypad left on its side, and type fitted to a line.
#include <game/globals.h>
#include <game/layoutscaler.h>
#include <game/linefit.h>

#include <pipwick/twips.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <stdexcept>

using tallyhop::LayoutScaler;

namespace {

const QRectF kField(2280, 960, 5052, 4812);
const QRectF kBox(8520, 3360, 615, 372);
const QRectF kKeypad(120, 4200, 1452, 1572);

// A window with a field, an answer box of fixed height and the keypad, placed
// by its scaler as the play window's form places them.
struct ScaledWindow
{
    explicit ScaledWindow(std::function<bool()> busy = {})
        : scaler(&window, std::move(busy), [this] { ++laidOut; })
    {
        auto* client = new QWidget(&window);
        window.setCentralWidget(client);
        field = new QLabel(client);
        box = new QLineEdit(client);
        keypad = new QWidget(client);
        scaler.place(field, kField);
        scaler.place(box, kBox, true);
        scaler.place(keypad, kKeypad);
        scaler.setKeypad(keypad);
    }

    QMainWindow window;
    LayoutScaler scaler;
    QLabel* field;
    QLineEdit* box;
    QWidget* keypad;
    int laidOut = 0;
};

// Twice the pixels of the font's size plus four: the proportional first guess
// stays a good way over, whatever fonts the machine has.
double paddedLine(const QFont& font)
{
    return 2.0 * font.pointSizeF() * 96.0 / 72.0 + 4.0;
}

double metricsLine(const QFont& font)
{
    return QFontMetricsF(font).height();
}

// Measures lines as measure does, counting them; a search that tries more than
// a hundred sizes has lost its way, and fails the test instead of hanging it.
tallyhop::LineFit::LineHeight bounded(int& measured, double (*measure)(const QFont&))
{
    return [&measured, measure](const QFont& font) {
        if (++measured > 100)
            throw std::runtime_error("more than 100 sizes tried");
        return measure(font);
    };
}

} // namespace

class TestLayoutScaler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void controlsStretchFromTheirDesignPlaces_data();
    void controlsStretchFromTheirDesignPlaces();
    void aNewLayoutWaitsWhileTheBallMoves_data();
    void aNewLayoutWaitsWhileTheBallMoves();
    void aNewLayoutLeavesTheKeypadOnItsSide_data();
    void aNewLayoutLeavesTheKeypadOnItsSide();

    void typeOfAFixedHeightIsTheLargestQuarterPointThatFits_data();
    void typeOfAFixedHeightIsTheLargestQuarterPointThatFits();
    void typeFarOverStepsDownUntilALineFits_data();
    void typeFarOverStepsDownUntilALineFits();
    void typeIsAnsweredAgainOnlyForTheSameFontAndRoom();
    void typeFittedOnOneFontOfTheFaceIsTheSearchsOwn_data();
    void typeFittedOnOneFontOfTheFaceIsTheSearchsOwn();
};

void TestLayoutScaler::init()
{
    tallyhop::globals() = tallyhop::GameState{};
}

void TestLayoutScaler::controlsStretchFromTheirDesignPlaces_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QRectF>("field");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("onePlayer");
    QTest::addColumn<int>("twoPlayers");
    // 800 x 600 pixels: a quarter larger every way, but the box's height.
    QTest::newRow("12000 x 9000") << 12000 << 9000 << QRectF(2850, 1200, 6315, 6015)
                                  << QRectF(10650, 4200, 768.75, 372) << 150 << 10050;
    QTest::newRow("the design screen") << 9600 << 7200 << kField << kBox << 120 << 8040;
    // The keypad's edges are the nearest whole twips, halves to even.
    QTest::newRow("125.25 and 8391.75") << 10020 << 7200 << QRectF(2379.75, 960, 5273.025, 4812)
                                        << QRectF(8892.75, 3360, 641.90625, 372) << 125 << 8392;
    QTest::newRow("122.5 and 8207.5") << 9800 << 7200 << QRectF(2327.5, 960, 5157.25, 4812)
                                      << QRectF(8697.5, 3360, 627.8125, 372) << 122 << 8208;
    // The two-player edge needs more than 16 bits.
    QTest::newRow("3840 x 2160") << 57600 << 32400 << QRectF(13680, 4320, 30312, 21654)
                                 << QRectF(51120, 15120, 3690, 372) << 720 << 48240;
}

void TestLayoutScaler::controlsStretchFromTheirDesignPlaces()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QRectF, field);
    QFETCH(QRectF, box);
    QFETCH(int, onePlayer);
    QFETCH(int, twoPlayers);
    ScaledWindow w;
    // Each layout starts from the design, not from the one before it.
    w.scaler.scale(19200, 15360);
    w.scaler.scale(W, H);
    QCOMPARE(pipwick::geometry(w.field), field);
    QCOMPARE(pipwick::geometry(w.box), box);
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, onePlayer);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, twoPlayers);
    // The box's line has its design height to fit in: 372 twips less its frame.
    QVERIFY(w.scaler.lineRoom(w.box).has_value());
    QVERIFY(*w.scaler.lineRoom(w.box) < 372.0 / 15);
    QVERIFY(!w.scaler.lineRoom(w.field).has_value());
}

void TestLayoutScaler::aNewLayoutWaitsWhileTheBallMoves_data()
{
    QTest::addColumn<bool>("rally");
    QTest::newRow("no rally: at once") << false;
    QTest::newRow("a rally: at the next game") << true;
}

void TestLayoutScaler::aNewLayoutWaitsWhileTheBallMoves()
{
    QFETCH(bool, rally);
    bool moving = rally;
    ScaledWindow w([&] { return moving; });
    w.scaler.scale(9600, 7200);
    // The offscreen screen is 800 x 600 pixels: its layout is not the design's.
    const QSize screen = w.scaler.layoutScreen();
    QVERIFY(screen.width() > 9600);

    QLoggingCategory::setFilterRules(QStringLiteral("tallyhop.layout.debug=true"));
    if (rally)
        QTest::ignoreMessage(QtDebugMsg,
                             "a new layout waits for the next game: the ball is on its way");
    else
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^laid out for ")));
    w.scaler.relayout();
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(pipwick::geometry(w.field) == kField, rally);
    QCOMPARE(w.laidOut, rally ? 0 : 1);

    moving = false;
    QCOMPARE(w.scaler.layoutIfPending(), rally);
    QCOMPARE(w.laidOut, 1);
    const QRectF laidOut = pipwick::geometry(w.field);
    w.scaler.scale(screen.width(), screen.height());
    QCOMPARE(laidOut, pipwick::geometry(w.field));
    // Made once: nothing is left waiting.
    QVERIFY(!w.scaler.layoutIfPending());
    QCOMPARE(w.laidOut, 1);
}

void TestLayoutScaler::aNewLayoutLeavesTheKeypadOnItsSide_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("one player, on the left") << false;
    QTest::newRow("two players, on the right") << true;
}

void TestLayoutScaler::aNewLayoutLeavesTheKeypadOnItsSide()
{
    QFETCH(bool, right);
    ScaledWindow w;
    w.scaler.scale(9600, 7200);
    const tallyhop::GameState& g = tallyhop::globals();
    if (right)
        pipwick::setLeft(w.keypad, g.KeypadLeftTwoPlayers);
    for (int layout = 0; layout < 2; ++layout) {
        w.scaler.relayout();
        QCOMPARE(g.KeypadLeftTwoPlayers, 10050);
        QCOMPARE(pipwick::geometry(w.keypad).left(),
                 right ? g.KeypadLeftTwoPlayers : g.KeypadLeftOnePlayer);
    }
}

void TestLayoutScaler::typeOfAFixedHeightIsTheLargestQuarterPointThatFits_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("room");
    QTest::newRow("fits as it is") << 12.0 << 40.0;
    QTest::newRow("a little over") << 27.0 << 24.8;
    QTest::newRow("far over") << 54.0 << 18.8;
    QTest::newRow("room for no line") << 14.0 << 0.5;
}

void TestLayoutScaler::typeOfAFixedHeightIsTheLargestQuarterPointThatFits()
{
    QFETCH(double, points);
    QFETCH(double, room);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPointSizeF(points);
    const auto line = [&font](double size) {
        QFont sized = font;
        sized.setPointSizeF(size);
        return QFontMetricsF(sized).height();
    };
    // The rule as it reads: scaled down by how far the line is over, then a
    // quarter point at a time.
    double expected = points;
    if (line(expected) > room)
        expected = points * room / line(expected);
    while (line(expected) > room && expected > 1.0)
        expected -= 0.25;

    int measured = 0;
    tallyhop::LineFit fit(bounded(measured, metricsLine));
    double fitted = 0;
    QVERIFY_THROWS_NO_EXCEPTION(fitted = fit.pointSize(font, room));
    QCOMPARE(fitted, expected);
    QCOMPARE(fit.pointSize(font, room), expected);
    QVERIFY(line(expected) <= room || expected <= 1.0);
}

void TestLayoutScaler::typeFarOverStepsDownUntilALineFits_data()
{
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("expected");
    // 20 points make a 57.3-pixel line: scaled down to 6.98 points it is
    // still 22.6 pixels high; four quarter points lower, 5.98 points make 19.9.
    QTest::newRow("four steps down") << 20.0 << 400.0 / (160.0 / 3 + 4) - 4 * 0.25;
    // No size above one point fits: the first at one point or below.
    QTest::newRow("down to one point") << 6.0 << 120.0 / (160.0 / 3 + 4) - 5 * 0.25;
}

void TestLayoutScaler::typeFarOverStepsDownUntilALineFits()
{
    QFETCH(double, room);
    QFETCH(double, expected);
    int measured = 0;
    tallyhop::LineFit fit(bounded(measured, paddedLine));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(20);
    double points = 0;
    QVERIFY_THROWS_NO_EXCEPTION(points = fit.pointSize(font, room));
    QVERIFY2(std::abs(points - expected) < 1e-9, qPrintable(QString::number(points)));
}

void TestLayoutScaler::typeIsAnsweredAgainOnlyForTheSameFontAndRoom()
{
    int measured = 0;
    tallyhop::LineFit fit(bounded(measured, paddedLine));
    QFont twenty(QStringLiteral("Liberation Sans"));
    twenty.setPointSizeF(20);
    QFont ten = twenty;
    ten.setPointSizeF(10);

    const double first = fit.pointSize(twenty, 20);
    const int afterFirst = measured;
    QCOMPARE(fit.pointSize(twenty, 20), first);
    QCOMPARE(measured, afterFirst);
    // Another room for the same font, the same room for another font: each is
    // found anew, and differs.
    QVERIFY(std::abs(fit.pointSize(twenty, 40) - first) > 1);
    QVERIFY(std::abs(fit.pointSize(ten, 20) - first) > 0.1);
    QVERIFY(measured > afterFirst);
}

void TestLayoutScaler::typeFittedOnOneFontOfTheFaceIsTheSearchsOwn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<double>("points");
    // The game's scores and answer boxes (25 and 20.8 pixels at every screen
    // size), and faces and rooms around them.
    struct Face
    {
        const char* family;
        bool bold;
        bool italic;
    };
    const Face faces[] = {{"Liberation Sans", true, false},  {"Liberation Sans", false, false},
                          {"Liberation Serif", false, true}, {"Liberation Mono", true, false},
                          {"DejaVu Sans", false, false},     {"No Such Face", false, false}};
    for (const Face& face : faces)
        for (double points : {9.0, 12.0, 14.0, 27.0, 31.5, 63.0})
            QTest::addRow("%s%s%s %g pt", face.family, face.bold ? " bold" : "",
                          face.italic ? " italic" : "", points)
                << QString::fromLatin1(face.family) << face.bold << face.italic << points;
}

void TestLayoutScaler::typeFittedOnOneFontOfTheFaceIsTheSearchsOwn()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(double, points);
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPointSizeF(points);
    // One fit for all the rooms, as the layout has: its face is loaded once.
    tallyhop::LineFit fit;
    for (double room : {0.5, 5.0, 12.0, 18.8, 20.8, 25.0, 40.0, 100.0}) {
        int measured = 0;
        tallyhop::LineFit search(bounded(measured, metricsLine));
        QCOMPARE(fit.pointSize(font, room), search.pointSize(font, room));
    }
}

QTEST_MAIN(TestLayoutScaler)
#include "tst_layoutscaler.moc"
