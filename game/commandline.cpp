// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's identity for Qt and the desktop, and its command line.
#include <game/commandline.h>

#include <game/buildconfig.h>
#include <game/helpwindow.h>
#include <game/sound.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace tallyhop {

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tallyhop"));
    QCoreApplication::setApplicationVersion(QLatin1String(buildconfig::version));
    // No display name: the window system would add it to every caption
    // ("End Game — Tallyhop"), and the captions are the game's own.
    QGuiApplication::setDesktopFileName(QLatin1String(buildconfig::desktopId));
}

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
    m_error = positionalArgumentsError();
    return m_error.isEmpty();
}

void CommandLine::process(const QCoreApplication& app)
{
    m_parser.process(app);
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
