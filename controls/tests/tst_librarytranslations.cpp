// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The library speaks the user's language by itself: a host that does
// nothing hears the tiles in German or French, one that turns this off or
// loads a catalogue of its own has the last word, and a catalogue is never
// installed twice.
#include <pipwick/ctile.h>
#include <pipwick/translations.h>

#include <QProcess>
#include <QTest>
#include <QTranslator>

using namespace pipwick;

namespace {

// Builds a fresh tile for each call, so the words come from the translators installed at that
// moment and not from text drawn under an earlier language. With 5 and 6 it gives "5 mal 6" in
// German.
QString spokenTimes(int first, int second)
{
    CTile tile;
    tile.setOp1(first);
    tile.setOperator(QString(QChar(0x00D7)));
    tile.setOp2(second);
    // A tile speaks what it has drawn, so without this step the new operands would not be in the
    // text.
    tile.DrawEquation();
    return tile.spokenText();
}

} // namespace

class TestLibraryTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so a language loaded by one
    // does not reach the next.
    void cleanup() { unloadTranslations(); }

    void hostThatDoesNothingHearsTheUsersLanguage_data();
    void hostThatDoesNothingHearsTheUsersLanguage();
    void loadingPicksTheFirstTranslatedLanguage_data();
    void loadingPicksTheFirstTranslatedLanguage();
    void aNewLanguageReplacesTheOldOneAndUnloadingLeavesEnglish();
    void aHostsOwnTranslatorInstalledLaterWins();
};

void TestLibraryTranslations::hostThatDoesNothingHearsTheUsersLanguage_data()
{
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("switchedOff");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German") << "de"
                            << "" << QStringList() << "5 mal 6";
    QTest::newRow("French") << "fr"
                            << "" << QStringList() << "5 fois 6";
    // There is no need for an Austrian catalogue: de_AT is served by the German one.
    QTest::newRow("German of Austria") << "de_AT"
                                       << "" << QStringList() << "5 mal 6";
    // LANGUAGE is a list in order of preference, parted by colons. Spanish has no catalogue, so
    // the search goes on to French.
    QTest::newRow("untranslated first, then French") << "es:fr"
                                                     << "" << QStringList() << "5 fois 6";
    // English needs no catalogue but still counts as a match: the search ends there and does not
    // go on to the German behind it.
    QTest::newRow("English first") << "en_GB:de"
                                   << "" << QStringList() << "5 times 6";
    QTest::newRow("switched off by the environment") << "de"
                                                     << "1" << QStringList() << "5 times 6";
    // The value decides, not the mere presence of the variable: 1 switches the translations off, 0
    // leaves them on.
    QTest::newRow("switched off with 0 means on") << "de"
                                                  << "0" << QStringList() << "5 mal 6";
    QTest::newRow("switched off by the host")
        << "de"
        << "" << QStringList{QStringLiteral("--no-library-translations")} << "5 times 6";
    // The user's language is German here, so hearing French proves that the host's choice beats
    // the library's.
    QTest::newRow("the host's own catalogue")
        << "de"
        << "" << QStringList{QStringLiteral("--own"), QStringLiteral("fr")} << "5 fois 6";
}

// Each row runs a separate host program, because the language comes from the environment a process
// is started with. The host prints what its tile speaks, and that output is compared.
void TestLibraryTranslations::hostThatDoesNothingHearsTheUsersLanguage()
{
    QFETCH(QString, languages);
    QFETCH(QString, switchedOff);
    QFETCH(QStringList, arguments);
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values inherited from the machine running the test could sway the choice of language, so
    // just LANGUAGE is left to decide among these three.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANGUAGE"), languages);
    // The variable is taken out rather than set to nothing, so a value inherited from the
    // developer's shell cannot switch the translations off.
    if (switchedOff.isEmpty())
        environment.remove(QStringLiteral("PIPWICK_NO_TRANSLATIONS"));
    else
        environment.insert(QStringLiteral("PIPWICK_NO_TRANSLATIONS"), switchedOff);
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(PIPWICK_TRANSLATION_HOST), arguments);
    QVERIFY2(host.waitForFinished(20000), "the host did not stop by itself");
    QCOMPARE(host.exitCode(), 0);
    QTEST(QString::fromUtf8(host.readAllStandardOutput()).trimmed(), "spoken");
}

void TestLibraryTranslations::loadingPicksTheFirstTranslatedLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de"
                            << "3 mal 7";
    // The territory does not matter: Canadian French gets the same catalogue as any French.
    QTest::newRow("French of Canada") << QLocale(QLocale::French, QLocale::Canada) << "fr"
                                      << "3 fois 7";
    QTest::newRow("English") << QLocale(QLocale::English) << ""
                             << "3 times 7";
    QTest::newRow("untranslated Japanese") << QLocale(QLocale::Japanese) << ""
                                           << "3 times 7";
}

void TestLibraryTranslations::loadingPicksTheFirstTranslatedLanguage()
{
    QFETCH(QLocale, locale);
    // The return value names the catalogue chosen; the next check makes sure that it is also
    // installed and used.
    QTEST(loadTranslations(locale), "language");
    QTEST(spokenTimes(3, 7), "spoken");
}

void TestLibraryTranslations::aNewLanguageReplacesTheOldOneAndUnloadingLeavesEnglish()
{
    QCOMPARE(loadTranslations(QLocale(QLocale::German)), QStringLiteral("de"));
    QCOMPARE(loadTranslations(QLocale(QLocale::German)), QStringLiteral("de"));
    QCOMPARE(loadTranslations(QLocale(QLocale::French)), QStringLiteral("fr"));
    QCOMPARE(spokenTimes(2, 4), QStringLiteral("2 fois 4"));
    // The German one went when the French one came, and loading German twice
    // left no second German one behind: unloading leaves nothing at all.
    unloadTranslations();
    QCOMPARE(spokenTimes(2, 4), QStringLiteral("2 times 4"));
}

void TestLibraryTranslations::aHostsOwnTranslatorInstalledLaterWins()
{
    QCOMPARE(loadTranslations(QLocale(QLocale::German)), QStringLiteral("de"));
    QTranslator own;
    // The library's French catalogue plays the part of the host's own, as its words differ from
    // the German ones for the same tile.
    QVERIFY(own.load(QStringLiteral(":/i18n/pipwick_fr")));
    QVERIFY(QCoreApplication::installTranslator(&own));
    // Qt asks the translator installed last first, so French covers the German below it.
    QCOMPARE(spokenTimes(2, 4), QStringLiteral("2 fois 4"));
    // The library's reload does not take the host's place.
    QCOMPARE(loadTranslations(QLocale(QLocale::German)), QStringLiteral("de"));
    // Had the reload installed German anew, it would now lie on top and the tile would say "2 mal
    // 4".
    QCOMPARE(spokenTimes(2, 4), QStringLiteral("2 fois 4"));
    QCoreApplication::removeTranslator(&own);
    // German was still installed below, so it is heard again once the host's translator is gone.
    QCOMPARE(spokenTimes(2, 4), QStringLiteral("2 mal 4"));
}

QTEST_MAIN(TestLibraryTranslations)
#include "tst_librarytranslations.moc"
