// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what it reads, what it refuses, what the options do to the
// program, and what the built program answers before it starts.
#include <game/commandline.h>
#include <game/helpwindow.h>
#include <game/sound.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

using tallyhop::CommandLine;
using tallyhop::CommandLineOptions;

// Most slots here call the parser and applyOptions() inside the test process; the last pair starts
// the built program as a child process and reads its streams and exit code. Slots ending in _data
// fill the table that the slot of the same name runs through, row by row. SoundPlayer::instance()
// is shared by these tests and keeps its state between rows, so a test that looks at the mute sets
// it first.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsAreReadFromTheCommandLine_data();
    void optionsAreReadFromTheCommandLine();
    void muteFromTheEnvironmentStaysWithoutTheOption();
    void unusableCommandLinesAreRefusedWithTheirReason_data();
    void unusableCommandLinesAreRefusedWithTheirReason();
    void testOnlyOptionsAreLeftOutOfTheHelp();
    void desktopFileNameIsTheInstalledEntrysName();
    void programAnswersVersionHelpAndBadArgumentsBeforeStarting_data();
    void programAnswersVersionHelpAndBadArgumentsBeforeStarting();
};

// Columns after the arguments are the expected options, in the order help file, no splash, mute,
// quit after start. The test compares them by column name through QTEST, so a renamed column must
// be renamed there too.
void TestCommandLine::optionsAreReadFromTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<bool>("noSplash");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<bool>("quitAfterStart");

    // Asked of the program rather than written out, so that rows without --help-file hold wherever
    // the help page is installed.
    const QString installed = tallyhop::defaultHelpFilePath();
    QTest::newRow("none") << QStringList{} << installed << false << false << false;
    QTest::newRow("mute") << QStringList{QStringLiteral("--mute")} << installed << false << true
                          << false;
    QTest::newRow("no splash") << QStringList{QStringLiteral("--no-splash")} << installed << true
                               << false << false;
    // Missing from the help text, yet it must keep parsing: the child process started with
    // --quit-after-start below depends on it to end by itself.
    QTest::newRow("hidden option still works")
        << QStringList{QStringLiteral("--quit-after-start")} << installed << false << false << true;
    QTest::newRow("help file, separate value")
        << QStringList{QStringLiteral("--help-file"), QStringLiteral("/tmp/page.html")}
        << QStringLiteral("/tmp/page.html") << false << false << false;
    // The relative path must come back as typed, from the options and from helpFilePath() alike;
    // turning it into an absolute path would fail this row.
    QTest::newRow("help file, joined value and more")
        << QStringList{QStringLiteral("--help-file=page.html"), QStringLiteral("--mute"),
                       QStringLiteral("--no-splash")}
        << QStringLiteral("page.html") << true << true << false;
}

void TestCommandLine::optionsAreReadFromTheCommandLine()
{
    QFETCH(QStringList, arguments);
    CommandLine commandLine;
    // The program's name goes first, as in argv, and is not counted as an argument: alone it
    // parses, while a plain word after it is refused.
    QVERIFY2(commandLine.parse(QStringList{QStringLiteral("tallyhop")} + arguments),
             qPrintable(commandLine.errorText()));
    const CommandLineOptions options = commandLine.options();
    QTEST(options.helpFile, "helpFile");
    QTEST(options.noSplash, "noSplash");
    QTEST(options.mute, "mute");
    QTEST(options.quitAfterStart, "quitAfterStart");

    // And what the program makes of them before its window opens.
    tallyhop::SoundPlayer::instance().setMuted(false);
    // The player was unmuted just before because the "mute" row leaves the shared instance muted;
    // without that reset, a later row expecting sound would read the leftover state.
    tallyhop::applyOptions(options);
    QTEST(tallyhop::SoundPlayer::instance().isMuted(), "mute");
    QTEST(tallyhop::helpFilePath(), "helpFile");
}

void TestCommandLine::muteFromTheEnvironmentStaysWithoutTheOption()
{
    CommandLine commandLine;
    QVERIFY(commandLine.parse({QStringLiteral("tallyhop")}));
    // As TALLYHOP_MUTE=1 leaves the sound at start.
    tallyhop::SoundPlayer::instance().setMuted(true);
    // The parsed options hold mute = false here, and applying them must not unmute. The option can
    // therefore only switch the sound off: copying its value straight into setMuted() would pass
    // the test above but fail this one.
    tallyhop::applyOptions(commandLine.options());
    QVERIFY(tallyhop::SoundPlayer::instance().isMuted());
}

void TestCommandLine::unusableCommandLinesAreRefusedWithTheirReason_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("a file name")
        << QStringList{QStringLiteral("scores.top")}
        << QStringLiteral(
               "Unexpected argument 'scores.top': Tallyhop takes options only (see --help).");
    // Options are read past, and only the first stray word is named: of "--mute one two" the
    // message mentions 'one' and not 'two'.
    QTest::newRow("the first of several, after an option")
        << QStringList{QStringLiteral("--mute"), QStringLiteral("one"), QStringLiteral("two")}
        << QStringLiteral("Unexpected argument 'one': Tallyhop takes options only (see --help).");
    // A bare "--" ends the options, so the --mute behind it is a plain argument and is refused as
    // one.
    QTest::newRow("after the end of options")
        << QStringList{QStringLiteral("--"), QStringLiteral("--mute")}
        << QStringLiteral(
               "Unexpected argument '--mute': Tallyhop takes options only (see --help).");
    // This message gives the name without its dashes, whereas the one for a missing value keeps
    // them; the texts are compared whole.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--fast")} << QStringLiteral("Unknown option 'fast'.");
    QTest::newRow("help file without its path")
        << QStringList{QStringLiteral("--help-file")}
        << QStringLiteral("Missing value after '--help-file'.");
}

void TestCommandLine::unusableCommandLinesAreRefusedWithTheirReason()
{
    QFETCH(QStringList, arguments);
    CommandLine commandLine;
    QVERIFY(!commandLine.parse(QStringList{QStringLiteral("tallyhop")} + arguments));
    QTEST(commandLine.errorText(), "error");
}

void TestCommandLine::testOnlyOptionsAreLeftOutOfTheHelp()
{
    // The help text must be available from an object that has parsed nothing.
    const QString help = CommandLine().helpText();
    QVERIFY2(!help.contains(QLatin1String("quit-after-start")), qPrintable(help));
    for (const char* option : {"--help-file <path>", "--no-splash", "--mute", "--version"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

void TestCommandLine::desktopFileNameIsTheInstalledEntrysName()
{
    tallyhop::setApplicationIdentity();
    // Qt wants the desktop file name without its suffix, so the suffix is added before comparing
    // with the last part of the entry's path. Desktops use this name to match a window to its
    // installed entry and icon.
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QFileInfo(QStringLiteral(TALLYHOP_DESKTOP_FILE)).fileName());
}

// The out and err columns hold regular expressions for the two streams. An empty language leaves
// the LANGUAGE setting of the test run in place.
void TestCommandLine::programAnswersVersionHelpAndBadArgumentsBeforeStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("^tallyhop " TALLYHOP_PROJECT_VERSION "\n$");
    const QString nothing = QStringLiteral("^$");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QString() << 0
                               << version << nothing;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QString() << 0 << version
                        << nothing;
    // The \S* allows a directory in front of the program's name, and .* runs across lines because
    // the output is matched with the dot taking in newlines.
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QString() << 0
                            << QStringLiteral("^Usage: \\S*tallyhop \\[options\\]\nAn "
                                              "arithmetic-drill game.*--no-splash.*--mute")
                            << nothing;
    QTest::newRow("--help in German")
        << QStringList{QStringLiteral("--help")} << QStringLiteral("de") << 0
        << QStringLiteral("^Aufruf: \\S*tallyhop \\[Optionen\\]\nEin .*--no-splash") << nothing;
    QTest::newRow("argument") << QStringList{QStringLiteral("--no-splash"), QStringLiteral("game")}
                              << QString() << 1 << nothing
                              << QStringLiteral("^tallyhop: Unexpected argument 'game': Tallyhop "
                                                "takes options only \\(see --help\\)\\.\n$");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--fast")} << QString() << 1 << nothing
        << QStringLiteral("^tallyhop: Unknown option 'fast'\\.\n$");
    // The toolkit's own options are the toolkit's: neither refused nor taken
    // for the game's.
    QTest::newRow("unknown option after the toolkit's")
        << QStringList{QStringLiteral("-style=Fusion"), QStringLiteral("-reverse"),
                       QStringLiteral("-qwindowtitle"), QStringLiteral("--mute"),
                       QStringLiteral("--fast")}
        << QString() << 1 << nothing << QStringLiteral("^tallyhop: Unknown option 'fast'\\.\n$");
    // The test removes QT_QPA_PLATFORM, so "offscreen" can reach the toolkit only through this
    // option. The error stream may repeat that plugin's one known notice but hold no other text.
    QTest::newRow("the toolkit's platform option starts the game")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("--no-splash"), QStringLiteral("--mute"),
                       QStringLiteral("--quit-after-start")}
        << QString() << 0 << nothing
        << QStringLiteral("^(This plugin does not support propagateSizeHints\\(\\)\n)*$");
}

void TestCommandLine::programAnswersVersionHelpAndBadArgumentsBeforeStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // As over SSH or in a chroot: no window system at all, and none named.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment, so the test process keeps its own. A platform
    // inherited from the test run would hide a program that needs a window system just to print
    // its version.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    // Were the window to open, the game would wait for a player: the time-out
    // tells that fault apart.
    program.start(QStringLiteral(TALLYHOP_EXECUTABLE), arguments);
    QVERIFY2(program.waitForFinished(20000), "the program did not stop by itself");
    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(QRegularExpression(out, QRegularExpression::DotMatchesEverythingOption)
                 .match(standardOutput)
                 .hasMatch(),
             qPrintable(standardOutput));
    QVERIFY2(QRegularExpression(err).match(standardError).hasMatch(), qPrintable(standardError));
    // Compared last, so that a wrong text is reported with the output itself rather than with a
    // bare number.
    QTEST(program.exitCode(), "exitCode");
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
