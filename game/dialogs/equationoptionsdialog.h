// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmEquationOptions: the kind of equation and the highest number dealt, and
// through the highest number the points a right answer scores.
#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tallyhop {

class EquationOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Loads the current settings from globals().
    explicit EquationOptionsDialog(QWidget* parent = nullptr);

    QGroupBox* frameOperands;
    std::array<QRadioButton*, 5> optHighestOperand{};
    QGroupBox* frameEqType;
    QRadioButton* optAddition;
    QRadioButton* optSubtraction;
    QRadioButton* optMultiplication;
    QRadioButton* optDivision;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Selects the options that match the current settings.
    void InitOptions();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Escape and the window frame leave as Cancel does.
    void reject() override;
};

} // namespace tallyhop
