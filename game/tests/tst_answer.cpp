// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a typed answer and working out the right one.
#include <game/answer.h>

#include <QTest>

#include <limits>

// Checks three free functions with tables of rows: readAnswer for typed text, computeAnswer for
// the result of an equation, and operandValue for the number on a tile. Qt Test calls the slot
// ending in _data to fill the rows, then runs the slot of the same name once per row, and no state
// passes between rows. The functions treat bad input differently: readAnswer returns no value for
// text out of range, while the other two hold a result at the nearest 16-bit limit.
class TestAnswer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedTextReadsAsNearest16BitNumber_data();
    void typedTextReadsAsNearest16BitNumber();
    void rightAnswerFollowsTheEquationType_data();
    void rightAnswerFollowsTheEquationType();
    void tileOperandsReadAsNumbers_data();
    void tileOperandsReadAsNumbers();
};

void TestAnswer::typedTextReadsAsNearest16BitNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    QTest::newRow("7") << QStringLiteral("7") << true << 7;
    QTest::newRow("leading zeros") << QStringLiteral("007") << true << 7;
    // Halves go to the even neighbour, so 4.5 gives 4 and 5.5 gives 6. Rounding halves up would
    // give 5 here.
    QTest::newRow("4.5 to even 4") << QStringLiteral("4.5") << true << 4;
    QTest::newRow("5.5 to even 6") << QStringLiteral("5.5") << true << 6;
    QTest::newRow("4.6 up") << QStringLiteral("4.6") << true << 5;
    QTest::newRow("trailing point") << QStringLiteral("12.") << true << 12;
    QTest::newRow("leading point, half to 0") << QStringLiteral(".5") << true << 0;
    QTest::newRow("negative") << QStringLiteral("-3") << true << -3;
    QTest::newRow("spaces around") << QStringLiteral(" 8 ") << true << 8;
    QTest::newRow("16-bit top") << QStringLiteral("32767") << true << 32767;
    QTest::newRow("16-bit bottom") << QStringLiteral("-32768") << true << -32768;
    // In rows where isNumber is false the value column is filler and is not compared.
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 0;
    QTest::newRow("lone point") << QStringLiteral(".") << false << 0;
    QTest::newRow("two points") << QStringLiteral("1..") << false << 0;
    QTest::newRow("beyond 16 bits") << QStringLiteral("99999") << false << 0;
    // The range applies to the rounded number: 32767.5 rounds to 32768, one above the largest
    // 16-bit value.
    QTest::newRow("rounds beyond 16 bits") << QStringLiteral("32767.5") << false << 0;
    QTest::newRow("exponent") << QStringLiteral("1e2") << false << 0;
    QTest::newRow("digit then letter") << QStringLiteral("7a") << false << 0;
    QTest::newRow("group separator") << QStringLiteral("1,5") << false << 0;
    QTest::newRow("plus sign") << QStringLiteral("+9") << true << 9;
    QTest::newRow("sign apart from digits") << QStringLiteral("- 3") << false << 0;
    QTest::newRow("two signs") << QStringLiteral("+-3") << false << 0;
    QTest::newRow("sign after") << QStringLiteral("3-") << false << 0;
    QTest::newRow("lone sign") << QStringLiteral("-") << false << 0;
    QTest::newRow("space inside") << QStringLiteral("1 2") << false << 0;
    // Tab, carriage return and line feed are dropped at the ends, but the no-break space in the
    // next row is not. QString::trimmed() strips both, so it could not satisfy the two rows alone.
    QTest::newRow("tab and line end around") << QStringLiteral("\t6\r\n") << true << 6;
    QTest::newRow("no-break space") << QStringLiteral("\u00A06") << false << 0;
    // QChar::isDigit() is true for this character and the full-width one below, so the accepted
    // digits have to be narrower than that.
    QTest::newRow("digits of another script") << QStringLiteral("\u0665") << false << 0;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF17") << false << 0;
}

void TestAnswer::typedTextReadsAsNearest16BitNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);

    const std::optional<std::int16_t> read = tallyhop::readAnswer(text);
    // A failed QCOMPARE returns from the slot, so the dereference below is reached only when the
    // optional holds a value.
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

void TestAnswer::rightAnswerFollowsTheEquationType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("answer");

    QTest::newRow("3 + 4") << 0 << 3 << 4 << 7;
    QTest::newRow("9 - 9") << 1 << 9 << 9 << 0;
    QTest::newRow("20 x 20") << 2 << 20 << 20 << 400;
    QTest::newRow("12 / 4") << 3 << 12 << 4 << 3;
    QTest::newRow("0 / 7") << 3 << 0 << 7 << 0;
    // A zero divisor must be caught before dividing, since integer division by zero is undefined
    // in C++.
    QTest::newRow("7 / 0") << 3 << 7 << 0 << 0;
    QTest::newRow("7 / 2 whole quotient") << 3 << 7 << 2 << 3;
    QTest::newRow("unknown type") << 4 << 3 << 4 << 0;
    QTest::newRow("negative type") << -1 << 3 << 4 << 0;
    // Never dealt, but they must not wrap around.
    QTest::newRow("sum held at the top") << 0 << 32767 << 1 << 32767;
    QTest::newRow("difference held at the bottom") << 1 << -32768 << 1 << -32768;
    // 300 x 300 is 90000; cut to 16 bits it would wrap to 24464.
    QTest::newRow("product held at the top") << 2 << 300 << 300 << 32767;
    QTest::newRow("product held at the bottom") << 2 << -300 << 300 << -32768;
    // The quotient is 32768, the one 16-bit division whose result does not fit.
    QTest::newRow("-32768 / -1 held") << 3 << -32768 << -1 << 32767;
}

void TestAnswer::rightAnswerFollowsTheEquationType()
{
    QFETCH(int, type);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, answer);
    QCOMPARE(tallyhop::computeAnswer(type, static_cast<std::int16_t>(a),
                                     static_cast<std::int16_t>(b)),
             answer);
}

void TestAnswer::tileOperandsReadAsNumbers_data()
{
    QTest::addColumn<QVariant>("operand");
    QTest::addColumn<int>("value");

    QTest::newRow("int") << QVariant(12) << 12;
    QTest::newRow("text") << QVariant(QStringLiteral("7")) << 7;
    QTest::newRow("half to even") << QVariant(2.5) << 2;
    QTest::newRow("empty") << QVariant() << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 0;
    QTest::newRow("beyond 16 bits") << QVariant(70000) << 32767;
    // Minus one followed by 400 zeros overflows a double, yet it must land on the bottom limit and
    // not on the 0 given for text that is no number.
    QTest::newRow("beyond a double")
        << QVariant(QStringLiteral("-1") + QString(400, QLatin1Char('0'))) << -32768;
}

void TestAnswer::tileOperandsReadAsNumbers()
{
    QFETCH(QVariant, operand);
    QFETCH(int, value);
    QCOMPARE(tallyhop::operandValue(operand), value);
}

QTEST_APPLESS_MAIN(TestAnswer)
#include "tst_answer.moc"
