// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's name, version and desktop id, and its command line.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tallyhop {

// Names the program for Qt: "tallyhop" with its release number (what --version
// prints), "Tallyhop" in window titles, and the desktop entry's id so that docks
// and Wayland compositors can match the windows to the entry.
void setApplicationIdentity();

// Answers --help and --version, and ends the program on a command line it
// cannot use, before anything connects to the window system: over SSH, in a
// chroot or under help2man there is none, and the toolkit would abort. Returns
// when the game is to start. Call it before the QApplication.
void answerCommandLineWithoutDisplay(int argc, char* argv[]);

// The arguments less the toolkit's own options and their values, which the
// QApplication takes out of the command line before the game reads it.
QStringList withoutToolkitOptions(const QStringList& arguments);

struct CommandLineOptions
{
    QString helpFile;
    bool noSplash = false;
    bool mute = false;
    // For benchmarks of start-up: quit once the first game is dealt.
    bool quitAfterStart = false;
};

// What the options set before the play window opens: the help-file setting,
// and the sound muted with --mute (left muted without it where TALLYHOP_MUTE
// muted it).
void applyOptions(const CommandLineOptions& options);

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(tallyhop::CommandLine)

public:
    CommandLine();

    // Reads arguments (the program's name first) without acting on them. False
    // when they cannot be used; errorText() says why.
    bool parse(const QStringList& arguments);
    // For main(): as QCommandLineParser::process, which prints --help and
    // --version and ends the program, or ends it with a message on a bad command
    // line; refuses arguments that are not options the same way.
    void process(const QCoreApplication& app);
    // The same for a command line that still holds the toolkit's own options
    // (-platform, -style …), which pass untouched: for main() before the
    // window system is reached.
    void process(const QStringList& arguments);

    CommandLineOptions options() const;
    QString errorText() const;
    QString helpText() const;

private:
    QString positionalArgumentsError() const;
    void refusePositionalArguments();

    QCommandLineParser m_parser;
    QCommandLineOption m_helpFile;
    QCommandLineOption m_noSplash;
    QCommandLineOption m_mute;
    QCommandLineOption m_quitAfterStart;
    QString m_error;
};

} // namespace tallyhop
