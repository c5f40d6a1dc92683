// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmNumberOfPlayers: one player or two, and the keypad on the side that suits.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <initializer_list>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;

namespace tallyhop {

// The look both option dialogs share (frmEquationOptions uses it too): the
// play window's face, a fixed size, frames above a row of OK and Cancel.
namespace optionsdialog {
void applyLook(QDialog* dialog);
QPushButton* button(QDialog* dialog, const QString& objectName, const QString& caption);
QBoxLayout* frameLayout(QDialog* dialog);
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel);
// Makes the dialog at least as wide as its caption needs in a title bar beside
// the window manager's buttons, so the caption is never cut short.
void fitCaption(QDialog* dialog);
// Tab enters a group of options at the one chosen, from where the arrow keys
// move the choice, as in the toolkit's own exclusive groups once the focus
// has been in them.
void tabEntersAtChoice(std::initializer_list<QRadioButton*> group);
} // namespace optionsdialog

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
