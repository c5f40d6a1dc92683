// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmGetName: the winner names the new Hall of Fame record.
#pragma once

#include <game/enddialoglook.h>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyhop {

class GetNameDialog : public EndDialog
{
    Q_OBJECT

public:
    // Fills its texts from the game that has just ended (globals()).
    explicit GetNameDialog(QWidget* parent = nullptr);

    QLabel* lblEnterName;
    QLabel* lblGameOver;
    QLabel* lblCanEnterHall;
    QLabel* lblCorrectAnswer;
    QLineEdit* txtPlayersName;
    QPushButton* cmdOK;

    // Every character typed into the name box, as its classic character code
    // (Backspace 8, Enter 13); a handler that sets it to 0 discards the key.
    void txtPlayersName_KeyPress(int16_t& KeyAscii);
    void cmdOK_Click();
    // The record's name when none was typed.
    static QString anonymous();

    // Closing the dialog by its frame keeps the name typed, as OK does
    // ("Anonymous" for an empty box). There is no Cancel: Escape does
    // nothing, so a name typed is never thrown away.
    void done(int result) override;

protected:
    QWidget* firstFocus() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the name box holds as the record's name.
    QString typedName() const;
};

} // namespace tallyhop
