// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the two end-of-game dialogs, frmGetName and frmEndGame.
#pragma once

#include <QDialog>
#include <QString>

#include <initializer_list>

class QKeyEvent;
class QLabel;
class QVBoxLayout;
class QWidget;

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
} // namespace enddialog

// What both end dialogs do as windows: when one opens, its results are read
// out and the keyboard goes to firstFocus(); neither has a Cancel, so Escape
// does nothing.
class EndDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EndDialog(QWidget* parent = nullptr);

protected:
    virtual QWidget* firstFocus() const = 0;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tallyhop
