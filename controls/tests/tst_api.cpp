// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The five controls as Qt programs meet them: created by name and driven
// through the meta-object alone, one NOTIFY signal per property, writes
// through the meta-object that never throw, and a place in a Qt layout.
#include <pipwick/computerbusylights.h>
#include <pipwick/ctile.h>
#include <pipwick/library.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/verticalprogress.h>

#include "logcapture.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace pipwick;

namespace {

// Builds a control as a host would: createControl() by name, then the defaults a newly placed
// control gets. The caller owns the result. The name must be one the library registers, because
// the control is used at once.
std::unique_ptr<Control> make(const QString& creationName)
{
    std::unique_ptr<Control> control(createControl(creationName));
    // As a host places a new control; a bar must not pause while it sweeps.
    control->UserControl_InitProperties();
    // The cast gives null for the other classes, so the replaced sleep touches nothing but the
    // progress bar.
    if (auto* bar = qobject_cast<VerticalProgress*>(control.get()))
        bar->setSleepFunction([](int) {});
    return control;
}

// Another value of the property's own type.
QVariant otherValue(const QMetaProperty& p, const QVariant& now)
{
    // Enums are handled before the switch, since their metatype is not QMetaType::Int and they
    // would end in the default branch. The result stays within 1 to 4 and differs from the old
    // value: 1 gives 3, 3 gives 1, 4 gives 2, and 15 also gives 1.
    if (p.isEnumType())
        return (now.toInt() + 1) % 4 + 1;
    switch (p.metaType().id()) {
    case QMetaType::Bool:
        return !now.toBool();
    case QMetaType::Int:
        return now.toInt() + 3;
    case QMetaType::QString:
        return QString(now.toString() + QStringLiteral("x"));
    default:
        // An invalid value makes the caller's isValid() check fail, so a property of a new type
        // has to be given a case here and is not passed over in silence.
        return {};
    }
}

// A host's own control, which names no category of its own, and a way to
// ask any control for the one it reports under.
class HostControl : public Control
{
public:
    static const QLoggingCategory& of(const Control& control)
    {
        // The member is named through HostControl, which is where access to it is checked, yet the
        // pointer belongs to the Control base because HostControl does not override it. The call
        // stays virtual, so a tile answers with its own category.
        return (control.*&HostControl::loggingCategory)();
    }
};

// The categories the installed list names, with their default severities.
QMap<QString, QString> listedCategories()
{
    // Maps category name to severity. A list that cannot be opened gives an empty map, which the
    // caller's contains() check then turns into a failure.
    QMap<QString, QString> out;
    QFile file(QStringLiteral(PIPWICK_CATEGORIES_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    // A line holds a name, a quoted description and a severity: pipwick.ctile "text"
    // DEFAULT_SEVERITY [WARNING] gives the key pipwick.ctile with the value WARNING.
    static const QRegularExpression line(
        QStringLiteral("^(\\S+)\\s+\"[^\"]+\"\\s+DEFAULT_SEVERITY\\s+\\[(\\w+)\\]$"));
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch m = line.match(text);
        // A line that does not fit the pattern is kept under its whole text with an empty
        // severity. It then raises the number of entries, so the size comparison in the category
        // test notices it.
        out.insert(m.hasMatch() ? m.captured(1) : text, m.hasMatch() ? m.captured(2) : QString());
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data runs before the test of the same
// name and fills its table, and the test is then run once for each row.
class TestApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each row, even a failed one. The random source is shared by the
    // whole program, so a fixed draw left in place would reach the tests that follow.
    void cleanup() { random::setSource({}); }

    void methodsWithoutArgumentsCanBeCalledByName_data();
    void methodsWithoutArgumentsCanBeCalledByName();
    void methodsWithArgumentsCanBeCalledByName();
    void everyPropertyHasItsOwnNotifySignal_data();
    void everyPropertyHasItsOwnNotifySignal();
    void elapsedTimeNotifiesEveryCount();
    void badWritesThroughTheMetaObjectAreReportedNotThrown_data();
    void badWritesThroughTheMetaObjectAreReportedNotThrown();
    void controlsTakeTheirPlaceInALayout();
    void slotsCalledBySignalsReportWhatTheyCannotPassOn_data();
    void slotsCalledBySignalsReportWhatTheyCannotPassOn();
    void everyControlReportsUnderItsOwnListedCategory_data();
    void everyControlReportsUnderItsOwnListedCategory();
};

// A row with an empty property name checks only that the call is accepted; the others also compare
// that property after the call.
void TestApi::methodsWithoutArgumentsCanBeCalledByName_data()
{
    QTest::addColumn<QString>("creationName");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("after");

    QTest::newRow("DrawEquation") << QStringLiteral("Pipwick.CTile")
                                  << QStringLiteral("DrawEquation") << QString() << QVariant();
    QTest::newRow("FlashTile") << QStringLiteral("Pipwick.CTile") << QStringLiteral("FlashTile")
                               << QString() << QVariant();
    QTest::newRow("StartComputer") << QStringLiteral("Pipwick.ComputerBusyLights")
                                   << QStringLiteral("StartComputer") << QString() << QVariant();
    QTest::newRow("StopComputer") << QStringLiteral("Pipwick.ComputerBusyLights")
                                  << QStringLiteral("StopComputer") << QString() << QVariant();
    QTest::newRow("PauseComputer") << QStringLiteral("Pipwick.ComputerBusyLights")
                                   << QStringLiteral("PauseComputer") << QString() << QVariant();
    // One tick on a new alarm takes the count from 0 to 1.
    QTest::newRow("Timer1_Timer") << QStringLiteral("Pipwick.TimerAlarm")
                                  << QStringLiteral("Timer1_Timer") << QStringLiteral("ElapsedTime")
                                  << QVariant(1);
    QTest::newRow("StartTimer") << QStringLiteral("Pipwick.TimerAlarm")
                                << QStringLiteral("StartTimer") << QString() << QVariant();
    QTest::newRow("PauseTimer") << QStringLiteral("Pipwick.TimerAlarm")
                                << QStringLiteral("PauseTimer") << QString() << QVariant();
    QTest::newRow("StopTimer") << QStringLiteral("Pipwick.TimerAlarm")
                               << QStringLiteral("StopTimer") << QStringLiteral("ElapsedTime")
                               << QVariant(0);
    QTest::newRow("Reset") << QStringLiteral("Pipwick.VerticalProgress") << QStringLiteral("Reset")
                           << QString() << QVariant();
}

void TestApi::methodsWithoutArgumentsCanBeCalledByName()
{
    QFETCH(QString, creationName);
    QFETCH(QString, method);
    QFETCH(QString, property);
    QFETCH(QVariant, after);

    const std::unique_ptr<Control> control = make(creationName);
    // invokeMethod() returns false when the meta-object has no such method, so a slot that was
    // renamed or is no longer invokable fails here.
    QVERIFY(QMetaObject::invokeMethod(control.get(), method.toLatin1().constData()));
    if (!property.isEmpty())
        QCOMPARE(control->property(property.toLatin1().constData()).toInt(), after.toInt());
}

void TestApi::methodsWithArgumentsCanBeCalledByName()
{
    // A tile drawn by name shows its equation.
    const std::unique_ptr<Control> tile = make(QStringLiteral("Pipwick.CTile"));
    // Op2 is left alone, so the second line of the equation shows its default, 0.
    QVERIFY(tile->setProperty("Op1", QStringLiteral("12")));
    QVERIFY(QMetaObject::invokeMethod(tile.get(), "DrawEquation"));
    QCOMPARE(tile->findChild<QLabel*>(QStringLiteral("lblMathSymbol"))->text(),
             QStringLiteral("12\r\n0"));

    // A draw of 0.5 in 1..6 is floor(6 × 0.5 + 1) = 4.
    random::setSource([] { return 0.5f; });
    const std::unique_ptr<Control> numbers = make(QStringLiteral("Pipwick.RandNumbers"));
    std::int16_t drawn = 0;
    // invokeMethod() matches argument types and does not convert them, so the 16-bit type is
    // spelled out for the result and for both bounds.
    QVERIFY(QMetaObject::invokeMethod(numbers.get(), "RandInt", Q_RETURN_ARG(std::int16_t, drawn),
                                      Q_ARG(std::int16_t, 1), Q_ARG(std::int16_t, 6)));
    QCOMPARE(drawn, std::int16_t(4));

    // By reference: the bar counts the caller's variable down.
    const std::unique_ptr<Control> bar = make(QStringLiteral("Pipwick.VerticalProgress"));
    bar->resize(40, 200);
    std::int16_t segments = 3;
    // The reference in the argument type selects the overload that takes the caller's variable,
    // not the MoveUp() without arguments. The call is direct, so the variable is already counted
    // down from 3 to 0 when it returns.
    QVERIFY(QMetaObject::invokeMethod(bar.get(), "MoveUp", Q_ARG(std::int16_t&, segments)));
    QCOMPARE(qobject_cast<VerticalProgress*>(bar.get())->FilledSegments(), std::int16_t(3));
    QCOMPARE(segments, std::int16_t(0));
}

void TestApi::everyPropertyHasItsOwnNotifySignal_data()
{
    QTest::addColumn<QString>("creationName");
    for (const QString& name : libraryCreationNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestApi::everyPropertyHasItsOwnNotifySignal()
{
    QFETCH(QString, creationName);
    const std::unique_ptr<Control> control = make(creationName);
    const QMetaObject* meta = control->metaObject();
    // Counting starts after the properties of Control and its bases, so only those the concrete
    // class adds are held to the naming rule.
    for (int i = Control::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        QVERIFY2(p.hasNotifySignal(), p.name());
        // The signal's name is the property's name followed by Changed, so Op1 needs Op1Changed.
        QCOMPARE(p.notifySignal().name(), QByteArray(p.name()) + "Changed");
        if (!p.isWritable())
            continue;

        // Both spies are made afresh for each property and before the write, so their counts cover
        // this one change. One write must give exactly one signal of the property's own and one
        // general propertyChanged carrying its name.
        QSignalSpy own(control.get(), p.notifySignal());
        QSignalSpy named(control.get(), &Control::propertyChanged);
        const QVariant value = otherValue(p, p.read(control.get()));
        QVERIFY2(value.isValid(), p.name());
        QVERIFY(p.write(control.get(), value));
        QCOMPARE(own.count(), 1);
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.at(0).at(0).toString(), QLatin1String(p.name()));
    }
}

void TestApi::elapsedTimeNotifiesEveryCount()
{
    TimerAlarm alarm;
    alarm.setAlarmTime(2);
    // The count is passed by reference and the connection is direct, so what the handler writes is
    // the alarm's count by the time the signal returns.
    connect(&alarm, &TimerAlarm::ZephylTimerAlarm, &alarm, [](std::int32_t& e) { e = 10; });
    QSignalSpy spy(&alarm, &TimerAlarm::ElapsedTimeChanged);
    alarm.Timer1_Timer();
    QCOMPARE(spy.count(), 1);
    // The alarm's handler moves the count again: a second notification.
    alarm.Timer1_Timer();
    // One signal from the first tick (0 to 1), one from the second (1 to 2), and one for the
    // handler's change from 2 to 10.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(alarm.property("ElapsedTime").toInt(), 10);
    alarm.StopTimer();
    // Stopping takes the count from 10 to 0 and notifies once. The second stop finds 0 already
    // there and stays silent.
    QCOMPARE(spy.count(), 4);
    alarm.StopTimer();
    QCOMPARE(spy.count(), 4);

    // A handler that only reads the count moves nothing: one notification.
    TimerAlarm reader;
    // With the alarm at 1 the very first tick rings.
    reader.setAlarmTime(1);
    std::int32_t read = 0;
    connect(&reader, &TimerAlarm::ZephylTimerAlarm, &reader, [&](std::int32_t& e) { read = e; });
    QSignalSpy readerSpy(&reader, &TimerAlarm::ElapsedTimeChanged);
    reader.Timer1_Timer();
    QCOMPARE(read, 1);
    QCOMPARE(readerSpy.count(), 1);
}

// The last column is what the property reads after the write: the old value where the write is
// refused, the new one where it is stored and only reported.
void TestApi::badWritesThroughTheMetaObjectAreReportedNotThrown_data()
{
    QTest::addColumn<QString>("creationName");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("kept");

    QTest::newRow("NumRows past 16 bits")
        << QStringLiteral("Pipwick.ComputerBusyLights") << QStringLiteral("NumRows")
        << QVariant(40000) << QStringLiteral("pipwick.computerbusylights") << 5;
    QTest::newRow("DelayTime below 16 bits")
        << QStringLiteral("Pipwick.ComputerBusyLights") << QStringLiteral("DelayTime")
        << QVariant(-40000) << QStringLiteral("pipwick.computerbusylights") << 1000;
    // One more than 32767, the largest 16-bit value.
    QTest::newRow("Mode past 16 bits") << QStringLiteral("Pipwick.TimerAlarm")
                                       << QStringLiteral("Mode") << QVariant(32768)
                                       << QStringLiteral("pipwick.timeralarm") << 0;
    QTest::newRow("TimerBackColor 16") << QStringLiteral("Pipwick.TimerAlarm")
                                       << QStringLiteral("TimerBackColor") << QVariant(16)
                                       << QStringLiteral("pipwick.timeralarm") << 15;
    QTest::newRow("Interval past 16 bits")
        << QStringLiteral("Pipwick.VerticalProgress") << QStringLiteral("Interval")
        << QVariant(70000) << QStringLiteral("pipwick.verticalprogress") << 0;
    // Cut to 16 bits, 65546 would be 65546 - 65536 = 10, the value already held, so here it is the
    // warning that shows the write was refused.
    QTest::newRow("NumProgressSegments past 16 bits")
        << QStringLiteral("Pipwick.VerticalProgress") << QStringLiteral("NumProgressSegments")
        << QVariant(65546) << QStringLiteral("pipwick.verticalprogress") << 10;
    // Stored, as from C++, but the failing lookup is reported.
    QTest::newRow("bar BackColor 40")
        << QStringLiteral("Pipwick.VerticalProgress") << QStringLiteral("BackColor")
        << QVariant(40) << QStringLiteral("pipwick.verticalprogress") << 40;
    QTest::newRow("tile FrontColor -1") << QStringLiteral("Pipwick.CTile")
                                        << QStringLiteral("FrontColor") << QVariant(-1)
                                        << QStringLiteral("pipwick.ctile") << -1;
}

void TestApi::badWritesThroughTheMetaObjectAreReportedNotThrown()
{
    QFETCH(QString, creationName);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, category);
    QFETCH(int, kept);

    const std::unique_ptr<Control> control = make(creationName);
    const QByteArray name = property.toLatin1();
    // Capturing starts after make(), so reports from setting the control up are not counted.
    LogCapture log;
    // Nothing here catches an exception, so a setter that let one out through the meta-object
    // would fail the test.
    control->setProperty(name.constData(), value);
    const QStringList warnings = log.warnings(category.toLatin1().constData());
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(property), qPrintable(warnings.first()));
    QCOMPARE(control->property(name.constData()).toInt(), kept);
}

void TestApi::controlsTakeTheirPlaceInALayout()
{
    // One width with room to spare and one narrow enough to press the controls towards their
    // minimum sizes.
    for (const QSize windowSize : {QSize(400, 900), QSize(140, 900)}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        std::vector<Control*> controls;
        for (const QString& name : libraryCreationNames()) {
            // The window is the parent and deletes the controls, so the plain pointers in the list
            // hold until the end of this pass.
            Control* control = createControl(name, &window);
            control->UserControl_InitProperties();
            layout->addWidget(control);
            controls.push_back(control);
        }
        window.resize(windowSize);
        window.show();
        // The layout has handed out its sizes once the window is exposed; measuring earlier could
        // read sizes from before that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Twips are compared at 15 to the pixel, so a control 100 pixels wide must report 1500.
        for (Control* control : controls) {
            if (control->isHidden())
                continue; // RandNumbers, not shown in a running program
            const QSize min = control->minimumSizeHint();
            QVERIFY2(control->width() >= min.width() && control->height() >= min.height(),
                     control->metaObject()->className());
            // Laid out from the size the layout gave it.
            QCOMPARE(control->twipSize(), QSizeF(control->size()) * 15.0);
        }
        auto* alarm = window.findChild<TimerAlarm*>();
        // The window is far taller than the controls need, yet the alarm must keep its preferred
        // height and not stretch.
        QCOMPARE(alarm->height(), alarm->sizeHint().height());
        const auto* text = alarm->findChild<QLabel*>(QStringLiteral("lblTime"));
        // The time must fit its label at the narrow width too, or its digits would be cut off.
        const int needed = QFontMetrics(text->font()).horizontalAdvance(text->text());
        QVERIFY2(needed <= text->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(text->contentsRect().width())));
    }
}

void TestApi::slotsCalledBySignalsReportWhatTheyCannotPassOn_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("category");
    QTest::newRow("StopComputer") << "StopComputer"
                                  << "pipwick.computerbusylights";
    QTest::newRow("MoveUp") << "MoveUp"
                            << "pipwick.verticalprogress";
}

void TestApi::slotsCalledBySignalsReportWhatTheyCannotPassOn()
{
    QFETCH(QString, slot);
    QFETCH(QString, category);
    ComputerBusyLights lights;
    lights.UserControl_InitProperties();
    // 99 is no palette colour. The setter takes it without throwing, and the failure comes only
    // when the colour is needed, which is what both slots are made to run into.
    lights.setBackColor(99);
    VerticalProgress bar;
    bar.setSleepFunction([](int) {});
    bar.resize(40, 200);
    bar.setProgressColor(99);
    QPushButton button;
    // Each lambda has a type of its own, so both are wrapped in std::function to give the
    // conditional one common type.
    const std::function<void()> call = slot == QLatin1String("StopComputer")
                                           ? std::function<void()>([&] { lights.StopComputer(); })
                                           : std::function<void()>([&] { bar.MoveUp(); });
    // Connected to the slots themselves, not through the lambdas, because the slot has to see that
    // a signal called it. MoveUp has two overloads, and the empty qOverload picks the one without
    // arguments.
    if (slot == QLatin1String("StopComputer"))
        connect(&button, &QPushButton::clicked, &lights, &ComputerBusyLights::StopComputer);
    else
        connect(&button, &QPushButton::clicked, &bar, qOverload<>(&VerticalProgress::MoveUp));

    // A caller gets the failure ...
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, call());
    // ... a signal has no use for it: it is reported, and nothing escapes.
    LogCapture log;
    // click() emits at once and the connection is direct, so the report is recorded before the
    // next line reads it.
    button.click();
    QCOMPARE(log.warnings(category.toLatin1().constData()).size(), 1);
    QVERIFY2(log.warnings(category.toLatin1().constData()).first().contains(slot),
             qPrintable(log.all().join(u'\n')));
    // The failed moves must leave no segment counted as filled. In the StopComputer row the bar
    // was never moved.
    QCOMPARE(bar.FilledSegments(), std::int16_t(0));
}

void TestApi::everyControlReportsUnderItsOwnListedCategory_data()
{
    QTest::addColumn<QString>("creationName");
    QTest::addColumn<QString>("category");
    // The category is the last part of the creation name in lower case: Pipwick.CTile gives
    // pipwick.ctile.
    for (const QString& name : libraryCreationNames())
        QTest::newRow(qPrintable(name))
            << name << QStringLiteral("pipwick.") + name.section(u'.', -1).toLower();
    // An empty creation name stands for HostControl, which gets the category that Control itself
    // supplies.
    QTest::newRow("a host's own control") << QString() << QStringLiteral("pipwick.frame");
}

void TestApi::everyControlReportsUnderItsOwnListedCategory()
{
    QFETCH(QString, creationName);
    QFETCH(QString, category);
    const std::unique_ptr<Control> control(creationName.isEmpty() ? new HostControl
                                                                  : createControl(creationName));
    const QLoggingCategory& used = HostControl::of(*control);
    QCOMPARE(QString::fromLatin1(used.categoryName()), category);
    // Failures are warnings; nothing below them is shown unless asked for.
    QVERIFY(used.isWarningEnabled());
    QVERIFY(!used.isInfoEnabled());
    QVERIFY(!used.isDebugEnabled());
    // Listed for the tools that switch categories, as warnings by default.
    const QMap<QString, QString> listed = listedCategories();
    QVERIFY2(listed.contains(category), qPrintable(listed.keys().join(u',')));
    QCOMPARE(listed.value(category), QStringLiteral("WARNING"));
    // One entry for each library control and one for pipwick.frame, six for the five names, so a
    // leftover or misspelt line in the list fails here.
    QCOMPARE(listed.size(), libraryCreationNames().size() + 1);
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestApi)
#include "tst_api.moc"
