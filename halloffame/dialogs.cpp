// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The component's windows: the table of records and the two password prompts.
#include "dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace famery::detail {

namespace {

// Each dialog is built whole in its constructor, so a caller only runs it and, for the two
// prompts, reads password() once it was accepted. The records window works on the rows it is
// handed and offers no way to edit them. Neither prompt checks or stores a password: that is left
// to the caller. Every child widget is owned by its dialog, so the text must be fetched while the
// dialog still exists.
const QString kTitle = QStringLiteral("Tallyhop");

void prepare(QDialog* dialog, const QString& name)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(kTitle);
    dialog->setModal(true);
}

// A stored name may hold tabs or line breaks; the table shows it on one line.
QString oneLine(QString text)
{
    // The text came in by value, so the stored record keeps its own characters. Replacement is one
    // for one: a tab between two words becomes one space, a carriage return with a line feed
    // becomes two.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

// The parent owns the box and deletes it; callers keep the pointer only to read the text or
// connect signals.
QLineEdit* passwordEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(220);
    return edit;
}

} // namespace

RecordsDialog::RecordsDialog(const QList<Record>& rows, QWidget* parent) : QDialog(parent)
{
    prepare(this, QStringLiteral("hofRecords"));
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(tr("Hall Of Fame"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    // Stays null when there are no records, which the sizing step at the end checks before it
    // touches scroll bars.
    QTableWidget* table = nullptr;
    if (rows.isEmpty()) {
        auto* empty = new QLabel(tr("The Hall Of Fame is empty."), this);
        empty->setObjectName(QStringLiteral("lblEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setMargin(16);
        layout->addWidget(empty);
    } else {
        table = new QTableWidget(static_cast<int>(rows.size()), 4, this);
        table->setObjectName(QStringLiteral("tblRecords"));
        table->setHorizontalHeaderLabels({tr("Rank"), tr("Name"), tr("Score"), tr("Date")});
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        // The Close button keeps the focus, so Enter closes at once.
        table->setFocusPolicy(Qt::NoFocus);
        table->setWordWrap(false);
        // Rank is simply the position in the list, so rows must arrive best first. Two equal
        // scores still get different ranks, such as 2 and 3.
        for (int i = 0; i < rows.size(); ++i) {
            const Record& r = rows[i];
            const QString cells[4] = {QString::number(i + 1), oneLine(r.name),
                                      QString::number(r.score), oneLine(r.date)};
            for (int col = 0; col < 4; ++col) {
                auto* item = new QTableWidgetItem(cells[col]);
                if (col == 0 || col == 2)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The table takes ownership of the item here.
                table->setItem(i, col, item);
            }
        }
        // Measured only now that the cells are filled. With the size policy below, the table's
        // size hint then covers its whole content, and with both scroll bars off no space is
        // counted for them.
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(table);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // Close has the reject role, so this is the one signal that the button box needs connected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The whole table where the screen has room for it; on a small screen, or
    // at a large scale factor, it scrolls instead of pushing the window past
    // the screen's edges (a tenth is left for the frame).
    const QWidget* anchor = parent ? parent->window() : this;
    // On an available area of 1920 by 1040 the room is 1728 by 936. Without a screen the size is
    // invalid, and the test below then falls through to the natural size.
    const QSize room =
        anchor->screen() ? anchor->screen()->availableGeometry().size() * 0.9 : QSize();
    // Taken after the button row is added, so that it counts everything in the window.
    const QSize whole = layout->sizeHint();
    const bool fits = whole.width() <= room.width() && whole.height() <= room.height();
    if (table && room.isValid() && !fits) {
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Width and height are limited separately: a window wanting 420 by 1000 in a room of 1728
        // by 936 becomes 420 by 936.
        setFixedSize(whole.boundedTo(room));
    } else {
        // Ties the window to the layout's full size hint. Used in the other branch, it would undo
        // the smaller size set there.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
}

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent)
{
    prepare(this, QStringLiteral("hofPassword"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Enter the password to delete the Hall Of Fame records:"), this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));
    layout->addWidget(prompt);
    m_password = passwordEdit(QStringLiteral("txtPassword"), this);
    prompt->setBuddy(m_password);
    layout->addWidget(m_password);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_password->setFocus();
}

// Returns the text exactly as typed, with no trimming, even if the dialog was cancelled; the
// caller checks the result of exec() first.
QString PasswordDialog::password() const
{
    return m_password->text();
}

ChoosePasswordDialog::ChoosePasswordDialog(QWidget* parent) : QDialog(parent)
{
    prepare(this, QStringLiteral("hofChoosePassword"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("No password guards the Hall Of Fame yet. Choose one now.\n"
                                 "Nothing is deleted this time: choose Delete again and\n"
                                 "enter this password to delete the records."),
                              this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));
    layout->addWidget(prompt);

    auto* form = new QFormLayout;
    m_first = passwordEdit(QStringLiteral("txtNewPassword"), this);
    m_second = passwordEdit(QStringLiteral("txtConfirmPassword"), this);
    // The form layout makes a label for each row and sets the field as its buddy, so the letter
    // after the ampersand becomes a shortcut to that field.
    form->addRow(tr("&New password:"), m_first);
    form->addRow(tr("&Repeat it:"), m_second);
    layout->addLayout(form);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("lblHint"));
    layout->addWidget(m_hint);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    // The window also follows the hint's width as its text changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Editing either box can make or break the match, so both lead to the same check. The hint and
    // the buttons must exist by now, because updateState() uses them.
    connect(m_first, &QLineEdit::textChanged, this, &ChoosePasswordDialog::updateState);
    connect(m_second, &QLineEdit::textChanged, this, &ChoosePasswordDialog::updateState);
    // Enter in the first box moves on to the second rather than doing nothing.
    connect(m_first, &QLineEdit::returnPressed, m_second, [this] { m_second->setFocus(); });
    // No textChanged signal has come from the new boxes yet; this call turns OK off and sets the
    // first hint.
    updateState();
    m_first->setFocus();
}

// Runs on every edit and derives everything from the two texts, keeping no state of its own. The
// comparison is exact, case included: "abc" with "abd" leaves OK off, and "abc" twice turns it on.
void ChoosePasswordDialog::updateState()
{
    const bool same = m_first->text() == m_second->text();
    const bool ready = !m_first->text().isEmpty() && same;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(ready);
    // Empty boxes are handled before the comparison is reported, since two empty texts are equal
    // and would otherwise be announced as a match.
    if (m_first->text().isEmpty())
        m_hint->setText(tr("Type the password, then type it again below."));
    else if (m_second->text().isEmpty())
        m_hint->setText(tr("Type the same password again."));
    else
        m_hint->setText(same ? tr("The two entries match.") : tr("The two entries do not match."));
}

// Either box would serve after acceptance, because OK is enabled only while both hold the same
// text.
QString ChoosePasswordDialog::password() const
{
    return m_first->text();
}

} // namespace famery::detail
