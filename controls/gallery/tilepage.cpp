// The equation tile page: a tile on a green field, its properties, methods
// and a log of what it reports back.
#include "gallery.h"

#include <pipwick/ctile.h>
#include <pipwick/palette.h>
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

#include <memory>

namespace pipwick::gallery {

namespace {

constexpr double kStageTwips = 4500; // 300 pixels

QString shown(const QVariant& v)
{
    return v.isValid() ? v.toString() : QStringLiteral("(empty)");
}

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(true); // Enter presses a focused button, as in a dialog
    return button;
}

} // namespace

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
    const QList<QSizeF> choices{{612, 972}, {918, 1458}, {1224, 1944}, {1836, 2916}};
    for (const QSizeF& s : choices)
        sizes->addItem(QStringLiteral("%1 × %2 twips%3")
                           .arg(s.width())
                           .arg(s.height())
                           .arg(s == choices.front() ? QStringLiteral(" (game)") : QString()),
                       s);
    sizeForm->addRow(QStringLiteral("Si&ze:"), sizes);
    tileColumn->addLayout(sizeForm);
    tileColumn->addStretch(1);

    auto placeTile = [tile, sizes] {
        const QSizeF s = sizes->currentData().toSizeF();
        pipwick::setGeometry(tile, QRectF((kStageTwips - s.width()) / 2,
                                          (kStageTwips - s.height()) / 2, s.width(), s.height()));
    };
    placeTile();
    tile->show();
    QObject::connect(sizes, &QComboBox::currentIndexChanged, tile, placeTile);

    // Properties and methods.
    auto* propsBox = new QGroupBox(QStringLiteral("Properties and methods"), page);
    auto* props = new QFormLayout(propsBox);

    auto* states = new QButtonGroup(propsBox);
    auto* stateColumn = new QVBoxLayout;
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

    auto* readBack = new QLabel(propsBox);
    readBack->setObjectName(QStringLiteral("readBack"));
    readBack->setWordWrap(true);
    readBack->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto refresh = [tile, states, readBack] {
        const int state = tile->DrawState();
        if (QAbstractButton* b = states->button(state))
            b->setChecked(true);
        else if (QAbstractButton* checked = states->checkedButton()) {
            // A state outside 0..3: none of the choices is true any more.
            states->setExclusive(false);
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

    QObject::connect(states, &QButtonGroup::idClicked, tile, [=](int id) {
        if (attempt(status, QStringLiteral("DrawState = %1").arg(id),
                    [&] { tile->setDrawState(std::int32_t{id}); }))
            status->report(QStringLiteral("DrawState = %1").arg(id));
        refresh();
    });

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
        const auto set = f.set;
        QObject::connect(edit, &QLineEdit::editingFinished, tile, [=] {
            if (!edit->isModified())
                return;
            edit->setModified(false);
            const QVariant value = variantFromText(edit->text());
            if (attempt(status, QStringLiteral("%1 = %2").arg(name, edit->text()),
                        [&] { (tile->*set)(value); }))
                status->report(QStringLiteral("%1 = %2").arg(name, edit->text()));
            refresh();
        });
    }

    auto addColour = [&](const QString& label, const QString& name, color_t current,
                         void (CTile::*set)(std::int32_t)) {
        QComboBox* combo = makePaletteCombo(propsBox);
        combo->setObjectName(QStringLiteral("cbo") + name);
        combo->setCurrentIndex(int(current));
        props->addRow(label, combo);
        auto apply = [=](int index) {
            const QString what = QStringLiteral("%1 = %2").arg(name).arg(index);
            if (attempt(status, what, [&] { (tile->*set)(index); }))
                status->report(what);
            refresh();
        };
        QObject::connect(combo, &QComboBox::activated, tile, [=](int row) {
            combo->lineEdit()->setModified(false); // Enter on a listed colour: applied once
            apply(combo->itemData(row).toInt());
        });
        QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, tile, [=] {
            if (!combo->lineEdit()->isModified())
                return;
            combo->lineEdit()->setModified(false);
            int index = 0;
            if (paletteComboIndex(combo, &index)) {
                apply(index);
                if (index >= 0 && index < PaletteSize)
                    combo->setCurrentIndex(index); // its swatch again
            } else
                status->fail(QStringLiteral("%1 = %2").arg(name, combo->currentText()),
                             QStringLiteral("not a palette index (a whole number)"));
        });
    };
    addColour(QStringLiteral("&FrontColor:"), QStringLiteral("FrontColor"), tile->FrontColor(),
              &CTile::setFrontColor);
    addColour(QStringLiteral("Bac&kColor:"), QStringLiteral("BackColor"), tile->BackColor(),
              &CTile::setBackColor);

    auto* methods = new QHBoxLayout;
    auto* drawEquation = makeButton(QStringLiteral("Draw &equation"), propsBox);
    drawEquation->setObjectName(QStringLiteral("cmdDrawEquation"));
    auto* flash = makeButton(QStringLiteral("Fl&ash"), propsBox);
    flash->setObjectName(QStringLiteral("cmdFlash"));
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
    QObject::connect(flash, &QPushButton::clicked, tile, [=] {
        if (attempt(status, QStringLiteral("FlashTile"), [&] { tile->FlashTile(); }))
            status->report(QStringLiteral("FlashTile"));
    });

    // What the tile reports: its event and its property-changed notification.
    auto* logBox = new QGroupBox(QStringLiteral("Events"), page);
    auto* logColumn = new QVBoxLayout(logBox);
    auto* log = new QListWidget(logBox);
    log->setObjectName(QStringLiteral("clickLog"));
    auto* clear = makeButton(QStringLiteral("C&lear log"), logBox);
    clear->setObjectName(QStringLiteral("cmdClearLog"));
    logColumn->addWidget(log, 1);
    logColumn->addWidget(clear);
    auto counter = std::make_shared<int>(0);
    auto append = [log, counter](const QString& text) {
        log->addItem(QStringLiteral("%1. %2").arg(++*counter).arg(text));
        while (log->count() > 500)
            delete log->takeItem(0);
        log->scrollToBottom();
    };
    QObject::connect(tile, &CTile::CTileClicked, log,
                     [=] { append(QStringLiteral("CTileClicked")); });
    QObject::connect(tile, &Control::propertyChanged, log, [=](const QString& name) {
        append(QStringLiteral("propertyChanged(\"%1\")").arg(name));
    });
    QObject::connect(clear, &QPushButton::clicked, log, [=] {
        log->clear();
        *counter = 0;
    });

    columns->addWidget(tileBox);
    columns->addWidget(propsBox, 1);
    columns->addWidget(logBox, 1);
    refresh();
    return page;
}

} // namespace pipwick::gallery
