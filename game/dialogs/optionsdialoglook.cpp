// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The option dialogs' shared look: the play window's face, their buttons and
// frames, a caption never cut short, and option groups entered at the choice.
#include <game/optionsdialoglook.h>

#include <game/fonts.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyhop {

namespace optionsdialog {

void applyLook(QDialog* dialog)
{
    // The play window's face, at least as large as the desktop's.
    const QFont font = sansSerifFont(std::max(9.0, QApplication::font().pointSizeF()));
    dialog->setFont(font);
    dialog->setModal(true);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

QPushButton* button(QDialog* dialog, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, dialog);
    b->setObjectName(objectName);
    // Both buttons as wide as the wider caption needs, and never narrow.
    b->setMinimumWidth(dialog->fontMetrics().averageCharWidth() * 12);
    return b;
}

QBoxLayout* frameLayout(QDialog* dialog)
{
    auto* layout = new QVBoxLayout(dialog);
    // The dialog keeps the size its contents need: it has a fixed border.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int margin = dialog->fontMetrics().height();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    return layout;
}

QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    return row;
}

void fitCaption(QDialog* dialog)
{
    // The window manager's title font is not ours to know: the desktop's font,
    // bold and a little larger, stands in for it, and six line heights for the
    // icon and the buttons beside it.
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.15);
    const QFontMetrics metrics(title);
    const int width = metrics.horizontalAdvance(dialog->windowTitle()) + 6 * metrics.height();
    if (auto* box = qobject_cast<QBoxLayout*>(dialog->layout()))
        box->addStrut(width - box->contentsMargins().left() - box->contentsMargins().right());
}

void tabEntersAtChoice(std::initializer_list<QRadioButton*> group)
{
    // The toolkit leaves Tab to the option that last had the focus, and
    // before any had it to the first: Tab would stop on "Addition" with
    // "Multiplication" chosen, and the arrows would then move the focus alone.
    // With no option chosen, every one has its Tab stop.
    const bool chosen = std::any_of(group.begin(), group.end(),
                                    [](const QRadioButton* option) { return option->isChecked(); });
    for (QRadioButton* option : group)
        option->setFocusPolicy(!chosen || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace optionsdialog

} // namespace tallyhop
