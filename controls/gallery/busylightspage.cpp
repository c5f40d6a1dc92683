// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The busy lights page: a panel placed as a new control, its properties,
// the three methods, a single step, and a save and restore of its settings.
#include "gallery.h"

#include <pipwick/computerbusylights.h>
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/registry.h>
#include <pipwick/twips.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <limits>
#include <memory>

namespace pipwick::gallery {

namespace {

// Builds a page around one ComputerBusyLights control: the panel on a fixed square stage at the
// left, its properties and buttons at the right. A change in a property field or a press of a
// method button goes through run, which calls the control inside attempt, reports the outcome and
// has refresh copy the control's state back into the fields, so the control and not the page holds
// the settings. Save and Restore share one property bag. The control exists with its initial
// properties before the fields are built, and is sized and started after the handlers are
// connected.
constexpr double kStageTwips = 4500; // 300 pixels

// A combo of numbered choices (palette indices, patterns) that reports the
// number a person picked from the list, or typed and confirmed with Enter.
void onNumberChosen(QComboBox* combo, QObject* context, StatusLine* status, const QString& name,
                    const std::function<void(int)>& chosen)
{
    // activated comes from a person's choice and not from setCurrentIndex, so showNumber can move
    // the row without assigning anything.
    QObject::connect(combo, &QComboBox::activated, context, [=](int row) {
        combo->lineEdit()->setModified(false); // Enter on a listed choice: applied once
        chosen(combo->itemData(row).toInt());
    });
    // editingFinished also comes when the field loses the focus, so a typed number is applied on
    // leaving too. The modified check keeps merely tabbing through the field from assigning its
    // value again.
    QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, context, [=] {
        if (!combo->lineEdit()->isModified())
            return;
        // Cleared before the number is used, so that leaving the field after Enter does not apply
        // or report the same text a second time.
        combo->lineEdit()->setModified(false);
        int number = 0;
        // Reads the number at the start of the text, so the helper serves the pattern combo as
        // well as the palette ones. Text without a usable number goes to the status line and the
        // control is not touched.
        if (paletteComboIndex(combo, &number))
            chosen(number);
        else
            status->fail(QStringLiteral("%1 = %2").arg(name, combo->currentText()),
                         QStringLiteral("not a whole number"));
    });
}

// Looks the number up in the item data, not by row, since the two can differ: in the LightColor
// combo -1 sits in row 0, so colour 4 is in row 5.
void showNumber(QComboBox* combo, int index)
{
    // The field is only catching up with the control here, so the combo's own change signals stay
    // silent until the function returns.
    const QSignalBlocker blocker(combo);
    const int row = combo->findData(index);
    if (row >= 0)
        combo->setCurrentIndex(row);
    else
        combo->setEditText(QString::number(index));
}

} // namespace

// Returns the page without a parent; the caller has to give it one. The handlers capture pointers
// by value because they run long after this function has returned, and they have the control as
// their context, so they are disconnected when it is destroyed.
QWidget* makeBusyLightsPage(StatusLine* status)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("busyLightsPage"));
    auto* columns = new QHBoxLayout(page);

    auto* panelBox = new QGroupBox(QStringLiteral("ComputerBusyLights"), page);
    auto* panelColumn = new QVBoxLayout(panelBox);
    auto* stage = new QWidget(panelBox);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(pixelRect(QRectF(0, 0, kStageTwips, kStageTwips)).size());
    panelColumn->addWidget(stage, 0, Qt::AlignHCenter);

    Control* created = createControl(QStringLiteral("Pipwick.ComputerBusyLights"), stage);
    auto* lights = qobject_cast<ComputerBusyLights*>(created);
    // The cast gives null both for a missing control and for one of another class. Deleting null
    // does nothing, so one branch covers both cases before the control is built directly.
    if (!lights) {
        delete created;
        lights = new ComputerBusyLights(stage);
    }
    lights->setObjectName(QStringLiteral("busyLights"));
    // A new placement: the 5 × 5 grid, laid out when it is first sized below.
    lights->UserControl_InitProperties();

    auto* sizeForm = new QFormLayout;
    auto* sizes = new QComboBox(panelBox);
    sizes->setObjectName(QStringLiteral("panelSize"));
    // No side is longer than the stage's 4500 twips, which keeps the centring offsets in
    // placePanel at zero or more. A larger size added here would be cut off by the stage.
    const QList<QSizeF> choices{{1500, 1500}, {3000, 3000}, {4500, 3000}, {4500, 4500}, {2250, 900}};
    for (const QSizeF& s : choices)
        sizes->addItem(QStringLiteral("%1 × %2 twips").arg(s.width()).arg(s.height()), s);
    // Row 1 is 3000 × 3000. Nothing listens to the combo yet; the direct placePanel call near the
    // end applies this choice.
    sizes->setCurrentIndex(1);
    sizeForm->addRow(QStringLiteral("Si&ze:"), sizes);
    panelColumn->addLayout(sizeForm);

    auto* readBack = new QLabel(panelBox);
    readBack->setObjectName(QStringLiteral("readBack"));
    readBack->setWordWrap(true);
    readBack->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panelColumn->addWidget(readBack);
    panelColumn->addStretch(1);
    columns->addWidget(panelBox, 1);

    // Centres the panel on the stage: 2250 × 900 twips lands at left (4500 - 2250) / 2 = 1125 and
    // top (4500 - 900) / 2 = 1800. The inner lambda may hold s by reference because attempt runs
    // it before returning.
    auto placePanel = [=] {
        const QSizeF s = sizes->currentData().toSizeF();
        attempt(status, QStringLiteral("Resize"), [&] {
            pipwick::setGeometry(lights, QRectF((kStageTwips - s.width()) / 2,
                                                (kStageTwips - s.height()) / 2, s.width(),
                                                s.height()));
        });
    };

    // Properties and methods.
    auto* propsBox = new QGroupBox(QStringLiteral("Properties and methods"), page);
    auto* props = new QFormLayout(propsBox);
    // Wider than the control takes, so its clamping can be seen.
    auto* rows = makeSpin(-2, 12, 0, QStringLiteral("NumRows"), propsBox);
    rows->setToolTip(QStringLiteral("1 to 10; the control clamps anything else"));
    auto* cols = makeSpin(-2, 12, 0, QStringLiteral("NumColumns"), propsBox);
    cols->setToolTip(rows->toolTip());
    // The range is exactly that of a 16-bit integer, so the cast in the handler below cannot
    // change the number.
    auto* delay = makeSpin(std::numeric_limits<std::int16_t>::min(),
                           std::numeric_limits<std::int16_t>::max(), 0, QStringLiteral("DelayTime"),
                           propsBox);
    delay->setSuffix(QStringLiteral(" ms"));
    delay->setSingleStep(50);
    delay->setToolTip(QStringLiteral("0 or less: the timer has no period and nothing ticks"));
    auto* lightColor = makePaletteCombo(propsBox);
    lightColor->setObjectName(QStringLiteral("LightColor"));
    // Shifts the palette colours down one row, so from here on row and colour index differ by one.
    // Code that uses this combo must go by item data or text.
    lightColor->insertItem(0, QStringLiteral("-1 random (RandomPattern only)"), -1);
    auto* backColor = makePaletteCombo(propsBox);
    backColor->setObjectName(QStringLiteral("BackColor"));
    auto* mode = new QComboBox(propsBox);
    mode->setObjectName(QStringLiteral("LightDisplayMode"));
    mode->setEditable(true);
    mode->setInsertPolicy(QComboBox::NoInsert);
    mode->setToolTip(QStringLiteral("Pick a pattern, or type any number and press Enter"));
    // The patterns come from the enum's own keys, so a new enumerator gets its row without a
    // change here. The value leads the label because paletteComboIndex reads the number from
    // there.
    const QMetaEnum modes = QMetaEnum::fromType<light_display_mode_t>();
    for (int i = 0; i < modes.keyCount(); ++i)
        mode->addItem(
            QStringLiteral("%1 %2").arg(modes.value(i)).arg(QLatin1String(modes.key(i))),
            modes.value(i));

    // The buddy is what lets the letter marked with & in the label move the focus to the field.
    const auto addRow = [&](const QString& label, QWidget* field) {
        auto* l = new QLabel(label, propsBox);
        l->setBuddy(field);
        props->addRow(l, field);
    };
    addRow(QStringLiteral("Num&Rows:"), rows);
    addRow(QStringLiteral("NumCol&umns:"), cols);
    addRow(QStringLiteral("&DelayTime:"), delay);
    addRow(QStringLiteral("&LightColor:"), lightColor);
    addRow(QStringLiteral("Bac&kColor:"), backColor);
    addRow(QStringLiteral("LightDisplay&Mode:"), mode);

    auto* methods = new QHBoxLayout;
    auto* start = makeButton(QStringLiteral("&Start"), propsBox, QStringLiteral("cmdStart"));
    auto* pause = makeButton(QStringLiteral("&Pause"), propsBox, QStringLiteral("cmdPause"));
    auto* stop = makeButton(QStringLiteral("St&op"), propsBox, QStringLiteral("cmdStop"));
    auto* step = makeButton(QStringLiteral("One st&ep"), propsBox, QStringLiteral("cmdStep"));
    step->setToolTip(QStringLiteral("Runs Timer1_Timer once, as a tick would"));
    for (QPushButton* b : {start, pause, stop, step})
        methods->addWidget(b);
    props->addRow(methods);

    auto* saved = new QLabel(QStringLiteral("Nothing saved yet."), propsBox);
    saved->setObjectName(QStringLiteral("savedSettings"));
    saved->setWordWrap(true);
    saved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* persist = new QHBoxLayout;
    auto* save = makeButton(QStringLiteral("Sa&ve settings"), propsBox, QStringLiteral("cmdSave"));
    auto* restore =
        makeButton(QStringLiteral("Res&tore settings"), propsBox, QStringLiteral("cmdRestore"));
    restore->setToolTip(QStringLiteral("Reads the saved settings back through the setters"));
    persist->addWidget(save);
    persist->addWidget(restore);
    props->addRow(persist);
    props->addRow(saved);
    columns->addWidget(propsBox, 1);

    // Found by its object name among the control's children; refresh tests the pointer and shows
    // the timer as off when there is none.
    auto* timer = lights->findChild<QTimer*>(QStringLiteral("Timer1"));
    // Copies the control's state into the fields, the one direction in which they are set by code.
    // It runs after failed actions as well, so a refused value does not stay on show.
    auto refresh = [=] {
        {
            // Without the blockers a corrected value would come back as a new edit: 12 typed for
            // NumRows is clamped to 10, setValue(10) would emit valueChanged, and the setter would
            // run again and replace the message on the status line.
            const QSignalBlocker b1(rows), b2(cols), b3(delay);
            rows->setValue(lights->NumRows());
            cols->setValue(lights->NumColumns());
            delay->setValue(lights->DelayTime());
        }
        showNumber(mode, lights->LightDisplayMode());
        showNumber(lightColor, lights->LightColor());
        showNumber(backColor, lights->BackColor());
        readBack->setText(QStringLiteral("%1 × %2 lights, %3 × %4 units; timer %5")
                              .arg(lights->NumRows())
                              .arg(lights->NumColumns())
                              .arg(lights->ScaleWidth())
                              .arg(lights->ScaleHeight())
                              .arg(timer && timer->isActive() ? QStringLiteral("running")
                                                              : QStringLiteral("off")));
    };

    // Every change runs through here, so a failure lands on the status line
    // and the fields show what the control kept.
    auto run = [=](const QString& what, const std::function<void()>& action) {
        // attempt has already written the reason when it returns false, so report is skipped then;
        // it would wipe the failure text.
        if (attempt(status, what, action))
            status->report(what);
        refresh();
    };

    // The field's range of -2 to 12 fits 16 bits, so the cast keeps the number and any clamping is
    // done by the control.
    QObject::connect(rows, &QSpinBox::valueChanged, lights, [=](int v) {
        run(QStringLiteral("NumRows = %1").arg(v),
            [=] { lights->setNumRows(static_cast<std::int16_t>(v)); });
    });
    QObject::connect(cols, &QSpinBox::valueChanged, lights, [=](int v) {
        run(QStringLiteral("NumColumns = %1").arg(v),
            [=] { lights->setNumColumns(static_cast<std::int16_t>(v)); });
    });
    QObject::connect(delay, &QSpinBox::valueChanged, lights, [=](int v) {
        run(QStringLiteral("DelayTime = %1").arg(v),
            [=] { lights->setDelayTime(static_cast<std::int16_t>(v)); });
    });
    // The index is passed on unchecked, so one outside the palette reaches the control too.
    // Whatever the control then holds is what refresh displays.
    onNumberChosen(lightColor, lights, status, QStringLiteral("LightColor"), [=](int i) {
        run(QStringLiteral("LightColor = %1").arg(i), [=] { lights->setLightColor(i); });
    });
    onNumberChosen(backColor, lights, status, QStringLiteral("BackColor"), [=](int i) {
        run(QStringLiteral("BackColor = %1").arg(i), [=] { lights->setBackColor(i); });
    });
    onNumberChosen(mode, lights, status, QStringLiteral("LightDisplayMode"), [=](int m) {
        run(QStringLiteral("LightDisplayMode = %1").arg(m),
            [=] { lights->setLightDisplayMode(m); });
    });
    QObject::connect(start, &QPushButton::clicked, lights, [=] {
        run(QStringLiteral("StartComputer"), [=] { lights->StartComputer(); });
    });
    QObject::connect(pause, &QPushButton::clicked, lights, [=] {
        run(QStringLiteral("PauseComputer"), [=] { lights->PauseComputer(); });
    });
    QObject::connect(stop, &QPushButton::clicked, lights, [=] {
        run(QStringLiteral("StopComputer"), [=] { lights->StopComputer(); });
    });
    // Calls the tick handler directly, so a step can be taken whether or not the timer is running.
    QObject::connect(step, &QPushButton::clicked, lights, [=] {
        run(QStringLiteral("Timer1_Timer"), [=] { lights->Timer1_Timer(); });
    });

    // Shared by the Save and Restore handlers, whose copies keep the bag alive after this function
    // ends. Restore before a first Save hands the control an empty bag.
    auto bag = std::make_shared<PropertyBag>();
    QObject::connect(save, &QPushButton::clicked, lights, [=] {
        run(QStringLiteral("Save"), [=] {
            // Emptied first, since a setting that this save does not write would otherwise keep
            // its entry from an earlier save and return with Restore.
            bag->clear();
            lights->UserControl_WriteProperties(*bag);
            QStringList entries;
            for (const QString& name : bag->names())
                entries.append(name + QStringLiteral(" = ") + bag->ReadProperty(name).toString());
            saved->setText(entries.isEmpty()
                               ? QStringLiteral("Saved: every setting at its default, "
                                                "nothing stored.")
                               : QStringLiteral("Saved: ") + entries.join(QStringLiteral(", ")));
        });
    });
    QObject::connect(restore, &QPushButton::clicked, lights, [=] {
        run(QStringLiteral("Restore"), [=] { lights->UserControl_ReadProperties(*bag); });
    });

    // The second call is needed because the read-back shows ScaleWidth and ScaleHeight, which a
    // new size can change. A successful resize leaves the status line as it was.
    QObject::connect(sizes, &QComboBox::currentIndexChanged, lights, [=] {
        placePanel();
        refresh();
    });

    placePanel();
    lights->show();
    // Running from the start, a little faster than the control's own second.
    lights->setDelayTime(300);
    lights->StartComputer();
    // The number fields were created with 0, so until this call they do not show the control's
    // values.
    refresh();
    return page;
}

} // namespace pipwick::gallery
