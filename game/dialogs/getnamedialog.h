// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frmGetName: the winner names the new Hall of Fame record.
#pragma once

#include <QDialog>

#include <cstdint>
#include <initializer_list>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tallyhop {

// The look both end-of-game dialogs share (frmEndGame uses it too): the play
// window's teal, wrapped centred texts, the right equation in large type.
namespace enddialog {
void applyLook(QDialog* dialog);
QLabel* textLabel(QWidget* parent, const QString& objectName, const QString& text);
QLabel* equationLabel(QWidget* parent, const QString& text);
QVBoxLayout* columnLayout(QDialog* dialog);
// A little air between groups of the column.
int gap(const QWidget* widget);
// Fixes the dialog's width to a comfortable line length and its height to what
// the wrapped texts then need.
void fitToTexts(QDialog* dialog);
// A text as a screen reader should hear it: line breaks read as spaces.
QString oneLine(const QString& text);
// The result texts, one after the other, as the dialog's accessible
// description: what a screen reader reads out when the dialog opens.
void describeResults(QDialog* dialog, std::initializer_list<const QLabel*> texts);
void announceResults(QDialog* dialog);
// Neither dialog has a Cancel: Escape is taken (true) and does nothing.
bool swallowEscape(QKeyEvent* event);
} // namespace enddialog

class GetNameDialog : public QDialog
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
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the name box holds as the record's name.
    QString typedName() const;
};

} // namespace tallyhop
