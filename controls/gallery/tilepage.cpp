// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The equation tile page: a tile on a green field, its properties, methods
// and a log of what it reports back.
#include "gallery.h"

#include <pipwick/ctile.h>
#include <pipwick/registry.h>
#include <pipwick/twips.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pipwick::gallery {

namespace {

// Sizes the stage and also centres the tile in it, so a change here moves both. The tallest
// choice, 2916 twips, leaves (4500 - 2916) / 2 = 792 twips above and below.
constexpr double kStageTwips = 4500; // 300 pixels

// An unset variant and an empty string both convert to empty text; the placeholder keeps the two
// apart in the read-back.
QString shown(const QVariant& v)
{
    return v.isValid() ? v.toString() : QStringLiteral("(empty)");
}

} // namespace

// The tile is made before its editors, because their starting contents are read from it. The
// editors and buttons connect with the tile as context object, so Qt drops those handlers when it
// is destroyed. They hold status as a plain pointer, which has to stay valid while the page is in
// use. The page is returned without a parent, so the caller takes it over, and its child widgets
// go with it.
QWidget* makeTilePage(StatusLine* status)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tilePage"));
    auto* columns = new QHBoxLayout(page);

    // The field the tile stands on; green like the game's, so a hidden
    // (transparent) tile shows it.
    auto* tileBox = new QGroupBox(QStringLiteral("CTile"), page);
    auto* tileColumn = new QVBoxLayout(tileBox);
    auto* stage = new QWidget(tileBox);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFixedSize(pixelRect(QRectF(0, 0, kStageTwips, kStageTwips)).size());
    stage->setAutoFillBackground(true);
    QPalette field = stage->palette();
    field.setColor(QPalette::Window, QColor(0, 128, 0));
    stage->setPalette(field);
    tileColumn->addWidget(stage, 0, Qt::AlignHCenter);

    // The cast gives null both when no control came back and when it is of another type. Deleting
    // null does nothing, so one fallback covers both cases and the code below can count on a
    // CTile.
    Control* created = createControl(QStringLiteral("Pipwick.CTile"), stage);
    auto* tile = qobject_cast<CTile*>(created);
    if (!tile) {
        delete created;
        tile = new CTile(stage);
    }
    tile->setObjectName(QStringLiteral("tile"));

    auto* sizeForm = new QFormLayout;
    auto* sizes = new QComboBox(tileBox);
    sizes->setObjectName(QStringLiteral("tileSize"));
    // The later sizes are 1.5, 2 and 3 times the first, so the tile keeps its proportions.
    const QList<QSizeF> choices{{612, 972}, {918, 1458}, {1224, 1944}, {1836, 2916}};
    // The size goes along as item data, which spares placeTile from parsing the label. The first
    // item added to an empty combo box becomes the current one, so the game's size is the starting
    // choice.
    for (const QSizeF& s : choices)
        sizes->addItem(QStringLiteral("%1 × %2 twips%3")
                           .arg(s.width())
                           .arg(s.height())
                           .arg(s == choices.front() ? QStringLiteral(" (game)") : QString()),
                       s);
    sizeForm->addRow(QStringLiteral("Si&ze:"), sizes);
    tileColumn->addLayout(sizeForm);
    tileColumn->addStretch(1);

    // Centres the chosen size on the stage: 612 × 972 goes to x = (4500 - 612) / 2 = 1944 and y =
    // (4500 - 972) / 2 = 1764.
    auto placeTile = [tile, sizes] {
        const QSizeF s = sizes->currentData().toSizeF();
        pipwick::setGeometry(tile, QRectF((kStageTwips - s.width()) / 2,
                                          (kStageTwips - s.height()) / 2, s.width(), s.height()));
    };
    // The first item became current before the signal was connected, so the starting position has
    // to be set by hand.
    placeTile();
    tile->show();
    QObject::connect(sizes, &QComboBox::currentIndexChanged, tile, placeTile);

    // Properties and methods.
    auto* propsBox = new QGroupBox(QStringLiteral("Properties and methods"), page);
    auto* props = new QFormLayout(propsBox);

    auto* states = new QButtonGroup(propsBox);
    auto* stateColumn = new QVBoxLayout;
    // The position in this list is both the button's id in the group and the DrawState it assigns,
    // so the order must not change.
    const QStringList stateNames{QStringLiteral("0 tile_&hide"), QStringLiteral("1 tile_&back"),
                                 QStringLiteral("2 tile_&symbol"),
                                 QStringLiteral("3 tile_&math_symbol")};
    for (int i = 0; i < stateNames.size(); ++i) {
        auto* radio = new QRadioButton(stateNames[i], propsBox);
        radio->setObjectName(QStringLiteral("optDrawState_%1").arg(i));
        states->addButton(radio, i);
        stateColumn->addWidget(radio);
    }
    props->addRow(QStringLiteral("DrawState:"), stateColumn);

    // Made here because refresh captures the pointer by value, but added to the form further down,
    // below the method buttons.
    auto* readBack = new QLabel(propsBox);
    readBack->setObjectName(QStringLiteral("readBack"));
    readBack->setWordWrap(true);
    readBack->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Takes the state from the tile and not from the click, so after a refused assignment the
    // radio buttons go back to what the tile really holds. Checking a button from code does not
    // emit idClicked, so this cannot set off another assignment.
    auto refresh = [tile, states, readBack] {
        const int state = tile->DrawState();
        if (QAbstractButton* b = states->button(state))
            b->setChecked(true);
        else if (QAbstractButton* checked = states->checkedButton()) {
            // A state outside 0..3: none of the choices is true any more.
            states->setExclusive(false);
            // An exclusive group does not let its checked button be unchecked, hence the switch
            // off before this call and on again after it.
            checked->setChecked(false);
            states->setExclusive(true);
        }
        readBack->setText(
            QStringLiteral("DrawState %1 · Op1 %2 · Op2 %3 · Operator %4 · "
                           "Symbol %5 · ID %6 · FrontColor %7 · BackColor %8 · "
                           "InPlay %9")
                .arg(state)
                .arg(shown(tile->Op1()), shown(tile->Op2()), shown(tile->Operator()),
                     shown(tile->Symbol()), shown(tile->ID()))
                .arg(int(tile->FrontColor()))
                .arg(int(tile->BackColor()))
                .arg(tile->InPlay() ? QStringLiteral("True") : QStringLiteral("False")));
    };

    // The success text is reported when attempt returns true; the refresh follows in both cases.
    QObject::connect(states, &QButtonGroup::idClicked, tile, [=](int id) {
        if (attempt(status, QStringLiteral("DrawState = %1").arg(id),
                    [&] { tile->setDrawState(std::int32_t{id}); }))
            status->report(QStringLiteral("DrawState = %1").arg(id));
        refresh();
    });

    // One row per editable property. The member pointers let a single loop build the editors and
    // their handlers, so a further property of this shape needs just another row in the table.
    struct Field
    {
        const char* name;
        QString label;
        QVariant (CTile::*get)() const;
        void (CTile::*set)(const QVariant&);
    };
    const Field fields[] = {
        {"Op1", QStringLiteral("O&p1:"), &CTile::Op1, &CTile::setOp1},
        {"Op2", QStringLiteral("Op&2:"), &CTile::Op2, &CTile::setOp2},
        {"Operator", QStringLiteral("&Operator:"), &CTile::Operator, &CTile::setOperator},
        {"Symbol", QStringLiteral("S&ymbol:"), &CTile::Symbol, &CTile::setSymbol},
        {"ID", QStringLiteral("&ID:"), &CTile::ID, &CTile::setID},
    };
    for (const Field& f : fields) {
        auto* edit = new QLineEdit((tile->*f.get)().toString(), propsBox);
        const QString name = QLatin1String(f.name);
        edit->setObjectName(QStringLiteral("txt") + name);
        edit->setToolTip(QStringLiteral("Press Enter to assign %1").arg(name));
        props->addRow(f.label, edit);
        // The handler captures by value, so it carries this pointer and not a copy of the whole
        // Field.
        const auto set = f.set;
        QObject::connect(edit, &QLineEdit::editingFinished, tile, [=] {
            // editingFinished also comes when the focus leaves the field. Without this check,
            // tabbing through the form would assign the untouched text, turning an unset value
            // into whatever its empty text converts to.
            if (!edit->isModified())
                return;
            // Cleared before the assignment, so leaving the field after Enter does not assign the
            // same text twice. It stays cleared after a failure too: trying again takes a new
            // edit.
            edit->setModified(false);
            const QVariant value = variantFromText(edit->text());
            if (attempt(status, QStringLiteral("%1 = %2").arg(name, edit->text()),
                        [&] { (tile->*set)(value); }))
                status->report(QStringLiteral("%1 = %2").arg(name, edit->text()));
            refresh();
        });
    }

    addPaletteRow(
        props, propsBox, tile, QStringLiteral("&FrontColor:"), QStringLiteral("FrontColor"),
        tile->FrontColor(), status, [tile](int index) { tile->setFrontColor(index); }, refresh);
    addPaletteRow(
        props, propsBox, tile, QStringLiteral("Bac&kColor:"), QStringLiteral("BackColor"),
        tile->BackColor(), status, [tile](int index) { tile->setBackColor(index); }, refresh);

    auto* methods = new QHBoxLayout;
    auto* drawEquation =
        makeButton(QStringLiteral("Draw &equation"), propsBox, QStringLiteral("cmdDrawEquation"));
    auto* flash = makeButton(QStringLiteral("Fl&ash"), propsBox, QStringLiteral("cmdFlash"));
    methods->addWidget(drawEquation);
    methods->addWidget(flash);
    methods->addStretch(1);
    props->addRow(QString(), methods);
    props->addRow(QStringLiteral("Reads back:"), readBack);

    QObject::connect(drawEquation, &QPushButton::clicked, tile, [=] {
        if (attempt(status, QStringLiteral("DrawEquation"), [&] { tile->DrawEquation(); }))
            status->report(QStringLiteral("DrawEquation"));
        refresh();
    });
    // No refresh follows here, so the read-back keeps the text of the last one.
    QObject::connect(flash, &QPushButton::clicked, tile, [=] {
        if (attempt(status, QStringLiteral("FlashTile"), [&] { tile->FlashTile(); }))
            status->report(QStringLiteral("FlashTile"));
    });

    // What the tile reports: its event and its property-changed notification.
    const EventLog log = makeEventLog(page, tile, QStringLiteral("clickLog"));
    // The function is copied out of log, which is a local of this call, while the connection lasts
    // as long as the tile and the list do.
    QObject::connect(tile, &CTile::CTileClicked, log.list,
                     [append = log.append] { append(QStringLiteral("CTileClicked")); });

    columns->addWidget(tileBox);
    columns->addWidget(propsBox, 1);
    columns->addWidget(log.box, 1);
    // Checks the starting radio button and fills the read-back, which is blank until now.
    refresh();
    return page;
}

} // namespace pipwick::gallery
