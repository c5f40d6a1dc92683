// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the user's language: which translation a user's languages
// choose, a few texts of every window in German, translated texts that fit
// their controls, and catalogues whose translations keep what the program
// fills in.
#include "gametest.h"

#include <game/aboutdialog.h>
#include <game/endgamedialog.h>
#include <game/equationoptionsdialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/numberofplayersdialog.h>
#include <game/rally.h>
#include <game/sound.h>
#include <game/splashwindow.h>
#include <game/translations.h>

#include <halloffame/hof.h>
#include <pipwick/control.h>
#include <pipwick/ctile.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace tallyhop;
using gametest::ModalScript;

namespace {

// Fixed locales, so that the results do not depend on the language of the machine running the
// tests.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);

QString textOf(const QWidget* window, const char* name)
{
    // Looks the control up by object name, at any depth below the window. A missing control gives
    // a null pointer, which passes through each cast and ends at the marker text.
    const QObject* child = window->findChild<QObject*>(QLatin1String(name));
    if (auto* label = qobject_cast<const QLabel*>(child))
        return label->text();
    // Push buttons and radio buttons both derive from QAbstractButton, so this one branch reads
    // either.
    if (auto* button = qobject_cast<const QAbstractButton*>(child))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(child))
        return box->title();
    // A text no caption has, so the comparison fails and its message names the control that was
    // not found.
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QString standardButtonText(const QDialogButtonBox* box, QDialogButtonBox::StandardButton which)
{
    // The box may be null, as when findChild() found none, and the button may be missing from it;
    // both give an empty text, which differs from the caption expected.
    const QPushButton* button = box ? box->button(which) : nullptr;
    return button ? button->text() : QString();
}

bool insideControl(const QWidget* widget, const QWidget* top)
{
    // The walk begins with the widget itself, so a control counts as inside itself, and it ends
    // before the top window, whose own type is not looked at.
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        if (qobject_cast<const pipwick::Control*>(w))
            return true;
    }
    return false;
}

// The texts of a window that its controls cut off: a label line wider than the
// label, wrapped text taller than it, a caption wider than its button. The
// library's controls draw numbers of their own and are left out.
QStringList cutTexts(const QWidget* top)
{
    QStringList cut;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        // Visibility is taken relative to the window, so the check also works on a window that is
        // not on screen, while controls hidden within it are skipped.
        if (!w->isVisibleTo(top) || insideControl(w, top))
            continue;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            // The room left for text inside the frame and the label's margin, which is taken off
            // on all four sides.
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            const QFontMetrics metrics(label->font());
            // Some texts break their lines with "\r\n". Turned into "\n" first, no stray carriage
            // return is measured along with a line.
            const QStringList lines = QString(label->text())
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                          .split(u'\n');
            bool fits = true;
            if (label->wordWrap()) {
                // For wrapped text the width is given and only the height can run out, so the
                // label is asked how tall the text gets at its present width.
                fits = label->heightForWidth(label->width()) <= label->height();
            } else {
                for (const QString& line : lines)
                    fits = fits && metrics.horizontalAdvance(line) <= room.width();
                // Every line takes the font's height: three lines of 16 pixels need 48 pixels of
                // room. The font's leading is allowed as slack.
                fits = fits && metrics.height() * lines.size() <= room.height() + metrics.leading();
            }
            if (!fits)
                cut << w->objectName() + QStringLiteral(": ") + label->text();
        } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
            // As much room as the button's own size hint asks for its text.
            const QString text = QString(button->text()).remove(u'&');
            const QStyle* style = button->style();
            // The button margin counts once and the frame twice, left and right. With a margin of
            // 6 and a frame of 2 that is 10 pixels, so a text of 70 needs a button at least 80
            // wide. The ampersand was taken out above because it is not drawn.
            const int margins =
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            if (button->fontMetrics().horizontalAdvance(text) + margins > button->width())
                cut << w->objectName() + QStringLiteral(": ") + text;
        } else if (auto* option = qobject_cast<const QRadioButton*>(w)) {
            // The size hint includes the round indicator and the gap beside it, not just the text.
            if (option->sizeHint().width() > option->width())
                cut << w->objectName() + QStringLiteral(": ") + option->text();
        } else if (auto* box = qobject_cast<const QGroupBox*>(w)) {
            // The minimum size hint takes in the title's width. Boxes without a title are passed
            // over, as they have no text to cut off.
            if (!box->title().isEmpty() && box->minimumSizeHint().width() > box->width())
                cut << w->objectName() + QStringLiteral(": ") + box->title();
        }
    }
    return cut;
}

// Shown, so that its layout has given every control its size.
template <typename Dialog> QStringList cutTextsOfDialog(Dialog& dialog)
{
    dialog.show();
    // A dialog that never appears has no layout to measure, so it is reported as a fault and not
    // as a dialog in which everything fits.
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("not shown: ") + dialog.objectName()};
    QStringList cut = cutTexts(&dialog);
    // The faults of several dialogs end up in one list; the prefix tells them apart, in the form
    // dialog/control: text.
    for (QString& text : cut)
        text.prepend(dialog.objectName() + QLatin1Char('/'));
    return cut;
}

// Sets up the end of a game as GameOver leaves it: two players, player 1
// missed 45 for 54 with 3 points each.
void endTwoPlayerGame()
{
    // There is one game state for the whole process, and the dialogs read it when they are built.
    // So this has to run before the dialog is constructed.
    GameState& g = globals();
    g.NumPlayers = 2;
    const rally::Result result = rally::gameResult({3, 3});
    // The names are words in the language in force at this moment, such as "Spieler 2". A
    // translation must be in place before this function is called, or be gone already if English
    // is wanted.
    g.WinnerScore = result.winnerScore;
    g.WinnerName = result.winnerName;
    g.LoserName = result.loserName;
    g.NoAnswer = false;
    // An answer below the correct one, 45 against 54, leads to the sentence that calls it too low.
    g.EnteredAnswer = 45;
    g.CorrectAnswer = 54;
    g.MissedOp1 = 6;
    g.MissedOp2 = 9;
    g.OperatorSymbol = QStringLiteral("\u00d7");
}

// The letters after the ampersands of some captions; a letter given twice
// is kept twice.
QString accessKeys(const QStringList& captions)
{
    QString keys;
    for (const QString& caption : captions) {
        // Only the first ampersand of a caption is looked at. "&Spiel" gives "s" and "Ü&ber
        // Tallyhop" gives "b"; a caption without one adds nothing, which leaves the result shorter
        // than the list. Letters are made lower case because Alt with S is the same key either
        // way.
        const qsizetype at = caption.indexOf(u'&');
        if (at >= 0 && at + 1 < caption.size())
            keys += caption.at(at + 1).toLower();
    }
    return keys;
}

QStringList placeholders(const QString& text)
{
    // Matches numbered markers such as %1 and the count marker %n. The expression is static, so it
    // is compiled once for all the messages checked.
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorted because a translation may put its markers in another order: "%2 von %1" and "%1 of
    // %2" both give %1, %2. A marker that is lost or doubled still makes the lists differ.
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void languageIsTheFirstOneTheGameIsTranslatedInto_data();
    void languageIsTheFirstOneTheGameIsTranslatedInto();
    void programSpeaksTheUsersLanguageFromTheStart_data();
    void programSpeaksTheUsersLanguageFromTheStart();
    void helpPageIsChosenByLanguageWithEnglishLast_data();
    void helpPageIsChosenByLanguageWithEnglishLast();

    void playWindowSpeaksGerman();
    void optionDialogsSpeakGerman();
    void endDialogsSpeakGerman();
    void aboutSplashAndDirectionsSpeakGerman();
    void hallOfFameSpeaksGermanWithQtsOwnButtons();
    void englishTextsAreBackOnceTheTranslationGoes();

    void accessKeysStayUniqueInEveryMenu_data();
    void accessKeysStayUniqueInEveryMenu();
    void translatedTextsFitTheirControls_data();
    void translatedTextsFitTheirControls();
    void catalogueTranslationsKeepPlaceholdersAndAccessKeys_data();
    void catalogueTranslationsKeepPlaceholdersAndAccessKeys();
};

void TestTranslations::initTestCase()
{
    gametest::prepareEnvironment();
    // No step and no hold, so the tests do not wait for splash timing that is of no interest here.
    SplashWindow::setTiming({0, 0});
}

void TestTranslations::init()
{
    // Runs before each test and each data row. The state is shared, so players, names or answers
    // set by one test would otherwise show up in the texts of the next.
    globals() = GameState{};
    globals().NumPlayers = 1;
}

void TestTranslations::languageIsTheFirstOneTheGameIsTranslatedInto_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German, Germany") << kGerman << "de";
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("French, France") << kFrench << "fr";
    QTest::newRow("French, Canada") << QLocale(QLocale::French, QLocale::Canada) << "fr";
    // An empty language stands for the texts in the source code, which are English. Languages
    // without a catalogue end up there too.
    QTest::newRow("English stays English")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "";
    QTest::newRow("untranslated Japanese") << QLocale(QLocale::Japanese) << "";
    QTest::newRow("the C locale") << QLocale::c() << "";
}

void TestTranslations::languageIsTheFirstOneTheGameIsTranslatedInto()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    // The translation is in force as long as this object lives, so it needs a name that lasts to
    // the end of the test. It also comes before the window, whose texts are set as it is built.
    const Translations translations(locale);
    // Compares with the "language" column of the current row.
    QTEST(translations.language(), "language");
    MainWindow window;
    // The language code alone would not show that a catalogue was loaded; a button's caption does.
    const QString expected = language == QLatin1String("de")   ? QStringLiteral("Neues Spiel")
                             : language == QLatin1String("fr") ? QStringLiteral("Réinitialiser")
                                                               : QStringLiteral("Reset");
    QCOMPARE(window.cmdReset->text(), expected);
}

void TestTranslations::programSpeaksTheUsersLanguageFromTheStart_data()
{
    // The value of the LANGUAGE variable: languages in order of preference, separated by colons.
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    // With --help the program prints its text and ends, so no window has to be closed.
    const QStringList help{QStringLiteral("--help")};
    // "Optionen:" is a heading from Qt's own command line parser, so this row also needs Qt's
    // German texts to be loaded.
    QTest::newRow("German, with Qt's own words")
        << "de" << help << "Ein Rechentrainingsspiel für einen oder zwei Spieler.\n\nOptionen:";
    QTest::newRow("French of Canada")
        << "fr_CA" << help << "Un jeu d’entraînement au calcul pour un ou deux joueurs.";
    // Spanish has no translation, so the choice moves on to French and never gets to German.
    QTest::newRow("the first translated one")
        << "es:fr:de" << help << "Un jeu d’entraînement au calcul pour un ou deux joueurs.";
    QTest::newRow("French before German, whatever the region")
        << "fr_BE:de_DE" << help << "Un jeu d’entraînement au calcul pour un ou deux joueurs.";
    // English needs no catalogue but still counts as a language the game speaks; the German after
    // it must not be chosen.
    QTest::newRow("English first")
        << "en_US:de" << help << "An arithmetic-drill game for one or two players.";
    QTest::newRow("German complaint") << "de" << QStringList{QStringLiteral("spiel")}
                                      << "Unerwartetes Argument „spiel“: Tallyhop nimmt nur "
                                         "Optionen an (siehe --help).";
}

void TestTranslations::programSpeaksTheUsersLanguageFromTheStart()
{
    QFETCH(QString, languages);
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    // The language is settled as the program starts, so each row runs the real program in a
    // process of its own.
    QProcess program;
    // Starts from the environment of the test run and changes one variable, so that the program
    // still finds everything else it needs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), languages);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALLYHOP_EXECUTABLE), arguments);
    // Also false when the program could not be started at all. Twenty seconds leave time for a
    // slow machine.
    QVERIFY2(program.waitForFinished(20000), "the program did not stop by itself");
    // Help and complaints may go to different streams, so both are read and searched together.
    const QString said =
        QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(said.contains(text), qPrintable(said));
}

void TestTranslations::helpPageIsChosenByLanguageWithEnglishLast_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << kGerman << "directions_de.html"
                            << "So spielst du Tallyhop";
    QTest::newRow("Swiss French") << QLocale(QLocale::French, QLocale::Switzerland)
                                  << "directions_fr.html"
                                  << "Comment jouer à Tallyhop";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << "directions.html"
                             << "How to play Tallyhop";
    QTest::newRow("no page in Italian") << QLocale(QLocale::Italian) << "directions.html"
                                        << "How to play Tallyhop";
}

void TestTranslations::helpPageIsChosenByLanguageWithEnglishLast()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    // The locale is passed in directly, so no translation has to be installed for this choice.
    const QString path = defaultHelpFilePath(locale);
    QTEST(QFileInfo(path).fileName(), "page");
    HelpWindow help(nullptr);
    help.showContents(path);
    // The window takes its title from the page, which proves that the chosen file exists and was
    // read, not just named.
    QCOMPARE(help.windowTitle(), title);
}

void TestTranslations::playWindowSpeaksGerman()
{
    const Translations german(kGerman);
    MainWindow window;
    window.Form_Load();
    QCOMPARE(window.mnuGame->title(), QStringLiteral("&Spiel"));
    QCOMPARE(window.mnuHallOfFame->title(), QStringLiteral("&Ruhmeshalle"));
    QCOMPARE(window.mnuEquationOptions->text(), QStringLiteral("&Rechenoptionen"));
    QCOMPARE(window.mnuAbout->text(), QStringLiteral("Ü&ber Tallyhop"));
    QCOMPARE(window.cmdReset->text(), QStringLiteral("Neues Spiel"));
    QCOMPARE(window.cmdQuit->text(), QStringLiteral("Beenden"));
    QCOMPARE(window.cmdKey[10]->text(), QStringLiteral("Löschen"));
    QCOMPARE(window.lblScore->text(), QStringLiteral("Punkte"));
    QCOMPARE(window.lblPlayer1->text(), QStringLiteral("Spieler 1"));
    // With one player both sides of the window belong to player 1, so the second label also says
    // "Spieler 1".
    QCOMPARE(window.lblPlayer2->text(), QStringLiteral("Spieler 1"));
    // ResetGame() sets the labels anew from the number of players, so the number has to be changed
    // first.
    globals().NumPlayers = 2;
    window.ResetGame();
    QCOMPARE(window.lblPlayer2->text(), QStringLiteral("Spieler 2"));
    // What a screen reader says: the game's own words and the tiles' (the
    // library's catalogue).
    QCOMPARE(window.txtPlayer2->accessibleName(), QStringLiteral("Antwort von Spieler 2, rechts"));
    pipwick::CTile* tile = window.eq_left[0];
    tile->setOperator(QString(QChar(0x00D7)));
    tile->setOp1(3);
    tile->setOp2(7);
    // The spoken text is put together from operator, operands and draw state, so all of them are
    // set before it is read. The multiplication sign is spoken as the word "mal".
    tile->setDrawState(pipwick::tile_math_symbol);
    QCOMPARE(tile->spokenText(), QStringLiteral("3 mal 7"));
    // The accessible name adds the tile's place to the spoken text: the first tile of the left
    // side is row 1.
    QCOMPARE(tile->accessibleName(), QStringLiteral("3 mal 7, links, Reihe 1"));

    QString message;
    // The script is made before the call that opens the message box, because that call does not
    // return until the box is closed, which the step itself does.
    ModalScript wrongPassword({{QString(), [&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        box->close();
    }}});
    window.HOF_IncorrectPasswordEntered();
    QCOMPARE(message, QStringLiteral("Leider ist das nicht das richtige Passwort."));
}

void TestTranslations::optionDialogsSpeakGerman()
{
    const Translations german(kGerman);
    NumberOfPlayersDialog players(nullptr);
    QCOMPARE(players.windowTitle(), QStringLiteral("Anzahl der Spieler"));
    QCOMPARE(textOf(&players, "framePlayers"), QStringLiteral("Tallyhop spielen mit:"));
    QCOMPARE(textOf(&players, "optNumPlayers_1"), QStringLiteral("Zwei Spielern"));
    QCOMPARE(textOf(&players, "cmdCancel"), QStringLiteral("Abbrechen"));

    EquationOptionsDialog equations(nullptr);
    QCOMPARE(equations.windowTitle(), QStringLiteral("Rechenoptionen"));
    QCOMPARE(textOf(&equations, "frameOperands"), QStringLiteral("Größte Zahl:"));
    QCOMPARE(textOf(&equations, "optSubtraction"), QStringLiteral("Subtraktion"));
    // The highest numbers stay numbers: they are read back as the setting.
    QCOMPARE(textOf(&equations, "optHighestOperand_3"), QStringLiteral("15"));
}

void TestTranslations::endDialogsSpeakGerman()
{
    const Translations german(kGerman);
    // Comes after the translation, as the names of winner and loser are put into words here.
    endTwoPlayerGame();
    QCOMPARE(globals().WinnerName, QStringLiteral("Spieler 2"));

    EndGameDialog end({}, {});
    QCOMPARE(end.windowTitle(), QStringLiteral("Spielende"));
    QCOMPARE(end.lblGameOver->text(),
             QStringLiteral("Schade, Spieler 1, deine Antwort 45 war zu niedrig.\r\n"
                            "Spieler 2 gewinnt!"));
    QCOMPARE(end.lblCorrectAnswer->text(), QStringLiteral("6 \u00d7 9 = 54"));
    QCOMPARE(end.cmdPlayAgain->text(), QStringLiteral("Nochmal spielen"));

    // The same state turned into a single player who ran out of time, which selects the other
    // sentence. It is changed before the next dialog is built.
    globals().NumPlayers = 1;
    globals().NoAnswer = true;
    GetNameDialog name;
    QCOMPARE(name.lblGameOver->text(),
             QStringLiteral("Schade, du hast deine Antwort nicht rechtzeitig eingegeben."));
    QCOMPARE(name.lblEnterName->text(),
             QStringLiteral("Gib deinen Namen ein und klicke dann auf OK"));
    // No name has been typed, so OK stores the substitute name, and that is translated as well.
    name.cmdOK_Click();
    QCOMPARE(globals().PlayerName, QStringLiteral("Anonym"));
}

void TestTranslations::aboutSplashAndDirectionsSpeakGerman()
{
    const Translations german(kGerman);
    AboutDialog about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Über Tallyhop"));
    QCOMPARE(about.lblCredits->text(), QStringLiteral("© Tallyhop-Team"));
    SplashWindow splash;
    QCOMPARE(splash.lblCredits->text(), QStringLiteral("© Tallyhop-Team"));

    HelpWindow help(nullptr);
    // A file that does not exist brings up the program's own message. With no page to take a title
    // from, the window falls back to a translated title of its own.
    help.showContents(QDir::temp().filePath(QStringLiteral("no-such-directions.html")));
    QVERIFY(help.viewer->toPlainText().startsWith(
        QStringLiteral("Die Anleitung konnte nicht geöffnet werden")));
    QCOMPARE(help.windowTitle(), QStringLiteral("Anleitung für Tallyhop"));
}

void TestTranslations::hallOfFameSpeaksGermanWithQtsOwnButtons()
{
    const Translations german(kGerman);
    famery::HOF hof;
    hof.LoadRecords();
    // The table must be empty for the text about an empty Hall of Fame to appear.
    hof.DeleteAllRecords();

    // The table, the play-again question and the choice of a password, in turn.
    QStringList seen;
    // One step for each modal window, in the order the calls below open them. Each step must close
    // its window, since the call that opened it is waiting for that.
    ModalScript windows({{QStringLiteral("hofRecords"),
                          [&](QWidget* dialog) {
                              seen << textOf(dialog, "lblHeading") << textOf(dialog, "lblEmpty")
                                   << standardButtonText(dialog->findChild<QDialogButtonBox*>(),
                                                         QDialogButtonBox::Close);
                              dialog->close();
                          }},
                         {QString(),
                          [&](QWidget* box) {
                              auto* message = static_cast<QMessageBox*>(box);
                              // Takes only the first line of the message, up to the first line
                              // break; the rest is not compared.
                              seen << message->text().section(u'\n', 0, 0)
                                   << message->button(QMessageBox::Yes)->text()
                                   << message->button(QMessageBox::No)->text();
                              // Answering No is what makes AskPlayAgain() return false below.
                              message->button(QMessageBox::No)->click();
                          }},
                         {QStringLiteral("hofChoosePassword"), [&](QWidget* dialog) {
                              seen << textOf(dialog, "lblHint")
                                   << standardButtonText(dialog->findChild<QDialogButtonBox*>(),
                                                         QDialogButtonBox::Cancel);
                              static_cast<QDialog*>(dialog)->reject();
                          }}});
    hof.ShowRecords();
    QCOMPARE(seen, (QStringList{QStringLiteral("Ruhmeshalle"),
                                QStringLiteral("Die Ruhmeshalle ist leer."),
                                QStringLiteral("Schließen")}));

    // The steps of the script all add to the same list, so it is emptied before each window to
    // compare that window's texts alone.
    seen.clear();
    QVERIFY(!hof.AskPlayAgain());
    QCOMPARE(seen, (QStringList{QStringLiteral("Glückwunsch, dein Ergebnis steht jetzt in der "
                                               "Ruhmeshalle!"),
                                QStringLiteral("&Ja"), QStringLiteral("&Nein")}));

    seen.clear();
    // With no password file there is no password yet, so the prompt opens the window for choosing
    // one, which the third step expects.
    QFile::remove(famery::HOF::passwordFilePath());
    hof.PromptForPassword();
    QCOMPARE(seen, (QStringList{QStringLiteral("Gib das Passwort ein und darunter noch einmal."),
                                QStringLiteral("Abbrechen")}));
    // The script's own account of a failure is checked first because it says what went wrong;
    // finished() then makes sure that no expected window failed to open.
    QVERIFY2(windows.failure.isEmpty(), qPrintable(windows.failure));
    QVERIFY(windows.finished());
}

void TestTranslations::englishTextsAreBackOnceTheTranslationGoes()
{
    {
        // Lives only to the end of this block. Leaving it takes the French texts out again, so the
        // names and the dialog made afterwards must be English.
        const Translations french(kFrench);
    }
    endTwoPlayerGame();
    EndGameDialog end({}, {});
    QCOMPARE(end.lblGameOver->text(),
             QStringLiteral("Sorry, Player 1, your answer of 45 was too low.\r\nPlayer 2 wins!"));
    QCOMPARE(end.cmdPlayAgain->text(), QStringLiteral("Play Again"));
}

void TestTranslations::accessKeysStayUniqueInEveryMenu_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << kGerman;
    QTest::newRow("French") << kFrench;
}

void TestTranslations::accessKeysStayUniqueInEveryMenu()
{
    QFETCH(QLocale, locale);
    const Translations translations(locale);
    MainWindow window;
    // The first group holds the titles in the menu bar; one group for the entries of each menu
    // follows. Keys have to differ within a group, while two menus may use the same letter.
    QList<QStringList> groups{{}};
    for (const QMenu* menu :
         {window.mnuGame, window.mnuOptions, window.mnuHallOfFame, window.mnuHelp}) {
        groups.first() << menu->title();
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        groups << items;
    }
    for (const QStringList& captions : std::as_const(groups)) {
        const QString keys = accessKeys(captions);
        // As many keys as captions means that each caption has one. An entry without an ampersand
        // makes the string too short.
        QCOMPARE(keys.size(), captions.size());
        // Counts each letter in its group; on failure the message lists all captions of the group,
        // so the pair that clashes can be found.
        for (const QChar key : keys)
            QVERIFY2(keys.count(key) == 1, qPrintable(captions.join(QStringLiteral(", "))));
    }
}

void TestTranslations::translatedTextsFitTheirControls_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSize>("screen");
    // Three languages on three screen sizes make nine rows. English is among them because the
    // original texts have to fit as well.
    for (const auto& [name, locale] :
         {std::pair{"English", QLocale(QLocale::English)}, std::pair{"German", kGerman},
          std::pair{"French", kFrench}}) {
        for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024)}) {
            QTest::addRow("%s, %dx%d", name, screen.width(), screen.height()) << locale << screen;
        }
    }
}

void TestTranslations::translatedTextsFitTheirControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QSize, screen);
    const Translations translations(locale);
    QStringList cut;

    MainWindow window;
    globals().NumPlayers = 2;
    window.ResetGame();
    // Both sides are passed multiplied by 15, so 640 x 480 goes in as 9600 x 7200. The window is
    // not shown; scaling alone gives the controls their sizes.
    window.ScaleLayout(screen.width() * 15, screen.height() * 15);
    cut << cutTexts(&window);
    // The player labels depend on the number of players, so the window is measured once for two
    // and once for one.
    globals().NumPlayers = 1;
    window.ResetGame();
    cut << cutTexts(&window);

    // The dialogs keep their own sizes, whatever the screen.
    if (screen == QSize(640, 480)) {
        NumberOfPlayersDialog players(nullptr);
        cut << cutTextsOfDialog(players);
        EquationOptionsDialog equations(nullptr);
        cut << cutTextsOfDialog(equations);
        AboutDialog about;
        cut << cutTextsOfDialog(about);
        SplashWindow splash;
        // The splash reveals these lines only while it runs. Shown by hand here, they are not
        // skipped as hidden, and the splash itself need not be opened.
        for (QLabel* line : {splash.lblTitle, splash.lblVersion, splash.lblCredits})
            line->show();
        cut << cutTexts(&splash);
        // Fills in the result that both dialogs below turn into text as they are built.
        endTwoPlayerGame();
        EndGameDialog end({}, {});
        cut << cutTextsOfDialog(end);
        GetNameDialog name;
        cut << cutTextsOfDialog(name);
    }
    // The faults of all windows are collected first, so one run lists every text that is cut off
    // in this language and size.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestTranslations::catalogueTranslationsKeepPlaceholdersAndAccessKeys_data()
{
    QTest::addColumn<QString>("catalogue");
    // The catalogues are read from the source tree, whose path is set when the test is built, and
    // not from the compiled translations.
    const QDir source(QStringLiteral(TALLYHOP_SOURCE_DIR));
    int rows = 0;
    for (const char* folder : {"game/translations", "halloffame/translations"}) {
        const QDir dir(source.filePath(QLatin1String(folder)));
        for (const QString& file : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
            QTest::newRow(qPrintable(file)) << dir.filePath(file);
            ++rows;
        }
    }
    // Two languages in two folders make four rows. A wrong path would give fewer, and the test
    // would then have little or nothing to check.
    QVERIFY2(rows >= 4, "German and French catalogues of the game and the Hall of Fame");
}

void TestTranslations::catalogueTranslationsKeepPlaceholdersAndAccessKeys()
{
    QFETCH(QString, catalogue);
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList faults;
    int messages = 0;
    QString source;
    // Ends at the end of the document or at an error; which of the two it was is settled after the
    // loop.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Kept until the translation that follows it in the same message. readElementText()
            // reads up to the closing tag and raises an error if it meets a child element.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const QString translation = xml.readElementText();
            // Reports at most one fault for each message, the missing translation first. For
            // ampersands only the number must agree, as the letter may change: "&Game" and
            // "&Spiel" have one each.
            if (translation.isEmpty())
                faults << QStringLiteral("not translated: ") + source;
            else if (placeholders(translation) != placeholders(source))
                faults << QStringLiteral("placeholders differ: ") + source;
            else if (source.count(u'&') != translation.count(u'&'))
                faults << QStringLiteral("access keys differ: ") + source;
        }
    }
    // Without this, a file that breaks off or is malformed would count as checked even though its
    // later messages were never read.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A well-formed file without any message has no faults either, so it must not pass on that
    // ground.
    QVERIFY(messages > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Provides main() with the QApplication that the windows need; the generated .moc file is included
// here because the test class is declared in this source file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
