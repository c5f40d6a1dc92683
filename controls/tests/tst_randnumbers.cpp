// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The random-number service: exact draws for scripted sources, the edge
// behaviour of each member, subscript errors, and its look while designed.
#include <pipwick/palette.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/registry.h>
#include <pipwick/twips.h>

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace pipwick;

namespace {

// The largest float below 1, which is 1 - 2^-24. It stands for the top end of the generator's
// half-open range, where rounding is most likely to push a result past high.
constexpr float kBelowOne = 0x1.fffffep-1f;

// Replaces the shared generator by a fixed list of draws for as long as it
// lives. Drawing past the end throws, so a rejection loop that asks for more
// than the test planned fails instead of spinning.
class ScriptedDraws
{
public:
    // The installed lambda holds its own reference to the state, so the list and the counter stay
    // valid for as long as the source is installed. With the default empty list the very first
    // draw throws, which is how tests assert that no number is drawn.
    explicit ScriptedDraws(QList<float> draws = {}) : m_state(std::make_shared<State>())
    {
        m_state->draws = std::move(draws);
        random::setSource([state = m_state]() -> float {
            // The check comes before the increment, so a refused draw leaves the count at the
            // number of draws really handed out.
            if (state->calls >= state->draws.size())
                throw std::logic_error("the code drew more numbers than the test scripted");
            return state->draws[state->calls++];
        });
    }
    // Installs an empty source instead of bringing back an earlier one, so two scripts must not
    // overlap: the end of the inner one would also end the outer one.
    ~ScriptedDraws() { random::setSource({}); }
    // A copy would clear the source in its own destructor while the first object still expected
    // its script to be in force.
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    // Counts the draws delivered so far. Tests compare it with the script's length to prove that
    // no scripted number was left over.
    qsizetype calls() const { return m_state->calls; }

private:
    // Shared by the fixture, which reads the counter, and the installed source, which advances it.
    struct State
    {
        QList<float> draws;
        // Both the number of draws delivered and the index of the next one.
        qsizetype calls = 0;
    };
    std::shared_ptr<State> m_state;
};

// Narrows each value to 16 bits, so test rows must stay within -32768..32767.
std::vector<std::int16_t> toArray(const QList<int>& values)
{
    return std::vector<std::int16_t>(values.begin(), values.end());
}

// Widens the array so that it can be compared directly with the QList<int> columns of the test
// data.
QList<int> toList(const std::vector<std::int16_t>& values)
{
    return QList<int>(values.begin(), values.end());
}

} // namespace

// Qt Test runs the private slots as tests and calls each one once per row of the slot with the
// same name plus _data. Most tests install a ScriptedDraws and check three things: the result, the
// elements that had to stay untouched, and the exact number of draws. The statistical tests seed
// the real generator instead, and the widget tests check geometry, visibility and pixels.
class TestRandNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designPicturePixels_data();
    void designPicturePixels();
    void runningControlPaintsNothing();
    // Qt Test calls this after every test function and every data row, so a scripted source cannot
    // leak into the next one.
    void cleanup() { random::setSource({}); }

    void randIntMapsOneDrawOntoTheRange_data();
    void randIntMapsOneDrawOntoTheRange();
    void randIntDrawsNothingForAnEmptyOrSingleValueRange_data();
    void randIntDrawsNothingForAnEmptyOrSingleValueRange();
    void randIntGivesEachValueAboutEquallyOften();

    void randArrayRedrawsADuplicateAtTheSameIndex_data();
    void randArrayRedrawsADuplicateAtTheSameIndex();
    void randArrayZeroesTheElementsWhenTheRangeIsTooSmall_data();
    void randArrayZeroesTheElementsWhenTheRangeIsTooSmall();
    void randArrayFailsAtTheFirstElementPastTheArray_data();
    void randArrayFailsAtTheFirstElementPastTheArray();

    void shuffleArraySwapsWithAnIndexFromTheWholeRange_data();
    void shuffleArraySwapsWithAnIndexFromTheWholeRange();
    void shuffleArrayOfOneOrFewerDrawsNothing_data();
    void shuffleArrayOfOneOrFewerDrawsNothing();
    void shuffleArrayKeepsTheValuesAndTheTail();
    void shuffleArrayFailsAtTheFirstSwapPastTheArray_data();
    void shuffleArrayFailsAtTheFirstSwapPastTheArray();

    void randNotInArrayDrawsUntilAFreeValue_data();
    void randNotInArrayDrawsUntilAFreeValue();
    void randNotInArrayFailsWhenItsScanReadsPastTheArray();

    void factorsStopsOneShortOfTheCount_data();
    void factorsStopsOneShortOfTheCount();
    void factorsFailsAtTheFirstDivisorPastTheArray();

    void resizingAlwaysLeavesItSquare_data();
    void resizingAlwaysLeavesItSquare();
    void pixelResizeWhileShownSnapsBack();
    void hiddenAtRunTime();
    void designModeShowsItsPicture();
    void readPropertiesReseedsTheSharedGenerator();
};

// The rows fit floor(r * (high - low + 1) + low). For 1..6 and r 0.5 that is floor(3 + 1) = 4; for
// -3..3 it is floor(3.5 - 3) = 0.
void TestRandNumbers::randIntMapsOneDrawOntoTheRange_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");

    QTest::newRow("-3..3, r 0") << -3 << 3 << 0.0f << -3;
    QTest::newRow("-3..3, r 0.5") << -3 << 3 << 0.5f << 0;
    QTest::newRow("-3..3, r 0.999") << -3 << 3 << 0.999f << 3;
    QTest::newRow("1..6, r 0.5") << 1 << 6 << 0.5f << 4;
    // floor, not truncation: -4.5 goes down to -5
    QTest::newRow("-5..-1, r 0.1 floors down") << -5 << -1 << 0.1f << -5;
    // The full range has 65536 values, a width that does not fit in 16 bits, so it has to be
    // computed in a wider type.
    QTest::newRow("full range, r 0") << -32768 << 32767 << 0.0f << -32768;
    QTest::newRow("full range, r 0.5") << -32768 << 32767 << 0.5f << 0;
    QTest::newRow("full range, largest r") << -32768 << 32767 << kBelowOne << 32767;
    // Here r * 2 + 32766 is just under 32768. Rounded to a float, that sum would become 32768 and
    // no longer fit a 16-bit integer, so this row fails if the sum is done in single precision.
    QTest::newRow("two values, largest r") << 32766 << 32767 << kBelowOne << 32767;
}

// The script holds a single number, so a second draw would throw, and the count check catches a
// result produced without drawing.
void TestRandNumbers::randIntMapsOneDrawOntoTheRange()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(float, r);
    QFETCH(int, expected);

    RandNumbers rn;
    ScriptedDraws draws({r});
    QCOMPARE(rn.RandInt(static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)), expected);
    QCOMPARE(draws.calls(), 1);
}

// A single-value range returns that value, while an inverted range returns 0, even where 0 lies
// outside both bounds.
void TestRandNumbers::randIntDrawsNothingForAnEmptyOrSingleValueRange_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("expected");

    QTest::newRow("5..5") << 5 << 5 << 5;
    QTest::newRow("-32768..-32768") << -32768 << -32768 << -32768;
    QTest::newRow("5..4") << 5 << 4 << 0;
    // In 16-bit arithmetic high - low + 1 would wrap from -65534 to 2 and look like a valid
    // two-value range, so the bounds must be compared or widened first.
    QTest::newRow("32767..-32768") << 32767 << -32768 << 0;
}

void TestRandNumbers::randIntDrawsNothingForAnEmptyOrSingleValueRange()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, expected);

    RandNumbers rn;
    ScriptedDraws draws; // any draw would throw
    QCOMPARE(rn.RandInt(static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)), expected);
    QCOMPARE(draws.calls(), 0);
}

void TestRandNumbers::randIntGivesEachValueAboutEquallyOften()
{
    // A fixed seed: the counts are the same on every run.
    random::seed(20240601u);
    RandNumbers rn;
    std::array<int, 7> counts{};
    constexpr int kDraws = 70000;
    for (int n = 0; n < kDraws; ++n) {
        const int v = rn.RandInt(-3, 3);
        // Must come before the count: QVERIFY2 returns on failure, which keeps v + 3 within the
        // seven counters, 0 to 6.
        QVERIFY2(v >= -3 && v <= 3, qPrintable(QString::number(v)));
        ++counts[static_cast<std::size_t>(v + 3)];
    }
    // 10000 expected each; the standard deviation is about 93.
    for (std::size_t i = 0; i < counts.size(); ++i)
        QVERIFY2(counts[i] > 9500 && counts[i] < 10500,
                 qPrintable(QStringLiteral("%1 came %2 times").arg(int(i) - 3).arg(counts[i])));
}

// With range 1..3 a draw becomes floor(3 r + 1), so 0.0, 0.5 and 0.9 give 1, 2 and 3. In the first
// row the second 1 is rejected and 0.5 then fills the same index with 2, so three elements cost
// four draws.
void TestRandNumbers::randArrayRedrawsADuplicateAtTheSameIndex_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("expected");

    // Spare elements past num_in_array (3) hold 99 and must stay so.
    QTest::newRow("duplicate of the previous element")
        << 1 << 3 << QList<float>{0.0f, 0.0f, 0.5f, 0.9f} << QList<int>{1, 2, 3, 99, 99};
    // The third draw gives 3 again, which sits at index 0 and not next to the new value, so a
    // check against only the previous element would fail here.
    QTest::newRow("duplicate of the first element")
        << 1 << 3 << QList<float>{0.9f, 0.0f, 0.9f, 0.5f} << QList<int>{3, 1, 2, 99, 99};
    // The count of 65536 available values must not wrap to 0, or the range would seem too small
    // for three elements.
    QTest::newRow("full 16-bit range") << -32768 << 32767 << QList<float>{0.0f, 0.5f, kBelowOne}
                                       << QList<int>{-32768, 0, 32767, 99, 99};
}

void TestRandNumbers::randArrayRedrawsADuplicateAtTheSameIndex()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, expected);

    RandNumbers rn;
    std::vector<std::int16_t> array(5, 99);
    ScriptedDraws draws(script);
    QVERIFY(
        rn.RandArray(array, 3, static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)));
    QCOMPARE(toList(array), expected);
    // Equal counts show that each duplicate cost exactly one extra draw.
    QCOMPARE(draws.calls(), script.size());
}

// The call fails without drawing when the range holds fewer values than asked for, since distinct
// values could then never be found. Exactly num elements are zeroed: 4 from 1..3 clears four and
// leaves the fifth at 7.
void TestRandNumbers::randArrayZeroesTheElementsWhenTheRangeIsTooSmall_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("4 from 1..3") << 4 << 1 << 3 << false << QList<int>{0, 0, 0, 0, 7};
    QTest::newRow("2 from 5..4") << 2 << 5 << 4 << false << QList<int>{0, 0, 7, 7, 7};
    // An inverted range reports failure even when there is nothing to fill, whereas a count of
    // zero or less over a valid range succeeds and writes nothing.
    QTest::newRow("0 from 5..4") << 0 << 5 << 4 << false << QList<int>{7, 7, 7, 7, 7};
    QTest::newRow("0 from 1..3") << 0 << 1 << 3 << true << QList<int>{7, 7, 7, 7, 7};
    QTest::newRow("-2 from 1..3") << -2 << 1 << 3 << true << QList<int>{7, 7, 7, 7, 7};
}

void TestRandNumbers::randArrayZeroesTheElementsWhenTheRangeIsTooSmall()
{
    QFETCH(int, num);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, result);
    QFETCH(QList<int>, expected);

    RandNumbers rn;
    std::vector<std::int16_t> array(5, 7);
    ScriptedDraws draws;
    QCOMPARE(rn.RandArray(array, static_cast<std::int16_t>(num), static_cast<std::int16_t>(low),
                          static_cast<std::int16_t>(high)),
             result);
    QCOMPARE(toList(array), expected);
    QCOMPARE(draws.calls(), 0);
}

// Neither path checks the array's size up front: elements before the failing index keep what was
// written. Asking for 4 from 1..3 takes the zeroing path, which fails at index 2 without a draw.
void TestRandNumbers::randArrayFailsAtTheFirstElementPastTheArray_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("expected");

    // Two elements, range 1..3. The third value is drawn before its store fails.
    QTest::newRow("filling") << 3 << QList<float>{0.0f, 0.5f, 0.9f} << QList<int>{1, 2};
    QTest::newRow("zeroing") << 4 << QList<float>{} << QList<int>{0, 0};
}

void TestRandNumbers::randArrayFailsAtTheFirstElementPastTheArray()
{
    QFETCH(int, num);
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, expected);

    RandNumbers rn;
    // The fill value 7 lies outside 1..3 and is not 0, so an element that was never written would
    // show.
    std::vector<std::int16_t> array(2, 7);
    ScriptedDraws draws(script);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             rn.RandArray(array, static_cast<std::int16_t>(num), 1, 3));
    QCOMPARE(toList(array), expected);
    QCOMPARE(draws.calls(), script.size());
}

// Index i climbs from 0 and each step swaps it with j, which may lie before, at or after i. In the
// first row the front goes 40 20 30 10, then 20 40 30 10, stays for (2 2), and ends as 20 10 30
// 40. A Fisher-Yates shuffle narrows the range of j at each step and would not give these results.
void TestRandNumbers::shuffleArraySwapsWithAnIndexFromTheWholeRange_data()
{
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("expected");

    // Four of six elements; j = floor(4 r).
    // j 3, 0, 2, 1: (0 3) (1 0) (2 2) (3 1)
    QTest::newRow("j 3 0 2 1") << QList<float>{0.75f, 0.0f, 0.5f, 0.25f}
                               << QList<int>{20, 10, 30, 40, 50, 60};
    // j 0 every time: the front element is swapped back into each place.
    QTest::newRow("j 0 0 0 0") << QList<float>{0.0f, 0.0f, 0.0f, 0.0f}
                               << QList<int>{40, 10, 20, 30, 50, 60};
}

void TestRandNumbers::shuffleArraySwapsWithAnIndexFromTheWholeRange()
{
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, expected);

    RandNumbers rn;
    std::vector<std::int16_t> array{10, 20, 30, 40, 50, 60};
    ScriptedDraws draws(script);
    rn.ShuffleArray(array, 4);
    QCOMPARE(toList(array), expected);
    // One draw per element, including the step that swaps an element with itself.
    QCOMPARE(draws.calls(), 4);
}

// One element has nothing to swap with, so the call must return before its first draw; zero and
// negative counts do the same.
void TestRandNumbers::shuffleArrayOfOneOrFewerDrawsNothing_data()
{
    QTest::addColumn<int>("num");
    QTest::newRow("1") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

void TestRandNumbers::shuffleArrayOfOneOrFewerDrawsNothing()
{
    QFETCH(int, num);

    RandNumbers rn;
    std::vector<std::int16_t> array{10, 20, 30};
    ScriptedDraws draws;
    rn.ShuffleArray(array, static_cast<std::int16_t>(num));
    QCOMPARE(toList(array), (QList<int>{10, 20, 30}));
    QCOMPARE(draws.calls(), 0);
}

// Checks what must hold for any shuffle: the first 20 elements stay a permutation of themselves
// and the last 4 never move. The rounds build on each other, since the array is not reset between
// them.
void TestRandNumbers::shuffleArrayKeepsTheValuesAndTheTail()
{
    random::seed(7u);
    RandNumbers rn;
    std::vector<std::int16_t> original(24);
    // Distinct ascending values mean that the sorted front must equal the first 20 originals
    // exactly, so a lost or doubled value shows up.
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<std::int16_t>(i * 3);
    std::vector<std::int16_t> array = original;
    bool moved = false;
    for (int round = 0; round < 50; ++round) {
        rn.ShuffleArray(array, 20);
        moved = moved || array != original;
        QVERIFY(std::equal(array.begin() + 20, array.end(), original.begin() + 20));
        // Sorts a copy, because sorting the array itself would undo the shuffle before the next
        // round.
        std::vector<std::int16_t> front(array.begin(), array.begin() + 20);
        std::sort(front.begin(), front.end());
        QVERIFY(std::equal(front.begin(), front.end(), original.begin()));
    }
    // Without this, a shuffle that did nothing at all would pass.
    QVERIFY(moved);
}

// Each step draws j before it touches the elements, so the draw for the failing step still counts:
// two in the first row, four in the second. The failing swap writes nothing, which is why element
// 1 is still 2 in the first row.
void TestRandNumbers::shuffleArrayFailsAtTheFirstSwapPastTheArray_data()
{
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("expected");

    // Three elements, num_in_array 5; j = floor(5 r).
    // (0 2), then j 4 lies past the end: the second swap does not happen.
    QTest::newRow("j past the end") << QList<float>{0.4f, 0.9f} << QList<int>{3, 2, 1};
    // (0 0) (1 0) (2 0), then i 3 lies past the end.
    QTest::newRow("i past the end") << QList<float>{0.0f, 0.0f, 0.0f, 0.0f} << QList<int>{3, 1, 2};
}

void TestRandNumbers::shuffleArrayFailsAtTheFirstSwapPastTheArray()
{
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, expected);

    RandNumbers rn;
    std::vector<std::int16_t> array{1, 2, 3};
    ScriptedDraws draws(script);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rn.ShuffleArray(array, 5));
    QCOMPARE(toList(array), expected);
    QCOMPARE(draws.calls(), script.size());
}

// A scan first looks for at least one free value in low..high, and only then does the drawing loop
// start. Without that scan, a range with nothing free would keep the loop rejecting draws forever.
// The empty scripts in the false rows prove that no draw is made there.
void TestRandNumbers::randNotInArrayDrawsUntilAFreeValue_data()
{
    QTest::addColumn<QList<int>>("array");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("randInt");

    // 1..4 over {1,2,3}: draws of 1 and 2 are rejected, 4 is taken.
    QTest::newRow("only 4 free") << QList<int>{1, 2, 3} << 3 << 1 << 4
                                 << QList<float>{0.0f, 0.3f, 0.99f} << true << 4;
    // 2 is the first free value, but the result is the draw.
    QTest::newRow("draw, not the first free value")
        << QList<int>{1, 3} << 2 << 1 << 4 << QList<float>{0.9f} << true << 4;
    // The 3 stored at index 2 does not count as taken, because only the first two elements are
    // searched. The draws give 1, 2 and then 3, which is accepted.
    QTest::newRow("elements past num_in_array ignored")
        << QList<int>{1, 2, 3} << 2 << 1 << 3 << QList<float>{0.0f, 0.5f, 0.7f} << true << 3;
    QTest::newRow("num_in_array 0: all free")
        << QList<int>{1, 2, 3} << 0 << 1 << 3 << QList<float>{0.0f} << true << 1;
    QTest::newRow("nothing free") << QList<int>{1, 2, 3} << 3 << 1 << 3 << QList<float>{} << false
                                  << 0;
    QTest::newRow("negative num_in_array: none free")
        << QList<int>{} << -1 << 1 << 3 << QList<float>{} << false << 0;
    // Equal bounds are refused outright: 5 is not in the array, yet the result is false.
    QTest::newRow("low = high") << QList<int>{9} << 1 << 5 << 5 << QList<float>{} << false << 0;
    QTest::newRow("high < low") << QList<int>{} << 0 << 5 << 4 << QList<float>{} << false << 0;
}

void TestRandNumbers::randNotInArrayDrawsUntilAFreeValue()
{
    QFETCH(QList<int>, array);
    QFETCH(int, num);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<float>, script);
    QFETCH(bool, result);
    QFETCH(int, randInt);

    RandNumbers rn;
    std::vector<std::int16_t> values = toArray(array);
    // Starts at a value no row expects, so the 0 reported on failure must have been written by the
    // call.
    std::int16_t out = 77;
    ScriptedDraws draws(script);
    QCOMPARE(rn.RandNotInArray(values, static_cast<std::int16_t>(num),
                               static_cast<std::int16_t>(low), static_cast<std::int16_t>(high),
                               out),
             result);
    QCOMPARE(int(out), randInt);
    QCOMPARE(draws.calls(), script.size());
    // The array is only searched, so it must come back unchanged.
    QCOMPARE(toList(values), array);
}

void TestRandNumbers::randNotInArrayFailsWhenItsScanReadsPastTheArray()
{
    // 1 is found at element 0; the scan for 2 reads element 1 of a one-element array.
    RandNumbers rn;
    std::vector<std::int16_t> values{1};
    std::int16_t out = 77;
    ScriptedDraws draws;
    // The exception leaves the scan before any draw and before the output is written, so out keeps
    // its 77.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rn.RandNotInArray(values, 3, 1, 4, out));
    QCOMPARE(int(out), 77);
    QCOMPARE(draws.calls(), 0);
}

// The divisors are stored in ascending order, and the search ends once one fewer than the count
// has been stored: count 4 keeps 1, 2 and 3. The rows fit an equality test made after each store,
// which counts of 1 and 0 never meet, so the number itself is then the only limit.
void TestRandNumbers::factorsStopsOneShortOfTheCount_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("divisors");

    QTest::newRow("12, room for 20") << 20 << 12 << QList<int>{1, 2, 3, 4, 6, 12};
    QTest::newRow("12, count 4") << 4 << 12 << QList<int>{1, 2, 3};
    QTest::newRow("12, count 2") << 2 << 12 << QList<int>{1};
    QTest::newRow("12, count 1 never stops") << 1 << 12 << QList<int>{1, 2, 3, 4, 6, 12};
    QTest::newRow("12, count 0 never stops") << 0 << 12 << QList<int>{1, 2, 3, 4, 6, 12};
    QTest::newRow("7, count 3 stops at 7") << 3 << 7 << QList<int>{1, 7};
    QTest::newRow("0") << 20 << 0 << QList<int>{};
    QTest::newRow("-12") << 20 << -12 << QList<int>{};
    // The largest 16-bit value divides itself, so the loop has to reach it; a 16-bit loop counter
    // could not step past it to finish.
    QTest::newRow("32767") << 20 << 32767 << QList<int>{1, 7, 31, 151, 217, 1057, 4681, 32767};
}

void TestRandNumbers::factorsStopsOneShortOfTheCount()
{
    QFETCH(int, num);
    QFETCH(int, number);
    QFETCH(QList<int>, divisors);

    RandNumbers rn;
    std::vector<std::int16_t> array(20, -1);
    QCOMPARE(
        int(rn.Factors(array, static_cast<std::int16_t>(num), static_cast<std::int16_t>(number))),
        divisors.size());
    QList<int> expected = divisors;
    // Pads with the array's fill value, so the comparison also proves that nothing was written
    // beyond the last divisor.
    expected.resize(20, -1);
    QCOMPARE(toList(array), expected);
}

// The count allows 19 divisors but the array holds three. Storing 4, the fourth divisor of 12,
// throws, and the three already stored remain.
void TestRandNumbers::factorsFailsAtTheFirstDivisorPastTheArray()
{
    RandNumbers rn;
    std::vector<std::int16_t> array(3, -1);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rn.Factors(array, 20, 12));
    QCOMPARE(toList(array), (QList<int>{1, 2, 3}));
}

// The control has a fixed size of 480 by 480 twips, which is 32 pixels at 15 twips each. The rows
// ask for sizes larger, smaller and off by less than a pixel; each position is a multiple of 15,
// so it falls on a whole pixel.
void TestRandNumbers::resizingAlwaysLeavesItSquare_data()
{
    QTest::addColumn<QRectF>("asked");

    QTest::newRow("wide") << QRectF(30, 45, 1000, 200);
    QTest::newRow("tall") << QRectF(0, 0, 100, 2000);
    QTest::newRow("one pixel off") << QRectF(15, 15, 495, 480);
    QTest::newRow("a twip off") << QRectF(15, 15, 480, 481);
    QTest::newRow("empty") << QRectF(60, 0, 0, 0);
}

void TestRandNumbers::resizingAlwaysLeavesItSquare()
{
    QFETCH(QRectF, asked);

    QWidget host;
    // The host owns the control and deletes it as its child.
    auto* rn = new RandNumbers(&host);
    QCOMPARE(pipwick::geometry(rn), QRectF(0, 0, 480, 480));
    pipwick::setGeometry(rn, asked);
    // Only the size snaps back; the requested position must be kept.
    QCOMPARE(pipwick::geometry(rn), QRectF(asked.topLeft(), QSizeF(480, 480)));
    QCOMPARE(rn->size(), QSize(32, 32));
}

// Resizes through QWidget in pixels instead of through the twip geometry, so the control has to
// correct its size when Qt resizes it directly. Design mode keeps it visible, and Qt puts off
// resize events for hidden widgets.
void TestRandNumbers::pixelResizeWhileShownSnapsBack()
{
    QWidget host;
    host.resize(200, 200);
    auto* rn = new RandNumbers(&host);
    rn->setDesignMode(true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    rn->resize(100, 60);
    QCOMPARE(rn->size(), QSize(32, 32));
    QCOMPARE(rn->twipSize(), QSizeF(480, 480));
}

// Creates the control by its registered name and checks that switching design mode alone shows and
// hides it.
void TestRandNumbers::hiddenAtRunTime()
{
    QWidget host;
    host.resize(200, 200);
    Control* control = createControl(QStringLiteral("Pipwick.RandNumbers"), &host);
    // Also fails if the name is not registered and null comes back, since qobject_cast passes null
    // through.
    QVERIFY(qobject_cast<RandNumbers*>(control));
    host.show();
    // The host has to be on screen first: a child of a hidden parent is never visible, so the next
    // check would otherwise prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!control->isVisible());

    control->setDesignMode(true);
    QVERIFY(control->isVisible());
    control->setDesignMode(false);
    QVERIFY(!control->isVisible());
}

void TestRandNumbers::designModeShowsItsPicture()
{
    QWidget host;
    host.resize(200, 200);
    auto* rn = new RandNumbers(&host);
    rn->setDesignMode(true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QImage shot = rn->grab().toImage();
    // grab() returns device pixels, so this size holds at a scale factor of 1.
    QCOMPARE(shot.size(), QSize(32, 32));
    QCOMPARE(shot.pixelColor(16, 16), paletteColor(Red));
    QCOMPARE(shot.pixelColor(0, 0), paletteColor(LightCyan));
    QCOMPARE(shot.pixelColor(31, 31), paletteColor(LightCyan));
    int black = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            black += shot.pixelColor(x, y) == paletteColor(Black) ? 1 : 0;
    // A loose lower bound that only proves digits were painted; designPicturePixels checks single
    // pixels.
    QVERIFY2(black > 40, "the digits are missing");
}

// Records what seed 5 yields, seeds with 5 again and then reads the properties. If the read left
// the generator alone, the same four numbers would come out.
void TestRandNumbers::readPropertiesReseedsTheSharedGenerator()
{
    random::seed(5u);
    std::array<float, 4> seeded{};
    for (float& v : seeded)
        v = random::next();

    // Built before the second seeding, so nothing the constructor does to the generator can
    // account for the difference.
    RandNumbers rn;
    random::seed(5u);
    rn.UserControl_ReadProperties(PropertyBag());
    std::array<float, 4> after{};
    for (float& v : after)
        v = random::next();
    // Four equal floats by chance are out of the question (about 2^-96).
    QVERIFY(after != seeded);
}

// Pairs of points on either side of an edge pin each shape's place: x 10 is background and 11 is
// red, 20 is red and 21 is background. A 7's bar covers x 3 to 7, and the bottom digits cover y 23
// to 29.
void TestRandNumbers::designPicturePixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("colour");

    // The red square runs from 11 to 20 both ways.
    QTest::newRow("square's top left") << QPoint(11, 11) << int{Red};
    QTest::newRow("square's bottom right") << QPoint(20, 20) << int{Red};
    QTest::newRow("left of the square") << QPoint(10, 15) << int{LightCyan};
    QTest::newRow("right of the square") << QPoint(21, 15) << int{LightCyan};
    QTest::newRow("above the square") << QPoint(15, 10) << int{LightCyan};
    QTest::newRow("below the square") << QPoint(15, 21) << int{LightCyan};
    // The top row of digits starts at (3, 2): a 4's first row lights only
    // its fourth column; the bottom row starts at (3, 23) with a 7's bar.
    QTest::newRow("4, top row") << QPoint(6, 2) << int{Black};
    QTest::newRow("beside the 4") << QPoint(3, 2) << int{LightCyan};
    QTest::newRow("7, top bar start") << QPoint(3, 23) << int{Black};
    QTest::newRow("7, top bar end") << QPoint(7, 23) << int{Black};
    QTest::newRow("gap after the 7") << QPoint(8, 23) << int{LightCyan};
    QTest::newRow("0, last digit's bottom") << QPoint(26, 29) << int{Black};
    QTest::newRow("below the digits") << QPoint(26, 30) << int{LightCyan};
}

void TestRandNumbers::designPicturePixels()
{
    QFETCH(QPoint, at);
    QFETCH(int, colour);

    RandNumbers rn;
    rn.setDesignMode(true);
    const QImage shot = rn.grab().toImage();
    QCOMPARE(shot.pixelColor(at), paletteColor(colour));
}

// Switches design mode on and off first, so that the check covers a control which has already been
// designed and not just a fresh one.
void TestRandNumbers::runningControlPaintsNothing()
{
    QWidget host;
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    auto* rn = new RandNumbers(&host);
    rn->setDesignMode(true);
    rn->setDesignMode(false);
    // The host is never shown here, so isVisible() would be false in any case; isHidden() tells
    // whether the control itself was hidden.
    QVERIFY(rn->isHidden());
    // Even when a host shows it anyway, only the host's background shows.
    rn->show();
    const QImage shot = host.grab(QRect(0, 0, 32, 32)).toImage();
    // A colour set only on the host, so seeing it at the control's centre means that the control
    // painted nothing over it.
    QCOMPARE(shot.pixelColor(16, 16), QColor(10, 20, 30));
}

// Supplies main() with the application object that the widget tests need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRandNumbers)
#include "tst_randnumbers.moc"
