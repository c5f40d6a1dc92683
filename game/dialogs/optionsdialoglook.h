// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the two option dialogs, frmNumberOfPlayers and frmEquationOptions.
#pragma once

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QDialog;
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

} // namespace tallyhop
