// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The random-number service page: each member with its inputs, the caller's
// array it works on, the shared generator, and the control's design-time look.
#include "gallery.h"

#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/registry.h>
#include <pipwick/twips.h>

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <memory>
#include <vector>

namespace pipwick::gallery {

namespace {

// The rejection loops run until they succeed; a thousand elements keep every
// request well under a second.
constexpr int kMaxArray = 1000;

// Limits the field to the 16-bit range, so that i16 can pass its value on unchanged.
QSpinBox* makeInteger(int value, const QString& name, QWidget* parent)
{
    return makeSpin(std::numeric_limits<std::int16_t>::min(),
                    std::numeric_limits<std::int16_t>::max(), value, name, parent);
}

// Exact for the fields made by makeInteger, and for num_in_array too, whose range of -5 to 1010
// lies well inside 16 bits.
std::int16_t i16(const QSpinBox* spin)
{
    return static_cast<std::int16_t>(spin->value());
}

QString boolean(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Builds the page around two RandNumbers controls: rn does the work for the buttons, and a second
// one serves as the design-time picture. The array buttons work on one vector that the page owns
// and the list displays. The page is returned without a parent, and the handlers hold pointers and
// the shared array by value because they outlive this call.
QWidget* makeRandNumbersPage(StatusLine* status)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("randNumbersPage"));
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    // The service as a program places it: invisible while it runs.
    Control* created = createControl(QStringLiteral("Pipwick.RandNumbers"), page);
    auto* rn = qobject_cast<RandNumbers*>(created);
    // Null stands for a missing control or one of another class. Deleting null is harmless, so
    // both cases end with a control built directly.
    if (!rn) {
        delete created;
        rn = new RandNumbers(page);
    }
    rn->setObjectName(QStringLiteral("PwRandNumbers"));

    // RandInt.
    auto* intBox = new QGroupBox(QStringLiteral("RandInt"), page);
    auto* intRow = new QHBoxLayout(intBox);
    auto* intForm = new QFormLayout;
    auto* intLow = makeInteger(1, QStringLiteral("randIntLow"), intBox);
    auto* intHigh = makeInteger(6, QStringLiteral("randIntHigh"), intBox);
    intForm->addRow(QStringLiteral("Lo&w:"), intLow);
    intForm->addRow(QStringLiteral("Hi&gh:"), intHigh);
    intRow->addLayout(intForm);
    auto* draw = makeButton(QStringLiteral("&Draw"), intBox, QStringLiteral("cmdRandInt"));
    intRow->addWidget(draw, 0, Qt::AlignTop);
    auto* intResult = new QLabel(QStringLiteral("—"), intBox);
    intResult->setObjectName(QStringLiteral("randIntResult"));
    QFont big = intResult->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    intResult->setFont(big);
    // Reserves room for the longest 16-bit number, so the layout does not shift between draws. It
    // has to follow setFont, because fontMetrics measures with the label's current font.
    intResult->setMinimumWidth(
        intResult->fontMetrics().horizontalAdvance(QStringLiteral("-32768")));
    intResult->setAlignment(Qt::AlignCenter);
    intRow->addWidget(intResult, 1);
    left->addWidget(intBox);

    // The limits are passed on without a check, even with low above high. If the call throws, the
    // label keeps the previous draw and the status line tells why.
    QObject::connect(draw, &QPushButton::clicked, rn, [=] {
        std::int16_t v = 0;
        const QString what =
            QStringLiteral("RandInt(%1, %2)").arg(intLow->value()).arg(intHigh->value());
        if (attempt(status, what, [&] { v = rn->RandInt(i16(intLow), i16(intHigh)); })) {
            intResult->setText(QString::number(v));
            status->report(QStringLiteral("%1 = %2").arg(what).arg(v));
        }
    });

    // The array members share one caller-owned array, so a filled array can be
    // shuffled or searched next.
    auto* arrBox = new QGroupBox(QStringLiteral("Arrays"), page);
    auto* arrColumn = new QVBoxLayout(arrBox);
    auto* arrForm = new QGridLayout;
    // Zero is allowed, so the members can also be tried on an empty array.
    auto* size = makeSpin(0, kMaxArray, 10, QStringLiteral("arraySize"), arrBox);
    size->setToolTip(QStringLiteral("How many elements the caller's array has"));
    // Separate from the array's size, and its range goes below 0 and 10 past the largest array, so
    // that bad counts can be tried. With the starting values, a size of 10 and a count of 6,
    // elements 0 to 5 take part.
    auto* count = makeSpin(-5, kMaxArray + 10, 6, QStringLiteral("num_in_array"), arrBox);
    count->setToolTip(
        QStringLiteral("How many elements from index 0 take part; more than the array has "
                       "shows the subscript error"));
    auto* low = makeInteger(1, QStringLiteral("arrayLow"), arrBox);
    auto* high = makeInteger(10, QStringLiteral("arrayHigh"), arrBox);
    auto* number = makeInteger(12, QStringLiteral("the_number"), arrBox);
    // A label and its field take two grid columns, so logical column 1 uses grid columns 2 and 3.
    // The buddy lets the marked letter in the label reach the field.
    auto addField = [&](int row, int col, const QString& label, QSpinBox* spin) {
        auto* l = new QLabel(label, arrBox);
        l->setBuddy(spin);
        arrForm->addWidget(l, row, col * 2);
        arrForm->addWidget(spin, row, col * 2 + 1);
    };
    addField(0, 0, QStringLiteral("Array si&ze:"), size);
    addField(0, 1, QStringLiteral("num_in_arra&y:"), count);
    addField(1, 0, QStringLiteral("&low:"), low);
    addField(1, 1, QStringLiteral("&high:"), high);
    addField(2, 0, QStringLiteral("the_num&ber:"), number);
    // Grid columns 1 and 3 hold the fields; they share the spare width while the labels keep
    // theirs.
    arrForm->setColumnStretch(1, 1);
    arrForm->setColumnStretch(3, 1);
    arrColumn->addLayout(arrForm);

    auto* buttons = new QGridLayout;
    auto* randArray =
        makeButton(QStringLiteral("Rand&Array"), arrBox, QStringLiteral("cmdRandArray"));
    auto* shuffle =
        makeButton(QStringLiteral("Shu&ffleArray"), arrBox, QStringLiteral("cmdShuffleArray"));
    auto* notIn =
        makeButton(QStringLiteral("RandNot&InArray"), arrBox, QStringLiteral("cmdRandNotInArray"));
    auto* factors = makeButton(QStringLiteral("Fa&ctors"), arrBox, QStringLiteral("cmdFactors"));
    auto* fill =
        makeButton(QStringLiteral("Fill with &0, 1, 2, …"), arrBox, QStringLiteral("cmdFill"));
    buttons->addWidget(randArray, 0, 0);
    buttons->addWidget(shuffle, 0, 1);
    buttons->addWidget(notIn, 0, 2);
    buttons->addWidget(factors, 1, 0);
    buttons->addWidget(fill, 1, 1);
    arrColumn->addLayout(buttons);

    auto* arrResult = new QLabel(QStringLiteral("—"), arrBox);
    arrResult->setObjectName(QStringLiteral("arrayResult"));
    arrResult->setWordWrap(true);
    arrColumn->addWidget(arrResult);
    left->addWidget(arrBox);

    // The generator all users share.
    auto* genBox = new QGroupBox(QStringLiteral("Shared generator"), page);
    auto* genRow = new QHBoxLayout(genBox);
    auto* reseed = makeButton(QStringLiteral("&Reseed"), genBox, QStringLiteral("cmdReseed"));
    reseed->setToolTip(QStringLiteral("A new sequence from the time of day, as a restore does"));
    // Starts at 0, so the cast to an unsigned seed further down keeps the number as it was typed.
    auto* seedValue =
        makeSpin(0, std::numeric_limits<int>::max(), 1, QStringLiteral("seedValue"), genBox);
    auto* seedLabel = new QLabel(QStringLiteral("Seed &value:"), genBox);
    seedLabel->setBuddy(seedValue);
    auto* seed = makeButton(QStringLiteral("S&eed"), genBox, QStringLiteral("cmdSeed"));
    seed->setToolTip(QStringLiteral("The same seed always gives the same draws"));
    genRow->addWidget(reseed);
    genRow->addSpacing(16);
    genRow->addWidget(seedLabel);
    genRow->addWidget(seedValue, 1);
    genRow->addWidget(seed);
    left->addWidget(genBox);
    left->addStretch(1);

    // Right: the array and the design-time picture.
    auto* listBox = new QGroupBox(QStringLiteral("The caller's array"), page);
    auto* listColumn = new QVBoxLayout(listBox);
    auto* list = new QListWidget(listBox);
    list->setObjectName(QStringLiteral("arrayList"));
    listColumn->addWidget(list);
    right->addWidget(listBox, 1);

    auto* previewBox = new QGroupBox(QStringLiteral("While designed (480 × 480 twips)"), page);
    auto* previewRow = new QHBoxLayout(previewBox);
    auto* frame = new QFrame(previewBox);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedSize(48, 48);
    // A control of its own, so that switching to design mode does not touch rn.
    auto* preview = new RandNumbers(frame);
    preview->setObjectName(QStringLiteral("preview"));
    // At 15 twips to the pixel the 480-twip control is 32 pixels wide. An offset of 120 twips is 8
    // pixels, which centres it in the 48-pixel frame: 8 + 32 + 8.
    pipwick::move(preview, 120, 120);
    // Must come before the grab below, which captures the control as it looks at that moment.
    preview->setDesignMode(true);
    previewRow->addWidget(frame);
    // The same picture four times larger, pixel for pixel, to read it.
    auto* zoom = new QLabel(previewBox);
    zoom->setObjectName(QStringLiteral("previewZoom"));
    // A one-time copy: the enlarged picture does not follow later changes of the control.
    const QPixmap picture = preview->grab();
    // The fast transformation repeats pixels, so each one becomes a sharp 4 × 4 block; smooth
    // scaling would blur them.
    zoom->setPixmap(
        picture.scaled(picture.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    zoom->setToolTip(QStringLiteral("Enlarged four times"));
    previewRow->addWidget(zoom);
    auto* previewNote =
        new QLabel(QStringLiteral("A window being designed shows the control as this picture;\n"
                                  "a running program shows nothing of it."),
                   previewBox);
    previewRow->addWidget(previewNote, 1);
    right->addWidget(previewBox);

    // Starts with as many zeros as the size field says, 10 at first. The handlers share this one
    // vector through their copies of the pointer, and it is freed when the last copy goes.
    auto array =
        std::make_shared<std::vector<std::int16_t>>(static_cast<std::size_t>(size->value()));
    // Rebuilds the list from the array. The list does not follow the vector by itself, so code
    // that changes the array has to call this afterwards.
    auto showArray = [=] {
        list->clear();
        for (std::size_t i = 0; i < array->size(); ++i)
            list->addItem(QStringLiteral("[%1]  %2").arg(i).arg((*array)[i]));
    };
    showArray();

    // Shrinking drops the tail for good: going from 10 to 4 and back to 10 keeps the first four
    // values and adds six zeros.
    QObject::connect(size, &QSpinBox::valueChanged, list, [=](int n) {
        array->resize(static_cast<std::size_t>(n), 0);
        showArray();
    });

    // Every member runs through here: the array is shown afterwards even when
    // the member failed part-way, since what it wrote before stays written.
    auto run = [=](const QString& what, auto&& member) {
        QString outcome;
        // The member is called and its outcome worded inside attempt, so the outcome is used only
        // if both succeeded.
        if (attempt(status, what, [&] { outcome = member(); })) {
            arrResult->setText(what + QLatin1Char(' ') + outcome);
            status->report(what + QLatin1Char(' ') + outcome);
        } else {
            // The reason is already on the status line, so this branch must not call report, which
            // would overwrite it.
            arrResult->setText(QStringLiteral("%1 failed; see the status line.").arg(what));
        }
        showArray();
    };

    // The inner lambda captures by reference, which is sound because run calls it before this
    // handler returns. The call text is built beforehand, so a failure can name the arguments.
    QObject::connect(randArray, &QPushButton::clicked, rn, [=] {
        run(QStringLiteral("RandArray(%1, %2, %3)")
                .arg(count->value())
                .arg(low->value())
                .arg(high->value()),
            [&] {
                // A return value of False is shown as an ordinary outcome; what counts as a
                // failure on this page is an exception.
                const bool ok = rn->RandArray(*array, i16(count), i16(low), i16(high));
                return QStringLiteral("returned %1").arg(boolean(ok));
            });
    });
    QObject::connect(shuffle, &QPushButton::clicked, rn, [=] {
        run(QStringLiteral("ShuffleArray(%1)").arg(count->value()), [&] {
            rn->ShuffleArray(*array, i16(count));
            // Affects the wording alone: with a count of -3 the text says 0 elements, while the
            // member still receives -3.
            return QStringLiteral("shuffled the first %1 elements")
                .arg(std::max(0, count->value()));
        });
    });
    QObject::connect(notIn, &QPushButton::clicked, rn, [=] {
        run(QStringLiteral("RandNotInArray(%1, %2, %3)")
                .arg(count->value())
                .arg(low->value())
                .arg(high->value()),
            [&] {
                // Begins at 0, which is therefore what the text shows if the member leaves it
                // unset.
                std::int16_t value = 0;
                const bool ok = rn->RandNotInArray(*array, i16(count), i16(low), i16(high), value);
                return QStringLiteral("returned %1, rand_int = %2").arg(boolean(ok)).arg(value);
            });
    });
    QObject::connect(factors, &QPushButton::clicked, rn, [=] {
        run(QStringLiteral("Factors(%1, %2)").arg(count->value()).arg(number->value()), [&] {
            // The text gives the returned number; what the array holds after the call appears in
            // the list, which run refreshes.
            const std::int16_t n = rn->Factors(*array, i16(count), i16(number));
            return QStringLiteral("returned %1").arg(n);
        });
    });
    // Writes the array directly, without the service, so the list is the context here. The largest
    // index is 999, which fits an element.
    QObject::connect(fill, &QPushButton::clicked, list, [=] {
        for (std::size_t i = 0; i < array->size(); ++i)
            (*array)[i] = static_cast<std::int16_t>(i);
        showArray();
        status->report(QStringLiteral("The array holds 0, 1, 2, …"));
    });
    QObject::connect(reseed, &QPushButton::clicked, rn, [=] {
        // Acts on the library's shared generator and not on rn, so other users of that generator
        // get the new sequence as well.
        random::reseedFromTimeOfDay();
        status->report(QStringLiteral("Reseeded from the time of day."));
    });
    QObject::connect(seed, &QPushButton::clicked, rn, [=] {
        // To repeat a result, seed again just before the same calls: draws made in between move
        // the shared sequence on.
        random::seed(static_cast<std::uint32_t>(seedValue->value()));
        status->report(QStringLiteral("Seeded with %1.").arg(seedValue->value()));
    });

    return page;
}

} // namespace pipwick::gallery
