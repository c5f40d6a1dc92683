// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two option dialogs on their own, and the Options menu driving them on a
// real play window.
#include "gametest.h"

#include <game/equationoptionsdialog.h>
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/numberofplayersdialog.h>
#include <game/sound.h>

#include <pipwick/ctile.h>
#include <pipwick/random.h>
#include <pipwick/twips.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

using namespace tallyhop;
using gametest::asDialog;
using gametest::ModalScript;

namespace {

// How a dialog is left: its buttons by mouse, Enter and Escape on the focused
// control, or the window frame.
void leave(QDialog* dialog, const QString& how)
{
    // Both dialogs name their buttons cmdOK and cmdCancel, so one helper serves either. Enter and
    // Escape go to the control that has the focus and reach the dialog from there, as real key
    // presses do. A word that is none of the four, such as the "close" in the tables, ends at the
    // last branch and closes the window.
    if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                          Qt::LeftButton);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    else
        dialog->close();
}

// Looks the button up by object name, so it also works on a bare QDialog handed over by a
// ModalScript, where the concrete dialog class is not at hand. The result is null for an unknown
// name, and callers use it unchecked.
QRadioButton* option(QWidget* dialog, const QString& name)
{
    return dialog->findChild<QRadioButton*>(name);
}

// On the round mark: a radio button takes clicks on its mark and caption only,
// and "9" leaves most of the button's width empty.
void choose(QRadioButton* button)
{
    // Half the height serves as both x and y, because the mark sits at the left end and is centred
    // vertically: a button 20 pixels high is clicked at (10, 10).
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->height() / 2, button->height() / 2));
}

// Reads the buttons named prefix0, prefix1 and so on, in index order, so that a whole group
// compares with one list from a data row. An exclusive group gives at most one true, and a setting
// that no button stands for gives only false.
QList<bool> checkedStates(QWidget* dialog, const QString& prefix, int count)
{
    QList<bool> states;
    for (int i = 0; i < count; ++i)
        states << option(dialog, prefix + QString::number(i))->isChecked();
    return states;
}

// Gives the object name of the checked equation type, or a null string if none is checked. A null
// QString equals an empty one, so rows that expect no type can simply say "".
QString checkedType(QWidget* dialog)
{
    for (const char* name : {"optAddition", "optSubtraction", "optMultiplication", "optDivision"})
        if (option(dialog, QLatin1String(name))->isChecked())
            return QLatin1String(name);
    return {};
}

void showActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    // QVERIFY returns from this helper only. If the window never becomes active the failure is
    // recorded, but the calling test still goes on to its next statement.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Keys pressed one after the other on whatever has the focus, as a person
// would: "tab", "backtab", "up", "down", "space", "enter", "escape".
void pressKeys(QDialog& dialog, const QString& keys)
{
    static const QHash<QString, Qt::Key> names = {
        {QStringLiteral("tab"), Qt::Key_Tab},      {QStringLiteral("backtab"), Qt::Key_Backtab},
        {QStringLiteral("up"), Qt::Key_Up},        {QStringLiteral("down"), Qt::Key_Down},
        {QStringLiteral("space"), Qt::Key_Space},  {QStringLiteral("enter"), Qt::Key_Return},
        {QStringLiteral("escape"), Qt::Key_Escape}};
    // The split is on single spaces, so a doubled space yields an empty name, which the check
    // below reports instead of skipping it.
    for (const QString& key : keys.split(QLatin1Char(' '))) {
        QVERIFY2(names.contains(key), qPrintable(key));
        // The focus is asked for again before each key, since Tab and the arrow keys move it. A
        // target kept from the first key would send the rest to the wrong control.
        QWidget* target = dialog.focusWidget();
        QVERIFY2(target, "the dialog lost the focus");
        const Qt::Key code = names.value(key);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so both are sent
        // together.
        QTest::keyClick(target, code, code == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// Three left positions that all differ, so the keypad's place tells what the dialog did: 10050
// after a change to two players, 150 after a change to one, and still 777 if it was not moved.
constexpr std::int16_t kOneLeft = 150;
constexpr std::int16_t kTwoLeft = 10050;
constexpr double kKeypadElsewhere = 777;

} // namespace

// Qt Test runs each private slot as a test, once for each row its _data partner adds, with init
// and cleanup around every row. The rows share the global game state and the window w. The dialog
// tests set the globals by hand and need no play window; the menu tests open one first and check
// that the window acts on what the dialog reports.
class TestOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void numberOfPlayersDialogShowsTheCurrentNumber_data();
    void numberOfPlayersDialogShowsTheCurrentNumber();
    void numberOfPlayersDialogOutcome_data();
    void numberOfPlayersDialogOutcome();
    void numberOfPlayersByKeyboard_data();
    void numberOfPlayersByKeyboard();

    void equationOptionsDialogShowsTheSettings_data();
    void equationOptionsDialogShowsTheSettings();
    void equationOptionsDialogOutcome_data();
    void equationOptionsDialogOutcome();
    void equationOptionsByKeyboard_data();
    void equationOptionsByKeyboard();

    void numberOfPlayersMenuDealsOnlyForAChange_data();
    void numberOfPlayersMenuDealsOnlyForAChange();
    void equationOptionsMenuDealsOnEveryOk_data();
    void equationOptionsMenuDealsOnEveryOk();
    void highestNumberSetsThePointsOfTheNextGame_data();
    void highestNumberSetsThePointsOfTheNextGame();
    void settingsAcceptedDuringADealLeaveOneWholeDeal();
    void captionsShowWhole();

private:
    // Leaves traces that a new game would wipe out: a score and a tile no deal makes.
    void markCurrentGame();
    bool newGameDealt() const;
    // Empty during the tests that use a dialog alone. openPlayWindow fills it for the menu tests,
    // and cleanup destroys it after each row.
    std::unique_ptr<MainWindow> w;
};

void TestOptions::initTestCase()
{
    gametest::prepareEnvironment();
}

void TestOptions::init()
{
    // Every row starts from a default GameState, so a test sets only the fields it cares about,
    // and no setting accepted in one row reaches the next.
    globals() = GameState{};
}

void TestOptions::cleanup()
{
    // Runs even when a failed check has ended the test early, so the play window is gone before
    // init replaces the globals for the next row.
    w.reset();
    // A dialog still open here would mean that a script or a click did not close it, and it would
    // block input to the windows of later rows.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestOptions::markCurrentGame()
{
    // Needs an open play window, and has to come after any reset the test makes itself, since a
    // reset would remove the marks.
    globals().Player1Score = 4;
    w->eq_left[0]->setOp1(99);
}

bool TestOptions::newGameDealt() const
{
    // Both marks must be gone for a new game. After Cancel the score is still 4 and the tile still
    // holds 99, so the result is false; after a deal the score is 0 and the tile has a fresh
    // operand.
    return globals().Player1Score == 0 && w->eq_left[0]->Op1().toInt() != 99;
}

// ---------------------------------------------------------------------------
// frmNumberOfPlayers

void TestOptions::numberOfPlayersDialogShowsTheCurrentNumber_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<bool>>("checked");
    QTest::newRow("one player") << 1 << QList<bool>{true, false};
    QTest::newRow("two players") << 2 << QList<bool>{false, true};
    // A number without a button is kept as it is: nothing is checked and SelectedPlayers is still
    // 3, with no fallback to one or two players.
    QTest::newRow("no such number") << 3 << QList<bool>{false, false};
}

void TestOptions::numberOfPlayersDialogShowsTheCurrentNumber()
{
    QFETCH(int, players);
    QFETCH(QList<bool>, checked);
    globals().NumPlayers = static_cast<std::int16_t>(players);
    NumberOfPlayersDialog dialog(nullptr);

    QCOMPARE(dialog.objectName(), QStringLiteral("frmNumberOfPlayers"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Number of Players"));
    // The frame is reached through the option's parent, so the title check also proves that the
    // option lies inside the group box.
    auto* frame = option(&dialog, QStringLiteral("optNumPlayers_0"))->parentWidget();
    QCOMPARE(qobject_cast<QGroupBox*>(frame)->title(), QStringLiteral("Play Tallyhop as:"));
    QCOMPARE(option(&dialog, QStringLiteral("optNumPlayers_0"))->text(),
             QStringLiteral("One Player Game"));
    QCOMPARE(option(&dialog, QStringLiteral("optNumPlayers_1"))->text(),
             QStringLiteral("Two Player Game"));
    QCOMPARE(dialog.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cmdCancel->text(), QStringLiteral("Cancel"));

    QCOMPARE(checkedStates(&dialog, QStringLiteral("optNumPlayers_"), 2), checked);
    QCOMPARE(dialog.SelectedPlayers, players);
}

void TestOptions::numberOfPlayersDialogOutcome_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("pick"); // -1: the choice is left alone
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("playersAfter");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("keypadLeft");

    // A row counts as accepted only if the dialog is left by OK or Enter and the number differs
    // from the one it opened with. The keypad moves in just those cases.
    QTest::newRow("one to two, OK") << 1 << 1 << "ok" << 2 << true << double(kTwoLeft);
    QTest::newRow("two to one, Enter") << 2 << 0 << "enter" << 1 << true << double(kOneLeft);
    QTest::newRow("one kept, OK") << 1 << 0 << "ok" << 1 << false << kKeypadElsewhere;
    QTest::newRow("two untouched, OK") << 2 << -1 << "ok" << 2 << false << kKeypadElsewhere;
    // A pick of -2 clicks the second option and then the first again. The number is back at 1 when
    // OK is pressed, so the round trip counts as no change: not accepted, and the keypad stays at
    // 777.
    QTest::newRow("there and back, OK") << 1 << -2 << "ok" << 1 << false << kKeypadElsewhere;
    QTest::newRow("one to two, Cancel") << 1 << 1 << "cancel" << 1 << false << kKeypadElsewhere;
    QTest::newRow("two to one, Escape") << 2 << 0 << "escape" << 2 << false << kKeypadElsewhere;
    QTest::newRow("one to two, frame") << 1 << 1 << "close" << 1 << false << kKeypadElsewhere;
}

void TestOptions::numberOfPlayersDialogOutcome()
{
    QFETCH(int, players);
    QFETCH(int, pick);
    QFETCH(QString, how);
    QFETCH(int, playersAfter);
    QFETCH(bool, accepted);
    QFETCH(double, keypadLeft);

    GameState& g = globals();
    g.NumPlayers = static_cast<std::int16_t>(players);
    g.KeypadLeftOnePlayer = kOneLeft;
    g.KeypadLeftTwoPlayers = kTwoLeft;
    // Only OK's own verdict may leave it set.
    g.DialogAccepted = true;
    // A plain widget takes the place of the play window and owns the keypad as its child. It is
    // declared before the dialog, so the keypad outlives the dialog that was given a pointer to
    // it.
    QWidget window;
    auto* keypad = new QWidget(&window);
    pipwick::setGeometry(keypad, {kKeypadElsewhere, 4200, 1452, 1572});

    NumberOfPlayersDialog dialog(keypad);
    showActive(dialog);
    if (pick == -2) {
        choose(dialog.optNumPlayers[1]);
        choose(dialog.optNumPlayers[0]);
    } else if (pick >= 0) {
        choose(dialog.optNumPlayers[static_cast<std::size_t>(pick)]);
        // SelectedPlayers follows the click at once, before OK: option index 1 gives 2. The number
        // in force is checked only after the dialog has been left.
        QCOMPARE(dialog.SelectedPlayers, pick + 1);
    }
    leave(&dialog, how);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(g.NumPlayers, playersAfter);
    QCOMPARE(g.DialogAccepted, accepted);
    // The whole rectangle is compared, so a move may change the left edge only; top, width and
    // height must stay as they were set above.
    QCOMPARE(pipwick::geometry(keypad), QRectF(keypadLeft, 4200, 1452, 1572));
}

void TestOptions::numberOfPlayersByKeyboard_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("playersAfter");
    QTest::addColumn<bool>("accepted");
    // In a group of radio buttons an arrow key moves the focus and checks the neighbour in one
    // step, so Enter can follow directly without Space.
    QTest::newRow("arrow to two, Enter") << 1 << "down enter" << 2 << true;
    QTest::newRow("arrow to one, Enter") << 2 << "up enter" << 1 << true;
    // Round the dialog by Tab: back in the group at the choice, not the first.
    QTest::newRow("Tab round, arrow, Enter") << 2 << "tab tab tab up enter" << 1 << true;
    // Space on a button that is already checked leaves it checked. Enter then confirms an
    // unchanged number, which this dialog does not report as accepted.
    QTest::newRow("Space keeps the choice") << 2 << "space enter" << 2 << false;
    QTest::newRow("arrow, then Escape") << 1 << "down escape" << 1 << false;
}

void TestOptions::numberOfPlayersByKeyboard()
{
    QFETCH(int, players);
    QFETCH(QString, keys);
    QFETCH(int, playersAfter);
    QFETCH(bool, accepted);
    globals().NumPlayers = static_cast<std::int16_t>(players);
    NumberOfPlayersDialog dialog(nullptr);
    showActive(dialog);
    // The key sequences in the rows start from the option in force, so the starting focus is
    // checked first: with two players it must be on index 1.
    QCOMPARE(dialog.focusWidget(), dialog.optNumPlayers[std::size_t(players - 1)]);
    pressKeys(dialog, keys);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(globals().NumPlayers, playersAfter);
    QCOMPARE(globals().DialogAccepted, accepted);
}

// ---------------------------------------------------------------------------
// frmEquationOptions

void TestOptions::equationOptionsDialogShowsTheSettings_data()
{
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QString>("typeChecked");

    QTest::newRow("start-up") << 9 << 0 << QList<bool>{true, false, false, false, false}
                              << "optAddition";
    QTest::newRow("10, subtraction")
        << 10 << 1 << QList<bool>{false, true, false, false, false} << "optSubtraction";
    QTest::newRow("15, multiplication")
        << 15 << 2 << QList<bool>{false, false, false, true, false} << "optMultiplication";
    QTest::newRow("20, division") << 20 << 3 << QList<bool>{false, false, false, false, true}
                                  << "optDivision";
    // 11 lies between two offered numbers and 4 is one past the last type. Neither may be rounded
    // to a neighbour, so both groups show nothing checked.
    QTest::newRow("values with no option")
        << 11 << 4 << QList<bool>{false, false, false, false, false} << "";
}

void TestOptions::equationOptionsDialogShowsTheSettings()
{
    QFETCH(int, highest);
    QFETCH(int, type);
    QFETCH(QList<bool>, checked);
    QFETCH(QString, typeChecked);
    globals().HighestOperand = static_cast<std::int16_t>(highest);
    globals().EquationType = type;
    EquationOptionsDialog dialog;
    showActive(dialog);

    QCOMPARE(dialog.objectName(), QStringLiteral("frmEquationOptions"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Equation Options"));
    QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("frameOperands"))->title(),
             QStringLiteral("Highest Number :"));
    QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("frameEqType"))->title(),
             QStringLiteral("Equation Type:"));
    QStringList captions;
    for (int i = 0; i < 5; ++i) {
        QRadioButton* o = option(&dialog, QStringLiteral("optHighestOperand_%1").arg(i));
        // Radio buttons exclude each other among those with the same parent. The numbers and the
        // types therefore need a frame each; under one parent, choosing a type would uncheck the
        // number.
        QCOMPARE(o->parentWidget()->objectName(), QStringLiteral("frameOperands"));
        captions << o->text();
    }
    for (const char* name : {"optAddition", "optSubtraction", "optMultiplication", "optDivision"}) {
        QRadioButton* o = option(&dialog, QLatin1String(name));
        QCOMPARE(o->parentWidget()->objectName(), QStringLiteral("frameEqType"));
        captions << o->text();
    }
    // Joining the captions in index order also pins which index means which number: index 3 is 15,
    // and the data rows pick by that index.
    QCOMPARE(captions.join(QLatin1Char(',')),
             QStringLiteral("9,10,12,15,20,Addition,Subtraction,Multiplication,Division"));
    // Top to bottom in the order of the lists.
    QVERIFY(dialog.optHighestOperand[0]->y() < dialog.optHighestOperand[4]->y());
    QVERIFY(dialog.optAddition->y() < dialog.optSubtraction->y());
    QVERIFY(dialog.optMultiplication->y() < dialog.optDivision->y());

    QCOMPARE(checkedStates(&dialog, QStringLiteral("optHighestOperand_"), 5), checked);
    QCOMPARE(checkedType(&dialog), typeChecked);
}

void TestOptions::equationOptionsDialogOutcome_data()
{
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("type");
    // The points in force before the dialog opens. Rows are chosen so that a wrong result shows:
    // the one that ends at 12 starts with 2 points and must drop to 1, and the one that ends at 15
    // starts with 1 and must rise to 2.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pickHighest");  // -1: left alone
    QTest::addColumn<QString>("pickType"); // empty: left alone
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("highestAfter");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<int>("pointsAfter");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("15, multiplication: two points") << 9 << 0 << 1 << 3 << "optMultiplication"
                                                    << "ok" << 15 << 2 << 2 << true;
    QTest::newRow("12, division: one point") << 15 << 2 << 2 << 2 << "optDivision"
                                             << "ok" << 12 << 3 << 1 << true;
    QTest::newRow("20, subtraction, Enter") << 9 << 0 << 1 << 4 << "optSubtraction"
                                            << "enter" << 20 << 1 << 2 << true;
    QTest::newRow("10, addition") << 20 << 3 << 2 << 1 << "optAddition"
                                  << "ok" << 10 << 0 << 1 << true;
    // Unlike the dialog for the number of players, OK is accepted here even if nothing was
    // touched, and the Options menu deals a new game because of it.
    QTest::newRow("nothing changed is still accepted") << 10 << 1 << 1 << -1 << ""
                                                       << "ok" << 10 << 1 << 1 << true;
    // With no button checked, OK has no choice to read. The 11 and the 7 stay as they are, but the
    // points are still worked out again from the 11 and fall from 2 to 1.
    QTest::newRow("no option matched: values kept, points from them")
        << 11 << 7 << 2 << -1 << ""
        << "ok" << 11 << 7 << 1 << true;
    QTest::newRow("Cancel after changes") << 9 << 0 << 1 << 4 << "optDivision"
                                          << "cancel" << 9 << 0 << 1 << false;
    // The pick of index 0 is the number 9, which would bring the points down to 1, so the 2 left
    // at the end shows that Escape stored nothing.
    QTest::newRow("Escape after changes") << 15 << 2 << 2 << 0 << "optAddition"
                                          << "escape" << 15 << 2 << 2 << false;
    QTest::newRow("frame after changes") << 9 << 0 << 1 << 3 << "optSubtraction"
                                         << "close" << 9 << 0 << 1 << false;
}

void TestOptions::equationOptionsDialogOutcome()
{
    QFETCH(int, highest);
    QFETCH(int, type);
    QFETCH(int, points);
    QFETCH(int, pickHighest);
    QFETCH(QString, pickType);
    QFETCH(QString, how);
    QFETCH(int, highestAfter);
    QFETCH(int, typeAfter);
    QFETCH(int, pointsAfter);
    QFETCH(bool, accepted);

    GameState& g = globals();
    g.HighestOperand = static_cast<std::int16_t>(highest);
    g.EquationType = type;
    g.PointsPerAnswer = static_cast<std::int16_t>(points);
    // Starts as the opposite of what is expected, so the dialog has to write the flag itself both
    // on OK and on every way of cancelling.
    g.DialogAccepted = !accepted;
    // A setting the dialog has no control for. It is compared again at the end to show that
    // accepting leaves it alone.
    g.LowOperand = 1;
    EquationOptionsDialog dialog;
    showActive(dialog);
    if (pickHighest >= 0)
        choose(dialog.optHighestOperand[static_cast<std::size_t>(pickHighest)]);
    if (!pickType.isEmpty())
        choose(option(&dialog, pickType));
    leave(&dialog, how);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(g.HighestOperand, highestAfter);
    QCOMPARE(g.EquationType, typeAfter);
    QCOMPARE(g.PointsPerAnswer, pointsAfter);
    QCOMPARE(g.DialogAccepted, accepted);
    QCOMPARE(g.LowOperand, 1);
}

void TestOptions::equationOptionsByKeyboard_data()
{
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("highestAfter");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<bool>("accepted");
    // The keyboard starts on the highest number chosen; Tab goes on to the
    // type chosen, and there the arrow keys change it.
    QTest::newRow("Tab to the type chosen, arrow up")
        << 12 << 2 << "tab up enter" << 12 << 1 << true;
    QTest::newRow("arrow down the numbers") << 12 << 2 << "down enter" << 15 << 2 << true;
    // Down goes from 12 to 15, Tab moves to the type, and Shift+Tab returns to the checked 15 and
    // not to the 12 the dialog opened with. One more Down therefore gives 20; a return to 12 would
    // end at 15.
    QTest::newRow("back by Shift+Tab to the new number")
        << 12 << 3 << "down tab backtab down enter" << 20 << 3 << true;
    QTest::newRow("from the first type to the last")
        << 9 << 0 << "tab down down down enter" << 9 << 3 << true;
    QTest::newRow("Space keeps the choice") << 10 << 1 << "tab space enter" << 10 << 1 << true;
    QTest::newRow("arrows, then Escape") << 10 << 1 << "down tab down escape" << 10 << 1 << false;
    // A type with no option of its own shows none: Tab stops at the first,
    // and Space chooses it.
    QTest::newRow("no type chosen, Space") << 9 << 7 << "tab space enter" << 9 << 0 << true;
}

void TestOptions::equationOptionsByKeyboard()
{
    QFETCH(int, highest);
    QFETCH(int, type);
    QFETCH(QString, keys);
    QFETCH(int, highestAfter);
    QFETCH(int, typeAfter);
    QFETCH(bool, accepted);
    GameState& g = globals();
    g.HighestOperand = static_cast<std::int16_t>(highest);
    g.EquationType = type;
    g.DialogAccepted = !accepted;
    EquationOptionsDialog dialog;
    showActive(dialog);
    // The keyboard must start on the number in force, found here by its caption. Rows can
    // therefore only use numbers that have an option of their own.
    QCOMPARE(qobject_cast<QRadioButton*>(dialog.focusWidget())->text(), QString::number(highest));
    pressKeys(dialog, keys);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(g.HighestOperand, highestAfter);
    QCOMPARE(g.EquationType, typeAfter);
    QCOMPARE(g.DialogAccepted, accepted);
}

// ---------------------------------------------------------------------------
// The Options menu on the play window

void TestOptions::numberOfPlayersMenuDealsOnlyForAChange_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<int>("playersAfter");

    QTest::newRow("one to two") << 1 << 1 << "ok" << true << 2;
    QTest::newRow("two to one") << 2 << 0 << "ok" << true << 1;
    QTest::newRow("OK without a change") << 1 << 0 << "ok" << false << 1;
    QTest::newRow("Cancel") << 1 << 1 << "cancel" << false << 1;
    QTest::newRow("frame") << 2 << 0 << "close" << false << 2;
}

void TestOptions::numberOfPlayersMenuDealsOnlyForAChange()
{
    QFETCH(int, players);
    QFETCH(int, pick);
    QFETCH(QString, how);
    QFETCH(bool, newGame);
    QFETCH(int, playersAfter);

    QVERIFY(gametest::openPlayWindow(w, 5));
    GameState& g = globals();
    // If both positions were equal, the keypad check at the end could not tell a move from no
    // move.
    QVERIFY(g.KeypadLeftOnePlayer != g.KeypadLeftTwoPlayers);
    // The two-player starting point is set up by hand, in the same state a dialog would have left:
    // the number, a reset to match it, and the keypad in its place.
    if (players == 2) {
        g.NumPlayers = 2;
        w->ResetGame();
        pipwick::setLeft(w->frameKeypad, g.KeypadLeftTwoPlayers);
    }
    markCurrentGame();
    const QRectF keypadBefore = pipwick::geometry(w->frameKeypad);

    // The answer is prepared before the menu is triggered, because the dialog must be dealt with
    // while the trigger is still running. The lambda captures the row's values by reference, which
    // is fine as they live as long as the script.
    ModalScript answer({{QStringLiteral("frmNumberOfPlayers"), asDialog([&](QDialog* dialog) {
        choose(option(dialog, QStringLiteral("optNumPlayers_%1").arg(pick)));
        leave(dialog, how);
    })}});
    w->mnuNumberOfPlayers->trigger();
    QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
    QVERIFY(answer.finished());

    QCOMPARE(g.NumPlayers, playersAfter);
    QCOMPARE(newGameDealt(), newGame);
    // Holds for the accepted rows too: the flag is down again once the menu action is over, so an
    // old OK cannot be taken for a new one.
    QVERIFY(!g.DialogAccepted);
    QRectF keypadAfter = keypadBefore;
    if (newGame)
        keypadAfter.moveLeft(playersAfter == 2 ? g.KeypadLeftTwoPlayers : g.KeypadLeftOnePlayer);
    QCOMPARE(pipwick::geometry(w->frameKeypad), keypadAfter);

    if (!newGame)
        return;
    const bool two = playersAfter == 2;
    // With one player both boxes belong to that player, so the right one is labelled "Player 1" as
    // well.
    QCOMPARE(w->lblPlayer2->text(), two ? QStringLiteral("Player 2") : QStringLiteral("Player 1"));
    QCOMPARE(w->lblOnePlayerScore->isVisible(), !two);
    QCOMPARE(w->lblTwoPlayerScore_Player1->isVisible(), two);
    QCOMPARE(w->lblTwoPlayerScore_Player2->isVisible(), two);
    QCOMPARE(w->focusWidget(), w->cmdStart);
    // With two players the right box takes only the keypad.
    QTest::keyClicks(w->txtPlayer2, QStringLiteral("12"));
    QCOMPARE(w->txtPlayer2->text(), two ? QString() : QStringLiteral("12"));
}

void TestOptions::equationOptionsMenuDealsOnEveryOk_data()
{
    QTest::addColumn<int>("pickHighest");
    QTest::addColumn<QString>("pickType");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<int>("highestAfter");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<QString>("symbolAfter");

    QTest::newRow("OK, nothing changed") << -1 << ""
                                         << "ok" << true << 9 << 0 << "+";
    // 215 and 247 are the character codes of the multiplication and division signs, × and ÷.
    // Writing them as numbers keeps the source free of non-ASCII characters.
    QTest::newRow("OK, 15 and multiplication") << 3 << "optMultiplication"
                                               << "ok" << true << 15 << 2 << QString(QChar(215));
    QTest::newRow("OK, 20 and division") << 4 << "optDivision"
                                         << "enter" << true << 20 << 3 << QString(QChar(247));
    QTest::newRow("Cancel after changes") << 4 << "optSubtraction"
                                          << "cancel" << false << 9 << 0 << "+";
    QTest::newRow("frame after changes") << 2 << "optDivision"
                                         << "close" << false << 9 << 0 << "+";
}

void TestOptions::equationOptionsMenuDealsOnEveryOk()
{
    QFETCH(int, pickHighest);
    QFETCH(QString, pickType);
    QFETCH(QString, how);
    QFETCH(bool, newGame);
    QFETCH(int, highestAfter);
    QFETCH(int, typeAfter);
    QFETCH(QString, symbolAfter);

    QVERIFY(gametest::openPlayWindow(w, 5));
    markCurrentGame();
    // The dialog twice: the settings chosen, then, at the next opening, the
    // settings in force shown, not the ones abandoned.
    QList<bool> shown;
    QString typeShown;
    // Two answers for the same dialog name, used up in order, one for each opening. The first
    // makes the row's choices; the second only records what is checked and cancels, so that
    // looking changes nothing.
    ModalScript answer({{QStringLiteral("frmEquationOptions"), asDialog([&](QDialog* dialog) {
                             if (pickHighest >= 0)
                                 choose(option(dialog, QStringLiteral("optHighestOperand_%1")
                                                           .arg(pickHighest)));
                             if (!pickType.isEmpty())
                                 choose(option(dialog, pickType));
                             leave(dialog, how);
                         })},
                        {QStringLiteral("frmEquationOptions"), asDialog([&](QDialog* dialog) {
                             shown = checkedStates(dialog, QStringLiteral("optHighestOperand_"), 5);
                             typeShown = checkedType(dialog);
                             leave(dialog, QStringLiteral("cancel"));
                         })}});
    w->mnuEquationOptions->trigger();
    QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
    // One opening, one answer used. A second dialog here would have taken the answer meant for the
    // next trigger below.
    QCOMPARE(answer.seen.size(), 1);

    const GameState& g = globals();
    QCOMPARE(newGameDealt(), newGame);
    QVERIFY(!g.DialogAccepted);
    QCOMPARE(g.HighestOperand, highestAfter);
    QCOMPARE(g.EquationType, typeAfter);
    QCOMPARE(g.OperatorSymbol.toString(), symbolAfter);
    for (std::size_t i = 1; i < 5; ++i) {
        QCOMPARE(w->eq_right[i]->Operator().toString(), symbolAfter);
        QVERIFY(w->eq_right[i]->Op2().toInt() <= highestAfter);
    }

    w->mnuEquationOptions->trigger();
    QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
    QVERIFY(answer.finished());
    // Turns the number into its option index, so 15 gives 3 and only shown[3] may be true. For the
    // cancelled rows this is the index of 9, not of the number that was picked.
    const int highestIndex = QList<int>{9, 10, 12, 15, 20}.indexOf(highestAfter);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(shown[i], i == highestIndex);
    // Listed in the order of the EquationType values, so the type can serve as the index: 2 is
    // optMultiplication.
    const char* const typeNames[] = {"optAddition", "optSubtraction", "optMultiplication",
                                     "optDivision"};
    QCOMPARE(typeShown, QLatin1String(typeNames[typeAfter]));
}

void TestOptions::highestNumberSetsThePointsOfTheNextGame_data()
{
    QTest::addColumn<int>("pickHighest");
    QTest::addColumn<int>("points");
    // The rows lie on both sides of the step in the points: 12 still gives one, while 15 and 20
    // give two.
    QTest::newRow("12 scores one") << 2 << 1;
    QTest::newRow("15 scores two") << 3 << 2;
    QTest::newRow("20 scores two") << 4 << 2;
}

void TestOptions::highestNumberSetsThePointsOfTheNextGame()
{
    QFETCH(int, pickHighest);
    QFETCH(int, points);
    QVERIFY(gametest::openPlayWindow(w, 5));
    ModalScript answer({{QStringLiteral("frmEquationOptions"), asDialog([&](QDialog* dialog) {
        choose(option(dialog, QStringLiteral("optHighestOperand_%1").arg(pickHighest)));
        leave(dialog, QStringLiteral("ok"));
    })}});
    w->mnuEquationOptions->trigger();
    QVERIFY(answer.finished());

    w->cmdStart->click();
    // The ticks are called directly, so the test does not wait for the real timer. After 149 of
    // them the answer is filled in, and the one tick that follows is where it must score.
    for (int i = 0; i < 149; ++i)
        w->tmrMove_Timer();
    const pipwick::CTile* target = w->targetTile();
    // The sum is the right answer because the dialog was accepted with the type untouched, which
    // leaves the start-up addition in force.
    w->txtPlayer1->setText(QString::number(target->Op1().toInt() + target->Op2().toInt()));
    w->tmrMove_Timer();
    QCOMPARE(globals().Player1Score, points);
    QCOMPARE(w->lblOnePlayerScore->text(), QString::number(points));
}

void TestOptions::settingsAcceptedDuringADealLeaveOneWholeDeal()
{
    QVERIFY(gametest::openPlayWindow(w, 5));
    // Reset deals tile by tile, and each tile lets pending events run; the
    // Options menu is usable then. Division is chosen and accepted in the
    // middle of the left column's deal of an addition game.
    bool opened = false;
    // Opens the dialog once only. The exchange reads the flag and clears it together; without
    // that, the division deal would set Op2 on the same tile and open the dialog again. The lambda
    // is mutable because the flag lives in its own capture.
    const auto once = [&, armed = true](const QString& name) mutable {
        if (name != QLatin1String("Op2") || !std::exchange(armed, false))
            return;
        // Queued, so the menu is not triggered from inside the tile's property change but when the
        // deal next lets pending events run. With the window as context, the call is dropped if
        // the window is gone by then.
        QMetaObject::invokeMethod(
            w.get(),
            [&] {
                opened = true;
                w->mnuEquationOptions->trigger();
            },
            Qt::QueuedConnection);
    };
    // The third of five left tiles, so some tiles are already dealt as additions and others are
    // still to come when the settings change.
    connect(w->eq_left[2], &pipwick::Control::propertyChanged, this, once);
    ModalScript answer({{QStringLiteral("frmEquationOptions"), asDialog([&](QDialog* dialog) {
        choose(option(dialog, QStringLiteral("optDivision")));
        leave(dialog, QStringLiteral("ok"));
    })}});
    w->cmdReset->click();
    // Without this check the test could pass without having opened the dialog during the deal,
    // which is the situation it is about.
    QVERIFY(opened);
    QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
    QVERIFY(answer.finished());

    // Every tile belongs to the division game: exact, and each column's first
    // operands all different.
    QCOMPARE(globals().EquationType, 3);
    // Going through the list copies the containers but not the tiles: the pointers still lead to
    // the ones on the window.
    for (const auto& column : {w->eq_left, w->eq_right}) {
        QSet<int> firsts;
        for (const pipwick::CTile* tile : column) {
            const int a = tile->Op1().toInt();
            const int b = tile->Op2().toInt();
            QCOMPARE(tile->Operator().toString(), QString(QChar(247)));
            // The test for zero comes first, so the remainder is never taken by zero. 12 and 4
            // would pass; 7 and 3 left over from an addition would fail with "7 / 3" in the
            // message.
            QVERIFY2(b != 0 && a % b == 0, qPrintable(QStringLiteral("%1 / %2").arg(a).arg(b)));
            firsts.insert(a);
        }
        // A set drops duplicates, so five tiles with one repeated first operand would give a size
        // of 4.
        QCOMPARE(firsts.size(), 5);
    }
    // The interrupted deal must still finish properly, with the Start button usable and holding
    // the focus.
    QVERIFY(w->cmdStart->isEnabled());
    QCOMPARE(w->focusWidget(), w->cmdStart);
}

void TestOptions::captionsShowWhole()
{
    NumberOfPlayersDialog players(nullptr);
    EquationOptionsDialog equations;
    // A title bar in the desktop's bold type, with room beside it for the
    // window manager's icon and three buttons.
    QFont title = QApplication::font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&players, &equations}) {
        dialog->show();
        // Each of the four extra items is allowed a square as high as the text. A title 140 pixels
        // wide in a font 17 pixels high thus needs a dialog at least 140 + 4 * 17 = 208 pixels
        // wide.
        QVERIFY(dialog->width() >=
                metrics.horizontalAdvance(dialog->windowTitle()) + 4 * metrics.height());
    }
    QCOMPARE(players.windowTitle(), QStringLiteral("Number of Players"));
    QCOMPARE(equations.windowTitle(), QStringLiteral("Equation Options"));
}

// Supplies main with a QApplication, which the widgets need. The generated moc code is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
