// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The equation options dialog.
#include <game/equationoptionsdialog.h>

#include <game/globals.h>
#include <game/numberofplayersdialog.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>

namespace tallyhop {

namespace {

// The captions are the values: nothing else keeps the list of highest numbers.
std::int16_t captionValue(const QRadioButton* option)
{
    // toInt() gives 0 for a text that is not a plain number, and OK would store that 0 as the
    // highest number. The captions therefore stay bare digits and are not passed through tr().
    return static_cast<std::int16_t>(option->text().toInt());
}

} // namespace

EquationOptionsDialog::EquationOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEquationOptions"));
    optionsdialog::applyLook(this);

    frameOperands = new QGroupBox(tr("Highest Number :"), this);
    frameOperands->setObjectName(QStringLiteral("frameOperands"));
    auto* operands = new QVBoxLayout(frameOperands);
    // One caption for each place in optHighestOperand, matched by index. Another number needs both
    // array sizes raised, a place in the list InitOptions() hands to tabEntersAtChoice(), and a
    // look at the points rule in cmdOK_Click().
    const std::array<QString, 5> highest = {QStringLiteral("9"), QStringLiteral("10"),
                                            QStringLiteral("12"), QStringLiteral("15"),
                                            QStringLiteral("20")};
    for (std::size_t i = 0; i < optHighestOperand.size(); ++i) {
        // Radio buttons with the same parent exclude one another, so the two group boxes as
        // parents allow one number and one equation type to be chosen side by side.
        auto* option = new QRadioButton(highest[i], frameOperands);
        option->setObjectName(QStringLiteral("optHighestOperand_%1").arg(i));
        operands->addWidget(option);
        optHighestOperand[i] = option;
    }

    frameEqType = new QGroupBox(tr("Equation Type:"), this);
    frameEqType->setObjectName(QStringLiteral("frameEqType"));
    auto* types = new QVBoxLayout(frameEqType);
    // The buttons are made without captions; Form_Load() sets them.
    const auto makeType = [&](const char* name) {
        auto* option = new QRadioButton(frameEqType);
        option->setObjectName(QLatin1String(name));
        types->addWidget(option);
        return option;
    };
    optAddition = makeType("optAddition");
    optSubtraction = makeType("optSubtraction");
    optMultiplication = makeType("optMultiplication");
    optDivision = makeType("optDivision");
    types->addStretch();

    cmdOK = optionsdialog::button(this, QStringLiteral("cmdOK"), tr("OK"));
    cmdOK->setDefault(true);
    cmdCancel = optionsdialog::button(this, QStringLiteral("cmdCancel"), tr("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &EquationOptionsDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &EquationOptionsDialog::cmdCancel_Click);

    auto* frames = new QHBoxLayout;
    frames->addWidget(frameOperands);
    frames->addWidget(frameEqType);
    auto* layout = optionsdialog::frameLayout(this);
    layout->addLayout(frames);
    layout->addLayout(optionsdialog::buttonRow(cmdOK, cmdCancel));

    // Runs once all the buttons exist, because it captions and checks them, and before
    // fitCaption(), because it also sets the window title.
    Form_Load();
    optionsdialog::fitCaption(this);
}

void EquationOptionsDialog::Form_Load()
{
    setWindowTitle(tr("Equation Options"));
    optAddition->setText(tr("Addition"));
    optSubtraction->setText(tr("Subtraction"));
    optMultiplication->setText(tr("Multiplication"));
    optDivision->setText(tr("Division"));
    InitOptions();
}

// Only reads the settings. A stored value with no button of its own checks nothing: with a highest
// number of 11, a newly made dialog shows no number chosen, and the focus falls to the first
// button, 9.
void EquationOptionsDialog::InitOptions()
{
    const GameState& g = globals();
    for (QRadioButton* option : optHighestOperand) {
        if (captionValue(option) == g.HighestOperand) {
            option->setChecked(true);
            break;
        }
    }
    // These numbers are the ones cmdOK_Click() stores, so the two lists must change together.
    switch (g.EquationType) {
    case 0:
        optAddition->setChecked(true);
        break;
    case 1:
        optSubtraction->setChecked(true);
        break;
    case 2:
        optMultiplication->setChecked(true);
        break;
    case 3:
        optDivision->setChecked(true);
        break;
    default:
        break;
    }
    // The keyboard starts on the highest number chosen, or the first one.
    QRadioButton* first = optHighestOperand[0];
    for (QRadioButton* option : optHighestOperand) {
        if (option->isChecked()) {
            first = option;
            break;
        }
    }
    first->setFocus();
    optionsdialog::tabEntersAtChoice({optHighestOperand[0], optHighestOperand[1],
                                      optHighestOperand[2], optHighestOperand[3],
                                      optHighestOperand[4]});
    optionsdialog::tabEntersAtChoice({optAddition, optSubtraction, optMultiplication, optDivision});
}

// The only place where the dialog writes the chosen settings, so leaving by Cancel keeps the
// earlier ones whole.
void EquationOptionsDialog::cmdOK_Click()
{
    GameState& g = globals();
    // With no number checked, the stored one stays as it was.
    for (const QRadioButton* option : optHighestOperand) {
        if (option->isChecked()) {
            g.HighestOperand = captionValue(option);
            break;
        }
    }
    // Worked out from the number just stored, so it must follow the loop: 12 gives 1 point an
    // answer, 15 gives 2. It is set on every OK, even when the number has not changed.
    g.PointsPerAnswer = (g.HighestOperand == 15 || g.HighestOperand == 20) ? 2 : 1;
    if (optAddition->isChecked())
        g.EquationType = 0;
    else if (optSubtraction->isChecked())
        g.EquationType = 1;
    else if (optMultiplication->isChecked())
        g.EquationType = 2;
    else if (optDivision->isChecked())
        g.EquationType = 3;
    // accept() does not pass through reject(), so this value stands when the dialog has closed.
    g.DialogAccepted = true;
    accept();
}

void EquationOptionsDialog::cmdCancel_Click()
{
    reject();
}

// The Cancel button, Escape and the window frame all arrive here, so the flag is cleared in one
// place. QDialog::reject() emits its signals before that happens; the flag is settled only once
// this method has returned.
void EquationOptionsDialog::reject()
{
    QDialog::reject();
    globals().DialogAccepted = false;
}

} // namespace tallyhop
