// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The stopwatch page: the control at a few sizes, its properties and methods,
// a way to answer the alarm by changing e_time, and a log of its events.
#include "gallery.h"

#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/twips.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <limits>
#include <memory>

namespace pipwick::gallery {

namespace {

// The stage is sized from these two and the control centred by them. The largest choice, 3600 ×
// 900, leaves 450 twips at every side.
constexpr double kStageWidth = 4500;  // 300 pixels
constexpr double kStageHeight = 1800; // 120 pixels

} // namespace

// Creation comes first, then the initial properties, then the editors that show them. Buttons and
// spin boxes act through run, which reports and then refreshes the read-back; the timer's own
// ticks refresh it through a separate connection. As the page has no parent, the caller owns it.
// The status pointer is kept in the handlers and must outlive their use.
QWidget* makeTimerAlarmPage(StatusLine* status)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("timerAlarmPage"));
    auto* columns = new QHBoxLayout(page);

    auto* controlBox = new QGroupBox(QStringLiteral("TimerAlarm"), page);
    auto* controlColumn = new QVBoxLayout(controlBox);
    auto* stage = new QWidget(controlBox);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(pixelRect(QRectF(0, 0, kStageWidth, kStageHeight)).size());
    controlColumn->addWidget(stage, 0, Qt::AlignHCenter);

    // A missing control and one of the wrong type both end in a null cast, and deleting null is
    // harmless, so the page has a TimerAlarm in either case.
    Control* created = createControl(QStringLiteral("Pipwick.TimerAlarm"), stage);
    auto* alarm = qobject_cast<TimerAlarm*>(created);
    if (!alarm) {
        delete created;
        alarm = new TimerAlarm(stage);
    }
    alarm->setObjectName(QStringLiteral("timerAlarm"));
    // Has to run before the spin boxes and the colour row are built, since they take their
    // starting values from the control once and are not filled again later.
    alarm->UserControl_InitProperties();

    auto* sizeForm = new QFormLayout;
    auto* sizes = new QComboBox(controlBox);
    sizes->setObjectName(QStringLiteral("timerSize"));
    const QList<QSizeF> choices{{1500, 450}, {1215, 375}, {2400, 600}, {3600, 900}};
    // The point figure is the height divided by 25 in whole numbers: 450 gives 18, 375 gives 15,
    // 600 gives 24 and 900 gives 36.
    for (const QSizeF& s : choices)
        sizes->addItem(QStringLiteral("%1 × %2 twips (%3 pt)")
                           .arg(s.width())
                           .arg(s.height())
                           .arg(static_cast<int>(s.height()) / 25),
                       s);
    sizeForm->addRow(QStringLiteral("Si&ze:"), sizes);
    controlColumn->addLayout(sizeForm);
    controlColumn->addStretch(1);

    // Centres the chosen size: 1500 × 450 goes to x = (4500 - 1500) / 2 = 1500 and y = (1800 -
    // 450) / 2 = 675.
    auto placeControl = [alarm, sizes] {
        const QSizeF s = sizes->currentData().toSizeF();
        pipwick::setGeometry(alarm, QRectF((kStageWidth - s.width()) / 2,
                                           (kStageHeight - s.height()) / 2, s.width(), s.height()));
    };
    // Adding the items selected the first one before the connection below existed, so the first
    // placement is made directly.
    placeControl();
    alarm->show();
    QObject::connect(sizes, &QComboBox::currentIndexChanged, alarm, placeControl);

    // Properties and methods.
    auto* propsBox = new QGroupBox(QStringLiteral("Properties and methods"), page);
    auto* props = new QFormLayout(propsBox);

    // The full range of the control's 32-bit properties, so negative and extreme values can be
    // tried as well.
    constexpr int longMin = std::numeric_limits<std::int32_t>::min();
    constexpr int longMax = std::numeric_limits<std::int32_t>::max();
    auto* mode =
        makeSpin(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
                 alarm->Mode(), QStringLiteral("spnMode"), propsBox);
    mode->setToolTip(QStringLiteral("0 counts up; any other value counts down from StartTime"));
    // Left without text here; refresh writes the counting direction into it.
    auto* modeNote = new QLabel(propsBox);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(mode);
    modeRow->addWidget(modeNote, 1);
    // A row of two widgets takes no buddy by itself; the spin box is the one.
    auto* modeLabel = new QLabel(QStringLiteral("&Mode:"), propsBox);
    modeLabel->setBuddy(mode);
    props->addRow(modeLabel, modeRow);

    auto* alarmTime =
        makeSpin(longMin, longMax, alarm->AlarmTime(), QStringLiteral("spnAlarmTime"), propsBox);
    alarmTime->setSuffix(QStringLiteral(" s"));
    alarmTime->setToolTip(QStringLiteral("The shown time at which ZephylTimerAlarm is raised"));
    props->addRow(QStringLiteral("&AlarmTime:"), alarmTime);

    auto* startTime =
        makeSpin(longMin, longMax, alarm->StartTime(), QStringLiteral("spnStartTime"), propsBox);
    startTime->setSuffix(QStringLiteral(" s"));
    startTime->setToolTip(QStringLiteral("Where a count-down starts; shown at once"));
    props->addRow(QStringLiteral("Sta&rtTime:"), startTime);

    // The read-back that a colour change refreshes is made further down, so
    // that it keeps its place in the focus order; the refresh is filled in there.
    auto refreshAfterColour = std::make_shared<std::function<void()>>();
    // The last lambda copies the shared pointer, not the function behind it, so it finds what is
    // assigned later. Calling it while the function is still empty would throw
    // std::bad_function_call, so that assignment must be done before a colour can change.
    addPaletteRow(
        props, propsBox, alarm, QStringLiteral("TimerBack&Color:"),
        QStringLiteral("TimerBackColor"), alarm->TimerBackColor(), status,
        [alarm](int index) { alarm->setTimerBackColor(std::int32_t{index}); },
        [refreshAfterColour] { (*refreshAfterColour)(); });

    auto* methods = new QHBoxLayout;
    auto* start = makeButton(QStringLiteral("&Start"), propsBox, QStringLiteral("cmdStartTimer"));
    auto* pause = makeButton(QStringLiteral("&Pause"), propsBox, QStringLiteral("cmdPauseTimer"));
    auto* stop = makeButton(QStringLiteral("St&op"), propsBox, QStringLiteral("cmdStopTimer"));
    auto* tick = makeButton(QStringLiteral("T&ick now"), propsBox, QStringLiteral("cmdTick"));
    tick->setToolTip(QStringLiteral("One second's tick at once, without waiting for it"));
    for (QPushButton* b : {start, pause, stop, tick})
        methods->addWidget(b);
    methods->addStretch(1);
    props->addRow(QString(), methods);

    // The event's argument is the count itself: a handler may set it.
    auto* answer = new QCheckBox(QStringLiteral("On the alarm, set &e_time to"), propsBox);
    answer->setObjectName(QStringLiteral("chkSetETime"));
    auto* answerValue = makeSpin(longMin, longMax, 0, QStringLiteral("spnETime"), propsBox);
    // Matches the unticked check box; the toggled connection below keeps the two in step from then
    // on.
    answerValue->setEnabled(false);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(answer);
    answerRow->addWidget(answerValue, 1);
    props->addRow(QString(), answerRow);
    QObject::connect(answer, &QCheckBox::toggled, answerValue, &QWidget::setEnabled);

    auto* readBack = new QLabel(propsBox);
    readBack->setObjectName(QStringLiteral("readBack"));
    readBack->setWordWrap(true);
    readBack->setTextInteractionFlags(Qt::TextSelectableByMouse);
    props->addRow(QStringLiteral("Reads back:"), readBack);

    // The lookup goes by object name and may give null. Both uses below allow for that: the state
    // then reads "not running" and ticks do not refresh the text.
    auto* timer = alarm->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto refresh = [=] {
        modeNote->setText(alarm->Mode() == 0 ? QStringLiteral("counts up")
                                             : QStringLiteral("counts down"));
        readBack->setText(QStringLiteral("ElapsedTime %1 · %2 · Mode %3 · AlarmTime %4 · "
                                         "StartTime %5 · TimerBackColor %6")
                              .arg(alarm->ElapsedTime().toString(),
                                   timer && timer->isActive() ? QStringLiteral("running")
                                                              : QStringLiteral("not running"))
                              .arg(alarm->Mode())
                              .arg(alarm->AlarmTime())
                              .arg(alarm->StartTime())
                              .arg(int(alarm->TimerBackColor())));
    };
    // Direct connections run in the order they were made, so a slot the control connected to this
    // timer earlier has already counted when the text is read.
    if (timer)
        QObject::connect(timer, &QTimer::timeout, readBack, refresh);

    // The common path of buttons and spin boxes: the text is reported when attempt returns true,
    // and the refresh follows either way, so the read-back shows what the control holds after a
    // failure too.
    auto run = [=](const QString& what, auto&& action) {
        if (attempt(status, what, action))
            status->report(what);
        refresh();
    };

    // Reacts to a changed value, so a step with the arrows assigns at once. The spin box is not
    // written back: if the control settles on another value, the read-back is the place to see it.
    // The setter is captured by value because the handler outlives this call, while the inner
    // lambda may use references, being needed just while run is working.
    auto assignOnEnter = [=](QSpinBox* spin, const QString& name, auto set) {
        QObject::connect(spin, &QSpinBox::valueChanged, alarm, [=](int value) {
            run(QStringLiteral("%1 = %2").arg(name).arg(value), [&] { set(value); });
        });
    };
    // The cast loses nothing, because the spin box was given the 16-bit range.
    assignOnEnter(mode, QStringLiteral("Mode"),
                  [alarm](int v) { alarm->setMode(static_cast<std::int16_t>(v)); });
    assignOnEnter(alarmTime, QStringLiteral("AlarmTime"),
                  [alarm](int v) { alarm->setAlarmTime(v); });
    assignOnEnter(startTime, QStringLiteral("StartTime"),
                  [alarm](int v) { alarm->setStartTime(v); });

    *refreshAfterColour = refresh;

    QObject::connect(start, &QPushButton::clicked, alarm,
                     [=] { run(QStringLiteral("StartTimer"), [&] { alarm->StartTimer(); }); });
    QObject::connect(pause, &QPushButton::clicked, alarm,
                     [=] { run(QStringLiteral("PauseTimer"), [&] { alarm->PauseTimer(); }); });
    QObject::connect(stop, &QPushButton::clicked, alarm,
                     [=] { run(QStringLiteral("StopTimer"), [&] { alarm->StopTimer(); }); });
    // Calls the tick handler itself, so the timer emits no timeout; the read-back is brought up to
    // date by run instead.
    QObject::connect(tick, &QPushButton::clicked, alarm,
                     [=] { run(QStringLiteral("Timer1_Timer"), [&] { alarm->Timer1_Timer(); }); });

    // What the control reports: its alarm and its property-changed notification.
    const EventLog log = makeEventLog(page, alarm, QStringLiteral("eventLog"));
    log.list->setMinimumWidth(240); // a whole "propertyChanged(...)" line without scrolling
    const auto append = log.append;
    // The argument is a reference to the control's count, so the handler has to run inside the
    // emit: a queued call would come too late for the control to see the new value. The direct
    // connection is spelled out for that reason.
    QObject::connect(
        alarm, &TimerAlarm::ZephylTimerAlarm, log.list,
        [=](std::int32_t& e_time) {
            // The text is made before the count is overwritten, so the log shows both. An alarm at
            // 60 answered with 0 reads "ZephylTimerAlarm(e_time = 60) → 0".
            QString text = QStringLiteral("ZephylTimerAlarm(e_time = %1)").arg(e_time);
            if (answer->isChecked()) {
                e_time = answerValue->value();
                text += QStringLiteral(" → %1").arg(e_time);
            }
            append(text);
        },
        Qt::DirectConnection);

    columns->addWidget(controlBox);
    columns->addWidget(propsBox, 1);
    columns->addWidget(log.box, 1);
    // Fills the note beside Mode and the read-back, both blank until now.
    refresh();
    return page;
}

} // namespace pipwick::gallery
