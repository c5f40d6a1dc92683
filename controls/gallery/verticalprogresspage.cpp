// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The vertical progress page: a bar restored with its saved defaults, its
// properties and methods, the sweep state, and a log of what it reports.
#include "gallery.h"

#include <pipwick/propertybag.h>
#include <pipwick/registry.h>
#include <pipwick/twips.h>
#include <pipwick/verticalprogress.h>

#include "verticalprogress/segments.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace pipwick::gallery {

namespace {

// 60 x 300 pixels: ten segments of 30 pixels each.
constexpr double kBarWidth = 900;
// In twips, 15 to the pixel: 4500 / 15 = 300.
constexpr double kBarHeight = 4500;

} // namespace

// Returns the page without a parent; addPage passes it to a scroll area, which then owns it. The
// handlers outlive this function, so they copy the widget pointers, and they have the bar or the
// log's list as context, so they end with it.
QWidget* makeVerticalProgressPage(StatusLine* status)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("verticalProgressPage"));
    auto* columns = new QHBoxLayout(page);

    // The bar as a loaded window has it: restored with the saved defaults, so
    // its boxes are white and it pauses 25 ms per line.
    auto* barBox = new QGroupBox(QStringLiteral("VerticalProgress"), page);
    auto* barColumn = new QVBoxLayout(barBox);
    auto* stage = new QWidget(barBox);
    stage->setObjectName(QStringLiteral("stage"));
    // 1500 x 5100 twips make 100 x 340 pixels, which leaves 20 pixels free on each side of the
    // bar.
    stage->setFixedSize(pixelRect(QRectF(0, 0, kBarWidth + 600, kBarHeight + 600)).size());
    Control* created = createControl(QStringLiteral("Pipwick.VerticalProgress"), stage);
    auto* bar = qobject_cast<VerticalProgress*>(created);
    // Null when the name is not registered or its factory made another type. Such an object is
    // deleted, which does nothing for a null pointer, and the bar is built directly instead.
    if (!bar) {
        delete created;
        bar = new VerticalProgress(stage);
    }
    bar->setObjectName(QStringLiteral("VerticalProgress1"));
    pipwick::setGeometry(bar, QRectF(300, 300, kBarWidth, kBarHeight));
    attempt(status, QStringLiteral("Restore"),
            [&] { bar->UserControl_ReadProperties(PropertyBag()); });
    barColumn->addWidget(stage, 0, Qt::AlignHCenter);
    auto* state = new QLabel(barBox);
    state->setObjectName(QStringLiteral("sweepState"));
    state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    barColumn->addWidget(state);
    barColumn->addStretch(1);
    columns->addWidget(barBox);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);

    // Rebuilds the state text from the bar's present values, so each handler that changes the bar
    // calls it last.
    auto refresh = [=] {
        const auto* box = bar->findChild<QWidget*>(QStringLiteral("shapeOuter_0"));
        // The first segment's box gives the height for the estimate. pipwick::geometry first
        // settles a layout that the bar has put off, so the height fits the present number of
        // segments.
        const double inner = verticalprogress::innerHeight(pipwick::geometry(box).height());
        const int lines = verticalprogress::sweepLineCount(inner);
        // The time is lines times interval, an interval below 0 counting as 0: with 28 lines, 25
        // ms each show as about 700 ms.
        state->setText(QStringLiteral("FilledSegments: %1 of %2\n"
                                      "FillY %3, EmptyY %4, sweep %5 to %6\n"
                                      "%7 lines per segment, about %8 ms each")
                           .arg(bar->FilledSegments())
                           .arg(bar->NumProgressSegments())
                           .arg(double(bar->FillY()))
                           .arg(double(bar->EmptyY()))
                           .arg(double(bar->SweepLeft()))
                           .arg(double(bar->SweepRight()))
                           .arg(lines)
                           .arg(lines * std::max(0, int(bar->Interval()))));
    };

    // Properties. The spin boxes go past the valid ranges so that clamping
    // can be tried.
    auto* propsBox = new QGroupBox(QStringLiteral("Properties"), page);
    auto* props = new QFormLayout(propsBox);
    auto* segments = makeSpin(-5, 30, bar->NumProgressSegments(),
                              QStringLiteral("spinNumProgressSegments"), propsBox);
    segments->setToolTip(QStringLiteral("1 to 20; anything else becomes 10"));
    props->addRow(QStringLiteral("NumProgress&Segments:"), segments);
    auto* interval =
        makeSpin(-100, 2000, bar->Interval(), QStringLiteral("spinInterval"), propsBox);
    interval->setSuffix(QStringLiteral(" ms"));
    interval->setToolTip(QStringLiteral("Pause after each sweep line; below 0 pauses no time"));
    props->addRow(QStringLiteral("&Interval:"), interval);

    // Also runs when the focus leaves the field with its number unchanged.
    QObject::connect(segments, &QSpinBox::editingFinished, bar, [=] {
        const QString what = QStringLiteral("NumProgressSegments = %1").arg(segments->value());
        if (attempt(status, what, [&] {
                bar->setNumProgressSegments(static_cast<std::int16_t>(segments->value()));
            }))
            status->report(
                QStringLiteral("%1 (reads %2)").arg(what).arg(bar->NumProgressSegments()));
        // The bar may keep another number than the one typed, so the field goes back to what the
        // bar reads. setValue does not emit editingFinished, so this handler is not started again.
        segments->setValue(bar->NumProgressSegments());
        refresh();
    });
    // Each step of the arrows applies at once, while typed digits wait for Enter or for leaving
    // the field, as makeSpin turns keyboard tracking off. The field's range fits 16 bits, so the
    // cast loses nothing.
    QObject::connect(interval, &QSpinBox::valueChanged, bar, [=](int value) {
        bar->setInterval(static_cast<std::int16_t>(value));
        refresh();
    });

    // A typed index outside the palette reaches the setter too; if the bar throws, the status line
    // shows why.
    addPaletteRow(
        props, propsBox, bar, QStringLiteral("&ProgressColor:"), QStringLiteral("ProgressColor"),
        bar->ProgressColor(), status, [bar](int index) { bar->setProgressColor(index); }, refresh);
    addPaletteRow(
        props, propsBox, bar, QStringLiteral("Bac&kColor:"), QStringLiteral("BackColor"),
        bar->BackColor(), status, [bar](int index) { bar->setBackColor(index); }, refresh);
    right->addWidget(propsBox);

    // Methods. The count is the caller's variable: what the call leaves in
    // it is shown afterwards.
    auto* methodsBox = new QGroupBox(QStringLiteral("Methods"), page);
    auto* methods = new QVBoxLayout(methodsBox);
    auto* countRow = new QHBoxLayout;
    auto* count = makeSpin(-5, 30, 1, QStringLiteral("num_segments"), methodsBox);
    auto* countLabel = new QLabel(QStringLiteral("n&um_segments:"), methodsBox);
    // Makes the label's Alt+U shortcut put the focus in the number field.
    countLabel->setBuddy(count);
    countRow->addWidget(countLabel);
    countRow->addWidget(count);
    countRow->addStretch(1);
    methods->addLayout(countRow);
    auto* buttons = new QHBoxLayout;
    auto* up = makeButton(QStringLiteral("Move&Up"), methodsBox, QStringLiteral("cmdMoveUp"));
    auto* down = makeButton(QStringLiteral("Move&Down"), methodsBox, QStringLiteral("cmdMoveDown"));
    auto* reset = makeButton(QStringLiteral("&Reset"), methodsBox, QStringLiteral("cmdReset"));
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addWidget(reset);
    methods->addLayout(buttons);
    auto* note = new QLabel(QStringLiteral("Window events run between segments, so the buttons "
                                           "work again in the middle of a move."),
                            methodsBox);
    note->setWordWrap(true);
    methods->addWidget(note);
    right->addWidget(methodsBox);

    auto move = [=](bool upwards) {
        std::int16_t n = static_cast<std::int16_t>(count->value());
        // Put together before the call, so it still names the count passed in when n comes back
        // changed.
        const QString what =
            QStringLiteral("%1(%2)")
                .arg(upwards ? QStringLiteral("MoveUp") : QStringLiteral("MoveDown"))
                .arg(n);
        // Shown first because a move takes time, and its outcome replaces this text only when the
        // call returns.
        status->report(what + QStringLiteral(" …"));
        // With window events running between segments, a click can enter this handler again before
        // the call returns. Each entry has its own n, so the counts do not mix.
        if (attempt(status, what, [&] { upwards ? bar->MoveUp(n) : bar->MoveDown(n); }))
            status->report(QStringLiteral("%1 left num_segments at %2").arg(what).arg(n));
        refresh();
    };
    QObject::connect(up, &QPushButton::clicked, bar, [=] { move(true); });
    QObject::connect(down, &QPushButton::clicked, bar, [=] { move(false); });
    QObject::connect(reset, &QPushButton::clicked, bar, [=] {
        bar->Reset();
        status->report(QStringLiteral("Reset"));
        refresh();
    });

    // Saved settings, as a host would keep them.
    auto* savedBox = new QGroupBox(QStringLiteral("Saved settings"), page);
    auto* savedColumn = new QVBoxLayout(savedBox);
    auto* saved = new QLabel(QStringLiteral("(not saved yet)"), savedBox);
    saved->setObjectName(QStringLiteral("savedSettings"));
    saved->setWordWrap(true);
    savedColumn->addWidget(saved);
    auto* saveRow = new QHBoxLayout;
    auto* save = makeButton(QStringLiteral("S&ave"), savedBox, QStringLiteral("cmdSave"));
    auto* restore = makeButton(QStringLiteral("Rest&ore"), savedBox, QStringLiteral("cmdRestore"));
    saveRow->addWidget(save);
    saveRow->addWidget(restore);
    saveRow->addStretch(1);
    savedColumn->addLayout(saveRow);
    right->addWidget(savedBox);
    right->addStretch(1);

    // Both handlers hold the same bag, which lives as long as either of them. Restoring before the
    // first save reads an empty bag, as the restore at the top of the page does.
    auto bag = std::make_shared<PropertyBag>();
    QObject::connect(save, &QPushButton::clicked, bar, [=] {
        // Values at their default may leave no entry, so without this an entry from an earlier
        // save could remain and come back on restore.
        bag->clear();
        bar->UserControl_WriteProperties(*bag);
        QStringList entries;
        for (const QString& name : bag->names())
            entries.append(QStringLiteral("%1 = %2").arg(name, bag->ReadProperty(name).toString()));
        saved->setText(entries.isEmpty() ? QStringLiteral("(every value at its default)")
                                         : entries.join(QStringLiteral(", ")));
        status->report(QStringLiteral("Saved %1 entries").arg(bag->size()));
    });
    QObject::connect(restore, &QPushButton::clicked, bar, [=] {
        if (attempt(status, QStringLiteral("Restore"),
                    [&] { bar->UserControl_ReadProperties(*bag); }))
            status->report(QStringLiteral("Restored"));
        // The fields are read back after a failed restore too, since the bar may have taken some
        // of the values.
        segments->setValue(bar->NumProgressSegments());
        // The interval field answers to valueChanged, so without the block it would write its
        // value back to the bar. A restored interval of 3000 would be cut to the field's limit of
        // 2000 and change the bar. The segments field listens to editingFinished only and needs no
        // block.
        interval->blockSignals(true);
        interval->setValue(bar->Interval());
        interval->blockSignals(false);
        refresh();
    });

    // What the bar reports back.
    const EventLog log = makeEventLog(page, bar, QStringLiteral("eventLog"));
    columns->addWidget(log.box, 1);
    const auto append = log.append;
    // segment_num refers to the sender's variable, and this handler only reads it. Refreshing here
    // keeps the state text in step during a move, since the handler of the move buttons refreshes
    // only when the whole call has returned.
    QObject::connect(bar, &VerticalProgress::DrawComplete, log.list,
                     [=](std::int16_t& segment_num) {
                         append(QStringLiteral("DrawComplete(segment_num = %1)").arg(segment_num));
                         refresh();
                     });

    // The state label has no text until this first call.
    refresh();
    return page;
}

} // namespace pipwick::gallery
