// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The vertical progress bar: its segments, its sweeps up and down, its event and
// its saved settings.
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/registry.h>
#include <pipwick/twips.h>
#include <pipwick/verticalprogress.h>

#include "eventcounter.h"
#include "restorecheck.h"
#include "verticalprogress/segments.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace pipwick;

namespace {

// One sweep line as the pause after it sees it: the box being swept and the
// height the line was drawn at.
struct Line
{
    // Counted from 0 at the bottom of the bar, so a bar filled to n has boxes 0 to n - 1 drawn.
    int box;
    // In twips from the top of the surface inside the box's border, not from the top of the bar.
    float y;
    // The milliseconds handed to the sleep function.
    int pause;
};

// A shown bar 600 x 900 twips (40 x 60 pixels) whose pauses are recorded
// instead of slept.
struct Bar
{
    // Parent of the control and so its owner: when a Bar goes away, the window deletes whatever
    // bar still points to.
    QWidget window;
    VerticalProgress* bar;
    std::vector<Line> lines;
    std::vector<int> events; // what DrawComplete handlers read
    // Direction of the running move. The sleep function can't ask the control for it, so it has to
    // be right before a sweep starts; moveUp and moveDown set it. A direct bar->MoveDown would
    // leave it true and record the wrong box and height.
    bool up = true;

    // The sleep function and the recorder below capture this, so a Bar must stay where it was
    // built.
    explicit Bar(int segments = 10, QSizeF size = QSizeF(600, 900))
    {
        window.resize(200, 200);
        bar = new VerticalProgress(&window);
        // Twips again: the offset of 15 is one pixel from the window's corner.
        pipwick::setGeometry(bar, QRectF(QPointF(15, 15), size));
        bar->setNumProgressSegments(static_cast<std::int16_t>(segments));
        // Needed although BrightWhite is already what a new bar reports: the boxes keep the
        // window's background until the setter runs, and the checks for white surfaces would fail.
        bar->setBackColor(BrightWhite);
        // Called after each line and before the control steps to the next one, so FillY and EmptyY
        // still hold the height just drawn. Nothing sleeps, so a sweep costs no waiting time
        // whatever the interval.
        bar->setSleepFunction([this](int ms) {
            // Downward sweeps draw the box above the count, upward ones the box at it.
            const int box = up ? bar->FilledSegments() : bar->FilledSegments() - 1;
            // The filled count changes only once a sweep is over. While box 3 is being filled the
            // count is still 3; while box 3 is being emptied it is still 4, hence the 1 taken off.
            lines.push_back({box, up ? bar->FillY() : bar->EmptyY(), ms});
        });
        // Connected before a test can add its own handler. Qt calls direct connections in the
        // order they were made, so this one reads the count as the control reports it, before a
        // later handler writes another value through the reference.
        QObject::connect(bar, &VerticalProgress::DrawComplete, bar,
                         [this](std::int16_t& n) { events.push_back(n); });
        // isVisible is false for children of a window that is not shown, so the visibility checks
        // depend on this.
        window.show();
    }

    // Takes the caller's variable by reference, because MoveUp limits it to the free room and
    // counts it down while it runs, and tests read it during and after the call.
    void moveUp(std::int16_t& n)
    {
        up = true;
        bar->MoveUp(n);
    }
    void moveDown(std::int16_t& n)
    {
        up = false;
        bar->MoveDown(n);
    }
    // Brings a fresh bar to a starting count and forgets how it got there, so lines and events
    // hold only what the test does next.
    void fill(int segments)
    {
        // MoveUp treats 0 and negative counts as 1, so asking for an empty bar has to skip the
        // call.
        if (segments <= 0)
            return;
        // A local copy, since MoveUp spends the variable it is given.
        std::int16_t n = static_cast<std::int16_t>(segments);
        moveUp(n);
        lines.clear();
        events.clear();
    }

    // Finds boxes by object name, with i from 0 to MaxSegments - 1. Boxes above the segment count
    // exist too and are merely hidden, so they can be inspected as well.
    QWidget* box(int i) const
    {
        return bar->findChild<QWidget*>(QStringLiteral("shapeOuter_%1").arg(i));
    }

    // True when every pixel inside the box's border shows the colour.
    bool boxShows(int i, const QColor& colour) const
    {
        // grab renders the widget even when it is hidden, which lets tests look at boxes above the
        // segment count.
        const QImage image = box(i)->grab().toImage();
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixelColor(x, y) != colour)
                    return false;
        // An image of two rows or fewer has no row between its borders, so the loops would find
        // nothing wrong; such a box counts as not showing the colour.
        return image.height() > 2;
    }

    // Boxes 0.. that show the progress colour, as a list of booleans.
    QList<bool> filledBoxes(int count) const
    {
        // False means only that some inner pixel differs from the current ProgressColor. A partly
        // filled box is false, and so is a full one drawn before ProgressColor was changed.
        QList<bool> out;
        for (int i = 0; i < count; ++i)
            out.append(boxShows(i, paletteColor(bar->ProgressColor())));
        return out;
    }

    // Joins neighbouring lines of the same box into one entry, in the order swept. Lines for boxes
    // 0, 0, 1, 1, 0 give {0, 1, 0}, so coming back to a box later shows up as a second entry.
    std::vector<int> sweptBoxes() const
    {
        std::vector<int> out;
        for (const Line& l : lines)
            if (out.empty() || out.back() != l.box)
                out.push_back(l.box);
        return out;
    }
};

// The expected counterpart of filledBoxes: firstFilled(2, 4) is {true, true, false, false}.
QList<bool> firstFilled(int filled, int count)
{
    QList<bool> out;
    for (int i = 0; i < count; ++i)
        out.append(i < filled);
    return out;
}

// Reads the first argument of each recorded signal, which for propertyChanged is the property's
// name, in the order the signals came.
QStringList names(const QSignalSpy& spy)
{
    QStringList out;
    for (const auto& args : spy)
        out.append(args.at(0).toString());
    return out;
}

// Pixel values written out, so checks against them do not depend on paletteColor the way
// filledBoxes does. They are what BrightWhite and Green look like on the boxes.
const QColor White255(255, 255, 255);
const QColor Green128(0, 128, 0);

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not run as a test: it fills the rows for the slot of the same name without the suffix, so the
// two must be renamed together. Each test builds its own bar, so none relies on what an earlier
// one left behind.
class TestVerticalProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyUpwardSweepStartsAtTheFirstBoxsHeight();
    void segmentBoxesFollowHeightAndCount_data();
    void segmentBoxesFollowHeightAndCount();
    void segmentBoxesTooTallFailBeforePlacingAnything();
    void newBarHasTenSegmentsAndDrawsNothing();
    void layoutShowsOnlyTheCountedBoxesHigherInFront();
    void segmentCountOutsideOneToTwentyBecomesTen_data();
    void segmentCountOutsideOneToTwentyBecomesTen();
    void moveUpFillsWholeSegmentsFromTheBottom_data();
    void moveUpFillsWholeSegmentsFromTheBottom();
    void moveDownEmptiesWholeSegmentsFromTheTop_data();
    void moveDownEmptiesWholeSegmentsFromTheTop();
    void sweepDrawsOneLineEveryTenTwipsWithAPauseEach_data();
    void sweepDrawsOneLineEveryTenTwipsWithAPauseEach();
    void negativeIntervalPausesNoTime();
    void eachSweepLineIsOnTheScreenBeforeItsPause();
    void aBarSqueezedToItsMinimumStillShowsEveryBox_data();
    void aBarSqueezedToItsMinimumStillShowsEveryBox();
    void drawCompleteReportsTheNewCountToSpiesAndHandlers();
    void drawCompleteHandlerSetsTheFilledCount();
    void eventsRunBetweenSegmentsButNotDuringASweep();
    void callsFromPendingEventsNestInsideAMove_data();
    void callsFromPendingEventsNestInsideAMove();
    void barDestroyedByAPendingEventEndsTheMoveQuietly();
    void handlerCountOutsideTheBoxesFailsAsSubscript();
    void resetWipesShownBoxesWithoutAnEvent();
    void backColorWipesDrawingButKeepsTheCount();
    void badBackColorIsKeptButRecoloursNothing();
    void badColourFailsAtTheFirstLineBeforeTheCountMoves_data();
    void badColourFailsAtTheFirstLineBeforeTheCountMoves();
    void everySetterNotifiesUnderItsName_data();
    void everySetterNotifiesUnderItsName();
    void defaultsLeaveNoEntriesExceptANewBarsInterval();
    void saveAndRestoreInFixedOrder();
    void restoreOfAnEmptyBagAssignsPersistedDefaults();
    void restoreRoundsAndFindsOtherLetterCase();
    void poisonedSettingsAreReportedAndTheRestRestored_data();
    void poisonedSettingsAreReportedAndTheRestRestored();
    void onlyABackColorThatWouldNotRestoreIsSavedAsTheLastGood();
    void createdByItsClassName();
};

// With pitch = height / count, each box is pitch + 25 high and overlaps the one above it. Tops
// come from a running height: take off one pitch, round to a whole twip, subtract 25 for the top.
// For 900 and 3 that is 600 - 25 = 575, then 300 - 25 = 275. The last box is put at 0 instead.
void TestVerticalProgress::segmentBoxesFollowHeightAndCount_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("tops");
    QTest::addColumn<double>("height");

    QTest::newRow("900 high, 3") << QSizeF(600, 900) << 3 << QList<double>{575, 275, 0} << 325.0;
    QTest::newRow("1000 high, 4") << QSizeF(450, 1000) << 4 << QList<double>{725, 475, 225, 0}
                                  << 275.0;
    // Pitch 333.33: the running height is rounded to whole twips each time.
    QTest::newRow("1000 high, 3") << QSizeF(600, 1000) << 3 << QList<double>{642, 309, 0}
                                  << 1000.0 / 3 + 25;
    // 66.5 rounds to the even 66, not up.
    QTest::newRow("133 high, 2, half to even")
        << QSizeF(300, 133) << 2 << QList<double>{41, 0} << 91.5;
    // Pitch 12.5: 87.5, 75.5, 63.5 ... each round up to the even neighbour.
    QTest::newRow("100 high, 8, halves")
        << QSizeF(300, 100) << 8 << QList<double>{63, 51, 39, 27, 15, 3, -9, 0} << 37.5;
    // One segment: the only box is the top one, so it starts at 0 and
    // reaches 25 twips past the bottom.
    QTest::newRow("one segment") << QSizeF(600, 450) << 1 << QList<double>{0} << 475.0;
    // The largest segment count: pitch 150, so the tops fall by 150 from 2825 down to 125, and the
    // last box again sits at 0.
    QTest::newRow("3000 high, 20")
        << QSizeF(600, 3000) << 20
        << QList<double>{2825, 2675, 2525, 2375, 2225, 2075, 1925, 1775, 1625, 1475,
                         1325, 1175, 1025, 875,  725,  575,  425,  275,  125,  0}
        << 175.0;
}

// Checks the layout twice, first as the plain function returns it and then on a real control.
void TestVerticalProgress::segmentBoxesFollowHeightAndCount()
{
    QFETCH(QSizeF, size);
    QFETCH(int, count);
    QFETCH(QList<double>, tops);
    QFETCH(double, height);

    const auto boxes = verticalprogress::segmentBoxes(size, static_cast<std::int16_t>(count));
    QCOMPARE(boxes.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QRectF& b = boxes[static_cast<std::size_t>(i)];
        // Box 0 is the lowest one, so the tops run from large to small.
        QCOMPARE(b.top(), tops[i]);
        QCOMPARE(b.left(), 0.0);
        QCOMPARE(b.width(), size.width());
        QCOMPARE(b.height(), height);
    }
    // Shown on a control the boxes keep these exact twips.
    Bar bar(count, size);
    // Heights such as 91.5 twips are no whole number of pixels. The comparison holds only because
    // the control's geometry is kept in twips and not worked back from the widget's pixel size.
    for (int i = 0; i < count; ++i)
        QCOMPARE(pipwick::geometry(bar.box(i)), boxes[static_cast<std::size_t>(i)]);
}

// The limit of 32767 applies to the running height and not to the control's height, so the same
// control can be too tall for 3 segments and fine for 2.
void TestVerticalProgress::segmentBoxesTooTallFailBeforePlacingAnything()
{
    // 60000 less a third is past 32767; less a half is not.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             verticalprogress::segmentBoxes(QSizeF(600, 60000), 3));
    QCOMPARE(verticalprogress::segmentBoxes(QSizeF(600, 60000), 2).size(), std::size_t(2));

    // A resize has no caller to fail to: the boxes stay where they were.
    Bar bar(3);
    // Box 0 is the one to watch: it takes the first running height, which is the largest and so
    // the one that goes past the limit.
    const QRectF before = pipwick::geometry(bar.box(0));
    pipwick::setGeometry(bar.bar, QRectF(0, 0, 600, 60000));
    QCOMPARE(pipwick::geometry(bar.box(0)), before);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    // 60000 less a quarter is 45000, still past the limit. The setter does have a caller, so here
    // the failure comes out as an exception, and it comes before the notification.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar.bar->setNumProgressSegments(4));
    QCOMPARE(changed.count(), 0);
    // Running height 30000 fits, so the layout goes through again: top 30000 - 25, height 30000 +
    // 25.
    bar.bar->setNumProgressSegments(2);
    QCOMPARE(pipwick::geometry(bar.box(0)), QRectF(0, 29975, 600, 30025));
}

// Builds the control directly, because Bar sets BackColor and the size, and both would hide the
// state checked here.
void TestVerticalProgress::newBarHasTenSegmentsAndDrawsNothing()
{
    QWidget window;
    auto* bar = new VerticalProgress(&window);
    QCOMPARE(bar->NumProgressSegments(), std::int16_t(10));
    QCOMPARE(bar->ProgressColor(), Green);
    QCOMPARE(bar->BackColor(), BrightWhite);
    QCOMPARE(bar->Interval(), std::int16_t(0));
    QCOMPARE(bar->FilledSegments(), std::int16_t(0));
    // Asked before the control has been given a size. The sweep bounds and heights are all 0 at
    // that point.
    QCOMPARE(bar->SweepLeft(), 0.0f);
    QCOMPARE(bar->SweepRight(), 0.0f);
    QCOMPARE(bar->FillY(), 0.0f);
    QCOMPARE(bar->EmptyY(), 0.0f);

    pipwick::setGeometry(bar, QRectF(0, 0, 600, 900));
    window.show();
    // Until BackColor is set the boxes keep the window background.
    const QColor system = window.palette().color(QPalette::Window);
    auto* box = bar->findChild<QWidget*>(QStringLiteral("shapeOuter_0"));
    QVERIFY(box);
    QCOMPARE(box->grab().toImage().pixelColor(5, 5), system);
    // Guards the check before it: if the window's background were white too, the match would not
    // tell an untouched box from a coloured one.
    QVERIFY(system != White255);
}

// Uses the 900 high layout with 3 boxes, whose tops are 575, 275 and 0 and whose height is 325
// twips.
void TestVerticalProgress::layoutShowsOnlyTheCountedBoxesHigherInFront()
{
    Bar bar(3);
    for (int i = 0; i < VerticalProgress::MaxSegments; ++i)
        QCOMPARE(bar.box(i)->isVisible(), i < 3);
    // Later siblings lie in front.
    const QObjectList children = bar.bar->children();
    QVERIFY(children.indexOf(bar.box(0)) < children.indexOf(bar.box(1)));
    QVERIFY(children.indexOf(bar.box(1)) < children.indexOf(bar.box(2)));
    // The top box covers the one under it where they overlap.
    QCOMPARE(bar.bar->childAt(20, 19), bar.box(2));

    QCOMPARE(bar.bar->SweepLeft(), 0.0f);
    QCOMPARE(bar.bar->SweepRight(), 600.0f);
    QCOMPARE(bar.bar->FillY(), 295.0f); // 325 less the border above and below
    QCOMPARE(bar.bar->EmptyY(), 0.0f);

    bar.bar->setNumProgressSegments(20);
    for (int i = 0; i < VerticalProgress::MaxSegments; ++i)
        QVERIFY(bar.box(i)->isVisible());
}

// Values outside the range are not moved to the nearer end: 21 is stored as 10, not 20.
void TestVerticalProgress::segmentCountOutsideOneToTwentyBecomesTen_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << 10;
    QTest::newRow("21") << 21 << 10;
    QTest::newRow("-3") << -3 << 10;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("20") << 20 << 20;
    QTest::newRow("7") << 7 << 7;
}

// Starts with 3 of 4 boxes filled, so the rows cover a count raised above, and one lowered below,
// what is already filled.
void TestVerticalProgress::segmentCountOutsideOneToTwentyBecomesTen()
{
    QFETCH(int, value);
    QFETCH(int, stored);

    Bar bar(4);
    bar.fill(3);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    bar.bar->setNumProgressSegments(static_cast<std::int16_t>(value));
    QCOMPARE(static_cast<int>(bar.bar->NumProgressSegments()), stored);
    // One notification, even when the stored value is not the one passed in.
    QCOMPARE(names(changed), QStringList{QStringLiteral("NumProgressSegments")});
    // Neither the count nor the drawings follow the new layout: a box that
    // grew keeps its drawing at its top left.
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(3));
    // Looks at one pixel near the top left corner, because a box that grew is no longer filled all
    // over and boxShows would be false.
    for (int i = 0; i < std::min(stored, 3); ++i)
        QCOMPARE(bar.box(i)->grab().toImage().pixelColor(2, 2), Green128);
    for (int i = 0; i < VerticalProgress::MaxSegments; ++i)
        QCOMPARE(bar.box(i)->isVisible(), i < stored);
}

// limited is the count after zero or less became 1 and after the cut to the free room. A bar of 10
// with 8 filled has room for 2, so 5 becomes 2. On a full bar the room wins: 0 is first taken as 1
// and still ends as 0.
void TestVerticalProgress::moveUpFillsWholeSegmentsFromTheBottom_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limited"); // the caller's variable when the call starts
    QTest::addColumn<std::vector<int>>("events");

    QTest::newRow("3 on an empty bar") << 10 << 0 << 3 << 3 << std::vector<int>{1, 2, 3};
    QTest::newRow("5 with room for 2") << 10 << 8 << 5 << 2 << std::vector<int>{9, 10};
    QTest::newRow("0 counts as 1") << 10 << 4 << 0 << 1 << std::vector<int>{5};
    QTest::newRow("negative counts as 1") << 10 << 0 << -7 << 1 << std::vector<int>{1};
    QTest::newRow("full bar") << 10 << 10 << 5 << 0 << std::vector<int>{};
    QTest::newRow("full bar, 0") << 10 << 10 << 0 << 0 << std::vector<int>{};
    QTest::newRow("all of a 1-segment bar") << 1 << 0 << 1 << 1 << std::vector<int>{1};
}

// Follows the caller's variable as well as the bar, since MoveUp reports its progress through it.
void TestVerticalProgress::moveUpFillsWholeSegmentsFromTheBottom()
{
    QFETCH(int, segments);
    QFETCH(int, filled);
    QFETCH(int, count);
    QFETCH(int, limited);
    QFETCH(std::vector<int>, events);

    Bar bar(segments);
    bar.fill(filled);
    std::int16_t n = static_cast<std::int16_t>(count);
    // -1 marks that no event has come yet; only the first one is kept.
    int seenAtFirstEvent = -1;
    // Captures n itself and not a copy, so it sees what MoveUp has written by the time the event
    // is raised.
    connect(bar.bar, &VerticalProgress::DrawComplete, bar.bar, [&](std::int16_t&) {
        if (seenAtFirstEvent < 0)
            seenAtFirstEvent = n;
    });
    bar.moveUp(n);

    QCOMPARE(bar.events, events);
    const int after = filled + static_cast<int>(events.size());
    QCOMPARE(static_cast<int>(bar.bar->FilledSegments()), after);
    // The caller's variable held the limited count and dropped per segment.
    QCOMPARE(static_cast<int>(n), 0);
    // The variable drops before the event is raised, so the first handler sees one less than the
    // limited count: for 5 with room for 2 it reads 1.
    if (!events.empty())
        QCOMPARE(seenAtFirstEvent, limited - 1);
    else
        QCOMPARE(static_cast<int>(n), limited);
    std::vector<int> swept;
    // Boxes are swept upward from the first empty one. With 8 filled and 2 added, that is boxes 8
    // and 9.
    for (int i = filled; i < after; ++i)
        swept.push_back(i);
    QCOMPARE(bar.sweptBoxes(), swept);
    QCOMPARE(bar.filledBoxes(segments), firstFilled(after, segments));
}

// segmentsAfterFill is set once the bar is filled. It can lie below filled, because lowering the
// segment count leaves the filled count alone.
void TestVerticalProgress::moveDownEmptiesWholeSegmentsFromTheTop_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("segmentsAfterFill");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("events");

    QTest::newRow("1 on a full bar") << 10 << 10 << 1 << std::vector<int>{9};
    QTest::newRow("4 from 6") << 6 << 10 << 4 << std::vector<int>{5, 4, 3, 2};
    QTest::newRow("5 with 2 filled") << 2 << 10 << 5 << std::vector<int>{1, 0};
    QTest::newRow("0 counts as 1") << 3 << 10 << 0 << std::vector<int>{2};
    QTest::newRow("empty bar") << 0 << 10 << 3 << std::vector<int>{};
    // Lowered below the filled count: the hidden boxes are emptied first.
    QTest::newRow("hidden boxes first") << 8 << 5 << 4 << std::vector<int>{7, 6, 5, 4};
}

// The mirror of the upward test: the count falls by one for each event and the boxes are swept
// from the highest filled one down.
void TestVerticalProgress::moveDownEmptiesWholeSegmentsFromTheTop()
{
    QFETCH(int, filled);
    QFETCH(int, segmentsAfterFill);
    QFETCH(int, count);
    QFETCH(std::vector<int>, events);

    Bar bar(10);
    bar.fill(filled);
    bar.bar->setNumProgressSegments(static_cast<std::int16_t>(segmentsAfterFill));
    std::int16_t n = static_cast<std::int16_t>(count);
    bar.moveDown(n);

    QCOMPARE(bar.events, events);
    // Worked out from the number of events: 8 filled less 4 events leaves 4.
    const int after = filled - static_cast<int>(events.size());
    QCOMPARE(static_cast<int>(bar.bar->FilledSegments()), after);
    QCOMPARE(n, std::int16_t(0));
    std::vector<int> swept;
    for (int i = filled - 1; i >= after; --i)
        swept.push_back(i);
    QCOMPARE(bar.sweptBoxes(), swept);
    // Boxes that a lowered count made taller are only partly filled; the
    // emptied ones are wholly clear, hidden or not.
    for (int i = 0; i < 10; ++i) {
        if (i < after && segmentsAfterFill == 10)
            QVERIFY2(bar.boxShows(i, Green128), qPrintable(QString::number(i)));
        if (i >= after)
            QVERIFY2(bar.boxShows(i, White255), qPrintable(QString::number(i)));
    }
}

// The surface is the box height less 30 twips of border, and the first line is drawn at its full
// height. Lines follow every 10 twips while the height is not below 0, so there are floor(surface
// / 10) + 1: for 295 that is 29 + 1 = 30.
void TestVerticalProgress::sweepDrawsOneLineEveryTenTwipsWithAPauseEach_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("lines");
    QTest::addColumn<float>("firstUp");

    // Box 325 high, surface 295: 295, 285 ... 5.
    QTest::newRow("900 / 3") << 900.0 << 3 << 1 << 30 << 295.0f;
    // Surface 300 exactly: both 300 and 0 get a line.
    QTest::newRow("915 / 3") << 915.0 << 3 << 0 << 31 << 300.0f;
    // Box 358.33, surface 328.33.
    QTest::newRow("1000 / 3") << 1000.0 << 3 << 1 << 33 << 328.33334f;
    // Box 100, surface 70.
    QTest::newRow("1500 / 20") << 1500.0 << 20 << 0 << 8 << 70.0f;
}

// Fills two boxes to show that the second sweep repeats the first, then empties one to check the
// other direction.
void TestVerticalProgress::sweepDrawsOneLineEveryTenTwipsWithAPauseEach()
{
    QFETCH(double, height);
    QFETCH(int, segments);
    QFETCH(int, interval);
    QFETCH(int, lines);
    QFETCH(float, firstUp);

    Bar bar(segments, QSizeF(600, height));
    bar.bar->setInterval(static_cast<std::int16_t>(interval));
    std::int16_t n = 2;
    bar.moveUp(n);
    QCOMPARE(bar.lines.size(), static_cast<std::size_t>(2 * lines));
    for (int i = 0; i < 2 * lines; ++i) {
        const Line& l = bar.lines[static_cast<std::size_t>(i)];
        // Lines come in blocks of equal length, one block for each box. With 30 lines a sweep,
        // entry 34 belongs to box 1 and is its fifth line, at 295 - 40 = 255.
        QCOMPARE(l.box, i / lines);
        QCOMPARE(l.y, firstUp - 10.0f * static_cast<float>(i % lines));
        QCOMPARE(l.pause, interval);
    }
    // The height is back at the top of the surface once a sweep is over, ready for the next box.
    QCOMPARE(bar.bar->FillY(), firstUp);
    QVERIFY(bar.filledBoxes(2) == QList<bool>({true, true}));

    bar.lines.clear();
    // MoveUp left the variable at 0, so it needs a new count.
    n = 1;
    bar.moveDown(n);
    QCOMPARE(bar.lines.size(), static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        QCOMPARE(bar.lines[static_cast<std::size_t>(i)].box, 1);
        // Downward sweeps start at 0 and count up, with as many lines as an upward sweep. For a
        // surface of 295 they end at 290.
        QCOMPARE(bar.lines[static_cast<std::size_t>(i)].y, 10.0f * static_cast<float>(i));
    }
    QCOMPARE(bar.bar->EmptyY(), 0.0f);
    QVERIFY(bar.boxShows(1, White255));
}

// The property keeps the negative value as given; only the pause made from it is held at 0.
void TestVerticalProgress::negativeIntervalPausesNoTime()
{
    Bar bar(3);
    bar.bar->setInterval(-1);
    QCOMPARE(bar.bar->Interval(), std::int16_t(-1));
    std::int16_t n = 1;
    bar.moveUp(n);
    // Without this the loop over the lines would pass on an empty list.
    QVERIFY(!bar.lines.empty());
    for (const Line& l : bar.lines)
        QCOMPARE(l.pause, 0);

    // The real sleep is reached as well and returns.
    bar.bar->setSleepFunction({});
    n = 1;
    bar.moveUp(n);
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(2));
}

// The signal passes its count by reference. The spy stores a copy of it at each emission, so later
// changes to the count do not alter what was recorded.
void TestVerticalProgress::drawCompleteReportsTheNewCountToSpiesAndHandlers()
{
    Bar bar(10);
    QSignalSpy spy(bar.bar, &VerticalProgress::DrawComplete);
    // A spy that could not connect records nothing; this tells that case apart from events that
    // did not come.
    QVERIFY(spy.isValid());
    std::int16_t n = 3;
    bar.moveUp(n);
    QCOMPARE(spy.count(), 3);
    QList<int> counts;
    for (const auto& args : spy)
        counts.append(args.at(0).toInt());
    QCOMPARE(counts, (QList<int>{1, 2, 3}));
    QCOMPARE(bar.events, (std::vector<int>{1, 2, 3}));
}

// A handler that writes to its argument changes the filled count itself, and the running move goes
// on from the new value.
void TestVerticalProgress::drawCompleteHandlerSetsTheFilledCount()
{
    Bar bar(10);
    // Jumping to the full count ends the call after that pass.
    auto jump = connect(bar.bar, &VerticalProgress::DrawComplete, bar.bar,
                        [&](std::int16_t& segment_num) { segment_num = 10; });
    std::int16_t n = 4;
    bar.moveUp(n);
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(10));
    // One pass was made, so one was taken off the 4. The bar is then full and the move stops with
    // the other 3 unspent.
    QCOMPARE(n, std::int16_t(3));
    QCOMPARE(bar.sweptBoxes(), std::vector<int>{0});
    disconnect(jump);

    // Setting it back to 2 makes the next pass empty box 1 next, not box 9.
    bar.lines.clear();
    // Only the first event may change the count. Were the second one reset as well, the bar would
    // end at 2 instead of 1.
    bool once = false;
    connect(bar.bar, &VerticalProgress::DrawComplete, bar.bar, [&](std::int16_t& segment_num) {
        if (!once)
            segment_num = 2;
        once = true;
    });
    // The earlier move left 3 in the variable.
    n = 2;
    bar.moveDown(n);
    // The bar is full here. Box 9 is emptied and the count becomes 9, the handler makes it 2, and
    // the second pass empties box 1.
    QCOMPARE(bar.sweptBoxes(), (std::vector<int>{9, 1}));
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(1));
}

// For each segment the order is sweep, count, DrawComplete, then pending events. A zero timer
// stands in for any event waiting in the queue.
void TestVerticalProgress::eventsRunBetweenSegmentsButNotDuringASweep()
{
    Bar bar(10);
    std::size_t linesWhenEventRan = 0;
    // Starts as true, so the test fails if no first event comes to overwrite it.
    bool ranBeforeFirstEvent = true;
    bool ran = false;
    QTimer::singleShot(0, bar.bar, [&] {
        ran = true;
        linesWhenEventRan = bar.lines.size();
    });
    // Notes whether the timer had already fired when the first segment was reported, which would
    // mean events had run during the sweep.
    connect(bar.bar, &VerticalProgress::DrawComplete, bar.bar, [&](std::int16_t& segment_num) {
        if (segment_num == 1)
            ranBeforeFirstEvent = ran;
    });
    std::int16_t n = 2;
    bar.moveUp(n);
    QVERIFY(ran);
    QVERIFY(!ranBeforeFirstEvent);
    // It ran right after the first segment's lines (box 115 high, surface 85),
    // before the second's.
    QCOMPARE(linesWhenEventRan, std::size_t(9));
}

// outerLeft is what remains in the outer call's variable, and events lists the reports of both
// calls in the order they came.
void TestVerticalProgress::callsFromPendingEventsNestInsideAMove_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("outerUp");
    QTest::addColumn<int>("outerCount");
    QTest::addColumn<bool>("innerUp");
    QTest::addColumn<int>("innerCount");
    QTest::addColumn<std::vector<int>>("events");
    QTest::addColumn<int>("outerLeft");
    QTest::addColumn<int>("filledAfter");

    // The inner call runs whole in the first yield; the outer one goes on
    // from where the inner one left the bar.
    QTest::newRow("up inside up") << 0 << true << 3 << true << 2 << std::vector<int>{1, 2, 3, 4, 5}
                                  << 0 << 5;
    // The inner call fills the bar; the outer one finds no room and stops
    // with its count unspent.
    QTest::newRow("up inside up, bar fills")
        << 0 << true << 5 << true << 9 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 4
        << 10;
    // 4 rises to 5, the inner call empties three and leaves 2, and the outer call's second segment
    // makes it 3.
    QTest::newRow("down inside up")
        << 4 << true << 2 << false << 3 << std::vector<int>{5, 4, 3, 2, 3} << 0 << 3;
    // 6 falls to 5, the inner call brings it back to 6, and the outer call's remaining two
    // segments end at 4.
    QTest::newRow("up inside down")
        << 6 << false << 3 << true << 1 << std::vector<int>{5, 6, 5, 4} << 0 << 4;
}

// The timer is set before the outer call and can fire only when that call lets events run, which
// is after its first segment.
void TestVerticalProgress::callsFromPendingEventsNestInsideAMove()
{
    QFETCH(int, filled);
    QFETCH(bool, outerUp);
    QFETCH(int, outerCount);
    QFETCH(bool, innerUp);
    QFETCH(int, innerCount);
    QFETCH(std::vector<int>, events);
    QFETCH(int, outerLeft);
    QFETCH(int, filledAfter);

    Bar bar(10);
    bar.fill(filled);
    std::int16_t inner = static_cast<std::int16_t>(innerCount);
    QTimer::singleShot(0, bar.bar, [&] {
        // The inner call changes the direction flag, but the outer sweeps still to come are
        // recorded with it too, so it has to be put back.
        const bool wasUp = bar.up;
        innerUp ? bar.moveUp(inner) : bar.moveDown(inner);
        bar.up = wasUp;
    });
    std::int16_t outer = static_cast<std::int16_t>(outerCount);
    outerUp ? bar.moveUp(outer) : bar.moveDown(outer);

    QCOMPARE(bar.events, events);
    QCOMPARE(static_cast<int>(outer), outerLeft);
    // The inner call runs to its end before the outer one continues, so its own count is fully
    // spent in each row.
    QCOMPARE(inner, std::int16_t(0));
    QCOMPARE(static_cast<int>(bar.bar->FilledSegments()), filledAfter);
    QCOMPARE(bar.filledBoxes(10), firstFilled(filledAfter, 10));
}

// Deletes the control while its own MoveUp is on the stack. MoveUp must notice this after letting
// events run and return without touching the object or throwing.
void TestVerticalProgress::barDestroyedByAPendingEventEndsTheMoveQuietly()
{
    auto bar = std::make_unique<Bar>(10);
    // Becomes null by itself when the control is deleted; the raw pointer in Bar does not and must
    // not be used afterwards.
    QPointer<VerticalProgress> control(bar->bar);
    QTimer::singleShot(0, [&] { delete bar->bar; });
    std::int16_t n = 5;
    bar->bar->MoveUp(n);
    QVERIFY(control.isNull());
    // The variable belongs to the caller and outlives the control. It shows one finished segment,
    // whose event was raised before the deletion.
    QCOMPARE(n, std::int16_t(4));
    QCOMPARE(bar->events, std::vector<int>{1});
}

// The handler's value is stored unchecked. The failure comes from the next pass, when -3 is used
// to pick a box, and not from the handler or the event.
void TestVerticalProgress::handlerCountOutsideTheBoxesFailsAsSubscript()
{
    Bar bar(10);
    connect(bar.bar, &VerticalProgress::DrawComplete, bar.bar,
            [](std::int16_t& segment_num) { segment_num = -3; });
    std::int16_t n = 2;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar.moveUp(n));
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(-3));
    // The first segment was finished and taken off; the failing pass takes off nothing.
    QCOMPARE(n, std::int16_t(1));
}

// Reset sets the filled count to 0 directly, without sweeps, so neither DrawComplete nor
// propertyChanged is raised and the sweep height stays.
void TestVerticalProgress::resetWipesShownBoxesWithoutAnEvent()
{
    Bar bar(5);
    bar.fill(4);
    const float fillY = bar.bar->FillY();
    QSignalSpy spy(bar.bar, &VerticalProgress::DrawComplete);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    bar.bar->Reset();
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.bar->FillY(), fillY);
    QCOMPARE(bar.filledBoxes(5), firstFilled(0, 5));

    // A filled box above a lowered count is not shown and not wiped.
    bar.fill(4);
    bar.bar->setNumProgressSegments(2);
    bar.bar->Reset();
    bar.bar->setNumProgressSegments(5);
    // With 2 segments shown, Reset wiped boxes 0 and 1 only. Boxes 2 and 3 come back with their
    // old drawing although the filled count is 0.
    QCOMPARE(bar.filledBoxes(5), (QList<bool>{false, false, true, true, false}));
}

// The count and the drawing are separate state: the setter repaints the boxes but does not empty
// the bar.
void TestVerticalProgress::backColorWipesDrawingButKeepsTheCount()
{
    Bar bar(10);
    bar.fill(3);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    bar.bar->setBackColor(LightYellow);
    QCOMPARE(names(changed), QStringList{QStringLiteral("BackColor")});
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(3));
    // Goes to 20 on a bar of 10 segments, because the hidden boxes take the new colour as well.
    for (int i = 0; i < 20; ++i)
        QVERIFY(bar.boxShows(i, QColor(255, 255, 0)));

    // The next fill continues above the wiped ones.
    std::int16_t n = 1;
    bar.moveUp(n);
    QCOMPARE(bar.events, std::vector<int>{4});
    // Box 3 is next because the count was still 3. The wiped boxes below it are not drawn again.
    QCOMPARE(bar.filledBoxes(5), (QList<bool>{false, false, false, true, false}));
}

// The setter stores the value first and looks up the colour second. 16 is one past the last
// palette entry, so the lookup throws after the value is stored and before a box is painted or a
// notification sent.
void TestVerticalProgress::badBackColorIsKeptButRecoloursNothing()
{
    Bar bar(10);
    bar.fill(2);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bar.bar->setBackColor(16));
    QCOMPARE(static_cast<int>(bar.bar->BackColor()), 16);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.filledBoxes(3), (QList<bool>{true, true, false}));
    QVERIFY(bar.boxShows(2, White255));
}

// Upward sweeps draw in ProgressColor and downward ones in BackColor, so each direction has its
// own way to fail.
void TestVerticalProgress::badColourFailsAtTheFirstLineBeforeTheCountMoves_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("colour");
    QTest::newRow("MoveUp, ProgressColor 16") << true << 16;
    QTest::newRow("MoveUp, ProgressColor -1") << true << -1;
    QTest::newRow("MoveDown, BackColor 16") << false << 16;
}

void TestVerticalProgress::badColourFailsAtTheFirstLineBeforeTheCountMoves()
{
    QFETCH(bool, up);
    QFETCH(int, colour);

    Bar bar(10);
    bar.fill(3);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    if (up) {
        bar.bar->setProgressColor(colour);
        // ProgressColor is stored without a lookup, so the setter succeeds and even notifies; the
        // bad value is noticed only when it is drawn with.
        QCOMPARE(names(changed), QStringList{QStringLiteral("ProgressColor")});
    } else {
        // Throws here, but the value stays set, and that is what makes the later MoveDown fail.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bar.bar->setBackColor(colour));
    }
    std::int16_t n = 2;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, up ? bar.moveUp(n) : bar.moveDown(n));
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(3));
    // The failure comes ahead of the first pause, so nothing was recorded, and the count and the
    // caller's variable still hold their starting values.
    QVERIFY(bar.lines.empty());
    QVERIFY(bar.events.empty());
    QCOMPARE(n, std::int16_t(2));
    QVERIFY(bar.boxShows(2, Green128));
    QVERIFY(bar.boxShows(3, White255));

    // A good colour again and the same call goes through.
    up ? bar.bar->setProgressColor(Red) : bar.bar->setBackColor(BrightWhite);
    up ? bar.moveUp(n) : bar.moveDown(n);
    // 3 + 2 going up, 3 - 2 going down. The variable still held 2, so the call can be repeated as
    // it is.
    QCOMPARE(bar.bar->FilledSegments(), std::int16_t(up ? 5 : 1));
}

// Each value differs from what a new bar holds, so reading it back proves that it was set.
void TestVerticalProgress::everySetterNotifiesUnderItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("NumProgressSegments")
        << QStringLiteral("NumProgressSegments") << QVariant::fromValue<std::int16_t>(4);
    QTest::newRow("ProgressColor") << QStringLiteral("ProgressColor") << QVariant::fromValue(Red);
    QTest::newRow("Interval") << QStringLiteral("Interval") << QVariant::fromValue<std::int16_t>(7);
    QTest::newRow("BackColor") << QStringLiteral("BackColor") << QVariant::fromValue(Cyan);
}

void TestVerticalProgress::everySetterNotifiesUnderItsName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    VerticalProgress bar;
    QSignalSpy changed(&bar, &Control::propertyChanged);
    QSignalSpy settings(&bar, &Control::settingsChanged);
    // Through the meta-object, as a form designer assigns.
    QVERIFY(bar.setProperty(name.toLatin1().constData(), value));
    QCOMPARE(names(changed), QStringList{name});
    QCOMPARE(settings.count(), 1);
    // Compared as integers, since the properties mix 16-bit numbers and colours.
    QCOMPARE(bar.property(name.toLatin1().constData()).toInt(), value.toInt());
}

// A setting equal to its saved default leaves no entry in the bag. A restore fills such gaps with
// the defaults, so the new bar's 0 has to be written or it would come back as 25.
void TestVerticalProgress::defaultsLeaveNoEntriesExceptANewBarsInterval()
{
    VerticalProgress bar;
    PropertyBag bag;
    bar.UserControl_WriteProperties(bag);
    // A new bar pauses 0 ms, which differs from the saved default of 25.
    QCOMPARE(bag.names(), QStringList{QStringLiteral("interval")});
    QCOMPARE(bag.ReadProperty(QStringLiteral("Interval")).toInt(), 0);

    bar.setInterval(25);
    bag.clear();
    bar.UserControl_WriteProperties(bag);
    QVERIFY(bag.isEmpty());
}

// All four values differ from the saved defaults; otherwise some would leave no entry and the
// order could not be checked in full.
void TestVerticalProgress::saveAndRestoreInFixedOrder()
{
    VerticalProgress bar;
    bar.setNumProgressSegments(12);
    bar.setInterval(3);
    bar.setBackColor(Gray);
    bar.setProgressColor(LightRed);
    PropertyBag bag;
    bar.UserControl_WriteProperties(bag);
    QCOMPARE(bag.names(),
             (QStringList{QStringLiteral("progresscolor"), QStringLiteral("backcolor"),
                          QStringLiteral("interval"), QStringLiteral("numprogresssegments")}));

    VerticalProgress restored;
    QSignalSpy changed(&restored, &Control::propertyChanged);
    restored.UserControl_ReadProperties(bag);
    // The restore goes through the setters, one notification each, in the same order as the
    // entries were written.
    QCOMPARE(names(changed),
             (QStringList{QStringLiteral("ProgressColor"), QStringLiteral("BackColor"),
                          QStringLiteral("Interval"), QStringLiteral("NumProgressSegments")}));
    QCOMPARE(restored.NumProgressSegments(), std::int16_t(12));
    QCOMPARE(restored.Interval(), std::int16_t(3));
    QCOMPARE(restored.BackColor(), Gray);
    QCOMPARE(restored.ProgressColor(), LightRed);
}

// A missing entry does not mean "leave as it is": the setter is called with the saved default, so
// changed colours are replaced too.
void TestVerticalProgress::restoreOfAnEmptyBagAssignsPersistedDefaults()
{
    Bar bar(4);
    bar.bar->setProgressColor(Red);
    bar.bar->setBackColor(Black);
    QSignalSpy changed(bar.bar, &Control::propertyChanged);
    bar.bar->UserControl_ReadProperties(PropertyBag());
    QCOMPARE(changed.count(), 4);
    QCOMPARE(bar.bar->ProgressColor(), Green);
    QCOMPARE(bar.bar->BackColor(), BrightWhite);
    // The saved default, not the 0 a newly built bar starts with.
    QCOMPARE(bar.bar->Interval(), std::int16_t(25));
    QCOMPARE(bar.bar->NumProgressSegments(), std::int16_t(10));
    // The restore's BackColor recoloured the boxes.
    QVERIFY(bar.boxShows(9, White255));
}

// Values are converted on the way in: numbers with a fraction are rounded half to even and text
// holding a number is accepted.
void TestVerticalProgress::restoreRoundsAndFindsOtherLetterCase()
{
    PropertyBag bag;
    // The third argument is the default. An entry equal to it would not be stored, so each value
    // here differs from its own.
    bag.WriteProperty(QStringLiteral("INTERVAL"), 2.5, 25);
    bag.WriteProperty(QStringLiteral("numprogresssegments"), QStringLiteral("30"), 10);
    bag.WriteProperty(QStringLiteral("ProgressColor"), 5.5, 2);
    VerticalProgress bar;
    bar.UserControl_ReadProperties(bag);
    // 2.5 lies halfway between 2 and 3 and goes to the even 2.
    QCOMPARE(bar.Interval(), std::int16_t(2));
    QCOMPARE(bar.NumProgressSegments(), std::int16_t(10)); // 30 is clamped like any other
    QCOMPARE(bar.ProgressColor(), Yellow);                 // 5.5 to the even 6
}

// Each row has one setting that can't be restored and at least one good one. The expected map
// gives the bad one its saved default and the good ones their values from the bag.
void TestVerticalProgress::poisonedSettingsAreReportedAndTheRestRestored_data()
{
    QTest::addColumn<QVariantMap>("bag");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QVariantMap>("expected");

    // A bad BackColor once stopped the restore before Interval and the count.
    QTest::newRow("BackColor outside the palette")
        << QVariantMap{{QStringLiteral("BackColor"), 40}, {QStringLiteral("Interval"), 9},
                       {QStringLiteral("NumProgressSegments"), 4}}
        << QStringLiteral("BackColor")
        << QVariantMap{{QStringLiteral("BackColor"), 15}, {QStringLiteral("Interval"), 9},
                       {QStringLiteral("NumProgressSegments"), 4}};
    QTest::newRow("ProgressColor no number")
        << QVariantMap{{QStringLiteral("ProgressColor"), QStringLiteral("green")},
                       {QStringLiteral("BackColor"), 4}}
        << QStringLiteral("ProgressColor")
        << QVariantMap{{QStringLiteral("ProgressColor"), 2}, {QStringLiteral("BackColor"), 4}};
    // 40000 is a valid number but larger than 32767, the most a 16-bit property can hold.
    QTest::newRow("Interval past 16 bits")
        << QVariantMap{{QStringLiteral("Interval"), 40000},
                       {QStringLiteral("NumProgressSegments"), 3}}
        << QStringLiteral("Interval")
        << QVariantMap{{QStringLiteral("Interval"), 25}, {QStringLiteral("NumProgressSegments"), 3}};
    QTest::newRow("NumProgressSegments a list")
        << QVariantMap{{QStringLiteral("NumProgressSegments"), QVariantList{3}},
                       {QStringLiteral("ProgressColor"), 12}}
        << QStringLiteral("NumProgressSegments")
        << QVariantMap{{QStringLiteral("NumProgressSegments"), 10},
                       {QStringLiteral("ProgressColor"), 12}};
}

// The category name passed here is the one the control logs its warnings under.
void TestVerticalProgress::poisonedSettingsAreReportedAndTheRestRestored()
{
    QFETCH(QVariantMap, bag);
    QFETCH(QString, failing);
    QFETCH(QVariantMap, expected);
    checkPoisonedRestore<VerticalProgress>(bag, failing, "pipwick.verticalprogress", expected);
}

// Saves one bad value of each colour and loads the result, to show which of them is replaced.
void TestVerticalProgress::onlyABackColorThatWouldNotRestoreIsSavedAsTheLastGood()
{
    VerticalProgress bar;
    bar.setBackColor(Cyan);
    // The caller's value is kept; it fails where it is applied ...
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bar.setBackColor(40));
    QCOMPARE(static_cast<int>(bar.BackColor()), 40);
    bar.setProgressColor(77);

    // ... but its setter would fail on restore, so what is saved is the
    // colour the boxes show, and it loads again. ProgressColor is stored
    // without a lookup, so it is saved as it is.
    PropertyBag saved;
    // Has to exist before the write, as it is the write that logs the warning.
    LogCapture log;
    bar.UserControl_WriteProperties(saved);
    // One warning, for BackColor alone, although ProgressColor is outside the palette as well.
    QCOMPARE(log.warnings("pipwick.verticalprogress").size(), 1);
    QCOMPARE(saved.ReadProperty(QStringLiteral("BackColor")).toInt(), int{Cyan});
    QCOMPARE(saved.ReadProperty(QStringLiteral("ProgressColor")).toInt(), 77);
    VerticalProgress reloaded;
    reloaded.UserControl_ReadProperties(saved);
    QCOMPARE(reloaded.BackColor(), Cyan);
    QCOMPARE(static_cast<int>(reloaded.ProgressColor()), 77);
}

// Counts the paint events of the box being swept between one pause and the next.
void TestVerticalProgress::eachSweepLineIsOnTheScreenBeforeItsPause()
{
    Bar b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    // Handles paintings still waiting from showing the window, so that they are not counted for
    // the first line.
    QCoreApplication::processEvents();
    EventCounter paints(b.box(0), QEvent::Paint);
    // No window events run during a sweep, so only a painting done at once
    // shows a line while the thread sleeps after it.
    std::vector<int> paintedBeforePause;
    // Takes the place of Bar's recorder, so lines stays empty in this test. Setting the counter
    // back to 0 makes each entry cover one line only.
    b.bar->setSleepFunction([&](int) {
        paintedBeforePause.push_back(paints.count);
        paints.count = 0;
    });
    std::int16_t one = 1;
    b.bar->MoveUp(one);
    // 9 pauses for a surface of 85 twips. This also makes sure that the loop below has entries to
    // check.
    QCOMPARE(paintedBeforePause.size(),
             std::size_t(verticalprogress::sweepLineCount(verticalprogress::innerHeight(115))));
    for (std::size_t line = 0; line < paintedBeforePause.size(); ++line)
        QVERIFY2(paintedBeforePause[line] >= 1, qPrintable(QString::number(line)));
}

void TestVerticalProgress::aBarSqueezedToItsMinimumStillShowsEveryBox_data()
{
    QTest::addColumn<int>("segments");
    QTest::newRow("1") << 1;
    QTest::newRow("10") << 10;
    QTest::newRow("20") << 20;
}

// The layout will not go below the control's minimumSizeHint, so asking for a height of 1 gives
// exactly that minimum. Without margins the window adds nothing of its own.
void TestVerticalProgress::aBarSqueezedToItsMinimumStillShowsEveryBox()
{
    QFETCH(int, segments);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new VerticalProgress(&window);
    // Set before the bar joins the layout, so that the minimum is the one for this number of
    // segments.
    bar->setNumProgressSegments(static_cast<std::int16_t>(segments));
    layout->addWidget(bar);
    window.resize(60, 1); // as small as the layout lets it be
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->height(), bar->minimumSizeHint().height());
    for (int i = 0; i < segments; ++i) {
        const auto* box = bar->findChild<QWidget*>(QStringLiteral("shapeOuter_%1").arg(i));
        // Its two border lines and at least one line of surface between them.
        QVERIFY2(box->height() >= 3,
                 qPrintable(QStringLiteral("box %1: %2 px").arg(i).arg(box->height())));
    }
}

// The class is created from a lower-case name but listed as Pipwick.VerticalProgress, so creation
// does not depend on letter case.
void TestVerticalProgress::createdByItsClassName()
{
    QWidget window;
    // Declared after the window and so destroyed first. The control then leaves its parent, and
    // the window does not delete it a second time.
    std::unique_ptr<Control> created(
        createControl(QStringLiteral("pipwick.verticalprogress"), &window));
    QVERIFY(qobject_cast<VerticalProgress*>(created.get()));
    QVERIFY(libraryCreationNames().contains(QStringLiteral("Pipwick.VerticalProgress")));
}

// The height is shared by all boxes and runs down during a sweep, so it must be set back before
// the next box, or that sweep would start too low.
void TestVerticalProgress::everyUpwardSweepStartsAtTheFirstBoxsHeight()
{
    Bar bar; // ten boxes 115 twips high: 85 twips inside, 9 lines a sweep
    const float inner = static_cast<float>(verticalprogress::innerHeight(115));
    QCOMPARE(bar.bar->FillY(), inner);
    std::int16_t n = 3;
    bar.moveUp(n);

    for (int box = 0; box < 3; ++box) {
        std::vector<float> heights;
        for (const Line& line : bar.lines)
            if (line.box == box)
                heights.push_back(line.y);
        QCOMPARE(int(heights.size()), verticalprogress::sweepLineCount(inner));
        QCOMPARE(heights.front(), inner);
        // Nine lines at 10 twips apart: 85 - 80 = 5 for the last one.
        QCOMPARE(heights.back(), inner - 10.0f * (heights.size() - 1));

        // Every row of the box's surface is filled, its bottom one too.
        auto* segment = bar.bar->findChild<QWidget*>(QStringLiteral("shapeOuter_%1").arg(box));
        const QImage shot = segment->grab().toImage();
        // Skips the border rows at the top and bottom. The 10-twip step is smaller than a pixel of
        // 15 twips, so the lines leave no row out.
        for (int y = 1; y < shot.height() - 1; ++y)
            QCOMPARE(shot.pixelColor(shot.width() / 2, y), paletteColor(Green));
    }
    QCOMPARE(bar.bar->FillY(), inner);
}

// Supplies main with an application object and runs the slots. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestVerticalProgress)
#include "tst_verticalprogress.moc"
