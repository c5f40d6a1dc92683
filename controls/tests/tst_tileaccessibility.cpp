// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// What a screen reader learns about a tile: its role, its words and when they
// change. Run on an X server with the accessibility bus
// (with-accessibility-bus.sh), where the toolkit delivers accessibility events.
#include <pipwick/ctile.h>

#include "accessibleevents.h"

#include <QAccessible>
#include <QTest>

using namespace pipwick;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

QString accessibleName(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

} // namespace

class TestTileAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nameReadsTheEquationInWords_data();
    void nameReadsTheEquationInWords();
    void nameFollowsWhatTheTileShows();
    void hostsOwnNameAndDescriptionAreKept();
};

void TestTileAccessibility::initTestCase()
{
    // The bridge switches accessibility on once it has reached the bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void TestTileAccessibility::nameReadsTheEquationInWords_data()
{
    QTest::addColumn<QVariant>("op1");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QVariant>("op2");
    QTest::addColumn<QString>("words");
    QTest::newRow("addition") << QVariant(5) << QStringLiteral("+") << QVariant(6)
                              << QStringLiteral("5 plus 6");
    QTest::newRow("subtraction") << QVariant(12) << QStringLiteral("-") << QVariant(4)
                                 << QStringLiteral("12 minus 4");
    QTest::newRow("multiplication sign")
        << QVariant(3) << QStringLiteral("\u00D7") << QVariant(7) << QStringLiteral("3 times 7");
    QTest::newRow("division sign") << QVariant(20) << QStringLiteral("\u00F7") << QVariant(5)
                                   << QStringLiteral("20 divided by 5");
    QTest::newRow("operator without words")
        << QVariant(2) << QStringLiteral("^") << QVariant(8) << QStringLiteral("2 ^ 8");
    QTest::newRow("operands of text")
        << QVariant(QStringLiteral("x")) << QStringLiteral("+") << QVariant(QStringLiteral("y"))
        << QStringLiteral("x plus y");
}

void TestTileAccessibility::nameReadsTheEquationInWords()
{
    QFETCH(QVariant, op1);
    QFETCH(QString, op);
    QFETCH(QVariant, op2);
    QFETCH(QString, words);
    CTile tile;
    tile.setOp1(op1);
    tile.setOp2(op2);
    tile.setOperator(op);
    tile.setDrawState(tile_math_symbol);
    QCOMPARE(tile.spokenText(), words);
    QAccessibleInterface* iface = accessible(&tile);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), words);
    // The labels the tile draws with ("5\r\n6", "+") are not read on their own.
    QCOMPARE(iface->childCount(), 0);
}

void TestTileAccessibility::nameFollowsWhatTheTileShows()
{
    QWidget window;
    auto* tile = new CTile(&window);
    window.show();
    AccessibleEvents events;
    QCOMPARE(accessibleName(tile), QStringLiteral("0"));

    tile->setOp1(7);
    tile->setOp2(2);
    tile->setDrawState(tile_math_symbol);
    QCOMPARE(accessibleName(tile), QStringLiteral("7 plus 2"));
    QCOMPARE(events.count(QAccessible::NameChanged, tile), 1);

    // New operands are neither on screen nor read until they are drawn.
    tile->setOp1(9);
    QCOMPARE(accessibleName(tile), QStringLiteral("7 plus 2"));
    tile->DrawEquation();
    QCOMPARE(accessibleName(tile), QStringLiteral("9 plus 2"));
    QCOMPARE(events.count(QAccessible::NameChanged, tile), 2);
    // The same equation drawn again tells nothing new, nor do values that
    // go where the tile does not show them now.
    tile->setDrawState(tile_math_symbol);
    tile->setID(QStringLiteral("left 2"));
    tile->setSymbol(QStringLiteral("S"));
    QCOMPARE(events.count(QAccessible::NameChanged, tile), 2);

    tile->setSymbol(QStringLiteral("Q"));
    tile->setDrawState(tile_symbol);
    QCOMPARE(accessibleName(tile), QStringLiteral("Q"));
    QVERIFY(!accessible(tile)->state().invisible);

    // The back face and a hidden tile show no text and have none to read.
    tile->setDrawState(tile_back);
    QCOMPARE(accessibleName(tile), QString());
    QVERIFY(!accessible(tile)->state().invisible);
    tile->setDrawState(tile_hide);
    QCOMPARE(accessibleName(tile), QString());
    QVERIFY(accessible(tile)->state().invisible);
    QCOMPARE(events.count(QAccessible::NameChanged, tile), 4);
}

void TestTileAccessibility::hostsOwnNameAndDescriptionAreKept()
{
    CTile tile;
    tile.setOp1(4);
    tile.setOp2(4);
    tile.setDrawState(tile_math_symbol);
    AccessibleEvents events;
    tile.setAccessibleDescription(QStringLiteral("The ball is heading here."));
    QCOMPARE(accessible(&tile)->text(QAccessible::Description),
             QStringLiteral("The ball is heading here."));
    QCOMPARE(events.count(QAccessible::DescriptionChanged, &tile), 1);
    QCOMPARE(accessibleName(&tile), QStringLiteral("4 plus 4"));

    tile.setAccessibleName(QStringLiteral("Tile one"));
    QCOMPARE(accessibleName(&tile), QStringLiteral("Tile one"));
    // A host's name stands; the tile does not announce its own words over it.
    tile.setOp1(5);
    tile.DrawEquation();
    QCOMPARE(accessibleName(&tile), QStringLiteral("Tile one"));
    QCOMPARE(events.count(QAccessible::NameChanged, &tile), 1);
    QCOMPARE(tile.spokenText(), QStringLiteral("5 plus 4"));
}

QTEST_MAIN(TestTileAccessibility)
#include "tst_tileaccessibility.moc"
