// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmNumberOfPlayers: one player or two, and the keypad on the side that suits.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tallyhop {

class NumberOfPlayersDialog : public QDialog
{
    Q_OBJECT

public:
    // Loads the choice from globals(). frameKeypad is the play window's keypad,
    // moved by OK when the number of players changes; without one nothing moves.
    explicit NumberOfPlayersDialog(QWidget* frameKeypad, QWidget* parent = nullptr);

    QGroupBox* framePlayers;
    std::array<QRadioButton*, 2> optNumPlayers{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The number of players chosen so far (1 or 2); lives only while the dialog does.
    std::int16_t SelectedPlayers = 0;

    void Form_Load();
    void optNumPlayers_Click(std::int16_t Index);
    void cmdOK_Click();
    void cmdCancel_Click();

    // Escape and the window frame leave as Cancel does.
    void reject() override;

private:
    QWidget* m_frameKeypad;
};

} // namespace tallyhop
