// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The stopwatch and alarm: its time, its text, its alarm event and its saved settings.
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/twips.h>

#include "contrast.h"
#include "restorecheck.h"
#include "timeralarm/timetext.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace pipwick;

namespace {

// A control as a host holds it, with every alarm it raised recorded by a
// direct handler: the e_time it was given, what the display showed then,
// and whether the timer was still running.
struct Watch
{
    TimerAlarm alarm;
    std::vector<std::int32_t> times;
    QStringList shownAtAlarm;
    std::vector<bool> runningAtAlarm;

    Watch()
    {
        // The sender is also the context, so the handler runs directly inside the tick, before the
        // tick goes on. It captures this; a Watch cannot be copied, because it holds a QObject, so
        // the pointer stays good.
        QObject::connect(&alarm, &TimerAlarm::ZephylTimerAlarm, &alarm,
                         [this](std::int32_t& e_time) {
                             // The value is copied and e_time left alone, since assigning to it
                             // would change the control's count.
                             times.push_back(e_time);
                             shownAtAlarm.append(text());
                             runningAtAlarm.push_back(timer()->isActive());
                         });
    }

    // The label and the timer are found by their object names, so renaming them in the control
    // breaks these tests.
    QLabel* label() const { return alarm.findChild<QLabel*>(QStringLiteral("lblTime")); }
    QTimer* timer() const { return alarm.findChild<QTimer*>(QStringLiteral("Timer1")); }
    QString text() const { return label()->text(); }
    int elapsed() const { return alarm.ElapsedTime().toInt(); }

    // n ticks; the texts shown after each.
    QStringList tick(int n)
    {
        // The tick handler is called directly, so no test waits for real seconds. It counts
        // whether or not the timer is running, which is why the tests check isActive() separately.
        QStringList shown;
        for (int i = 0; i < n; ++i) {
            alarm.Timer1_Timer();
            shown.append(text());
        }
        return shown;
    }
};

// The first argument of each recorded signal, in the order of emission; used with propertyChanged,
// whose first argument is the property's name.
QStringList names(const QSignalSpy& spy)
{
    QStringList out;
    for (const auto& args : spy)
        out.append(args.at(0).toString());
    return out;
}

} // namespace

// Most tests move time by calling Timer1_Timer themselves. They do not run the event loop in
// between, so a started one-second timer adds no ticks of its own and the counts are exact.
class TestTimerAlarm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTickWithNoTimeElapsedShowsNothingNew_data();
    void aTickWithNoTimeElapsedShowsNothingNew();
    void timeTextFormatsMinutesAndSeconds_data();
    void timeTextFormatsMinutesAndSeconds();
    void newControlIsStoppedShowingZero();
    void creationByNameGivesATimerAlarm();
    void countUpShowsEachSecondAndAlarmsOnce();
    void countDownAlarmsAtAlarmTimeAndStopsAtZero();
    void countDownAlarmTimeZeroAlarmsOnceAtZero();
    void finishedCountDownCountsOnBelowZeroWithoutStopping();
    void countDownFromZeroOrBelowNeverStops_data();
    void countDownFromZeroOrBelowNeverStops();
    void handlerAssigningETimeSetsTheCount_data();
    void handlerAssigningETimeSetsTheCount();
    void handlerMayDestroyTheControlAtZero();
    void alarmSignalCarriesETimeToASpy();
    void pauseKeepsCountAndStopResets_data();
    void pauseKeepsCountAndStopResets();
    void modeAndAlarmTimeApplyFromTheNextTick();
    void startTimeShowsAtOnceInEitherMode_data();
    void startTimeShowsAtOnceInEitherMode();
    void valuesAreAcceptedAsTheyAre_data();
    void valuesAreAcceptedAsTheyAre();
    void realTimerTickAdvancesTheCount();
    void tickAtTheLargestCountFailsAndChangesNothing();
    void backColourPaintsThePaletteColour_data();
    void backColourPaintsThePaletteColour();
    void timeStandsOutOnItsBackColourUnderADarkPalette_data();
    void timeStandsOutOnItsBackColourUnderADarkPalette();
    void backColourOutsidePaletteFailsBeforeStoring_data();
    void backColourOutsidePaletteFailsBeforeStoring();
    void labelFillsControlWithFontFromHeight_data();
    void labelFillsControlWithFontFromHeight();
    void everySetterNotifiesUnderItsName_data();
    void everySetterNotifiesUnderItsName();
    void initPropertiesAssignsDefaultsInOrder();
    void defaultsLeaveNoEntriesAndRestoreAsDefaults();
    void saveAndRestoreKeepsSettingsAndStops_data();
    void saveAndRestoreKeepsSettingsAndStops();
    void restoreFindsNamesInAnyCaseInFixedOrder();
    void poisonedSettingsAreReportedAndTheRestRestored_data();
    void poisonedSettingsAreReportedAndTheRestRestored();
};

void TestTimerAlarm::timeTextFormatsMinutesAndSeconds_data()
{
    // 64 bits wide, to match the parameter type used in the rows; QFETCH needs the same type as
    // the column.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << qint64(1) << QStringLiteral("00:01");
    QTest::newRow("9") << qint64(9) << QStringLiteral("00:09");
    QTest::newRow("10") << qint64(10) << QStringLiteral("00:10");
    QTest::newRow("59") << qint64(59) << QStringLiteral("00:59");
    QTest::newRow("60") << qint64(60) << QStringLiteral("01:00");
    // 125 is 2 * 60 + 5, so both parts need their leading zero.
    QTest::newRow("125") << qint64(125) << QStringLiteral("02:05");
    QTest::newRow("599") << qint64(599) << QStringLiteral("09:59");
    QTest::newRow("600") << qint64(600) << QStringLiteral("10:00");
    QTest::newRow("605") << qint64(605) << QStringLiteral("10:05");
    QTest::newRow("5999") << qint64(5999) << QStringLiteral("99:59");
    // Two digits are the least for minutes, not the most: 100 minutes take three, and no hours are
    // split off.
    QTest::newRow("6000") << qint64(6000) << QStringLiteral("100:00");
    QTest::newRow("0") << qint64(0) << QStringLiteral("00:00");
    // A time below zero shows as zero, without a sign. A count-down that has run past its end
    // relies on this.
    QTest::newRow("-5") << qint64(-5) << QStringLiteral("00:00");
    QTest::newRow("most negative")
        << qint64(std::numeric_limits<std::int32_t>::min()) << QStringLiteral("00:00");
    // 32,768 minutes and beyond: shown in full rather than cut to 16 bits.
    QTest::newRow("32767 minutes 59") << qint64(1966079) << QStringLiteral("32767:59");
    QTest::newRow("32768 minutes") << qint64(1966080) << QStringLiteral("32768:00");
    // 35,791,394 * 60 is 2,147,483,640, which leaves 7 seconds to the largest 32-bit count.
    QTest::newRow("largest count")
        << qint64(std::numeric_limits<std::int32_t>::max()) << QStringLiteral("35791394:07");
}

void TestTimerAlarm::timeTextFormatsMinutesAndSeconds()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(timeralarm::timeText(seconds), text);
}

void TestTimerAlarm::newControlIsStoppedShowingZero()
{
    Watch w;
    QCOMPARE(w.alarm.TimerBackColor(), BrightWhite);
    QCOMPARE(w.alarm.Mode(), std::int16_t(0));
    QCOMPARE(w.alarm.AlarmTime(), 60);
    QCOMPARE(w.alarm.StartTime(), 0);
    QCOMPARE(w.alarm.ElapsedTime(), QVariant::fromValue<std::int32_t>(0));
    // Comparing variants may convert between number types, so the stored type is checked on its
    // own.
    QCOMPARE(w.alarm.ElapsedTime().metaType(), QMetaType::fromType<std::int32_t>());

    QVERIFY(w.label());
    QCOMPARE(w.text(), QStringLiteral("00:00"));
    // The alignment also holds vertical flags; the mask leaves just the horizontal part to
    // compare.
    QCOMPARE(w.label()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(w.label()->frameShape(), QFrame::Box);
    QCOMPARE(w.label()->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.label()->font().weight(), QFont::Normal);
    QCOMPARE(w.label()->palette().color(QPalette::Window), QColor(255, 255, 255));
    // Without this flag the label would not fill itself with the Window colour checked above.
    QVERIFY(w.label()->autoFillBackground());

    QVERIFY(w.timer());
    QCOMPARE(w.timer()->interval(), 1000);
    QVERIFY(!w.timer()->isActive());
}

void TestTimerAlarm::creationByNameGivesATimerAlarm()
{
    QVERIFY(libraryCreationNames().contains(QStringLiteral("Pipwick.TimerAlarm")));
    // The name is asked for in lower case though it is listed in mixed case: lookup ignores case.
    // No parent is given, so the unique_ptr owns the control.
    std::unique_ptr<Control> created(createControl(QStringLiteral("pipwick.timeralarm")));
    QVERIFY(qobject_cast<TimerAlarm*>(created.get()));
}

// Runs with the defaults, Mode 0 and AlarmTime 60: 59 quiet ticks, the alarm on the 60th, then 545
// more to 605 seconds, which reads 10:05.
void TestTimerAlarm::countUpShowsEachSecondAndAlarmsOnce()
{
    Watch w;
    w.alarm.StartTimer();
    QVERIFY(w.timer()->isActive());

    const QStringList shown = w.tick(59);
    QCOMPARE(shown.first(), QStringLiteral("00:01"));
    QCOMPARE(shown.at(9), QStringLiteral("00:10"));
    QCOMPARE(shown.last(), QStringLiteral("00:59"));
    QVERIFY(w.times.empty());

    QCOMPARE(w.tick(1), QStringList{QStringLiteral("01:00")});
    QCOMPARE(w.times, std::vector<std::int32_t>{60});
    // The display already shows the new second when the event is raised, so a handler that reads
    // it sees the time of the alarm.
    QCOMPARE(w.shownAtAlarm, QStringList{QStringLiteral("01:00")});

    // Counting goes on past the alarm, which does not come again.
    QCOMPARE(w.tick(545).last(), QStringLiteral("10:05"));
    QCOMPARE(w.times.size(), std::size_t(1));
    QCOMPARE(w.elapsed(), 605);
    QVERIFY(w.timer()->isActive());
}

// A count-down shows StartTime less the count. From 90 with the default AlarmTime of 60 it raises
// the event twice: when 60 seconds are left and when none are.
void TestTimerAlarm::countDownAlarmsAtAlarmTimeAndStopsAtZero()
{
    Watch w;
    w.alarm.setMode(1);
    w.alarm.setStartTime(90);
    w.alarm.StopTimer();
    QCOMPARE(w.text(), QStringLiteral("01:30"));
    w.alarm.StartTimer();

    QCOMPARE(w.tick(1), QStringList{QStringLiteral("01:29")});
    QCOMPARE(w.tick(29).last(), QStringLiteral("01:00"));
    // e_time is the number of seconds counted, not the number left: 90 - 30 = 60 is what matches
    // AlarmTime.
    QCOMPARE(w.times, std::vector<std::int32_t>{30});
    QCOMPARE(w.shownAtAlarm, QStringList{QStringLiteral("01:00")});

    QCOMPARE(w.tick(59).last(), QStringLiteral("00:01"));
    QCOMPARE(w.times.size(), std::size_t(1));
    QVERIFY(w.timer()->isActive());

    QCOMPARE(w.tick(1), QStringList{QStringLiteral("00:00")});
    // Reaching zero raises the event by itself, although AlarmTime is 60; 90 seconds have then
    // been counted.
    QCOMPARE(w.times, (std::vector<std::int32_t>{30, 90}));
    QCOMPARE(w.shownAtAlarm.last(), QStringLiteral("00:00"));
    // The event comes before the timer is switched off.
    QCOMPARE(w.runningAtAlarm, (std::vector<bool>{true, true}));
    QVERIFY(!w.timer()->isActive());
    // Stopping at zero keeps the count; going back to 0 takes StopTimer.
    QCOMPARE(w.alarm.ElapsedTime().toInt(), 90);
    QCOMPARE(w.text(), QStringLiteral("00:00"));
}

void TestTimerAlarm::countDownAlarmTimeZeroAlarmsOnceAtZero()
{
    Watch w;
    // Mode is not limited to 0 and 1: -1 counts down as well.
    w.alarm.setMode(-1);
    w.alarm.setAlarmTime(0);
    w.alarm.setStartTime(3);
    w.alarm.StartTimer();

    QCOMPARE(w.tick(3), (QStringList{QStringLiteral("00:02"), QStringLiteral("00:01"),
                                     QStringLiteral("00:00")}));
    // The third tick is both the alarm time and the end, yet the event comes once, not twice.
    QCOMPARE(w.times, std::vector<std::int32_t>{3});
    QVERIFY(!w.timer()->isActive());
}

void TestTimerAlarm::finishedCountDownCountsOnBelowZeroWithoutStopping()
{
    Watch w;
    w.alarm.setMode(1);
    w.alarm.setStartTime(2);
    // An alarm time below zero cannot match on the way down from 2, so the first event is the one
    // for reaching zero.
    w.alarm.setAlarmTime(-3);
    w.alarm.StartTimer();
    w.tick(2);
    QCOMPARE(w.times, std::vector<std::int32_t>{2});
    QVERIFY(!w.timer()->isActive());

    // Started again it counts on below zero, alarming only at AlarmTime.
    w.alarm.StartTimer();
    QCOMPARE(w.tick(4), QStringList(4, QStringLiteral("00:00")));
    // StartTimer goes on from the kept count of 2. The ticks reach 3, 4, 5 and 6, leaving -1, -2,
    // -3 and -4, and the alarm time of -3 is met at 5.
    QCOMPARE(w.times, (std::vector<std::int32_t>{2, 5}));
    QCOMPARE(w.elapsed(), 6);
    QVERIFY(w.timer()->isActive());

    w.alarm.StopTimer();
    // StopTimer sets the count back to 0, so the display returns to the full StartTime of 2
    // seconds.
    QCOMPARE(w.text(), QStringLiteral("00:02"));
    QCOMPARE(w.elapsed(), 0);
}

void TestTimerAlarm::countDownFromZeroOrBelowNeverStops_data()
{
    QTest::addColumn<int>("startTime");
    QTest::addColumn<int>("alarmTime");
    QTest::addColumn<QList<int>>("alarms");

    QTest::newRow("start 0, alarm 60") << 0 << 60 << QList<int>{};
    // Zero is the starting point here, and the first tick already leaves -1. Neither the alarm at
    // 0 nor the stop at zero is met, since both are looked at after counting.
    QTest::newRow("start 0, alarm 0") << 0 << 0 << QList<int>{};
    QTest::newRow("start 0, alarm -3 on a left value") << 0 << -3 << QList<int>{3};
    // The alarm still works below zero: -2 - 3 = -5, so it comes at a count of 3.
    QTest::newRow("start -2, alarm -5") << -2 << -5 << QList<int>{3};
}

void TestTimerAlarm::countDownFromZeroOrBelowNeverStops()
{
    QFETCH(int, startTime);
    QFETCH(int, alarmTime);
    QFETCH(QList<int>, alarms);

    Watch w;
    w.alarm.setMode(1);
    w.alarm.setStartTime(startTime);
    w.alarm.setAlarmTime(alarmTime);
    w.alarm.StartTimer();
    QCOMPARE(w.text(), QStringLiteral("00:00"));

    QCOMPARE(w.tick(10), QStringList(10, QStringLiteral("00:00")));
    QCOMPARE(QList<int>(w.times.begin(), w.times.end()), alarms);
    // The timer goes off when a tick lands on exactly zero left, and counting down from zero or
    // below never does.
    QVERIFY(w.timer()->isActive());
    QCOMPARE(w.elapsed(), 10);
}

void TestTimerAlarm::handlerAssigningETimeSetsTheCount_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("startTime");
    QTest::addColumn<int>("alarmTime");
    QTest::addColumn<int>("ticksToAlarm");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QString>("shownAtAlarm");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("nextTick");

    // The text of the alarm tick stays; the new count shows from the next.
    QTest::newRow("count-up, 0 restarts")
        << 0 << 0 << 60 << 60 << 0 << QStringLiteral("01:00") << true << QStringLiteral("00:01");
    QTest::newRow("count-up, 100 jumps ahead")
        << 0 << 0 << 5 << 5 << 100 << QStringLiteral("00:05") << true << QStringLiteral("01:41");
    // 90 - 60 = 30 ticks lead to the alarm. With the count back at 0, the next tick leaves 90 - 1
    // = 89 seconds, or 01:29.
    QTest::newRow("count-down alarm, 0 starts over")
        << 1 << 90 << 60 << 30 << 0 << QStringLiteral("01:00") << true << QStringLiteral("01:29");
    // At zero the timer goes off whatever the handler did; started again,
    // the count goes on from the assigned value.
    QTest::newRow("count-down zero, 80 leaves 10")
        << 1 << 90 << 1000 << 90 << 80 << QStringLiteral("00:00") << false
        << QStringLiteral("00:09");
}

void TestTimerAlarm::handlerAssigningETimeSetsTheCount()
{
    QFETCH(int, mode);
    QFETCH(int, startTime);
    QFETCH(int, alarmTime);
    QFETCH(int, ticksToAlarm);
    QFETCH(int, assigned);
    QFETCH(QString, shownAtAlarm);
    QFETCH(bool, running);
    QFETCH(QString, nextTick);

    TimerAlarm alarm;
    alarm.setMode(static_cast<std::int16_t>(mode));
    alarm.setStartTime(startTime);
    alarm.setAlarmTime(alarmTime);
    int raised = 0;
    // A value that no row assigns, so a handler that never ran cannot pass for one that did.
    int readDuringHandler = -1;
    connect(&alarm, &TimerAlarm::ZephylTimerAlarm, this, [&](std::int32_t& e_time) {
        ++raised;
        e_time = assigned;
        // e_time is the count itself, not a copy of it.
        readDuringHandler = alarm.ElapsedTime().toInt();
    });
    alarm.StartTimer();
    for (int i = 0; i < ticksToAlarm; ++i)
        alarm.Timer1_Timer();

    auto* label = alarm.findChild<QLabel*>(QStringLiteral("lblTime"));
    auto* timer = alarm.findChild<QTimer*>(QStringLiteral("Timer1"));
    QCOMPARE(raised, 1);
    QCOMPARE(readDuringHandler, assigned);
    QCOMPARE(alarm.ElapsedTime().toInt(), assigned);
    // The label is not redrawn after the handler, so it still shows the time at which the event
    // was raised.
    QCOMPARE(label->text(), shownAtAlarm);
    QCOMPARE(timer->isActive(), running);

    // At zero the timer went off, so it is started again. In the other rows it is already running,
    // and the call does not disturb the count.
    alarm.StartTimer();
    alarm.Timer1_Timer();
    QCOMPARE(label->text(), nextTick);
    QCOMPARE(alarm.ElapsedTime().toInt(), assigned + 1);
}

// The event at zero is followed by switching off the timer, so this is where a tick would touch a
// control that its handler has deleted. The tick must find out whether the control is still there
// before it goes on.
void TestTimerAlarm::handlerMayDestroyTheControlAtZero()
{
    QWidget window;
    // The QPointer turns null when the control is deleted, which is how the test knows that the
    // handler ran. If it did not run, the window deletes its child.
    QPointer<TimerAlarm> alarm = new TimerAlarm(&window);
    alarm->setMode(1);
    alarm->setStartTime(1);
    connect(alarm.data(), &TimerAlarm::ZephylTimerAlarm, this,
            [&](std::int32_t&) { delete alarm.data(); });
    alarm->StartTimer();
    alarm->Timer1_Timer();
    QVERIFY(alarm.isNull());
}

void TestTimerAlarm::alarmSignalCarriesETimeToASpy()
{
    TimerAlarm alarm;
    alarm.setAlarmTime(2);
    QSignalSpy spy(&alarm, &TimerAlarm::ZephylTimerAlarm);
    // The signal passes its argument by reference. The spy must be able to connect to it and keep
    // the value, or the counts below would mean nothing.
    QVERIFY(spy.isValid());
    alarm.StartTimer();
    alarm.Timer1_Timer();
    QCOMPARE(spy.count(), 0);
    alarm.Timer1_Timer();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
}

void TestTimerAlarm::pauseKeepsCountAndStopResets_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("afterThree");
    QTest::addColumn<QString>("afterResume");
    QTest::addColumn<QString>("afterStop");

    QTest::newRow("count-up") << 0 << QStringLiteral("00:03") << QStringLiteral("00:04")
                              << QStringLiteral("00:00");
    // Mode 2 counts down too. From 125 seconds, three ticks leave 122 (02:02), the tick after the
    // pause leaves 121 (02:01), and stopping shows 125 again.
    QTest::newRow("count-down from 125")
        << 2 << QStringLiteral("02:02") << QStringLiteral("02:01") << QStringLiteral("02:05");
}

void TestTimerAlarm::pauseKeepsCountAndStopResets()
{
    QFETCH(int, mode);
    QFETCH(QString, afterThree);
    QFETCH(QString, afterResume);
    QFETCH(QString, afterStop);

    Watch w;
    w.alarm.setMode(static_cast<std::int16_t>(mode));
    w.alarm.setStartTime(125);
    // Setting StartTime shows it at once, even when counting up; StopTimer brings back the display
    // that belongs to the mode.
    w.alarm.StopTimer();
    w.alarm.StartTimer();
    w.tick(3);

    w.alarm.PauseTimer();
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.elapsed(), 3);
    QCOMPARE(w.text(), afterThree);

    w.alarm.StartTimer();
    QVERIFY(w.timer()->isActive());
    QCOMPARE(w.tick(1), QStringList{afterResume});
    QCOMPARE(w.elapsed(), 4);

    w.alarm.StopTimer();
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.elapsed(), 0);
    QCOMPARE(w.text(), afterStop);
    // AlarmTime is still 60, and neither 4 seconds counted nor 121 left meets it.
    QVERIFY(w.times.empty());
}

// One count serves both directions. After 10 ticks up, Mode 1 reads the same count as time left:
// 100 - 11 = 89 at the next tick, then 88, which meets the new AlarmTime at a count of 12. Back in
// Mode 0 the next tick shows 13.
void TestTimerAlarm::modeAndAlarmTimeApplyFromTheNextTick()
{
    Watch w;
    w.alarm.setStartTime(100);
    w.alarm.StopTimer();
    w.alarm.StartTimer();
    QCOMPARE(w.tick(10).last(), QStringLiteral("00:10"));

    // Nothing is redrawn at the assignment.
    w.alarm.setMode(1);
    QCOMPARE(w.text(), QStringLiteral("00:10"));
    w.alarm.setAlarmTime(88);
    QCOMPARE(w.text(), QStringLiteral("00:10"));
    QVERIFY(w.timer()->isActive());

    QCOMPARE(w.tick(1), QStringList{QStringLiteral("01:29")});
    QCOMPARE(w.tick(1), QStringList{QStringLiteral("01:28")});
    QCOMPARE(w.times, std::vector<std::int32_t>{12});

    w.alarm.setMode(0);
    QCOMPARE(w.tick(1), QStringList{QStringLiteral("00:13")});
}

// StartTime is displayed on assignment even when counting up, where it plays no part in the time
// shown by the ticks.
void TestTimerAlarm::startTimeShowsAtOnceInEitherMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("startTime");
    QTest::addColumn<QString>("text");

    QTest::newRow("count-up, stopped, 125") << 0 << false << 125 << QStringLiteral("02:05");
    QTest::newRow("count-up, running, 125") << 0 << true << 125 << QStringLiteral("02:05");
    QTest::newRow("count-down, 6000") << 1 << false << 6000 << QStringLiteral("100:00");
    QTest::newRow("count-down, -5") << 1 << false << -5 << QStringLiteral("00:00");
}

void TestTimerAlarm::startTimeShowsAtOnceInEitherMode()
{
    QFETCH(int, mode);
    QFETCH(bool, running);
    QFETCH(int, startTime);
    QFETCH(QString, text);

    Watch w;
    w.alarm.setMode(static_cast<std::int16_t>(mode));
    if (running) {
        w.alarm.StartTimer();
        w.tick(7);
    }
    w.alarm.setStartTime(startTime);
    QCOMPARE(w.text(), text);
    // The display changes but the count does not: a running control keeps its 7 seconds and goes
    // on running.
    QCOMPARE(w.elapsed(), running ? 7 : 0);
    QCOMPARE(w.timer()->isActive(), running);
}

// The setters check no range for these three properties; the values include the ends of the 16-bit
// and 32-bit types, where a narrower store would show.
void TestTimerAlarm::valuesAreAcceptedAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("Mode -32768") << QStringLiteral("Mode")
                                 << QVariant::fromValue<std::int16_t>(-32768);
    QTest::newRow("Mode 32767") << QStringLiteral("Mode")
                                << QVariant::fromValue<std::int16_t>(32767);
    QTest::newRow("AlarmTime -1") << QStringLiteral("AlarmTime") << QVariant(-1);
    QTest::newRow("AlarmTime largest")
        << QStringLiteral("AlarmTime") << QVariant(std::numeric_limits<std::int32_t>::max());
    QTest::newRow("StartTime most negative")
        << QStringLiteral("StartTime") << QVariant(std::numeric_limits<std::int32_t>::min());
}

void TestTimerAlarm::valuesAreAcceptedAsTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    TimerAlarm alarm;
    const QByteArray property = name.toLatin1();
    // setProperty answers false for a name that is not a declared property, so a misspelt or
    // missing property fails here.
    QVERIFY(alarm.setProperty(property.constData(), value));
    QCOMPARE(alarm.property(property.constData()).toLongLong(), value.toLongLong());
}

void TestTimerAlarm::realTimerTickAdvancesTheCount()
{
    // Only the connection is checked: the wait is made short.
    Watch w;
    w.alarm.setAlarmTime(1);
    w.alarm.StartTimer();
    // Changing the interval of an active timer restarts it with the new one, so the first tick
    // comes after about a millisecond instead of a second.
    w.timer()->setInterval(1);
    // This runs the event loop until the alarm has come. Further ticks may follow, but the alarm
    // time is met once, so the size stays at 1.
    QTRY_COMPARE(w.times.size(), std::size_t(1));
    QCOMPARE(w.times.front(), 1);
    QCOMPARE(w.shownAtAlarm.front(), QStringLiteral("00:01"));
}

// The handler's assignment is the quick way to the largest count. The next tick has no higher
// number to go to, so it throws before it changes the count or the label.
void TestTimerAlarm::tickAtTheLargestCountFailsAndChangesNothing()
{
    TimerAlarm alarm;
    alarm.setAlarmTime(1);
    connect(&alarm, &TimerAlarm::ZephylTimerAlarm, this,
            [](std::int32_t& e_time) { e_time = std::numeric_limits<std::int32_t>::max(); });
    alarm.Timer1_Timer();
    QCOMPARE(alarm.ElapsedTime().toInt(), std::numeric_limits<std::int32_t>::max());
    auto* label = alarm.findChild<QLabel*>(QStringLiteral("lblTime"));
    QCOMPARE(label->text(), QStringLiteral("00:01"));

    QVERIFY_THROWS_EXCEPTION(std::overflow_error, alarm.Timer1_Timer());
    QCOMPARE(alarm.ElapsedTime().toInt(), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(label->text(), QStringLiteral("00:01"));

    // Driven by the timer itself, the failure stays inside the tick.
    auto* timer = alarm.findChild<QTimer*>(QStringLiteral("Timer1"));
    alarm.StartTimer();
    // Emits the timer's own signal at once, without waiting. An exception must not pass through
    // Qt's signal delivery, so the control has to catch it on this path, while the direct call
    // above lets it through.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(label->text(), QStringLiteral("00:01"));
}

void TestTimerAlarm::backColourPaintsThePaletteColour_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("0 Black") << 0 << QColor(0, 0, 0);
    QTest::newRow("6 Yellow") << 6 << QColor(128, 128, 0);
    QTest::newRow("7 White") << 7 << QColor(192, 192, 192);
    QTest::newRow("14 LightYellow") << 14 << QColor(255, 255, 0);
}

void TestTimerAlarm::backColourPaintsThePaletteColour()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);

    QWidget window;
    auto* alarm = new TimerAlarm(&window);
    // The rectangle is in twips, unlike the pixels of the window's resize below.
    pipwick::setGeometry(alarm, QRectF(0, 0, 1500, 450));
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    alarm->setTimerBackColor(index);
    QCOMPARE(static_cast<int>(alarm->TimerBackColor()), index);
    auto* label = alarm->findChild<QLabel*>(QStringLiteral("lblTime"));
    QCOMPARE(label->palette().color(QPalette::Window), colour);
    // The colour value marked palette-relative.
    QCOMPARE(label->property("BackColor").toInt(), colorValue(colour) | (1 << 25));
    // What the window shows beside the text, inside the border.
    QCOMPARE(window.grab().toImage().pixelColor(alarm->mapTo(&window, QPoint(3, 3))), colour);
}

// The indices lie just outside the palette on either side: 15 is the last colour.
void TestTimerAlarm::backColourOutsidePaletteFailsBeforeStoring_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("16") << 16;
    QTest::newRow("-1") << -1;
}

void TestTimerAlarm::backColourOutsidePaletteFailsBeforeStoring()
{
    QFETCH(int, index);

    TimerAlarm alarm;
    // A valid colour other than the default, so a fall back to the default would be noticed as
    // well as a wrong store.
    alarm.setTimerBackColor(Cyan);
    auto* label = alarm.findChild<QLabel*>(QStringLiteral("lblTime"));
    // Created after the valid assignment, so it records just what the failing one sends.
    QSignalSpy spy(&alarm, &Control::propertyChanged);

    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, alarm.setTimerBackColor(index));
    QCOMPARE(alarm.TimerBackColor(), Cyan);
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(spy.count(), 0);

    PropertyBag bag;
    alarm.UserControl_WriteProperties(bag);
    // The saved settings must agree with the getter: Cyan is index 3.
    QCOMPARE(bag.ReadProperty(QStringLiteral("TimerBackColor")).toInt(), 3);
}

// The point size is the height in twips, rounded to a whole number and divided by 25 without the
// remainder: 375 gives 15, and 399 gives 15 too. The width does not count.
void TestTimerAlarm::labelFillsControlWithFontFromHeight_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("points");

    QTest::newRow("375 twips") << QSizeF(1500, 375) << 15;
    QTest::newRow("600 twips") << QSizeF(2400, 600) << 24;
    QTest::newRow("399 twips drops the remainder") << QSizeF(1500, 399) << 15;
    // Halves go to the even neighbour. 424 / 25 is 16 after dropping the remainder, while rounding
    // up to 425 would have given 17.
    QTest::newRow("424.5 rounds to 424, even") << QSizeF(1500, 424.5) << 16;
    QTest::newRow("425.5 rounds to 426, even") << QSizeF(1500, 425.5) << 17;
    // 15 / 25 gives 0, which is no valid point size for a font, so the size is held at 1 or more.
    QTest::newRow("too flat for a point") << QSizeF(1500, 15) << 1;
}

void TestTimerAlarm::labelFillsControlWithFontFromHeight()
{
    QFETCH(QSizeF, size);
    QFETCH(int, points);

    QWidget window;
    auto* alarm = new TimerAlarm(&window);
    pipwick::setGeometry(alarm, QRectF(QPointF(300, 150), size));
    auto* label = alarm->findChild<QLabel*>(QStringLiteral("lblTime"));
    // The label's place is relative to the control, so it starts at 0, 0 although the control
    // itself sits at 300, 150.
    QCOMPARE(pipwick::geometry(label), QRectF(QPointF(0, 0), size));
    QCOMPARE(label->font().pointSize(), points);
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
}

// Each value differs from the property's default, so the assignment is a real change.
void TestTimerAlarm::everySetterNotifiesUnderItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("TimerBackColor") << QStringLiteral("TimerBackColor") << QVariant(4);
    QTest::newRow("Mode") << QStringLiteral("Mode") << QVariant::fromValue<std::int16_t>(1);
    QTest::newRow("AlarmTime") << QStringLiteral("AlarmTime") << QVariant(30);
    QTest::newRow("StartTime") << QStringLiteral("StartTime") << QVariant(90);
}

void TestTimerAlarm::everySetterNotifiesUnderItsName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    TimerAlarm alarm;
    QSignalSpy spy(&alarm, &Control::propertyChanged);
    QSignalSpy settings(&alarm, &Control::settingsChanged);
    const QByteArray property = name.toLatin1();
    QVERIFY(alarm.setProperty(property.constData(), value));
    // One assignment, one signal: a setter that also announced another property, or announced
    // itself twice, would fail here.
    QCOMPARE(names(spy), QStringList{name});
    QCOMPARE(settings.count(), 1);
    QCOMPARE(alarm.property(property.constData()).toInt(), value.toInt());
}

void TestTimerAlarm::initPropertiesAssignsDefaultsInOrder()
{
    TimerAlarm alarm;
    // All four properties are moved off their defaults first, so each one has something to be set
    // back from.
    alarm.setTimerBackColor(Red);
    alarm.setMode(1);
    alarm.setAlarmTime(5);
    alarm.setStartTime(125);
    QSignalSpy spy(&alarm, &Control::propertyChanged);

    alarm.UserControl_InitProperties();
    // The order matters to listeners, and restoring from a bag uses the same one.
    QCOMPARE(names(spy), (QStringList{QStringLiteral("TimerBackColor"), QStringLiteral("Mode"),
                                      QStringLiteral("AlarmTime"), QStringLiteral("StartTime")}));
    QCOMPARE(alarm.TimerBackColor(), BrightWhite);
    QCOMPARE(alarm.Mode(), std::int16_t(0));
    QCOMPARE(alarm.AlarmTime(), 60);
    QCOMPARE(alarm.StartTime(), 0);
    QCOMPARE(alarm.findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral("00:00"));
}

void TestTimerAlarm::defaultsLeaveNoEntriesAndRestoreAsDefaults()
{
    TimerAlarm alarm;
    PropertyBag bag;
    alarm.UserControl_WriteProperties(bag);
    // A value equal to its default is not written, so an untouched control saves an empty bag.
    QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(u',')));

    TimerAlarm restored;
    // Restoring from an empty bag must set the defaults, not leave the control as it was, so it
    // starts with other values.
    restored.setTimerBackColor(Red);
    restored.setMode(1);
    restored.setAlarmTime(5);
    restored.setStartTime(125);
    restored.UserControl_ReadProperties(bag);
    QCOMPARE(restored.TimerBackColor(), BrightWhite);
    QCOMPARE(restored.Mode(), std::int16_t(0));
    QCOMPARE(restored.AlarmTime(), 60);
    QCOMPARE(restored.StartTime(), 0);
}

void TestTimerAlarm::saveAndRestoreKeepsSettingsAndStops_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");

    QTest::newRow("count-down shows StartTime") << 1 << QStringLiteral("02:05");
    // Restoring ends as StopTimer does: counting up shows 00:00, although assigning StartTime by
    // itself would show 02:05.
    QTest::newRow("count-up shows zero") << 0 << QStringLiteral("00:00");
}

void TestTimerAlarm::saveAndRestoreKeepsSettingsAndStops()
{
    QFETCH(int, mode);
    QFETCH(QString, shown);

    TimerAlarm alarm;
    alarm.setTimerBackColor(Green);
    alarm.setMode(static_cast<std::int16_t>(mode));
    alarm.setAlarmTime(-7);
    alarm.setStartTime(125);
    PropertyBag bag;
    alarm.UserControl_WriteProperties(bag);
    // The bag lists its names in lower case and in the order of writing.
    QStringList expected{QStringLiteral("timerbackcolor")};
    // Mode 0 is the default and leaves no entry.
    if (mode != 0)
        expected.append(QStringLiteral("mode"));
    expected << QStringLiteral("alarmtime") << QStringLiteral("starttime");
    QCOMPARE(bag.names(), expected);
    QCOMPARE(bag.ReadProperty(QStringLiteral("TimerBackColor")).toInt(), 2);
    QCOMPARE(bag.ReadProperty(QStringLiteral("AlarmTime")).toInt(), -7);

    // A running control with a count is stopped by the restore.
    Watch w;
    // The control is running with a count of 9, so the checks below can tell that the restore sets
    // the count back and stops the timer.
    w.alarm.StartTimer();
    w.tick(9);
    w.alarm.UserControl_ReadProperties(bag);
    QCOMPARE(w.alarm.TimerBackColor(), Green);
    QCOMPARE(w.alarm.Mode(), std::int16_t(mode));
    QCOMPARE(w.alarm.AlarmTime(), -7);
    QCOMPARE(w.alarm.StartTime(), 125);
    QCOMPARE(w.elapsed(), 0);
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.text(), shown);
    QCOMPARE(w.label()->palette().color(QPalette::Window), QColor(0, 128, 0));
}

// The entries are written in another order and in mixed case, but the control asks for them by
// name in its own fixed order, so the signals come as they do for the defaults.
void TestTimerAlarm::restoreFindsNamesInAnyCaseInFixedOrder()
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("STARTTIME"), 30, 0);
    bag.WriteProperty(QStringLiteral("mode"), 1, 0);
    // Saved by another host as text and as a fraction.
    bag.WriteProperty(QStringLiteral("AlarmTime"), QStringLiteral("10"), 60);
    // The fraction 4.5 becomes index 4, which is Red.
    bag.WriteProperty(QStringLiteral("timerBackColor"), 4.5, 15);

    TimerAlarm alarm;
    QSignalSpy spy(&alarm, &Control::propertyChanged);
    alarm.UserControl_ReadProperties(bag);
    QCOMPARE(names(spy), (QStringList{QStringLiteral("TimerBackColor"), QStringLiteral("Mode"),
                                      QStringLiteral("AlarmTime"), QStringLiteral("StartTime")}));
    QCOMPARE(alarm.TimerBackColor(), Red);
    QCOMPARE(alarm.Mode(), std::int16_t(1));
    QCOMPARE(alarm.AlarmTime(), 10);
    QCOMPARE(alarm.StartTime(), 30);
    // Mode was restored as 1, so the stopped control shows the full StartTime of 30 seconds.
    QCOMPARE(alarm.findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral("00:30"));
}

// Each row spoils one entry and names it. The expected map has that property at its default and
// the others as saved, so one bad entry must not end the restore.
void TestTimerAlarm::poisonedSettingsAreReportedAndTheRestRestored_data()
{
    QTest::addColumn<QVariantMap>("bag");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("colour 16")
        << QVariantMap{{QStringLiteral("TimerBackColor"), 16}, {QStringLiteral("Mode"), 1},
                       {QStringLiteral("StartTime"), 90}}
        << QStringLiteral("TimerBackColor")
        << QVariantMap{{QStringLiteral("TimerBackColor"), 15}, {QStringLiteral("Mode"), 1},
                       {QStringLiteral("StartTime"), 90}};
    QTest::newRow("colour as a word")
        << QVariantMap{{QStringLiteral("TimerBackColor"), QStringLiteral("red")},
                       {QStringLiteral("AlarmTime"), 5}}
        << QStringLiteral("TimerBackColor")
        << QVariantMap{{QStringLiteral("TimerBackColor"), 15}, {QStringLiteral("AlarmTime"), 5}};
    // 40000 is a fine number but does not fit the 16 bits of Mode, whose largest value is 32767.
    // It has to fail rather than wrap round to a negative mode.
    QTest::newRow("Mode past 16 bits")
        << QVariantMap{{QStringLiteral("Mode"), 40000}, {QStringLiteral("AlarmTime"), 7},
                       {QStringLiteral("StartTime"), 30}}
        << QStringLiteral("Mode")
        << QVariantMap{{QStringLiteral("Mode"), 0}, {QStringLiteral("AlarmTime"), 7},
                       {QStringLiteral("StartTime"), 30}};
    // Cut to 32 bits this would be 0, the same as the default, so the report of the failure is
    // what tells the two apart.
    QTest::newRow("StartTime past 32 bits")
        << QVariantMap{{QStringLiteral("StartTime"), qint64(1) << 32}, {QStringLiteral("Mode"), 2}}
        << QStringLiteral("StartTime")
        << QVariantMap{{QStringLiteral("StartTime"), 0}, {QStringLiteral("Mode"), 2}};
    QTest::newRow("AlarmTime a list")
        << QVariantMap{{QStringLiteral("AlarmTime"), QVariantList{1, 2}},
                       {QStringLiteral("TimerBackColor"), 4}}
        << QStringLiteral("AlarmTime")
        << QVariantMap{{QStringLiteral("AlarmTime"), 60}, {QStringLiteral("TimerBackColor"), 4}};
}

void TestTimerAlarm::poisonedSettingsAreReportedAndTheRestRestored()
{
    QFETCH(QVariantMap, bag);
    QFETCH(QString, failing);
    QFETCH(QVariantMap, expected);
    checkPoisonedRestore<TimerAlarm>(bag, failing, "pipwick.timeralarm", expected);
}

void TestTimerAlarm::aTickWithNoTimeElapsedShowsNothingNew_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shown");

    // At the alarm (2 s up, or 3 s left of 5) the handler sets the count to
    // -1, so the next tick counts 0 seconds: the text stays as it was.
    QTest::newRow("counting up") << 0
                                 << QStringList{QStringLiteral("00:01"), QStringLiteral("00:02"),
                                                QStringLiteral("00:02"), QStringLiteral("00:01")};
    // Down from 5: 4 and 3 are left, the tick to a count of 0 does not show 00:05, and the next
    // one leaves 4.
    QTest::newRow("counting down") << 1
                                   << QStringList{QStringLiteral("00:04"), QStringLiteral("00:03"),
                                                  QStringLiteral("00:03"), QStringLiteral("00:04")};
}

void TestTimerAlarm::aTickWithNoTimeElapsedShowsNothingNew()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);

    TimerAlarm alarm;
    alarm.setMode(static_cast<std::int16_t>(mode));
    alarm.setStartTime(5);
    // Both modes meet their alarm on the second tick: 2 seconds counted, or 5 - 2 = 3 left.
    alarm.setAlarmTime(mode == 0 ? 2 : 3);
    alarm.StopTimer();
    bool once = true;
    connect(&alarm, &TimerAlarm::ZephylTimerAlarm, &alarm, [&](std::int32_t& e_time) {
        // Answers true the first time and false afterwards, so just the first alarm changes the
        // count.
        if (std::exchange(once, false))
            e_time = -1;
    });
    const auto* label = alarm.findChild<QLabel*>(QStringLiteral("lblTime"));
    QStringList texts;
    for (int i = 0; i < 4; ++i) {
        alarm.Timer1_Timer();
        texts.append(label->text());
    }
    QCOMPARE(texts, shown);
    // After the alarm the count went from -1 to 0 to 1, so the quiet tick did count.
    QCOMPARE(alarm.ElapsedTime().toInt(), 1);
}

// Light and dark back colours are both here, so no single text colour could be readable on all of
// them.
void TestTimerAlarm::timeStandsOutOnItsBackColourUnderADarkPalette_data()
{
    QTest::addColumn<int>("back");
    QTest::newRow("bright white (new control)") << int(BrightWhite);
    QTest::newRow("light yellow") << int(LightYellow);
    QTest::newRow("blue") << int(Blue);
    QTest::newRow("black") << int(Black);
}

// The back colour belongs to the control, but text colours normally come from the application. The
// light text of a dark palette would be lost on bright white, so the label needs a text colour
// that suits its back colour.
void TestTimerAlarm::timeStandsOutOnItsBackColourUnderADarkPalette()
{
    QFETCH(int, back);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(contrast::darkPalette());
    // A failing check returns from the function early; the guard puts the palette back even then,
    // so later tests do not run under the dark one.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    TimerAlarm alarm;
    alarm.setTimerBackColor(back);
    alarm.show();
    const auto* label = alarm.findChild<QLabel*>(QStringLiteral("lblTime"));
    QVERIFY(label);
    const double measured = contrast::labelContrast(label);
    QVERIFY2(measured >= contrast::Readable, qPrintable(QString::number(measured)));
}

// Supplies the main function with the application object, which must exist before a test can
// create a widget.
QTEST_MAIN(TestTimerAlarm)
#include "tst_timeralarm.moc"
