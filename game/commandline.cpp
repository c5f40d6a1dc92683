// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's identity for Qt and the desktop, and its command line.
#include <game/commandline.h>

#include <game/buildconfig.h>
#include <game/helpwindow.h>
#include <game/sound.h>
#include <game/translations.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tallyhop {

// Gives Qt the program's identity and turns the command line into a CommandLineOptions. The
// constructor registers the options with the parser; parse() then reports a bad line through its
// result and errorText(), while process() ends the program on one. Both finish with the same check
// for positional arguments. options() reads what the parser last took in, so one of the two has to
// run before it.
void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tallyhop"));
    QCoreApplication::setApplicationVersion(QLatin1String(buildconfig::version));
    // No display name: the window system would add it to every caption
    // ("End Game — Tallyhop"), and the captions are the game's own.
    QGuiApplication::setDesktopFileName(QLatin1String(buildconfig::desktopId));
}

void answerCommandLineWithoutDisplay(int argc, char* argv[])
{
    // QCoreApplication may take arguments of its own out of argv; the
    // QApplication that follows must see them all.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    const QCoreApplication core(count, copy.data());
    // Before the parser takes its texts: --help in the user's language.
    const Translations translations;
    CommandLine commandLine;
    commandLine.process(withoutToolkitOptions(QCoreApplication::arguments()));
}

QStringList withoutToolkitOptions(const QStringList& arguments)
{
    // The options QGuiApplication, QApplication and the X11 platform take
    // (qt6options(7)), with one dash or two.
    static const QStringList withValue = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),
        QStringLiteral("display"),         QStringLiteral("geometry")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount")};

    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool joinedValue = equals >= 0;
        name.truncate(joinedValue ? equals : name.size());
        if (name == QLatin1String("qmljsdebugger") || flags.contains(name))
            continue;
        if (withValue.contains(name)) {
            if (!joinedValue)
                ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

// The default value of help-file means options().helpFile holds defaultHelpFilePath() when the
// player does not give the option.
CommandLine::CommandLine()
    : m_helpFile(QStringLiteral("help-file"),
                 tr("Read the directions (Help, Directions) from <path>."), QStringLiteral("path"),
                 defaultHelpFilePath()),
      m_noSplash(QStringLiteral("no-splash"), tr("Start without the splash window.")),
      m_mute(QStringLiteral("mute"), tr("Play no sounds.")),
      m_quitAfterStart(QStringLiteral("quit-after-start"),
                       QStringLiteral("End the program as soon as the first game is dealt."))
{
    // Only the start-up benchmarks use it; players have no reason to see it.
    m_quitAfterStart.setFlags(QCommandLineOption::HiddenFromHelp);

    m_parser.setApplicationDescription(tr("An arithmetic-drill game for one or two players."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    // The parser keeps a copy of each option, so flags such as HiddenFromHelp have to be set
    // before this point.
    m_parser.addOption(m_helpFile);
    m_parser.addOption(m_noSplash);
    m_parser.addOption(m_mute);
    m_parser.addOption(m_quitAfterStart);
}

bool CommandLine::parse(const QStringList& arguments)
{
    m_error.clear();
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return false;
    }
    // The parser accepts positional arguments without complaint, so they are checked here once its
    // own parsing has succeeded.
    m_error = positionalArgumentsError();
    return m_error.isEmpty();
}

void CommandLine::process(const QCoreApplication& app)
{
    m_parser.process(app);
    refusePositionalArguments();
}

void CommandLine::process(const QStringList& arguments)
{
    m_parser.process(arguments);
    refusePositionalArguments();
}

void CommandLine::refusePositionalArguments()
{
    m_error = positionalArgumentsError();
    if (m_error.isEmpty())
        return;
    // The same form as the parser's own complaints.
    std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") + m_error +
                          QLatin1Char('\n')),
               stderr);
    std::exit(EXIT_FAILURE);
}

QString CommandLine::positionalArgumentsError() const
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.isEmpty())
        return {};
    // Only the first one is named: "tallyhop a b" complains about 'a'.
    return tr("Unexpected argument '%1': Tallyhop takes options only (see --help).")
        .arg(positional.first());
}

CommandLineOptions CommandLine::options() const
{
    CommandLineOptions options;
    options.helpFile = m_parser.value(m_helpFile);
    options.noSplash = m_parser.isSet(m_noSplash);
    options.mute = m_parser.isSet(m_mute);
    options.quitAfterStart = m_parser.isSet(m_quitAfterStart);
    return options;
}

QString CommandLine::errorText() const
{
    return m_error;
}

QString CommandLine::helpText() const
{
    return m_parser.helpText();
}

void applyOptions(const CommandLineOptions& options)
{
    setHelpFilePath(options.helpFile);
    if (options.mute)
        SoundPlayer::instance().setMuted(true);
}

} // namespace tallyhop
