// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-of-game dialogs' shared look: colours, texts, the equation's type,
// their size, and what a screen reader hears when one opens.
#include <game/enddialoglook.h>

#include <game/fonts.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyhop {

namespace enddialog {

void applyLook(QDialog* dialog)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, QColor(0, 192, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    // The play window's face, a little larger: these texts are read, not glanced
    // at. A larger desktop font is kept.
    const QFont font = sansSerifFont(std::max(10.0, QApplication::font().pointSizeF()));
    dialog->setFont(font);
    dialog->setModal(true);
}

QString oneLine(const QString& text)
{
    return text.simplified();
}

QLabel* textLabel(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    // Names and numbers are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    // A reader hears the text as one line, without the break the two-player
    // miss line shows; and, named before it is given its text, the label
    // tells of its one change once.
    label->setAccessibleName(oneLine(text));
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* equationLabel(QWidget* parent, const QString& text)
{
    QLabel* label = textLabel(parent, QStringLiteral("lblCorrectAnswer"), text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(0, gap(parent), 0, gap(parent));
    return label;
}

QVBoxLayout* columnLayout(QDialog* dialog)
{
    auto* layout = new QVBoxLayout(dialog);
    const int margin = 2 * gap(dialog);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

int gap(const QWidget* widget)
{
    return widget->fontMetrics().height() / 2;
}

void fitToTexts(QDialog* dialog)
{
    int width = dialog->fontMetrics().averageCharWidth() * 52;
    // Never wider than the screen it opens on, less room for the frame: on a
    // small screen, or at a large scale factor, the texts wrap onto more lines.
    const QWidget* anchor = dialog->parentWidget() ? dialog->parentWidget()->window() : dialog;
    if (const QScreen* screen = anchor->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    dialog->setFixedWidth(width);
    dialog->setFixedHeight(dialog->layout()->heightForWidth(dialog->width()));
}

void describeResults(QDialog* dialog, std::initializer_list<const QLabel*> texts)
{
    QStringList lines;
    for (const QLabel* label : texts)
        lines.append(oneLine(label->text()));
    dialog->setAccessibleDescription(lines.join(QLatin1Char(' ')));
}

} // namespace enddialog

EndDialog::EndDialog(QWidget* parent) : QDialog(parent) {}

void EndDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // As a message box does when it opens: the texts are read without the
    // player having to go looking for them.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    firstFocus()->setFocus(Qt::ActiveWindowFocusReason);
}

void EndDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

} // namespace tallyhop
