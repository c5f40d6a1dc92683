// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening deal of a column and the re-deal of one tile: the exact draws,
// in order, and the rules every deal keeps.
#include <game/controldraws.h>
#include <game/dealing.h>

#include <pipwick/randnumbers.h>
#include <pipwick/random.h>

#include <QTest>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using tallyhop::ColumnDeal;
using tallyhop::Operands;

namespace {

// One named draw: the value RandInt(low, high) is to give.
struct Draw
{
    int value;
    int low;
    int high;
};

// Feeds the shared generator exactly the listed draws and notes any draw
// beyond them.
class ScriptedDraws
{
public:
    // Turns each wanted value into the middle of its slice of 0 to 1, so that float rounding
    // cannot push it into a neighbouring slice. A 3 from 0 to 9 becomes 3.5 / 10 = 0.35, a 12 from
    // 1 to 12 becomes 11.5 / 12, about 0.958.
    explicit ScriptedDraws(const QList<Draw>& draws)
    {
        for (const Draw& d : draws)
            m_values.push_back(
                static_cast<float>((d.value - d.low + 0.5) / (d.high - d.low + 1)));
        // The source holds a pointer to this object, so the object must stay in place while the
        // source is set. The destructor takes the source away again, also when a failed check
        // leaves the test early.
        pipwick::random::setSource([this] {
            // A draw past the end gets 0 and is counted, so the deal can go on and report() can
            // tell how many were too many.
            if (m_used >= m_values.size()) {
                ++m_extra;
                return 0.0f;
            }
            return m_values[m_used++];
        });
    }
    ~ScriptedDraws() { pipwick::random::setSource({}); }

    bool allUsedAndNoMore() const { return m_used == m_values.size() && m_extra == 0; }
    QString report() const
    {
        return QStringLiteral("%1 of %2 scripted draws used, %3 more asked for")
            .arg(m_used)
            .arg(m_values.size())
            .arg(m_extra);
    }

private:
    std::vector<float> m_values;
    std::size_t m_used = 0;
    int m_extra = 0;
};

QList<Draw> range(std::initializer_list<int> values, int low, int high)
{
    QList<Draw> out;
    for (int v : values)
        out.append({v, low, high});
    return out;
}

// Trial division up to the square root: 9 falls at d = 3, where 3 * 3 <= 9 still holds. 0 has to
// count as not prime, since the division check below asks about it too.
bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

} // namespace

Q_DECLARE_METATYPE(QList<Draw>)

class TestDealing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnTakesItsDrawsInOrder_data();
    void columnTakesItsDrawsInOrder();
    void redealTakesItsDrawsInOrder_data();
    void redealTakesItsDrawsInOrder();
    void everyDealKeepsTheRules_data();
    void everyDealKeepsTheRules();

private:
    // The window's own way of drawing: the rules ask, the control draws.
    pipwick::RandNumbers m_control;
    // Built from m_control, so it must stay declared below it: members are initialised in the
    // order of their declaration.
    tallyhop::ControlDraws m_numbers{m_control};
};

void TestDealing::columnTakesItsDrawsInOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("lowBefore");
    QTest::addColumn<QList<Draw>>("draws");
    QTest::addColumn<QList<int>>("operands"); // op1, op2 of tiles 0..4
    QTest::addColumn<int>("lowAfter");

    // A repeated value is drawn again at the same place.
    QTest::newRow("addition") << 0 << 9 << 0
                              << range({3, 1, 4, 1, 5, 9}, 0, 9) + range({2, 6, 5, 3, 5, 8}, 0, 9)
                              << QList<int>{3, 2, 1, 6, 4, 5, 5, 3, 9, 8} << 0;
    // One draw per tile from 0 up to its first operand; 0 - x leaves nothing
    // to draw.
    QTest::newRow("subtraction")
        << 1 << 9 << 0
        << range({0, 5, 9, 2, 7}, 0, 9) + range({3}, 0, 5) + range({9}, 0, 9) +
               range({1}, 0, 2) + range({0}, 0, 7)
        << QList<int>{0, 0, 5, 3, 9, 9, 2, 1, 7, 0} << 0;
    // The first operands of the five tiles are drawn before any second operand. A 20 that comes
    // back is skipped within either list, but one tile may hold 20 twice, as the two lists are
    // kept apart.
    QTest::newRow("multiplication")
        << 2 << 20 << 0
        << range({20, 0, 13, 20, 7, 19}, 0, 20) + range({20, 20, 0, 11, 4, 16}, 0, 20)
        << QList<int>{20, 20, 0, 0, 13, 11, 7, 4, 19, 16} << 0;
    // Left column of a fresh game: 0 gets any divisor, 1 gets 1, a prime gets
    // 1 or itself, 12 a divisor from 2, 3, 4, 6 and 4 can only be 2.
    QTest::newRow("division, left column")
        << 3 << 12 << 0
        << range({0, 1, 7, 12, 4}, 0, 12) + range({5}, 1, 12) + range({1}, 0, 1) +
               range({4}, 1, 4)
        << QList<int>{0, 5, 1, 1, 7, 7, 12, 6, 4, 2} << 1;
    // Low starts at 1, as the left column leaves it. 1 takes its divisor without a draw; 2 is
    // prime and its 0 means divisor 1; 18 takes the first of 2, 3, 6, 9; 15 the second of 3, 5; 16
    // the third of 2, 4, 8.
    QTest::newRow("division, right column")
        << 3 << 20 << 1
        << range({1, 2, 18, 15, 16}, 1, 20) + range({0}, 0, 1) + range({1}, 1, 4) +
               range({2}, 1, 2) + range({3}, 1, 3)
        << QList<int>{1, 1, 2, 1, 18, 2, 15, 5, 16, 8} << 1;
    // Type 9 follows the division rules, down to the low end moving to 1. 3 is the one inner
    // divisor of 9, so no draw is spent on it; 8 takes the second of 2 and 4.
    QTest::newRow("unknown type deals as division")
        << 9 << 9 << 0
        << range({6, 9, 8, 3, 2}, 0, 9) + range({1}, 1, 2) + range({2}, 1, 2) +
               range({1}, 0, 1) + range({0}, 0, 1)
        << QList<int>{6, 2, 9, 3, 8, 4, 3, 3, 2, 1} << 1;
}

void TestDealing::columnTakesItsDrawsInOrder()
{
    QFETCH(int, type);
    QFETCH(int, highest);
    QFETCH(int, lowBefore);
    QFETCH(QList<Draw>, draws);
    QFETCH(QList<int>, operands);
    QFETCH(int, lowAfter);

    ScriptedDraws script(draws);
    auto low = static_cast<std::int16_t>(lowBefore);
    // Low is passed as a variable because the deal may change it: a division column raises it from
    // 0 to 1, which is compared last.
    const ColumnDeal deal =
        tallyhop::dealColumn(m_numbers, type, low, static_cast<std::int16_t>(highest));
    // Checked before the operands, since one draw too many or too few shifts what follows, and
    // report() names that cause.
    QVERIFY2(script.allUsedAndNoMore(), qPrintable(script.report()));
    for (int k = 0; k < 5; ++k) {
        const Operands& o = deal[static_cast<std::size_t>(k)];
        QCOMPARE(o.op1, operands[2 * k]);
        QCOMPARE(o.op2, operands[2 * k + 1]);
    }
    QCOMPARE(low, lowAfter);
}

void TestDealing::redealTakesItsDrawsInOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("lowBefore");
    QTest::addColumn<QList<int>>("column");
    QTest::addColumn<QList<Draw>>("draws");
    QTest::addColumn<int>("op1");
    QTest::addColumn<int>("op2");
    QTest::addColumn<int>("lowAfter");

    // The answered tile held 3: neither 3 nor any other first operand of the
    // column comes back; the second operand may repeat one.
    QTest::newRow("addition") << 0 << 9 << 0 << QList<int>{3, 1, 4, 5, 9}
                              << range({3, 9, 6}, 0, 9) + range({6}, 0, 9) << 6 << 6 << 0;
    // 5 and 0 are in the column and are drawn again; 4 is new. The second operand is then drawn
    // from 0 up to that 4, so 4 - 4 is allowed.
    QTest::newRow("subtraction") << 1 << 9 << 0 << QList<int>{0, 5, 9, 2, 7}
                                 << range({5, 0, 4}, 0, 9) + range({4}, 0, 4) << 4 << 4 << 0;
    QTest::newRow("multiplication") << 2 << 20 << 0 << QList<int>{20, 0, 13, 7, 19}
                                    << range({13, 12}, 0, 20) + range({20}, 0, 20) << 12 << 20
                                    << 0;
    // 12 is taken, so 9 comes next. 3 is its one divisor besides 1 and 9, and no second draw
    // follows.
    QTest::newRow("division, composite") << 3 << 12 << 1 << QList<int>{1, 7, 12, 6, 4}
                                         << range({12, 9}, 1, 12) << 9 << 3 << 1;
    QTest::newRow("division, prime") << 3 << 12 << 1 << QList<int>{1, 7, 12, 6, 4}
                                     << range({11}, 1, 12) + range({1}, 0, 1) << 11 << 11 << 1;
    // The first operand is drawn before the low end moves up to 1.
    QTest::newRow("division from 0") << 3 << 12 << 0 << QList<int>{1, 2, 3, 4, 5}
                                     << range({0}, 0, 12) + range({12}, 1, 12) << 0 << 12 << 1;
}

void TestDealing::redealTakesItsDrawsInOrder()
{
    QFETCH(int, type);
    QFETCH(int, highest);
    QFETCH(int, lowBefore);
    QFETCH(QList<int>, column);
    QFETCH(QList<Draw>, draws);
    QFETCH(int, op1);
    QFETCH(int, op2);
    QFETCH(int, lowAfter);

    // The first operand of the answered tile is in this list along with the other four, which is
    // what keeps it from coming straight back.
    std::vector<std::int16_t> firsts(column.begin(), column.end());
    ScriptedDraws script(draws);
    auto low = static_cast<std::int16_t>(lowBefore);
    const Operands o = tallyhop::redealTile(m_numbers, type, low,
                                            static_cast<std::int16_t>(highest), firsts);
    QVERIFY2(script.allUsedAndNoMore(), qPrintable(script.report()));
    QCOMPARE(o.op1, op1);
    QCOMPARE(o.op2, op2);
    QCOMPARE(low, lowAfter);
}

void TestDealing::everyDealKeepsTheRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("highest");
    // With highest 9, division has the values 1 to 9 once low has moved up. Five of them are in
    // the column, so four are left for a new tile and drawing until a free value turns up can end.
    for (int type = 0; type <= 3; ++type)
        for (int highest : {9, 10, 12, 15, 20})
            QTest::addRow("type %d, highest %d", type, highest) << type << highest;
}

void TestDealing::everyDealKeepsTheRules()
{
    QFETCH(int, type);
    QFETCH(int, highest);
    const auto high = static_cast<std::int16_t>(highest);

    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        pipwick::random::seed(seed);
        std::int16_t low = 0;
        std::array<ColumnDeal, 2> columns;
        columns[0] = tallyhop::dealColumn(m_numbers, type, low, high);
        // Both deals share low. For division the first one starts at 0 and leaves 1 behind, so
        // this one cannot deal a 0.
        columns[1] = tallyhop::dealColumn(m_numbers, type, low, high);
        QCOMPARE(low, type == 3 ? 1 : 0);

        for (int side = 0; side < 2; ++side) {
            ColumnDeal& deal = columns[static_cast<std::size_t>(side)];
            std::vector<std::int16_t> firsts;
            // Twenty answered tiles in a row on this column.
            for (int round = 0; round <= 20; ++round) {
                firsts.clear();
                std::set<int> seconds;
                for (const Operands& o : deal) {
                    firsts.push_back(o.op1);
                    seconds.insert(o.op2);
                    QVERIFY(o.op1 >= 0 && o.op1 <= highest);
                    QVERIFY(o.op2 >= 0 && o.op2 <= highest);
                    if (type == 1)
                        QVERIFY2(o.op2 <= o.op1, "a subtraction below zero");
                    if (type == 3) {
                        // Must come before the remainder check: QVERIFY returns on failure and so
                        // keeps a 0 away from the % operator.
                        QVERIFY(o.op2 >= 1);
                        QVERIFY2(o.op1 % o.op2 == 0, "a division with a remainder");
                        if (o.op1 == 1)
                            QCOMPARE(o.op2, 1);
                        else if (isPrime(o.op1))
                            QVERIFY(o.op2 == 1 || o.op2 == o.op1);
                        else if (o.op1 > 1)
                            QVERIFY(o.op2 != 1 && o.op2 != o.op1);
                        // 0 / x only in the left column of a fresh deal.
                        if (o.op1 == 0)
                            QCOMPARE(side, 0);
                    }
                }
                QCOMPARE(std::set<int>(firsts.begin(), firsts.end()).size(), 5u);
                // Distinct second operands are a rule of the fresh deal for addition and
                // multiplication. A re-dealt tile may repeat one, so later rounds do not ask for
                // it.
                if (round == 0 && (type == 0 || type == 2))
                    QCOMPARE(seconds.size(), 5u);

                // Takes the tiles in turn: rounds 0 to 4 replace tiles 0 to 4, and round 5 starts
                // over at tile 0.
                const auto target = static_cast<std::size_t>(round % 5);
                const Operands next = tallyhop::redealTile(m_numbers, type, low, high, firsts);
                // The list still holds the operand of the tile being replaced, so this also proves
                // that the tile gets a different one.
                QVERIFY(std::find(firsts.begin(), firsts.end(), next.op1) == firsts.end());
                // Low is 1 by now for both sides, so even the left column gets no new 0.
                if (type == 3)
                    QVERIFY(next.op1 != 0);
                deal[target] = next;
            }
        }
    }
}

QTEST_MAIN(TestDealing)
#include "tst_dealing.moc"
