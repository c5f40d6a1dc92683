// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile anchors and the crossing of the ball, checked as plain functions.
#include <game/ballpath.h>

#include <QTest>

#include <stdexcept>

using tallyhop::BallPathPoints;
using tallyhop::CrossingEnds;
using tallyhop::FieldPoint;
using tallyhop::TileAnchors;

// Lets points be stored as columns of the test tables, which hold their values as variants.
Q_DECLARE_METATYPE(FieldPoint)

namespace QTest {
// Makes a failed comparison print both points, such as "(3, 486)", instead of only saying that
// they differ. It has to stand before the first comparison of points.
template <> char* toString(const FieldPoint& p)
{
    const QByteArray text = QByteArray("(") + QByteArray::number(p.X) + QByteArray(", ") +
                            QByteArray::number(p.Y) + QByteArray(")");
    // The test library frees this text with delete[], so it needs a copy of its own; the byte
    // array's buffer is gone when the function returns.
    return qstrdup(text.constData());
}
} // namespace QTest

// The tests follow the calculation in order: tile anchors, then the two ends of a crossing, then
// the positions between them.
class TestBallPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anchorsAreSpacedByTheTileHeight_data();
    void anchorsAreSpacedByTheTileHeight();
    void anchorTableEntryFiveIsNeverWritten();
    void crossingEndsCentreTheBallOnBothRows_data();
    void crossingEndsCentreTheBallOnBothRows();
    void positionsRoundHalvesToEven_data();
    void positionsRoundHalvesToEven();
    void lastPositionIsTheEndAndEntry150IsUntouched();
    void sameRowGivesAHorizontalPath();
    void valuesBeyond16BitsAreRefused();
};

// The first row is half the tile height, and each further row adds one whole tile height: 486,
// then 486 + 972 = 1458.
void TestBallPath::anchorsAreSpacedByTheTileHeight_data()
{
    QTest::addColumn<double>("tileHeight");
    QTest::addColumn<double>("fieldInnerWidth");
    QTest::addColumn<QList<int>>("rows");
    // The right anchor is the inner width less 3, rounded afterwards: 4992.5 - 3 = 4989.5 goes to
    // the even 4990, whereas rounding first would give 4989.
    QTest::addColumn<int>("rightX");

    // The design size: anchors 12 twips a row below the tiles' real centres.
    QTest::newRow("design") << 972.0 << 4992.0 << QList<int>{486, 1458, 2430, 3402, 4374} << 4989;
    // 1215 / 2 = 607.5 goes to the even 608; the rows then step by 1215.
    QTest::newRow("800x600") << 1215.0 << 6240.0 << QList<int>{608, 1823, 3038, 4253, 5468}
                             << 6237;
    // A tile height of 972.5 is taken as 972 (even) before anything else.
    QTest::newRow("half tile height") << 972.5 << 4992.5 << QList<int>{486, 1458, 2430, 3402, 4374}
                                      << 4990;
    // The lowest anchor fits in 16 bits; the running value after it does not,
    // and is never stored.
    QTest::newRow("lowest row near the limit")
        << 7000.0 << 30000.0 << QList<int>{3500, 10500, 17500, 24500, 31500} << 29997;
}

void TestBallPath::anchorsAreSpacedByTheTileHeight()
{
    QFETCH(double, tileHeight);
    QFETCH(double, fieldInnerWidth);
    QFETCH(QList<int>, rows);
    QFETCH(int, rightX);

    TileAnchors left{}, right{};
    tallyhop::computeTileCentres(tileHeight, fieldInnerWidth, left, right);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The left anchors share X = 3 and differ only in their row.
        QCOMPARE(left[k], (FieldPoint{3, static_cast<std::int16_t>(rows[i])}));
        QCOMPARE(right[k],
                 (FieldPoint{static_cast<std::int16_t>(rightX), static_cast<std::int16_t>(rows[i])}));
    }
}

// The tables have a sixth entry that the five rows do not use. It is filled with values the
// calculation would not produce, different for each side, so a stray write shows.
void TestBallPath::anchorTableEntryFiveIsNeverWritten()
{
    TileAnchors left{}, right{};
    left[5] = {-7, -7};
    right[5] = {-9, -9};
    tallyhop::computeTileCentres(972, 4992, left, right);
    QCOMPARE(left[5], (FieldPoint{-7, -7}));
    QCOMPARE(right[5], (FieldPoint{-9, -9}));
}

// At the right side the ball's width is taken off the anchor: 4989 - 252 = 4737. On the left it
// starts or ends at the anchor's own X of 3.
void TestBallPath::crossingEndsCentreTheBallOnBothRows_data()
{
    QTest::addColumn<int>("receivingSide");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<FieldPoint>("start");
    QTest::addColumn<FieldPoint>("end");

    // Ball 252 x 255: 486 - 127.5 = 358.5 -> 358, 4374 - 127.5 = 4246.5 -> 4246.
    QTest::newRow("right 0 to left 4") << 0 << 0 << 4 << FieldPoint{4737, 358}
                                       << FieldPoint{3, 4246};
    // 2430 - 127.5 = 2302.5 -> 2302, 1458 - 127.5 = 1330.5 -> 1330.
    QTest::newRow("left 2 to right 1") << 1 << 2 << 1 << FieldPoint{3, 2302}
                                       << FieldPoint{4737, 1330};
    // Any side but 1 heads left.
    QTest::newRow("side 7 heads left") << 7 << 3 << 3 << FieldPoint{4737, 3274}
                                       << FieldPoint{3, 3274};
}

void TestBallPath::crossingEndsCentreTheBallOnBothRows()
{
    QFETCH(int, receivingSide);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(FieldPoint, start);
    QFETCH(FieldPoint, end);

    TileAnchors left{}, right{};
    tallyhop::computeTileCentres(972, 4992, left, right);
    // The receiving side decides which table gives the source and which the target: side 1 goes
    // from left to right, the others tried here from right to left.
    const CrossingEnds ends =
        tallyhop::crossingEnds(receivingSide, static_cast<std::int16_t>(source),
                               static_cast<std::int16_t>(target), left, right, 252, 255);
    QCOMPARE(ends.start, start);
    QCOMPARE(ends.end, end);
}

// A position is the start plus the difference / 150 times the index, rounded last with halves to
// even: 100 + 75 / 150 = 100.5 gives 100.
void TestBallPath::positionsRoundHalvesToEven_data()
{
    QTest::addColumn<int>("startX");
    QTest::addColumn<int>("endX");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedX");

    QTest::newRow("100.5 -> 100") << 100 << 175 << 1 << 100;
    QTest::newRow("101.5 -> 102") << 101 << 176 << 1 << 102;
    QTest::newRow("-0.5 -> 0") << 0 << -75 << 1 << 0;
    // 509 / 150 * 75 is 254.50000000000003 in doubles, so it goes up; taken as
    // 509 * 75 / 150 it would be an exact half and go down to 254.
    QTest::newRow("division before the product") << 0 << 509 << 75 << 255;
    // Position 148 is 148/150 of the way: 4734 + (-4731) / 150 * 148 = 66.08.
    QTest::newRow("position 148") << 4734 << 3 << 148 << 66;
    QTest::newRow("position 0 is the start") << 4734 << 3 << 0 << 4734;
}

void TestBallPath::positionsRoundHalvesToEven()
{
    QFETCH(int, startX);
    QFETCH(int, endX);
    QFETCH(int, index);
    QFETCH(int, expectedX);

    BallPathPoints path{};
    // Only X varies; Y stays 0 at both ends, so a row concerns the rounding alone.
    tallyhop::interpolateCrossing(
        {{static_cast<std::int16_t>(startX), 0}, {static_cast<std::int16_t>(endX), 0}}, path);
    QCOMPARE(path[static_cast<std::size_t>(index)].X, expectedX);
}

void TestBallPath::lastPositionIsTheEndAndEntry150IsUntouched()
{
    BallPathPoints path{};
    // The table is one entry longer than the path. This mark shows whether the calculation writes
    // past position 149.
    path[150] = {1234, 4321};
    const CrossingEnds ends{{4737, 358}, {3, 4246}};
    tallyhop::interpolateCrossing(ends, path);
    QCOMPARE(path[0], ends.start);
    // 148/150 of the way only, then the last step jumps to the end.
    QCOMPARE(path[148], (FieldPoint{66, 4194}));
    // By the formula position 149 would still be about 32 short of the end in X, so the end is
    // stored directly and the ball lands exactly on its anchor.
    QCOMPARE(path[149], ends.end);
    QCOMPARE(path[150], (FieldPoint{1234, 4321}));
}

void TestBallPath::sameRowGivesAHorizontalPath()
{
    TileAnchors left{}, right{};
    tallyhop::computeTileCentres(972, 4992, left, right);
    BallPathPoints path{};
    // Row 2 on both sides: 2430 - 127.5 = 2302.5 gives 2302 at either end, so no position between
    // may drift up or down.
    tallyhop::interpolateCrossing(tallyhop::crossingEnds(1, 2, 2, left, right, 252, 255), path);
    for (int i = 0; i < tallyhop::BallPathSteps; ++i)
        QCOMPARE(path[static_cast<std::size_t>(i)].Y, 2302);
    // The ball must still move, and towards the right, since side 1 is receiving.
    QVERIFY(path[1].X > path[0].X);
}

void TestBallPath::valuesBeyond16BitsAreRefused()
{
    // The right anchors stand 3 twips inside the field: 32770.4 leaves the
    // largest 16-bit coordinate, 32770.5 the first beyond it.
    TileAnchors left{};
    TileAnchors right{};
    tallyhop::computeTileCentres(972, 32770.4, left, right);
    QCOMPARE(right[0].X, 32767);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             tallyhop::computeTileCentres(972, 32770.5, left, right));
    BallPathPoints path{};
    // The difference itself must fit in 16 bits.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             tallyhop::interpolateCrossing({{-20000, 0}, {20000, 0}}, path));
}

// Plain functions only, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestBallPath)
#include "tst_ballpath.moc"
