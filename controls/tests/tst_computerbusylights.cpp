// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The busy lights: their grid, patterns, timer and saved settings.
#include <pipwick/computerbusylights.h>
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/random.h>
#include <pipwick/registry.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include "busylights/lightgrid.h"
#include "restorecheck.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace pipwick;

namespace {

// The draws a test expects, in order; every draw past the script is counted
// and gives 0.
class ScriptedDraws
{
public:
    // The state is shared between this object and the installed lambda, so a draw made through the
    // source still finds valid memory whichever of the two goes first. The count rises before the
    // bounds check, so with two values and three draws used() gives 3 and the third draw returns
    // 0.
    explicit ScriptedDraws(std::vector<float> values = {})
        : m_state(std::make_shared<State>(State{std::move(values), 0}))
    {
        random::setSource([state = m_state]() -> float {
            const std::size_t i = state->used++;
            return i < state->values.size() ? state->values[i] : 0.0f;
        });
    }
    // An empty function takes the script out again, so a block around a ScriptedDraws limits the
    // script to the steps inside that block.
    ~ScriptedDraws() { random::setSource({}); }

    std::size_t used() const { return m_state->used; }

private:
    struct State
    {
        std::vector<float> values;
        std::size_t used;
    };
    std::shared_ptr<State> m_state;
};

// A panel set up as a new placement would be, then sized; every light dark.
struct Panel
{
    // Public and held by value, so a test calls the control directly and the lights and timer go
    // away with the panel.
    ComputerBusyLights lights;

    explicit Panel(std::int16_t rows = 5, std::int16_t columns = 5,
                   QSizeF twips = QSizeF(1500, 1500))
    {
        // The order matters: UserControl_InitProperties() sets both counts to 5, so the requested
        // counts have to follow it. Sizing comes last, and until then the lights have no extent.
        lights.UserControl_InitProperties();
        lights.setNumRows(rows);
        lights.setNumColumns(columns);
        pipwick::setGeometry(&lights, QRectF(QPointF(0, 0), twips));
    }

    // Finds a light by its object name. Lights are numbered row by row from 0, so on a grid of 5
    // columns row 1, column 2 is light_7. findChild() returns null for a number that has no light,
    // and shown() uses the result unchecked, so k has to stay below LightCount.
    Shape* light(int k) const
    {
        return lights.findChild<Shape*>(QStringLiteral("light_%1").arg(k));
    }

    // The palette index a light shows, or -1 for a colour outside the palette.
    int shown(int k) const
    {
        // The control exposes colours, not indices, so the index is found again by comparing with
        // the palette. The first match wins.
        const QColor c = light(k)->FillColor();
        for (int i = 0; i < PaletteSize; ++i)
            if (paletteColor(i) == c)
                return i;
        return -1;
    }

    // Covers the lights outside the grid too, so comparing two of these snapshots also catches a
    // write past the last laid-out light.
    std::vector<int> allShown() const
    {
        std::vector<int> out;
        for (int k = 0; k < ComputerBusyLights::LightCount; ++k)
            out.push_back(shown(k));
        return out;
    }

    // The columns showing LightColor, as "0 2"; the same in every row, or
    // the rows' differing answers joined with '|'.
    QString litColumns() const
    {
        // Each row becomes one string and equal rows collapse into one. Rows "0", "0" and "0" give
        // "0", while "0", "1" and "0" give "0|1". A grid with no lit light gives an empty string.
        // The comparison uses the current LightColor, so lights lit before a colour change no
        // longer count as lit.
        QStringList rows;
        for (int r = 0; r < lights.NumRows(); ++r) {
            QStringList cols;
            for (int c = 0; c < lights.NumColumns(); ++c)
                if (shown(r * lights.NumColumns() + c) == lights.LightColor())
                    cols.append(QString::number(c));
            rows.append(cols.join(u' '));
        }
        rows.removeDuplicates();
        return rows.join(u'|');
    }

    // The timer is private to the control, so it is reached through its object name, as the lights
    // are.
    QTimer* timer() const { return lights.findChild<QTimer*>(QStringLiteral("Timer1")); }
};

// Takes the first argument of each recorded propertyChanged signal, which is the property's name,
// and keeps the order of emission. Comparing the result therefore checks the names, their order
// and their number at once.
QStringList names(const QSignalSpy& spy)
{
    QStringList out;
    for (const auto& args : spy)
        out.append(args.at(0).toString());
    return out;
}

// Only the comma separates, so "0 2,1" gives the two entries "0 2" and "1". An empty text would
// give one empty entry rather than none, which is why an empty expectation is written as
// QStringList().
QStringList list(const char* spaced)
{
    return QString::fromLatin1(spaced).split(u',');
}

} // namespace

// Qt Test finds the tests through the private slots. A slot named after a test with _data added
// fills the table for that test, which then runs once for each row and reads its values with
// QFETCH.
class TestComputerBusyLights : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test and each data row, also after a failed check, so a
    // scripted source can't reach the next one.
    void cleanup() { random::setSource({}); }

    void newPlacementIsAFiveByFiveGridOnceSized();
    void gridGeometryInTwips_data();
    void gridGeometryInTwips();
    void countsAreClampedAndLaidOutAgain_data();
    void countsAreClampedAndLaidOutAgain();
    void randomPatternsUseExactlyTheirDraws_data();
    void randomPatternsUseExactlyTheirDraws();
    void movingPatternsLightColumnsInTurn_data();
    void movingPatternsLightColumnsInTurn();
    void firstMovingStepDarkensTheStartingPreviousColumn_data();
    void firstMovingStepDarkensTheStartingPreviousColumn();
    void movingPatternWithTooFewColumnsChangesNothing_data();
    void movingPatternWithTooFewColumnsChangesNothing();
    void pauseContinuesAndStopStartsAfresh();
    void newGridKeepsTheCursorsButAStrayCursorStartsAfresh();
    void colourChangesShowOnlyFromTheNextStep();
    void delayTimeIsTheTimersPeriod_data();
    void delayTimeIsTheTimersPeriod();
    void paletteFailuresPassToTheCallerAfterStoring_data();
    void paletteFailuresPassToTheCallerAfterStoring();
    void failingTickLeavesTheLightsAsTheyWere();
    void saveWritesNonDefaultsInFixedOrder_data();
    void saveWritesNonDefaultsInFixedOrder();
    void restoreAssignsThroughSettersInFixedOrder();
    void startOnARunningPanelLeavesItsTimerAlone();
    void aCursorOutsideTheGridStartsThePatternAfresh_data();
    void aCursorOutsideTheGridStartsThePatternAfresh();
    void poisonedSettingsAreReportedAndTheRestRestored_data();
    void poisonedSettingsAreReportedAndTheRestRestored();
    void coloursOutsideThePaletteAreSavedAsHeld();
    void creationAndRestoreReseedTheSharedGenerator();
    void isCreatedByItsClassName();
};

void TestComputerBusyLights::newPlacementIsAFiveByFiveGridOnceSized()
{
    ComputerBusyLights lights;
    QSignalSpy spy(&lights, &Control::propertyChanged);
    lights.UserControl_InitProperties();

    // The spy was connected before the call, so this list is everything the new placement
    // announces. The delay and the two colours are checked below by value, as no signal is sent
    // for them.
    QCOMPARE(names(spy), list("NumColumns,NumRows,LightDisplayMode"));
    QCOMPARE(lights.NumRows(), 5);
    QCOMPARE(lights.NumColumns(), 5);
    QCOMPARE(lights.DelayTime(), 1000);
    QCOMPARE(lights.LightColor(), Yellow);
    QCOMPARE(lights.BackColor(), Gray);
    QCOMPARE(lights.LightDisplayMode(), RandomPattern);
    auto* timer = lights.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    // Every light stays collapsed until the control is next sized.
    auto* light24 = lights.findChild<Shape*>(QStringLiteral("light_24"));
    // Light 24 is the last of the 5 x 5 grid, at row 4, column 4. Its position depends on both
    // counts and both scales, so it shows a wrong count or axis where light 0, at the origin,
    // would not.
    QVERIFY(light24);
    QCOMPARE(pipwick::geometry(light24), QRectF(0, 0, 0, 0));
    QCOMPARE(light24->FillColor(), paletteColor(Gray));

    pipwick::setGeometry(&lights, QRectF(0, 0, 1500, 1000));
    // The scale is 100 units for each column and row, whatever the size in twips. That is why 1500
    // by 1000 twips still gives 500 by 500 units.
    QCOMPARE(lights.ScaleWidth(), 500.0);
    QCOMPARE(lights.ScaleHeight(), 500.0);
    // 400 of 500 units across 1500 × 1000 twips; 120 units square runs 20
    // units past both edges.
    QCOMPARE(pipwick::geometry(light24), QRectF(1200, 800, 360, 240));
    // Light 25 is the first one past the grid and keeps an empty rectangle after sizing.
    QCOMPARE(pipwick::geometry(lights.findChild<Shape*>(QStringLiteral("light_25"))),
             QRectF(0, 0, 0, 0));
    auto* frame = lights.findChild<Shape*>(QStringLiteral("frame_shape"));
    QVERIFY(frame);
    QCOMPARE(pipwick::geometry(frame), QRectF(0, 0, 1500, 1000));
    // An invalid QColor stands for no fill here, so the frame does not hide what lies behind it.
    QVERIFY(!frame->FillColor().isValid());
    // The shapes for the largest grid exist from the start and are only moved, plus one for the
    // frame. Changing the counts must not create or delete shapes.
    QCOMPARE(lights.findChildren<Shape*>().size(), ComputerBusyLights::LightCount + 1);
}

void TestComputerBusyLights::gridGeometryInTwips_data()
{
    QTest::addColumn<QSizeF>("twips");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSizeF>("units");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("light");

    QTest::newRow("5 x 5, first") << QSizeF(1500, 1500) << 5 << 5 << QSizeF(500, 500) << 0
                                  << QRectF(0, 0, 360, 360);
    QTest::newRow("5 x 5, last") << QSizeF(1500, 1500) << 5 << 5 << QSizeF(500, 500) << 24
                                 << QRectF(1200, 1200, 360, 360);
    // Light 99 is at row 9, column 9. Its left edge is 900 of 1000 units across 1000 twips, so
    // 900, and its top is 900 of 1000 units across 600 twips, so 540. The side of 120 units
    // becomes 120 by 72 twips.
    QTest::newRow("10 x 10, last") << QSizeF(1000, 600) << 10 << 10 << QSizeF(1000, 1000) << 99
                                   << QRectF(900, 540, 120, 72);
    // Index 4 with 3 columns is row 1, column 1, so swapped counts would show up. Left is 100 /
    // 300 * 900 = 300, top is 100 / 200 * 400 = 200, and the side of 120 units gives 360 by 240.
    QTest::newRow("2 x 3, row 1 column 1") << QSizeF(900, 400) << 2 << 3 << QSizeF(300, 200) << 4
                                           << QRectF(300, 200, 360, 240);
    QTest::newRow("1 x 10, column 7") << QSizeF(2000, 300) << 1 << 10 << QSizeF(1000, 100) << 7
                                      << QRectF(1400, 0, 240, 360);
    // The edge falls at 666.66... twips, so the expected value is written as the calculation: grid
    // positions are not rounded to whole twips.
    QTest::newRow("uneven twips") << QSizeF(1000, 1000) << 3 << 3 << QSizeF(300, 300) << 8
                                  << QRectF(200.0 * 1000 / 300, 200.0 * 1000 / 300, 400, 400);
    // Before the counts are first set nothing is laid out and the axis
    // keeps its twips.
    QTest::newRow("no rows yet") << QSizeF(700, 800) << 0 << 5 << QSizeF(500, 800) << -1
                                 << QRectF();
    // The units come from the counts alone, so they are right at size zero too, and the lights are
    // there with empty rectangles.
    QTest::newRow("unsized") << QSizeF(0, 0) << 5 << 5 << QSizeF(500, 500) << 24
                             << QRectF(0, 0, 0, 0);
}

void TestComputerBusyLights::gridGeometryInTwips()
{
    QFETCH(QSizeF, twips);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSizeF, units);
    QFETCH(int, index);
    QFETCH(QRectF, light);

    // Calls the layout function directly, without a control, so these rows check the arithmetic
    // apart from widgets and signals.
    const busylights::Grid grid = busylights::layoutGrid(twips, static_cast<std::int16_t>(rows),
                                                         static_cast<std::int16_t>(columns));
    QCOMPARE(grid.units, units);
    QCOMPARE(grid.frame, QRectF(QPointF(0, 0), twips));
    // The result holds rows * columns rectangles, so it is empty while either count is 0. Rows of
    // that kind pass index -1 and skip the lookup below.
    QCOMPARE(grid.lights.size(), static_cast<std::size_t>(rows * columns));
    if (index >= 0)
        QCOMPARE(grid.lights[static_cast<std::size_t>(index)], light);
}

void TestComputerBusyLights::countsAreClampedAndLaidOutAgain_data()
{
    // True sends the value to setNumRows(), false to setNumColumns(). The accepted range is 1 to
    // 10, and the extreme rows use the two ends of a 16-bit integer, so the clamp has to cope with
    // any value the setter can receive.
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    QTest::newRow("rows 0") << true << 0 << 1;
    QTest::newRow("rows 11") << true << 11 << 10;
    QTest::newRow("rows -32768") << true << -32768 << 1;
    QTest::newRow("rows 7") << true << 7 << 7;
    QTest::newRow("columns 0") << false << 0 << 1;
    QTest::newRow("columns 32767") << false << 32767 << 10;
    QTest::newRow("columns 10") << false << 10 << 10;
}

void TestComputerBusyLights::countsAreClampedAndLaidOutAgain()
{
    QFETCH(bool, rows);
    QFETCH(int, value);
    QFETCH(int, stored);

    Panel panel(4, 4, QSizeF(1200, 1200));
    // A lit light shows that the layout darkened everything again.
    panel.lights.setLightDisplayMode(MovingLeftToRight);
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("0"));

    QSignalSpy spy(&panel.lights, &Control::propertyChanged);
    if (rows)
        panel.lights.setNumRows(static_cast<std::int16_t>(value));
    else
        panel.lights.setNumColumns(static_cast<std::int16_t>(value));

    // Exactly one signal is expected, for the count that was set, also when the value was clamped.
    QCOMPARE(names(spy), QStringList{rows ? QStringLiteral("NumRows") : QStringLiteral("NumColumns")});
    QCOMPARE(int{rows ? panel.lights.NumRows() : panel.lights.NumColumns()}, stored);
    const int r = panel.lights.NumRows();
    const int c = panel.lights.NumColumns();
    QCOMPARE(panel.lights.ScaleWidth(), c * 100.0);
    QCOMPARE(panel.lights.ScaleHeight(), r * 100.0);
    // A light is 1.2 cells wide and high. With 10 columns a cell is 120 twips and a light 144, so
    // the last one starts at 1200 - 120 = 1080 and ends at 1224, which is 24 twips past the edge.
    const double w = 1200.0 / c * 1.2;
    const double h = 1200.0 / r * 1.2;
    const QRectF last = pipwick::geometry(panel.light(r * c - 1));
    QCOMPARE(last.right(), 1200.0 - 1200.0 / c + w);
    QCOMPARE(last.bottom(), 1200.0 - 1200.0 / r + h);
    // With rows set to 0 the grid becomes 1 x 4, so light 4, which began row 1 before, must have
    // collapsed. The condition skips the check when the grid uses up the lights.
    if (r * c < ComputerBusyLights::LightCount)
        QCOMPARE(pipwick::geometry(panel.light(r * c)), QRectF(0, 0, 0, 0));
    QCOMPARE(panel.allShown(), std::vector<int>(ComputerBusyLights::LightCount, Gray));
}

void TestComputerBusyLights::randomPatternsUseExactlyTheirDraws_data()
{
    // The expected vectors hold palette indices for the four lights, and 8 is the dark BackColor
    // of a new placement.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lightColor");
    QTest::addColumn<std::vector<float>>("draws");
    QTest::addColumn<std::vector<int>>("shown");

    // One row of four lights; below 0.5 lights, from 0.5 on stays dark.
    QTest::newRow("fixed colour") << 0 << 4 << std::vector<float>{0.0f, 0.5f, 0.49f, 0.99f}
                                  << std::vector<int>{4, 8, 4, 8};
    // A lit light draws again for its colour, one of 0 to 5.
    QTest::newRow("random colour")
        << 0 << -1 << std::vector<float>{0.1f, 0.9999f, 0.5f, 0.2f, 0.0f, 0.3f, 0.5f}
        << std::vector<int>{5, 8, 0, 3};
    // A pattern number outside the known ones is stored and runs the random pattern, so it takes
    // the same draws as pattern 0.
    QTest::newRow("unknown pattern runs the random one")
        << 9 << 2 << std::vector<float>{0.7f, 0.2f, 0.7f, 0.2f} << std::vector<int>{8, 2, 8, 2};
    QTest::newRow("negative pattern runs the random one")
        << -1 << 2 << std::vector<float>{0.2f, 0.2f, 0.7f, 0.7f} << std::vector<int>{2, 2, 8, 8};
    // One draw per light, 0 to 14: bright white never shows.
    QTest::newRow("random colours")
        << 1 << 6 << std::vector<float>{0.0f, 0.9999f, 0.5f, 0.0667f}
        << std::vector<int>{0, 14, 7, 1};
}

void TestComputerBusyLights::randomPatternsUseExactlyTheirDraws()
{
    QFETCH(int, mode);
    QFETCH(int, lightColor);
    QFETCH(std::vector<float>, draws);
    QFETCH(std::vector<int>, shown);

    Panel panel(1, 4, QSizeF(1200, 300));
    panel.lights.setLightDisplayMode(mode);
    panel.lights.setLightColor(lightColor);
    // Installed after the panel is set up, so only the draws of the single tick below are counted.
    ScriptedDraws script(draws);
    panel.lights.Timer1_Timer();

    // Draws past the script are counted as well, so equality rules out both too few and too many.
    // Any change in the order or number of draws in the control makes this test fail.
    QCOMPARE(script.used(), draws.size());
    for (int k = 0; k < 4; ++k)
        QCOMPARE(panel.shown(k), shown[static_cast<std::size_t>(k)]);
    // Lights outside the grid are never drawn for.
    QCOMPARE(panel.shown(4), int{Gray});
}

void TestComputerBusyLights::movingPatternsLightColumnsInTurn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("ticks");

    // Each entry in the list is the set of lit columns after one tick. The lists run past the end
    // of a sweep to show where the pattern wraps.
    QTest::newRow("left to right, 3") << 2 << 3 << list("0,1,2,0,1");
    QTest::newRow("left to right, 6") << 2 << 6 << list("0,1,2,3,4,5,0");
    QTest::newRow("left to right, 2") << 2 << 2 << list("0,1,0");
    QTest::newRow("right to left, 4") << 3 << 4 << list("3,2,1,0,3");
    QTest::newRow("right to left, 5") << 3 << 5 << list("4,3,2,1,0,4");
    QTest::newRow("centre outward, 3") << 4 << 3 << list("1,0 2,1,0 2");
    // The sweep starts at columns / 2, which is column 2 of 4, then spreads to 1 and 3. The next
    // right-hand column would be 4, outside the grid, so the pattern returns to the middle and
    // column 0 is never lit at an even width.
    QTest::newRow("centre outward, 4") << 4 << 4 << list("2,1 3,2,1 3");
    QTest::newRow("centre outward, 5") << 4 << 5 << list("2,1 3,0 4,2,1 3");
    QTest::newRow("centre outward, 6") << 4 << 6 << list("3,2 4,1 5,3,2 4");
    QTest::newRow("out to centre, 3") << 5 << 3 << list("0 2,1,0 2,1");
    QTest::newRow("out to centre, 4") << 5 << 4 << list("0 3,1 2,0 3");
    // The two sides close in from 0 and 4 through 1 and 3 and meet on column 2, which counts as a
    // step of its own. An even width has no shared column: with 4 columns, 1 and 2 is the last
    // step before 0 and 3.
    QTest::newRow("out to centre, 5") << 5 << 5 << list("0 4,1 3,2,0 4,1 3");
    QTest::newRow("out to centre, 6") << 5 << 6 << list("0 5,1 4,2 3,0 5");
}

void TestComputerBusyLights::movingPatternsLightColumnsInTurn()
{
    QFETCH(int, mode);
    QFETCH(int, columns);
    QFETCH(QStringList, ticks);

    Panel panel(3, static_cast<std::int16_t>(columns));
    panel.lights.setLightDisplayMode(mode);
    // An empty script only counts. Together with the last check it shows that moving patterns take
    // no draws, so they leave the shared random sequence where it was.
    ScriptedDraws script;
    QStringList seen;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        panel.lights.Timer1_Timer();
        seen.append(panel.litColumns());
    }
    QCOMPARE(seen, ticks);
    QCOMPARE(script.used(), std::size_t{0});
}

void TestComputerBusyLights::firstMovingStepDarkensTheStartingPreviousColumn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("lit");

    // A step lights its own column and darkens the previous one, and before the first step the
    // previous column is a preset. With 5 columns left to right lights 0 and darkens 4, so 0 to 3
    // stay lit from the random step.
    QTest::newRow("left to right: the last") << 2 << QStringLiteral("0 1 2 3");
    QTest::newRow("right to left: column 0") << 3 << QStringLiteral("1 2 3 4");
    QTest::newRow("centre outward: column 0") << 4 << QStringLiteral("1 2 3 4");
    QTest::newRow("out to centre: the middle") << 5 << QStringLiteral("0 1 3 4");
}

void TestComputerBusyLights::firstMovingStepDarkensTheStartingPreviousColumn()
{
    QFETCH(int, mode);
    QFETCH(QString, lit);

    Panel panel(2, 5);
    {
        // Ten zeros, one for each light of the 2 x 5 grid, are all below 0.5 and light the whole
        // grid. Starting fully lit makes the darkened column visible, which it would not be on a
        // dark panel.
        ScriptedDraws allLit(std::vector<float>(10, 0.0f));
        panel.lights.Timer1_Timer();
    }
    QCOMPARE(panel.litColumns(), QStringLiteral("0 1 2 3 4"));
    panel.lights.setLightDisplayMode(mode);
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), lit);
}

void TestComputerBusyLights::movingPatternWithTooFewColumnsChangesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("afterWidening");

    // The one-way patterns need at least two columns and the two-sided ones at least three. These
    // rows use the widest grid that is still too narrow for each pattern.
    QTest::newRow("left to right, 1") << 2 << 1 << QStringLiteral("0");
    QTest::newRow("right to left, 1") << 3 << 1 << QStringLiteral("3");
    QTest::newRow("centre outward, 2") << 4 << 2 << QStringLiteral("2");
    QTest::newRow("out to centre, 2") << 5 << 2 << QStringLiteral("0 3");
}

void TestComputerBusyLights::movingPatternWithTooFewColumnsChangesNothing()
{
    QFETCH(int, mode);
    QFETCH(int, columns);
    QFETCH(QString, afterWidening);

    Panel panel(3, static_cast<std::int16_t>(columns));
    {
        // Six zeros cover the wider case of 3 rows by 2 columns. With one column only three are
        // drawn.
        ScriptedDraws allLit(std::vector<float>(6, 0.0f));
        panel.lights.Timer1_Timer();
    }
    const std::vector<int> before = panel.allShown();
    panel.lights.setLightDisplayMode(mode);
    for (int i = 0; i < 3; ++i)
        panel.lights.Timer1_Timer();
    // A step that is skipped must neither light nor darken anything, so the lights keep the look
    // of the random step through three ticks.
    QCOMPARE(panel.allShown(), before);

    // The skipped steps left the restart pending: the wider grid starts the
    // pattern from its beginning.
    panel.lights.setNumColumns(4);
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), afterWidening);
}

void TestComputerBusyLights::pauseContinuesAndStopStartsAfresh()
{
    Panel panel(2, 4);
    panel.lights.setLightDisplayMode(MovingLeftToRight);
    QTimer* timer = panel.timer();

    // The test calls Timer1_Timer() itself and never runs an event loop, so the started timer
    // can't add ticks of its own between the checks.
    panel.lights.StartComputer();
    QVERIFY(timer->isActive());
    panel.lights.Timer1_Timer();
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("1"));

    panel.lights.PauseComputer();
    QVERIFY(!timer->isActive());
    // Pausing leaves the lights and the pattern's position alone; the next step after starting
    // again lights column 2, not column 0.
    QCOMPARE(panel.litColumns(), QStringLiteral("1"));
    panel.lights.StartComputer();
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("2"));

    // Stop darkens exactly the laid-out lights, in the current BackColor.
    panel.lights.setBackColor(Blue);
    panel.lights.StopComputer();
    QVERIFY(!timer->isActive());
    // 2 rows by 4 columns are 8 lights. Those turn blue, while the lights past them keep the gray
    // they had, because StopComputer() writes only to the grid.
    std::vector<int> expected(ComputerBusyLights::LightCount, Gray);
    std::fill(expected.begin(), expected.begin() + 8, int{Blue});
    QCOMPARE(panel.allShown(), expected);

    panel.lights.StartComputer();
    QVERIFY(timer->isActive());
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("0"));
}

void TestComputerBusyLights::newGridKeepsTheCursorsButAStrayCursorStartsAfresh()
{
    Panel panel(2, 6);
    panel.lights.setLightDisplayMode(MovingLeftToRight);
    panel.lights.Timer1_Timer();
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("1"));

    // More rows: every light dark again, the pattern goes on where it was.
    panel.lights.setNumRows(3);
    // An empty string means that no column is lit. The layout darkens the lights but does not
    // reset the position, so the next tick goes on at column 2.
    QCOMPARE(panel.litColumns(), QString());
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("2"));
    panel.lights.Timer1_Timer();
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("4"));

    // The next column (5) is now outside the grid and would never wrap; the
    // pattern begins again and writes only lights of the grid.
    panel.lights.setNumColumns(3);
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("0"));
    // The grid is now 3 x 3, so lights 9 and up are outside it and have to stay dark.
    for (int k = 9; k < ComputerBusyLights::LightCount; ++k)
        QCOMPARE(panel.shown(k), int{Gray});
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("1"));

    // Another moving pattern carries on with the cursors as they stand: the
    // right-hand cursor of a pattern never started sits at column 0.
    panel.lights.setLightDisplayMode(MovingRightToLeft);
    panel.lights.Timer1_Timer();
    // Changing the pattern darkens nothing, so column 1 stays lit from the left-to-right step
    // while the new pattern lights column 0. On the next tick that cursor wraps to column 2 and
    // darkens only its own column 0, which leaves 1 and 2 lit.
    QCOMPARE(panel.litColumns(), QStringLiteral("0 1"));
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), QStringLiteral("1 2"));
}

void TestComputerBusyLights::colourChangesShowOnlyFromTheNextStep()
{
    Panel panel(1, 3, QSizeF(900, 300));
    panel.lights.setLightDisplayMode(MovingLeftToRight);
    panel.lights.Timer1_Timer();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((std::vector<int>{panel.shown(0), panel.shown(1), panel.shown(2)}),
             (std::vector<int>{Yellow, Gray, Gray}));

    QSignalSpy spy(&panel.lights, &Control::propertyChanged);
    panel.lights.setBackColor(Green);
    panel.lights.setLightColor(Red);
    QCOMPARE(names(spy), list("BackColor,LightColor"));
    QCOMPARE((std::vector<int>{panel.shown(0), panel.shown(1), panel.shown(2)}),
             (std::vector<int>{Yellow, Gray, Gray}));

    panel.lights.Timer1_Timer();
    // The step darkens column 0 in the new BackColor and lights column 1 in the new LightColor.
    // Column 2 keeps the old gray, because a moving step writes only the column it leaves and the
    // one it enters.
    QCOMPARE((std::vector<int>{panel.shown(0), panel.shown(1), panel.shown(2)}),
             (std::vector<int>{Green, Red, Gray}));
}

void TestComputerBusyLights::delayTimeIsTheTimersPeriod_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("ticks");

    QTest::newRow("250 ms") << 250 << true;
    QTest::newRow("1 ms") << 1 << true;
    // Zero and negative delays are stored as given, but StartComputer() then leaves the timer off.
    // A QTimer with interval 0 would fire on each pass of the event loop.
    QTest::newRow("0 gives no period") << 0 << false;
    QTest::newRow("negative gives no period") << -40 << false;
}

void TestComputerBusyLights::delayTimeIsTheTimersPeriod()
{
    QFETCH(int, delay);
    QFETCH(bool, ticks);

    Panel panel(1, 4, QSizeF(1200, 300));
    panel.lights.setLightDisplayMode(MovingLeftToRight);
    QSignalSpy spy(&panel.lights, &Control::propertyChanged);
    panel.lights.setDelayTime(static_cast<std::int16_t>(delay));
    QCOMPARE(names(spy), QStringList{QStringLiteral("DelayTime")});
    QCOMPARE(int{panel.lights.DelayTime()}, delay);
    // Setting a period does not start a panel that was never started.
    QVERIFY(!panel.timer()->isActive());

    panel.lights.StartComputer();
    QCOMPARE(panel.timer()->isActive(), ticks);
    if (ticks) {
        QCOMPARE(panel.timer()->interval(), delay);
        // The timer's own tick runs a step.
        QVERIFY(QMetaObject::invokeMethod(panel.timer(), "timeout"));
        QCOMPARE(panel.litColumns(), QStringLiteral("0"));
    }

    // A period given while started takes effect at once, either way.
    panel.lights.setDelayTime(ticks ? 0 : 300);
    QCOMPARE(panel.timer()->isActive(), !ticks);
    panel.lights.PauseComputer();
    QVERIFY(!panel.timer()->isActive());
}

void TestComputerBusyLights::paletteFailuresPassToTheCallerAfterStoring_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("lightColor");
    QTest::addColumn<int>("backColor");

    // Palette indices run from 0 to PaletteSize - 1, and these rows try both sides of that range.
    // LightColor -1 asks for random colours and is valid in the random pattern, so it fails only
    // in the moving one.
    QTest::newRow("NumRows with BackColor 16") << QStringLiteral("rows") << 6 << 16;
    QTest::newRow("NumColumns with BackColor -1") << QStringLiteral("columns") << 6 << -1;
    QTest::newRow("StopComputer with BackColor 16") << QStringLiteral("stop") << 6 << 16;
    QTest::newRow("moving step with LightColor -1") << QStringLiteral("moving") << -1 << 8;
    QTest::newRow("moving step with BackColor 99") << QStringLiteral("moving") << 6 << 99;
    QTest::newRow("random step with LightColor 16") << QStringLiteral("random") << 16 << 8;
    QTest::newRow("random step with BackColor 16") << QStringLiteral("random") << 6 << 16;
}

void TestComputerBusyLights::paletteFailuresPassToTheCallerAfterStoring()
{
    QFETCH(QString, action);
    QFETCH(int, lightColor);
    QFETCH(int, backColor);

    Panel panel(2, 4);
    panel.lights.setLightDisplayMode(action == QLatin1String("random") ? RandomPattern
                                                                        : MovingLeftToRight);
    panel.lights.Timer1_Timer(); // column 0 lit, or a scripted-free random mix
    // Started, so the checks below can tell an action that stops the timer from one that leaves it
    // running.
    panel.lights.StartComputer();

    // The setters look nothing up.
    QVERIFY_THROWS_NO_EXCEPTION(panel.lights.setLightColor(lightColor));
    QVERIFY_THROWS_NO_EXCEPTION(panel.lights.setBackColor(backColor));
    QCOMPARE(int{panel.lights.LightColor()}, lightColor);
    QCOMPARE(int{panel.lights.BackColor()}, backColor);

    const std::vector<int> before = panel.allShown();
    std::vector<QRectF> geometry;
    for (int k = 0; k < ComputerBusyLights::LightCount; ++k)
        geometry.push_back(pipwick::geometry(panel.light(k)));
    // Connected after the setters above, so only signals from the failing action are counted.
    QSignalSpy spy(&panel.lights, &Control::propertyChanged);

    if (action == QLatin1String("rows")) {
        // The count is stored before the layout looks up BackColor, so the caller gets the
        // exception and the property still reads 3.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, panel.lights.setNumRows(3));
        QCOMPARE(panel.lights.NumRows(), 3);
    } else if (action == QLatin1String("columns")) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, panel.lights.setNumColumns(12));
        // The value is clamped before it is stored, so 12 reads back as 10 in spite of the
        // exception.
        QCOMPARE(panel.lights.NumColumns(), 10);
    } else if (action == QLatin1String("stop")) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, panel.lights.StopComputer());
        // The timer is stopped before the colour lookup, so a failing StopComputer() still ends
        // the ticks.
        QVERIFY(!panel.timer()->isActive());
    } else {
        // Lit and dark in turn, so both colours are looked up.
        ScriptedDraws mixed({0.0f, 0.9f, 0.0f, 0.9f, 0.0f, 0.9f, 0.0f, 0.9f});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, panel.lights.Timer1_Timer());
        QVERIFY(panel.timer()->isActive());
    }

    // A failed action announces nothing and moves or repaints no light. This holds only while
    // colours are looked up before the first light is written; a lookup inside the writing loop
    // would leave a half-changed panel.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.allShown(), before);
    for (int k = 0; k < ComputerBusyLights::LightCount; ++k)
        QCOMPARE(pipwick::geometry(panel.light(k)), geometry[static_cast<std::size_t>(k)]);

    // Back in the palette, the control works on.
    panel.lights.setLightColor(Red);
    panel.lights.setBackColor(Gray);
    QVERIFY_THROWS_NO_EXCEPTION(panel.lights.StopComputer());
    QVERIFY_THROWS_NO_EXCEPTION(panel.lights.Timer1_Timer());
}

void TestComputerBusyLights::failingTickLeavesTheLightsAsTheyWere()
{
    Panel panel(2, 4);
    panel.lights.setLightDisplayMode(MovingLeftToRight);
    panel.lights.Timer1_Timer();
    // A direct call of Timer1_Timer() would throw with this setting, as the palette test shows.
    // Here the same step runs from the timer's signal.
    panel.lights.setLightColor(-1); // random colour: only RandomPattern honours it
    panel.lights.setDelayTime(50);
    panel.lights.StartComputer();
    const std::vector<int> before = panel.allShown();

    // The timer's tick has no caller: nothing escapes and nothing changes.
    QVERIFY(QMetaObject::invokeMethod(panel.timer(), "timeout"));
    QCOMPARE(panel.allShown(), before);
    // One failing step does not stop the timer, so the pattern can go on once the colour is valid
    // again.
    QVERIFY(panel.timer()->isActive());

    // A resize with a colour outside the palette keeps the old layout.
    const QRectF light7 = pipwick::geometry(panel.light(7));
    panel.lights.setBackColor(40);
    pipwick::setGeometry(&panel.lights, QRectF(0, 0, 3000, 3000));
    QCOMPARE(pipwick::geometry(panel.light(7)), light7);
}

void TestComputerBusyLights::saveWritesNonDefaultsInFixedOrder_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("lightColor");
    QTest::addColumn<int>("backColor");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("stored");

    // The values left out on saving are those of a 10 x 10 grid, while a new placement starts as 5
    // x 5. An untouched new control therefore still saves both counts. Changing either set of
    // defaults alters what saved settings mean.
    QTest::newRow("new placement: the 5 x 5 grid")
        << 5 << 5 << 1000 << 6 << 8 << 0 << list("numrows,numcolumns");
    QTest::newRow("all at their defaults") << 10 << 10 << 1000 << 6 << 8 << 0 << QStringList();
    QTest::newRow("everything changed")
        << 3 << 7 << 250 << -1 << 0 << 4
        << list("numrows,numcolumns,delaytime,lightcolor,backcolor,lightdisplaymode");
    QTest::newRow("only the colours") << 10 << 10 << 1000 << 14 << 1 << 0
                                      << list("lightcolor,backcolor");
}

void TestComputerBusyLights::saveWritesNonDefaultsInFixedOrder()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, delay);
    QFETCH(int, lightColor);
    QFETCH(int, backColor);
    QFETCH(int, mode);
    QFETCH(QStringList, stored);

    Panel panel;
    panel.lights.setNumRows(static_cast<std::int16_t>(rows));
    panel.lights.setNumColumns(static_cast<std::int16_t>(columns));
    panel.lights.setDelayTime(static_cast<std::int16_t>(delay));
    panel.lights.setLightColor(lightColor);
    panel.lights.setBackColor(backColor);
    panel.lights.setLightDisplayMode(mode);

    PropertyBag bag;
    panel.lights.UserControl_WriteProperties(bag);
    QCOMPARE(bag.names(), stored);

    ComputerBusyLights restored;
    // Entries missing from the bag have to come back as the defaults they were left out for. The
    // row that stores nothing proves it: an empty bag restores a 10 x 10 grid.
    restored.UserControl_ReadProperties(bag);
    QCOMPARE(int{restored.NumRows()}, rows);
    QCOMPARE(int{restored.NumColumns()}, columns);
    QCOMPARE(int{restored.DelayTime()}, delay);
    QCOMPARE(int{restored.LightColor()}, lightColor);
    QCOMPARE(int{restored.BackColor()}, backColor);
    QCOMPARE(int{restored.LightDisplayMode()}, mode);
    // The timer's interval has to follow the restored DelayTime, not just the property.
    QCOMPARE(restored.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), delay);
}

void TestComputerBusyLights::restoreAssignsThroughSettersInFixedOrder()
{
    // Names in any case are found; counts are clamped as a caller's would be.
    PropertyBag bag;
    // The last argument is the default, and a value equal to it would not be stored. Each value
    // here differs from its default, so all three reach the bag. They are written out of order to
    // show that the restore order does not come from the bag.
    bag.WriteProperty(QStringLiteral("NUMROWS"), 0, 10);
    bag.WriteProperty(QStringLiteral("lightdisplaymode"), 3, 0);
    bag.WriteProperty(QStringLiteral("NumColumns"), QStringLiteral("4"), 10);

    ComputerBusyLights lights;
    // Sized before the restore, so the restored counts lay the grid out without a later resize.
    pipwick::setGeometry(&lights, QRectF(0, 0, 800, 300));
    QSignalSpy spy(&lights, &Control::propertyChanged);
    lights.UserControl_ReadProperties(bag);

    // All six properties are announced, including the three the bag does not hold, because their
    // defaults go through the setters too.
    QCOMPARE(names(spy),
             list("NumRows,NumColumns,DelayTime,LightColor,BackColor,LightDisplayMode"));
    QCOMPARE(lights.NumRows(), 1);
    QCOMPARE(lights.NumColumns(), 4);
    QCOMPARE(lights.DelayTime(), 1000);
    QCOMPARE(lights.LightColor(), Yellow);
    QCOMPARE(lights.BackColor(), Gray);
    QCOMPARE(lights.LightDisplayMode(), MovingRightToLeft);
    // One row of four columns on 800 x 300 twips: left is 300 / 400 * 800 = 600, width 120 / 400 *
    // 800 = 240 and height 120 / 100 * 300 = 360.
    QCOMPARE(pipwick::geometry(lights.findChild<Shape*>(QStringLiteral("light_3"))),
             QRectF(600, 0, 240, 360));

}

void TestComputerBusyLights::startOnARunningPanelLeavesItsTimerAlone()
{
    Panel panel(1, 4, QSizeF(1200, 300));
    panel.lights.setDelayTime(500);
    panel.lights.StartComputer();
    // Starting a running QTimer ends it and registers a new one with the event loop, so an
    // unchanged id shows that the second StartComputer() left it alone. A stopped timer has no
    // positive id.
    const int running = panel.timer()->timerId();
    QVERIFY(running > 0);
    // Restarting would put the next tick a whole period away again.
    panel.lights.StartComputer();
    QCOMPARE(panel.timer()->timerId(), running);
    QVERIFY(panel.timer()->isActive());

    // Paused, it starts again.
    panel.lights.PauseComputer();
    panel.lights.StartComputer();
    QVERIFY(panel.timer()->isActive());
}

void TestComputerBusyLights::aCursorOutsideTheGridStartsThePatternAfresh_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ticksOnTen");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lit");

    // After three ticks on ten columns cursor A stands at 8, B at 2: with
    // eight columns only A is outside, and the pattern starts afresh on the
    // middle column 4.
    QTest::newRow("outward, only A outside")
        << int{MovingfromCenterOutward} << 3 << 8 << QStringLiteral("4");
    // After one tick A stands at 1, B at 8 (and its previous column at 9):
    // with eight columns only B is outside.
    QTest::newRow("inward, only B outside")
        << int{MovingFromOutToCenter} << 1 << 8 << QStringLiteral("0 7");
    // Both inside (a grid laid out again at the same width): it goes on.
    QTest::newRow("inward, both inside")
        << int{MovingFromOutToCenter} << 1 << 10 << QStringLiteral("1 8");
    // Nine ticks light columns 0 to 8 and leave the cursor at 9, past the six columns that remain.
    QTest::newRow("left to right, A outside")
        << int{MovingLeftToRight} << 9 << 6 << QStringLiteral("0");
}

void TestComputerBusyLights::aCursorOutsideTheGridStartsThePatternAfresh()
{
    QFETCH(int, mode);
    QFETCH(int, ticksOnTen);
    QFETCH(int, columns);
    QFETCH(QString, lit);

    Panel panel(2, 10, QSizeF(3000, 600));
    panel.lights.setLightDisplayMode(mode);
    for (int i = 0; i < ticksOnTen; ++i)
        panel.lights.Timer1_Timer();
    // Fewer columns lay the grid out again but keep the cursors.
    panel.lights.setNumColumns(static_cast<std::int16_t>(columns));
    panel.lights.Timer1_Timer();
    QCOMPARE(panel.litColumns(), lit);
}

void TestComputerBusyLights::poisonedSettingsAreReportedAndTheRestRestored_data()
{
    // The first map goes into the bag, the name is the setting that can't be read, and the last
    // map is what the control must hold afterwards: the default for the failing setting and the
    // stored values for the others.
    QTest::addColumn<QVariantMap>("bag");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QVariantMap>("expected");

    // An early failure once left the grid at 0 × 0, which was then saved.
    QTest::newRow("NumRows no number")
        << QVariantMap{{QStringLiteral("NumRows"), QStringLiteral("many")},
                       {QStringLiteral("NumColumns"), 4}, {QStringLiteral("DelayTime"), 50}}
        << QStringLiteral("NumRows")
        << QVariantMap{{QStringLiteral("NumRows"), 10}, {QStringLiteral("NumColumns"), 4},
                       {QStringLiteral("DelayTime"), 50}};
    // NumColumns is not in this bag and is expected at its default of 10, so a missing setting and
    // an unreadable one end up alike but only the unreadable one is named as failing.
    QTest::newRow("DelayTime no number")
        << QVariantMap{{QStringLiteral("DelayTime"), QStringLiteral("soon")},
                       {QStringLiteral("NumRows"), 2}, {QStringLiteral("LightDisplayMode"), 3}}
        << QStringLiteral("DelayTime")
        << QVariantMap{{QStringLiteral("DelayTime"), 1000}, {QStringLiteral("NumRows"), 2},
                       {QStringLiteral("NumColumns"), 10}, {QStringLiteral("LightDisplayMode"), 3}};
    // 70000 does not fit in 16 bits, so it counts as unreadable, unlike 32767, which the setter
    // accepts and clamps. Both lead to 10 columns, so the reported name is what tells them apart.
    QTest::newRow("NumColumns past 16 bits")
        << QVariantMap{{QStringLiteral("NumColumns"), 70000}, {QStringLiteral("BackColor"), 4}}
        << QStringLiteral("NumColumns")
        << QVariantMap{{QStringLiteral("NumColumns"), 10}, {QStringLiteral("BackColor"), 4}};
    QTest::newRow("LightColor past 32 bits")
        << QVariantMap{{QStringLiteral("LightColor"), qint64(1) << 40},
                       {QStringLiteral("LightDisplayMode"), 2}}
        << QStringLiteral("LightColor")
        << QVariantMap{{QStringLiteral("LightColor"), 6}, {QStringLiteral("LightDisplayMode"), 2}};
}

void TestComputerBusyLights::poisonedSettingsAreReportedAndTheRestRestored()
{
    QFETCH(QVariantMap, bag);
    QFETCH(QString, failing);
    QFETCH(QVariantMap, expected);
    checkPoisonedRestore<ComputerBusyLights>(bag, failing, "pipwick.computerbusylights", expected);
}

void TestComputerBusyLights::coloursOutsideThePaletteAreSavedAsHeld()
{
    ComputerBusyLights lights;
    lights.UserControl_InitProperties();
    lights.setBackColor(Red);
    // RandomLightColor is stored as -1. It lies outside the palette too but is a regular setting,
    // so it has to survive saving just as 99 does.
    lights.setLightColor(ComputerBusyLights::RandomLightColor);
    // A caller's value is kept, failing only where it is applied.
    lights.setBackColor(99);
    QCOMPARE(static_cast<int>(lights.BackColor()), 99);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lights.StopComputer());

    // The setters take it back on restore, so it is saved as it is, silently.
    PropertyBag saved;
    // Capturing starts after the failing StopComputer(), so the checks for an empty log concern
    // saving and restoring alone.
    LogCapture log;
    lights.UserControl_WriteProperties(saved);
    QVERIFY(log.all().isEmpty());
    QCOMPARE(saved.ReadProperty(QStringLiteral("BackColor")).toInt(), 99);
    QCOMPARE(saved.ReadProperty(QStringLiteral("LightColor")).toInt(), -1);
    ComputerBusyLights reloaded;
    // BackColor is assigned after both counts on restore, so the grid has been laid out before 99
    // is in place, and the setter itself looks nothing up.
    reloaded.UserControl_ReadProperties(saved);
    QVERIFY(log.all().isEmpty());
    QCOMPARE(static_cast<int>(reloaded.BackColor()), 99);
}

void TestComputerBusyLights::creationAndRestoreReseedTheSharedGenerator()
{
    // The generator is shared by the whole process, so its state can be observed only by drawing
    // from it. Three draws after a known seed serve as its fingerprint.
    const auto threeDraws = [] {
        return std::vector<float>{random::next(), random::next(), random::next()};
    };
    random::seed(7);
    const std::vector<float> seeded = threeDraws();

    // The seed is set again before each action, so a difference in the draws can come only from
    // the action in between.
    random::seed(7);
    ComputerBusyLights lights;
    QVERIFY(threeDraws() != seeded);

    random::seed(7);
    // An empty bag is enough: the reseeding belongs to the restore itself and does not depend on
    // any stored setting.
    lights.UserControl_ReadProperties(PropertyBag());
    QVERIFY(threeDraws() != seeded);

    // Neither the new placement nor saving touches the generator.
    random::seed(7);
    lights.UserControl_InitProperties();
    PropertyBag bag;
    lights.UserControl_WriteProperties(bag);
    QCOMPARE(threeDraws(), seeded);
}

void TestComputerBusyLights::isCreatedByItsClassName()
{
    QWidget host;
    // The list holds the name in its written case, while createControl() below is given lower
    // case, so creation must not depend on case.
    QVERIFY(libraryCreationNames().contains(QStringLiteral("Pipwick.ComputerBusyLights")));
    // The control becomes a child of the host widget, which deletes it at the end of the test.
    Control* control = createControl(QStringLiteral("pipwick.computerbusylights"), &host);
    auto* lights = qobject_cast<ComputerBusyLights*>(control);
    QVERIFY(lights);
    QCOMPARE(lights->parentWidget(), &host);
    // Created, not yet placed: an empty grid with its timer off.
    QCOMPARE(lights->NumRows(), 0);
    QCOMPARE(lights->NumColumns(), 0);
    QVERIFY(!lights->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

// The macro supplies main() and creates the application object that widgets need before they can
// exist. The .moc include after it is required because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestComputerBusyLights)
#include "tst_computerbusylights.moc"
