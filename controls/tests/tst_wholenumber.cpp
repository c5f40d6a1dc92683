// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The whole-number rule every rounding of the library and the game takes:
// halves to the even neighbour, and the edges of 16 and 32 bits.
#include <pipwick/wholenumber.h>

#include <QTest>

#include <cmath>
#include <limits>

using pipwick::nearestWhole;

// Holds three conversions from double to integer to one rounding rule: nearestWhole answers with
// an optional, toWhole throws and toWholeClamped settles on a limit. Qt Test runs a slot once for
// each row of the slot named alike with _data added, so such a pair must be renamed together. The
// 32-bit test has no table and covers nearestWhole only.
class TestWholeNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void halvesGoToTheEvenNeighbour_data();
    void halvesGoToTheEvenNeighbour();
    void integersThatDoNotFitAreRefused_data();
    void integersThatDoNotFitAreRefused();
    void thirtyTwoBitsHaveEdgesOfTheirOwn();
};

void TestWholeNumber::halvesGoToTheEvenNeighbour_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("below a half") << 4.49 << 4;
    QTest::newRow("above a half") << 4.51 << 5;
    QTest::newRow("largest, from below a half") << 32767.4 << 32767;
    // The even neighbour of -32768.5 is -32768, not -32769, so a value below the 16-bit minimum
    // still fits once rounded.
    QTest::newRow("smallest, from a half") << -32768.5 << -32768;
}

void TestWholeNumber::halvesGoToTheEvenNeighbour()
{
    QFETCH(double, value);
    QFETCH(int, whole);
    QCOMPARE(nearestWhole<std::int16_t>(value), std::optional<std::int16_t>(whole));
    QCOMPARE(pipwick::toWhole<std::int16_t>(value), whole);
    QCOMPARE(pipwick::toWholeClamped<std::int16_t>(value), whole);
    // Every row fits 16 bits, so the wider type must give the same number.
    QCOMPARE(nearestWhole<std::int32_t>(value), std::optional<std::int32_t>(whole));
}

void TestWholeNumber::integersThatDoNotFitAreRefused_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("clamped");
    // 32767 is odd, so the half goes up to 32768, one past the limit: the range applies to the
    // rounded value.
    QTest::newRow("32767.5 rounds to 32768") << 32767.5 << 32767;
    QTest::newRow("-32768.6") << -32768.6 << -32768;
    QTest::newRow("far above") << 1e12 << 32767;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32767;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << -32768;
    // NaN lies toward neither limit, so clamping is expected to give 0.
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TestWholeNumber::integersThatDoNotFitAreRefused()
{
    QFETCH(double, value);
    QFETCH(int, clamped);
    QCOMPARE(nearestWhole<std::int16_t>(value), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pipwick::toWhole<std::int16_t>(value));
    QCOMPARE(pipwick::toWholeClamped<std::int16_t>(value), clamped);
}

void TestWholeNumber::thirtyTwoBitsHaveEdgesOfTheirOwn()
{
    // The largest value fits, the next integer does not.
    QCOMPARE(nearestWhole<std::int32_t>(2147483647.4), std::optional<std::int32_t>(2147483647));
    // A double holds this half exactly; its even neighbour is 2147483648, one too many.
    QCOMPARE(nearestWhole<std::int32_t>(2147483647.5), std::nullopt);
    QCOMPARE(nearestWhole<std::int32_t>(-2147483648.5),
             std::optional<std::int32_t>(std::numeric_limits<std::int32_t>::min()));
}

QTEST_APPLESS_MAIN(TestWholeNumber)
#include "tst_wholenumber.moc"
