// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The component's own modal windows. Each carries an objectName and the
// program's title, so the play window's tests can answer them like its own.
#pragma once

#include "recordstore.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace famery::detail {

// The table: rank, name, score and date of each record, or a line saying
// there are none.
class RecordsDialog : public QDialog
{
    Q_OBJECT

public:
    RecordsDialog(const QList<Record>& rows, QWidget* parent);
};

// Asks for the deletion password.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent);
    QString password() const;

private:
    QLineEdit* m_password;
};

// The first Delete: the user chooses a password, typed twice. OK stays off
// until both entries are the same and not empty.
class ChoosePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChoosePasswordDialog(QWidget* parent);
    QString password() const;

private:
    void updateState();

    QLineEdit* m_first;
    QLineEdit* m_second;
    QLabel* m_hint;
    QDialogButtonBox* m_buttons;
};

} // namespace famery::detail
