// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name-entry dialog and the length rule of its name box.
#include <game/getnamedialog.h>
#include <game/keycodes.h>

#include <game/globals.h>
#include <game/results.h>

#include <halloffame/hof.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace tallyhop {

namespace {

// Typing is held at the limit by the key rule; this catches what arrives in
// one piece (a paste, an input method's commit) and keeps as much of it as
// still fits, so the text already in the box is never pushed out.
class NameLengthValidator final : public QValidator
{
public:
    explicit NameLengthValidator(QLineEdit* box) : QValidator(box)
    {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_accepted = text; });
    }

    State validate(QString& input, int& pos) const override
    {
        using famery::HOF;
        constexpr int MaxNameLength = HOF::MaxNameLength;
        if (HOF::codePointCount(input) <= MaxNameLength)
            return Acceptable;
        const qsizetype shorter = std::min(input.size(), m_accepted.size());
        qsizetype prefix = 0;
        while (prefix < shorter && input[prefix] == m_accepted[prefix])
            ++prefix;
        if (prefix > 0 && input[prefix - 1].isHighSurrogate())
            --prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix &&
               input[input.size() - 1 - suffix] == m_accepted[m_accepted.size() - 1 - suffix])
            ++suffix;
        if (suffix > 0 && input[input.size() - suffix].isLowSurrogate())
            --suffix;
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        const qsizetype kept = HOF::codePointCount(input) - HOF::codePointCount(inserted);
        if (kept > MaxNameLength) {
            input = HOF::leftCodePoints(input, MaxNameLength);
            pos = static_cast<int>(input.size());
            return Acceptable;
        }
        const QString fitted = HOF::leftCodePoints(inserted, MaxNameLength - kept);
        input = input.left(prefix) + fitted + input.right(suffix);
        pos = static_cast<int>(prefix + fitted.size());
        return Acceptable;
    }

private:
    QString m_accepted;
};

} // namespace

GetNameDialog::GetNameDialog(QWidget* parent) : EndDialog(parent)
{
    setObjectName(QStringLiteral("frmGetName"));
    setWindowTitle(QStringLiteral("Tallyhop"));
    enddialog::applyLook(this);

    const GameState& state = globals();
    lblGameOver =
        enddialog::textLabel(this, QStringLiteral("lblGameOver"), results::missLine(state));
    lblCorrectAnswer = enddialog::equationLabel(this, results::equationLine(state));
    lblCanEnterHall = enddialog::textLabel(this, QStringLiteral("lblCanEnterHall"),
                                           results::canEnterHallText(state));
    lblEnterName =
        enddialog::textLabel(this, QStringLiteral("lblEnterName"), results::enterNameText());

    txtPlayersName = new QLineEdit(this);
    txtPlayersName->setObjectName(QStringLiteral("txtPlayersName"));
    txtPlayersName->setValidator(new NameLengthValidator(txtPlayersName));
    txtPlayersName->installEventFilter(this);
    lblEnterName->setBuddy(txtPlayersName);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &GetNameDialog::cmdOK_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();

    auto* layout = enddialog::columnLayout(this);
    layout->addWidget(lblGameOver);
    layout->addWidget(lblCorrectAnswer);
    layout->addWidget(lblCanEnterHall);
    layout->addSpacing(enddialog::gap(this));
    layout->addWidget(lblEnterName);
    layout->addWidget(txtPlayersName);
    layout->addSpacing(enddialog::gap(this));
    layout->addLayout(buttons);
    enddialog::fitToTexts(this);
    enddialog::describeResults(this, {lblGameOver, lblCorrectAnswer, lblCanEnterHall});
}

void GetNameDialog::txtPlayersName_KeyPress(int16_t& KeyAscii)
{
    using famery::HOF;
    const QString text = txtPlayersName->text();
    if (HOF::codePointCount(text) >= HOF::MaxNameLength) {
        if (KeyAscii != 8)
            KeyAscii = 0;
        // Only a longer text is written back, so the cursor stays where it is.
        if (HOF::codePointCount(text) > HOF::MaxNameLength)
            txtPlayersName->setText(HOF::leftCodePoints(text, HOF::MaxNameLength));
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        cmdOK->click();
    }
}

QString GetNameDialog::anonymous()
{
    //: The Hall Of Fame name of a winner who gave none.
    return tr("Anonymous");
}

QString GetNameDialog::typedName() const
{
    const QString name = txtPlayersName->text();
    return name.isEmpty() ? anonymous() : name;
}

void GetNameDialog::cmdOK_Click()
{
    globals().PlayerName = typedName();
    accept();
}

void GetNameDialog::done(int result)
{
    // Closed by its frame: a child who typed a name and closed the window
    // expects that name in the Hall of Fame, as with OK.
    if (result != QDialog::Accepted)
        globals().PlayerName = typedName();
    QDialog::done(result);
}

QWidget* GetNameDialog::firstFocus() const
{
    return txtPlayersName;
}

bool GetNameDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPlayersName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        int16_t code = keys::characterCode(key->key(), key->modifiers(), key->text());
        if (code == 0)
            return false;
        txtPlayersName_KeyPress(code);
        return code == 0;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tallyhop
