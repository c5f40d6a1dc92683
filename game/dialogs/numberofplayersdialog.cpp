// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number-of-players dialog.
#include <game/fonts.h>
#include <game/numberofplayersdialog.h>

#include <game/globals.h>

#include <pipwick/twips.h>

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyhop {

namespace optionsdialog {

void applyLook(QDialog* dialog)
{
    // The play window's face, at least as large as the desktop's.
    const QFont font = sansSerifFont(std::max(9.0, QApplication::font().pointSizeF()));
    dialog->setFont(font);
    dialog->setModal(true);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

QPushButton* button(QDialog* dialog, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, dialog);
    b->setObjectName(objectName);
    // Both buttons as wide as the wider caption needs, and never narrow.
    b->setMinimumWidth(dialog->fontMetrics().averageCharWidth() * 12);
    return b;
}

QBoxLayout* frameLayout(QDialog* dialog)
{
    auto* layout = new QVBoxLayout(dialog);
    // The dialog keeps the size its contents need: it has a fixed border.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int margin = dialog->fontMetrics().height();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    return layout;
}

QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    return row;
}

void fitCaption(QDialog* dialog)
{
    // The window manager's title font is not ours to know: the desktop's font,
    // bold and a little larger, stands in for it, and six line heights for the
    // icon and the buttons beside it.
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.15);
    const QFontMetrics metrics(title);
    const int width = metrics.horizontalAdvance(dialog->windowTitle()) + 6 * metrics.height();
    if (auto* box = qobject_cast<QBoxLayout*>(dialog->layout()))
        box->addStrut(width - box->contentsMargins().left() - box->contentsMargins().right());
}

void tabEntersAtChoice(std::initializer_list<QRadioButton*> group)
{
    // The toolkit leaves Tab to the option that last had the focus, and
    // before any had it to the first: Tab would stop on "Addition" with
    // "Multiplication" chosen, and the arrows would then move the focus alone.
    // With no option chosen, every one has its Tab stop.
    const bool chosen = std::any_of(group.begin(), group.end(),
                                    [](const QRadioButton* option) { return option->isChecked(); });
    for (QRadioButton* option : group)
        option->setFocusPolicy(!chosen || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace optionsdialog

NumberOfPlayersDialog::NumberOfPlayersDialog(QWidget* frameKeypad, QWidget* parent)
    : QDialog(parent), m_frameKeypad(frameKeypad)
{
    setObjectName(QStringLiteral("frmNumberOfPlayers"));
    setWindowTitle(tr("Number of Players"));
    optionsdialog::applyLook(this);

    framePlayers = new QGroupBox(tr("Play Tallyhop as:"), this);
    framePlayers->setObjectName(QStringLiteral("framePlayers"));
    auto* column = new QVBoxLayout(framePlayers);
    const std::array<QString, 2> captions = {tr("One Player Game"), tr("Two Player Game")};
    for (std::size_t i = 0; i < optNumPlayers.size(); ++i) {
        auto* option = new QRadioButton(captions[i], framePlayers);
        option->setObjectName(QStringLiteral("optNumPlayers_%1").arg(i));
        const auto index = static_cast<std::int16_t>(i);
        connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                optNumPlayers_Click(index);
        });
        column->addWidget(option);
        optNumPlayers[i] = option;
    }

    cmdOK = optionsdialog::button(this, QStringLiteral("cmdOK"), tr("OK"));
    cmdOK->setDefault(true);
    cmdCancel = optionsdialog::button(this, QStringLiteral("cmdCancel"), tr("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &NumberOfPlayersDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &NumberOfPlayersDialog::cmdCancel_Click);

    auto* layout = optionsdialog::frameLayout(this);
    layout->addWidget(framePlayers);
    layout->addLayout(optionsdialog::buttonRow(cmdOK, cmdCancel));

    Form_Load();
    optionsdialog::fitCaption(this);
}

void NumberOfPlayersDialog::Form_Load()
{
    const std::int16_t players = globals().NumPlayers;
    SelectedPlayers = players;
    // A number with no option of its own shows no choice rather than failing.
    if (players >= 1 && players <= static_cast<std::int16_t>(optNumPlayers.size())) {
        QRadioButton* option = optNumPlayers[static_cast<std::size_t>(players - 1)];
        option->setChecked(true);
        option->setFocus();
    }
    optionsdialog::tabEntersAtChoice({optNumPlayers[0], optNumPlayers[1]});
}

void NumberOfPlayersDialog::optNumPlayers_Click(std::int16_t Index)
{
    SelectedPlayers = static_cast<std::int16_t>(Index + 1);
}

void NumberOfPlayersDialog::cmdOK_Click()
{
    GameState& g = globals();
    const bool changed = SelectedPlayers != g.NumPlayers;
    g.DialogAccepted = changed;
    if (changed && m_frameKeypad) {
        pipwick::setLeft(m_frameKeypad,
                         SelectedPlayers == 1 ? g.KeypadLeftOnePlayer : g.KeypadLeftTwoPlayers);
    }
    g.NumPlayers = SelectedPlayers;
    accept();
}

void NumberOfPlayersDialog::cmdCancel_Click()
{
    reject();
}

void NumberOfPlayersDialog::reject()
{
    globals().DialogAccepted = false;
    QDialog::reject();
}

} // namespace tallyhop
