// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number-of-players dialog.
#include <game/numberofplayersdialog.h>
#include <game/optionsdialoglook.h>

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
