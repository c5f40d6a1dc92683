// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The frame every control shares: palette, property bag, registry, the shared
// generator, twip geometry and the property-changed notification.
#include <pipwick/control.h>
#include <pipwick/ctile.h>
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/registry.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include "eventcounter.h"

#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace pipwick;

namespace {

// Counts layouts and lets a test raise the notification every setter ends with.
class CountingControl : public Control
{
    Q_OBJECT

public:
    using Control::Control;
    // Records each layout pass and the twip size in force at that moment, so a test can check both
    // how often a layout ran and which size it saw.
    void UserControl_Resize() override
    {
        ++resizes;
        laidOutAt = twipSize();
    }
    void notify(const QString& name) { PropertyChanged(name); }

    int resizes = 0;
    // Holds the size of the latest layout only. Until the first one it is the invalid QSizeF of -1
    // by -1.
    QSizeF laidOutAt;
};

} // namespace

// Qt Test runs each private slot as a test, in the order declared here. A slot whose name ends in
// _data is not a test itself: it fills the rows on which the slot of the same base name runs, once
// for each row.
class TestFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shapeDrawsItsBorderInsideItsEdges_data();
    void shapeDrawsItsBorderInsideItsEdges();
    void shapeShowsEveryChangeOfItsLook_data();
    void shapeShowsEveryChangeOfItsLook();
    // Qt Test calls this after every test function and every data row, also after a failed one. A
    // failed check returns from its test at once, so state shared by the whole process has to be
    // put back here and not at the end of the test.
    void cleanup()
    {
        // An empty function removes the scripted source. One of the sources below refers to a
        // local variable of its test, so it must not stay installed once that test has returned.
        random::setSource({});
        // Brings back names that a test removed. It also runs when nothing was removed, so
        // registerLibrary must accept names that are already registered.
        registerLibrary();
    }

    void paletteGivesTheSixteenColours_data();
    void paletteGivesTheSixteenColours();
    void paletteRejectsIndicesOutside0To15_data();
    void paletteRejectsIndicesOutside0To15();
    void colourValuesPutRedInTheLowByte_data();
    void colourValuesPutRedInTheLowByte();

    void bagNamesIgnoreLetterCase();
    void bagDropsAValueEqualToItsDefault();
    void bagKeepsTheOrderNamesWereFirstWritten();
    void bagComparesValuesAcrossNumberTypes_data();
    void bagComparesValuesAcrossNumberTypes();
    void bagKeepsTheExtentInHundredthsOfAMillimetre();
    void restoredValuesConvertToWholeNumbers_data();
    void restoredValuesConvertToWholeNumbers();
    void restoredValuesThatDoNotFitFail();

    void registryCreatesTheLibraryClasses_data();
    void registryCreatesTheLibraryClasses();
    void registryGivesNullForAnUnknownName();
    void unregisteringRemovesTheNamesUntilRegisteredAgain();

    void seedGivesARepeatableSequenceInZeroToOne();
    void sourceScriptsTheDrawsUntilRemoved();
    void sourceValuesAreClampedIntoZeroToOne_data();
    void sourceValuesAreClampedIntoZeroToOne();
    void twoControlsShareOneSequence();

    void twipGeometryIsKeptExactly();
    void aWidgetMovedStepByStepKeepsItsPixelSize();
    void pixelChangesBehindOurBackAreReadAsPixels();
    void hiddenControlIsLaidOutOnceForEachSizeChange();
    void shownControlIsLaidOutWhenResizedInPixels();
    void propertyChangedRaisesBothSignals();
};

void TestFrame::paletteGivesTheSixteenColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");

    // The position in the table is the index. Bit 0 adds blue, bit 1 green and bit 2 red at 128,
    // and adding 8 raises them to 255: 3 is {0, 128, 128} and 11 is {0, 255, 255}. The two greys
    // break the pattern, with the lighter one at 7 and the darker one at 8.
    const std::array<QColor, 16> table{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    for (int i = 0; i < 16; ++i)
        QTest::addRow("%d", i) << i << table[static_cast<std::size_t>(i)];
}

void TestFrame::paletteGivesTheSixteenColours()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QCOMPARE(paletteColor(index), colour);
}

void TestFrame::paletteRejectsIndicesOutside0To15_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("16") << 16;
    // The extremes catch a check that looks at the low bits only: masked with 15, int min would
    // become 0 and int max 15, and both would pass as valid.
    QTest::newRow("int min") << std::numeric_limits<int>::min();
    QTest::newRow("int max") << std::numeric_limits<int>::max();
}

void TestFrame::paletteRejectsIndicesOutside0To15()
{
    QFETCH(int, index);
    // The check fails when nothing is thrown and also when the exception is of an unrelated type.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, paletteColor(index));
}

void TestFrame::colourValuesPutRedInTheLowByte_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("value");

    QTest::newRow("black") << QColor(0, 0, 0) << 0;
    QTest::newRow("red") << QColor(255, 0, 0) << 255;
    QTest::newRow("green") << QColor(0, 255, 0) << 65280;
    QTest::newRow("blue") << QColor(0, 0, 255) << 16711680;
    QTest::newRow("white") << QColor(255, 255, 255) << 16777215;
    // A value is red + 256 * green + 65536 * blue. Here that is 192 * (1 + 256 + 65536) = 192 *
    // 65793 = 12632256.
    QTest::newRow("palette 7") << QColor(192, 192, 192) << 12632256;
}

void TestFrame::colourValuesPutRedInTheLowByte()
{
    QFETCH(QColor, colour);
    QFETCH(int, value);
    QCOMPARE(colorValue(colour), value);
    // QColor equality includes alpha, and the expected colours are opaque, so the way back from a
    // number must give alpha 255.
    QCOMPARE(colorFromValue(value), colour);
}

void TestFrame::bagNamesIgnoreLetterCase()
{
    PropertyBag bag;
    // The third argument is the default. 3 differs from 2, so an entry is made.
    bag.WriteProperty(QStringLiteral("DrawState"), 3, 2);
    QCOMPARE(bag.ReadProperty(QStringLiteral("drawstate"), 2).toInt(), 3);
    QVERIFY(bag.contains(QStringLiteral("DRAWSTATE")));
    // Names are listed in lower case, whatever case they were written in.
    QCOMPARE(bag.names(), QStringList{QStringLiteral("drawstate")});

    // A second write in another case replaces the one entry.
    bag.WriteProperty(QStringLiteral("DRAWSTATE"), 1, 2);
    QCOMPARE(bag.size(), 1);
    QCOMPARE(bag.ReadProperty(QStringLiteral("DrawState"), 2).toInt(), 1);
}

void TestFrame::bagDropsAValueEqualToItsDefault()
{
    PropertyBag bag;
    // Writing the default leaves no entry at all, so the bag stays empty.
    bag.WriteProperty(QStringLiteral("Op1"), 0, 0);
    QVERIFY(!bag.contains(QStringLiteral("Op1")));
    QVERIFY(bag.isEmpty());

    bag.WriteProperty(QStringLiteral("Op1"), 12, 0);
    QCOMPARE(bag.ReadProperty(QStringLiteral("Op1"), 0).toInt(), 12);
    // Back at its default: the older entry goes, and a read gives the default.
    bag.WriteProperty(QStringLiteral("Op1"), 0, 0);
    QVERIFY(!bag.contains(QStringLiteral("Op1")));
    QCOMPARE(bag.ReadProperty(QStringLiteral("Op1"), 0), QVariant(0));
    // The default given to the read counts, not the one from an earlier write: the writes used 0,
    // yet this read gives "none".
    QCOMPARE(bag.ReadProperty(QStringLiteral("Op1"), QStringLiteral("none")),
             QVariant(QStringLiteral("none")));
}

void TestFrame::bagKeepsTheOrderNamesWereFirstWritten()
{
    PropertyBag bag;
    // Text never equals a number here, so a default of 0 makes sure that "A" is stored.
    bag.WriteProperty(QStringLiteral("Symbol"), QStringLiteral("A"), 0);
    bag.WriteProperty(QStringLiteral("BackColor"), 4, 1);
    bag.WriteProperty(QStringLiteral("ID"), 9, 0);
    // Replaces the value in place. Removing the entry and adding it again would move "symbol"
    // behind "id".
    bag.WriteProperty(QStringLiteral("symbol"), QStringLiteral("B"), 0);
    QCOMPARE(bag.names(), (QStringList{QStringLiteral("symbol"), QStringLiteral("backcolor"),
                                       QStringLiteral("id")}));
    QCOMPARE(bag.ReadProperty(QStringLiteral("Symbol"), 0), QVariant(QStringLiteral("B")));
}

void TestFrame::bagComparesValuesAcrossNumberTypes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<bool>("stored");

    // The last column tells whether the bag keeps the value. Here int 0 equals double 0.0, so the
    // write stores nothing.
    QTest::newRow("int and double 0") << QVariant(0) << QVariant(0.0) << false;
    QTest::newRow("short and int") << QVariant::fromValue<qint16>(7) << QVariant(7) << false;
    // True counts as -1 in comparisons with numbers. It is therefore dropped against a default of
    // -1 but kept against 1, two rows further down.
    QTest::newRow("True and -1") << QVariant(true) << QVariant(-1) << false;
    QTest::newRow("False and 0") << QVariant(false) << QVariant(0) << false;
    QTest::newRow("True and 1") << QVariant(true) << QVariant(1) << true;
    QTest::newRow("palette enum and int") << QVariant::fromValue(Blue) << QVariant(1) << false;
    QTest::newRow("same text") << QVariant(QStringLiteral("+")) << QVariant(QStringLiteral("+"))
                               << false;
    QTest::newRow("text in another case")
        << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("A")) << true;
    // Text is not parsed for the comparison: "0" and the number 0 are different and the text is
    // stored.
    QTest::newRow("digit text and number") << QVariant(QStringLiteral("0")) << QVariant(0) << true;
    QTest::newRow("different numbers") << QVariant(4) << QVariant(1) << true;
    // An empty QVariant equals 0, another empty one and empty text. Against anything else, such as
    // 1 or "+", it differs and is stored.
    QTest::newRow("empty and 0") << QVariant() << QVariant(0) << false;
    QTest::newRow("empty and empty") << QVariant() << QVariant() << false;
    QTest::newRow("empty and empty text") << QVariant() << QVariant(QString()) << false;
    QTest::newRow("empty and 1") << QVariant() << QVariant(1) << true;
    QTest::newRow("empty and +") << QVariant() << QVariant(QStringLiteral("+")) << true;
}

void TestFrame::bagComparesValuesAcrossNumberTypes()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, defaultValue);
    QFETCH(bool, stored);

    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Value"), value, defaultValue);
    QCOMPARE(bag.contains(QStringLiteral("Value")), stored);
}

void TestFrame::restoredValuesConvertToWholeNumbers_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("whole");
    QTest::newRow("whole number") << QVariant(7) << 7;
    // A half goes to the even neighbour: 4.5 gives 4, 5.5 gives 6 and -2.5 gives -2. Rounding
    // halves away from zero would give 5, 6 and -3.
    QTest::newRow("half rounds to even, down") << QVariant(4.5) << 4;
    QTest::newRow("half rounds to even, up") << QVariant(5.5) << 6;
    QTest::newRow("negative half") << QVariant(-2.5) << -2;
    QTest::newRow("number saved as text") << QVariant(QStringLiteral("12")) << 12;
    QTest::newRow("zero with a fraction, as text") << QVariant(QStringLiteral("0.0")) << 0;
    QTest::newRow("half as text rounds to even") << QVariant(QStringLiteral("2.5")) << 2;
    // As in the bag's comparison, True becomes -1 and not 1.
    QTest::newRow("True") << QVariant(true) << -1;
    QTest::newRow("False") << QVariant(false) << 0;
}

void TestFrame::restoredValuesConvertToWholeNumbers()
{
    QFETCH(QVariant, stored);
    QFETCH(int, whole);
    // The casts give both sides of QCOMPARE the same type, which it needs. toInteger returns a
    // 16-bit number.
    QCOMPARE(int(toInteger(stored)), whole);
    QCOMPARE(int(toLong(stored)), whole);
    QCOMPARE(toBoolean(stored), whole != 0);
}

void TestFrame::restoredValuesThatDoNotFitFail()
{
    // Text that is no number raises invalid_argument, while a number too large for the target
    // raises out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, toLong(QVariant(QStringLiteral("abc"))));
    // 32768 is one more than a 16-bit integer holds, while -32768 on the next line is the lowest
    // that fits.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, toInteger(QVariant(32768)));
    QCOMPARE(toInteger(QVariant(-32768)), std::int16_t(-32768));
    // This is 2 to the power of 32. The range has to be checked on the double, since keeping just
    // the low 32 bits would turn it into 0 without an error.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, toLong(QVariant(4294967296.0)));
    // The text is converted by its number, so "0" is false although it is not empty.
    QCOMPARE(toBoolean(QVariant(QStringLiteral("0"))), false);
}

void TestFrame::bagKeepsTheExtentInHundredthsOfAMillimetre()
{
    PropertyBag bag;
    // The extent is given in twips, 1440 to the inch, and an inch is 2540 hundredths of a
    // millimetre. So 1440 is stored as 2540 and 720 as 1270.
    bag.setExtent(QSizeF(1440, 720));
    QCOMPARE(bag.ReadProperty(QStringLiteral("_extentx")).toInt(), 2540);
    QCOMPARE(bag.ReadProperty(QStringLiteral("_ExtentY")).toInt(), 1270);
    QCOMPARE(bag.extent(), QSizeF(1440, 720));

    // Whole hundredths are kept: 480 twips are 846.67 of them.
    bag.setExtent(QSizeF(480, 7200));
    QCOMPARE(bag.ReadProperty(PropertyBag::ExtentX).toInt(), 847);
    QCOMPARE(bag.ReadProperty(PropertyBag::ExtentY).toInt(), 12700);
    // The rounded 847 reads back as 847 * 1440 / 2540 = 480.19 twips. One hundredth of a
    // millimetre is about 0.57 twips, so rounding to whole ones costs less than 0.3 and stays
    // inside the tolerance.
    QVERIFY(std::abs(bag.extent().width() - 480) < 0.5);
    QVERIFY(std::abs(bag.extent().height() - 7200) < 0.5);
}

void TestFrame::registryCreatesTheLibraryClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    QTest::newRow("tile") << QStringLiteral("Pipwick.CTile") << QStringLiteral("pipwick::CTile");
    QTest::newRow("tile, lower case")
        << QStringLiteral("pipwick.ctile") << QStringLiteral("pipwick::CTile");
    QTest::newRow("random numbers")
        << QStringLiteral("Pipwick.RandNumbers") << QStringLiteral("pipwick::RandNumbers");
    QTest::newRow("random numbers, upper case")
        << QStringLiteral("PIPWICK.RANDNUMBERS") << QStringLiteral("pipwick::RandNumbers");
}

void TestFrame::registryCreatesTheLibraryClasses()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    QWidget host;
    // The host is the parent and so owns the control, which is deleted with it at the end of the
    // test.
    Control* control = createControl(name, &host);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &host);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    if (className == QLatin1String("pipwick::CTile"))
        QVERIFY(qobject_cast<CTile*>(control));
    else
        QVERIFY(qobject_cast<RandNumbers*>(control));
}

void TestFrame::registryGivesNullForAnUnknownName()
{
    QVERIFY(!createControl(QStringLiteral("Pipwick.Nothing")));
    // The class name alone is not enough: the library prefix is part of the registered name.
    QVERIFY(!createControl(QStringLiteral("CTile")));
    QVERIFY(!createControl(QString()));
}

void TestFrame::unregisteringRemovesTheNamesUntilRegisteredAgain()
{
    // The names are taken while everything is still registered, since both loops below need the
    // full list.
    const QStringList names = libraryCreationNames();
    QVERIFY(names.contains(QStringLiteral("Pipwick.CTile")));
    QVERIFY(names.contains(QStringLiteral("Pipwick.RandNumbers")));

    QVERIFY(unregisterControl(QStringLiteral("pipwick.ctile")));
    // Only a name that was there is reported as removed.
    QVERIFY(!unregisterControl(QStringLiteral("Pipwick.CTile")));
    QVERIFY(!unregisterControl(QStringLiteral("Never.Registered")));
    // The tile is already gone at this point, so unregisterLibrary also has to cope with a name
    // that is missing.
    unregisterLibrary();
    for (const QString& name : names) {
        QVERIFY2(!isRegistered(name), qPrintable(name));
        QVERIFY2(!createControl(name), qPrintable(name));
    }

    registerLibrary();
    for (const QString& name : names) {
        // This control has no parent to delete it, so the unique_ptr owns it.
        std::unique_ptr<Control> control(createControl(name));
        QVERIFY2(control, qPrintable(name));
    }
}

void TestFrame::seedGivesARepeatableSequenceInZeroToOne()
{
    random::seed(12345u);
    std::array<float, 1000> first{};
    for (float& v : first) {
        v = random::next();
        // The range is half open: 0 may be drawn, 1 may not.
        QVERIFY(v >= 0.0f && v < 1.0f);
    }
    // The same seed has to restart the sequence at its first draw, however many numbers were taken
    // in between.
    random::seed(12345u);
    for (float v : first)
        QCOMPARE(random::next(), v);

    random::seed(12346u);
    std::array<float, 4> other{};
    for (float& v : other)
        v = random::next();
    // Fails only if all four draws repeat, so a single chance match between the two seeds does no
    // harm.
    QVERIFY(!std::equal(other.begin(), other.end(), first.begin()));
}

void TestFrame::sourceScriptsTheDrawsUntilRemoved()
{
    // The first two draws for this seed are kept, to be compared once the source has been removed.
    random::seed(99u);
    const float a = random::next();
    const float b = random::next();

    int calls = 0;
    random::setSource([&calls] { return ++calls == 1 ? 0.25f : 0.5f; });
    QCOMPARE(random::next(), 0.25f);
    QCOMPARE(random::next(), 0.5f);
    random::seed(99u); // a source survives reseeding
    QCOMPARE(random::next(), 0.5f);
    // Three draws made three calls: each draw asks the source exactly once.
    QCOMPARE(calls, 3);

    random::setSource({});
    // Seeding again puts the generator at a known place, so the checks don't depend on whether it
    // moved on while the source was in use.
    random::seed(99u);
    QCOMPARE(random::next(), a);
    QCOMPARE(random::next(), b);
    QCOMPARE(calls, 3);
}

void TestFrame::sourceValuesAreClampedIntoZeroToOne_data()
{
    QTest::addColumn<float>("given");
    QTest::addColumn<float>("drawn");

    QTest::newRow("inside") << 0.75f << 0.75f;
    // The expected value is 1 - 2^-24, the largest float below 1.
    QTest::newRow("1") << 1.0f << 0x1.fffffep-1f;
    QTest::newRow("above 1") << 3.0f << 0x1.fffffep-1f;
    QTest::newRow("negative") << -0.5f << 0.0f;
    // NaN is neither below 0 nor above 1, so a clamp made of two plain comparisons would let it
    // through.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
}

void TestFrame::sourceValuesAreClampedIntoZeroToOne()
{
    QFETCH(float, given);
    QFETCH(float, drawn);
    // The value is captured by copy because the source stays installed until cleanup, after this
    // function's locals are gone.
    random::setSource([given] { return given; });
    QCOMPARE(random::next(), drawn);
}

void TestFrame::twoControlsShareOneSequence()
{
    RandNumbers a;
    RandNumbers b;

    random::seed(31u);
    std::array<int, 6> alone{};
    for (int& v : alone)
        v = a.RandInt(0, 32767);

    // The same seed, the draws split between two controls: one sequence.
    random::seed(31u);
    std::array<int, 6> shared{};
    // Even draws come from one control and odd ones from the other. With a generator in each
    // control, both would produce their own sequence and the result would differ from the one
    // drawn alone.
    for (std::size_t i = 0; i < shared.size(); ++i)
        shared[i] = (i % 2 == 0 ? a : b).RandInt(0, 32767);
    QCOMPARE(shared, alone);

    // A reseed by one (its restore) changes what both draw next.
    random::seed(31u);
    QCOMPARE(int(a.RandInt(0, 32767)), alone[0]);
    // Restoring from an empty bag is enough to reseed the shared generator.
    b.UserControl_ReadProperties(PropertyBag());
    std::array<int, 5> after{};
    for (std::size_t i = 0; i < after.size(); ++i)
        after[i] = (i % 2 == 0 ? a : b).RandInt(0, 32767);
    // The comparison starts at the second number, as the first was drawn before the reseed.
    // Without a reseed the five draws would match.
    QVERIFY(!std::equal(after.begin(), after.end(), alone.begin() + 1));
}

void TestFrame::twipGeometryIsKeptExactly()
{
    QWidget host;
    auto* child = new QWidget(&host);
    const QRectF twips(10.5, 20.25, 972.4, 612.7);
    pipwick::setGeometry(child, twips);
    QCOMPARE(pipwick::geometry(child), twips);
    QCOMPARE(child->geometry(), pixelRect(twips));
    // A pixel is 15 twips: left 10.5 / 15 = 0.7 gives 1, top 1.35 gives 1, width 64.83 gives 65
    // and height 40.85 gives 41.
    QCOMPARE(pixelRect(twips), QRect(1, 1, 65, 41));

    // Neighbours that touch in twips touch in pixels.
    QCOMPARE(pixelRect(QRectF(0, 0, 22.5, 10)).right() + 1,
             pixelRect(QRectF(22.5, 0, 22.5, 10)).left());

    // Changing one measure must leave the other fractions alone: the left edge stays 10.5 and is
    // not read back from its pixel as 15.
    pipwick::setWidth(child, 100.1);
    QCOMPARE(pipwick::geometry(child), QRectF(10.5, 20.25, 100.1, 612.7));
    pipwick::move(child, 0.3, 0.7);
    QCOMPARE(pipwick::geometry(child), QRectF(0.3, 0.7, 100.1, 612.7));

    // Back on whole pixels, the same pixels as the finer place: the finer
    // twips are not read back.
    const QRectF finer(3960.4, 120, 1695.2, 735);
    const QRectF whole(3960, 120, 1695, 735);
    QCOMPARE(pixelRect(finer), pixelRect(whole));
    pipwick::setGeometry(child, finer);
    QCOMPARE(pipwick::geometry(child), finer);
    pipwick::setGeometry(child, whole);
    QCOMPARE(pipwick::geometry(child), whole);
    pipwick::move(child, 4005, 150);
    QCOMPARE(pipwick::geometry(child), QRectF(4005, 150, 1695, 735));
    pipwick::move(child, 4005.5, 150);
    QCOMPARE(pipwick::geometry(child), QRectF(4005.5, 150, 1695, 735));

    // Whole pixels say it all: nothing is kept beside a widget only ever
    // placed on them.
    auto* onPixels = new QWidget(&host);
    pipwick::setGeometry(onPixels, whole);
    QCOMPARE(pipwick::geometry(onPixels), whole);
    // The search covers direct child objects, so it notices kept twips only when they are held in
    // a QObject below the widget.
    QVERIFY(onPixels->findChildren<QObject*>(Qt::FindDirectChildrenOnly).isEmpty());
}

void TestFrame::aWidgetMovedStepByStepKeepsItsPixelSize()
{
    // The ball on an 800 x 600 screen: 315 x 318.75 twips, 21 x 21.25 pixels,
    // moved along a crossing in steps that fall between pixels.
    QWidget host;
    auto* ball = new QWidget(&host);
    const QSizeF twips(315, 318.75);
    pipwick::setGeometry(ball, QRectF(QPointF(6000, 40), twips));
    const QSize pixels = ball->size();
    for (int step = 0; step < 150; ++step) {
        // Each place is computed from the start and not from the step before, so no rounding error
        // builds up.
        const QPointF at(6000 - step * 39.7, 40 + step * 23.3);
        pipwick::move(ball, at.x(), at.y());
        // Rounding top and bottom separately would break this: at step 3 the top is 109.9 / 15 =
        // 7.33 and the bottom 428.65 / 15 = 28.58, which gives 7 and 29, a height of 22 and not
        // 21.
        QCOMPARE(ball->size(), pixels);
        QCOMPARE(ball->pos(), QPoint(qRound(at.x() / 15), qRound(at.y() / 15)));
        QCOMPARE(pipwick::geometry(ball), QRectF(at, twips));
    }
}

void TestFrame::pixelChangesBehindOurBackAreReadAsPixels()
{
    QWidget host;
    auto* child = new QWidget(&host);
    pipwick::setGeometry(child, QRectF(10.5, 20.25, 972.4, 612.7));
    child->resize(40, 30);
    // After a resize made directly on the widget, the kept twips no longer count, not even for the
    // position: it reads as pixel 1 * 15 = 15 and not as 10.5 and 20.25.
    QCOMPARE(pipwick::geometry(child), QRectF(15, 15, 600, 450));
    child->move(2, 3);
    QCOMPARE(pipwick::geometry(child), QRectF(30, 45, 600, 450));
}

void TestFrame::hiddenControlIsLaidOutOnceForEachSizeChange()
{
    QWidget host;
    auto* control = new CountingControl(&host);
    // Qt holds back the resize event of a hidden widget until it is shown, so the layouts counted
    // below can't wait for that event.
    QVERIFY(!control->isVisible());

    pipwick::setGeometry(control, QRectF(0, 0, 612, 972));
    QCOMPARE(control->resizes, 1);
    QCOMPARE(control->laidOutAt, QSizeF(612, 972));

    pipwick::setGeometry(control, QRectF(150, 300, 612, 972)); // a pure move
    QCOMPARE(control->resizes, 1);

    // A twip change too small to alter the pixel size still lays out.
    pipwick::setHeight(control, 973);
    QCOMPARE(control->resizes, 2);
    QCOMPARE(control->laidOutAt, QSizeF(612, 973));

    pipwick::setGeometry(control, QRectF(150, 300, 612, 973)); // the same again
    QCOMPARE(control->resizes, 2);
}

void TestFrame::shownControlIsLaidOutWhenResizedInPixels()
{
    QWidget host;
    host.resize(300, 300);
    auto* control = new CountingControl(&host);
    pipwick::setGeometry(control, QRectF(0, 0, 612, 972));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // On showing, Qt delivers the resize event it held back. The size was already laid out by
    // setGeometry, so that event must not count again.
    QCOMPARE(control->resizes, 1); // showing delivers no second layout

    control->resize(50, 20);
    QCOMPARE(control->resizes, 2);
    // The new size is read from the pixels: 50 * 15 = 750 and 20 * 15 = 300 twips.
    QCOMPARE(control->laidOutAt, QSizeF(750, 300));
}

void TestFrame::propertyChangedRaisesBothSignals()
{
    CountingControl control;
    QSignalSpy named(&control, &Control::propertyChanged);
    QSignalSpy bare(&control, &Control::settingsChanged);
    control.notify(QStringLiteral("DrawState"));
    control.notify(QStringLiteral("Op1"));
    // One notification raises each signal once. The first signal carries the property name, which
    // the spy holds as argument 0 of each emission.
    QCOMPARE(named.count(), 2);
    QCOMPARE(named.at(0).at(0).toString(), QStringLiteral("DrawState"));
    QCOMPARE(named.at(1).at(0).toString(), QStringLiteral("Op1"));
    QCOMPARE(bare.count(), 2);
}

void TestFrame::shapeShowsEveryChangeOfItsLook_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("fill colour") << QStringLiteral("fill");
    QTest::newRow("border colour") << QStringLiteral("border colour");
    QTest::newRow("border width") << QStringLiteral("border width");
}

void TestFrame::shapeShowsEveryChangeOfItsLook()
{
    QFETCH(QString, change);
    QWidget window;
    window.resize(40, 40);
    auto* shape = new Shape(&window);
    shape->setGeometry(5, 5, 20, 20);
    shape->setFillColor(QColor(0, 0, 128));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the paints caused by showing the window finish first, so that the counter made next
    // sees those that follow the change.
    QCoreApplication::processEvents();
    EventCounter paints(shape, QEvent::Paint);

    // The row's text picks the setter. Text that matches neither comparison ends at the border
    // width, so a new row needs a branch of its own.
    if (change == QLatin1String("fill"))
        shape->setFillColor(QColor(128, 0, 0));
    else if (change == QLatin1String("border colour"))
        shape->setBorderColor(65280);
    else
        shape->setBorderWidth(4);
    // Painted again as soon as events run, without anyone asking.
    QCoreApplication::processEvents();
    // Asks for at least one paint and not for an exact number, since the platform may add paints
    // of its own.
    QVERIFY(paints.count > 0);
}

void TestFrame::shapeDrawsItsBorderInsideItsEdges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");

    QTest::newRow("1 px") << QSize(20, 12) << 1;
    QTest::newRow("3 px, the flash frame's") << QSize(20, 12) << 3;
    // The border is limited to half the shorter side: min(5, 6 / 2) = 3. Three rows from the top
    // and three from the bottom cover the whole height of 6, so no fill is left.
    QTest::newRow("wider than half: all border") << QSize(8, 6) << 5;
    QTest::newRow("none") << QSize(10, 10) << 0;
}

void TestFrame::shapeDrawsItsBorderInsideItsEdges()
{
    QFETCH(QSize, size);
    QFETCH(int, border);

    Shape shape;
    shape.resize(size);
    shape.setBorderWidth(border);
    // The border takes a number with red in the low byte, while the fill takes a QColor.
    shape.setBorderColor(255); // red
    shape.setFillColor(QColor(0, 0, 255));
    // grab renders the widget into a pixmap, so it needn't be shown.
    const QImage shot = shape.grab().toImage();
    // This holds at a device pixel ratio of 1, as grab makes its pixmap larger by that ratio.
    QCOMPARE(shot.size(), size);
    const int strip = std::min(border, std::min(size.width(), size.height()) / 2);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // With a width of 20 and a strip of 3, columns 0 to 2 and 17 to 19 are border. With a
            // strip of 0 no pixel meets any of the four conditions and all is fill.
            const bool onBorder = x < strip || y < strip || x >= size.width() - strip ||
                                  y >= size.height() - strip;
            QCOMPARE(shot.pixelColor(x, y), onBorder ? QColor(255, 0, 0) : QColor(0, 0, 255));
        }
    }
}

// Supplies main with the application object that widgets need. The moc output is included below it
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
