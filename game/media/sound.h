// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's wave sounds, played by name from the program's own resources (:/sounds).
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tallyhop {

class SoundBackend;

class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // Process-wide, created on first use, deleted with the application object.
    // Starts muted when the environment variable TALLYHOP_MUTE is set to a non-zero number.
    static SoundPlayer& instance();
    ~SoundPlayer() override;

    // Loads the sound back end, hands it the waves and has it connect to the
    // sound server in the background, so the first sound has little or nothing
    // to wait for. Never waits for the server. Loads nothing while muted. The
    // back end brings the sound server's client libraries with it, so the game
    // calls this when the first sound is near (a game starts), not at start-up.
    void preload();

    // Plays the wave whose name (without ".wav") matches name regardless of case and
    // returns at once. A new sound cuts off the one playing. An unknown name plays
    // nothing, reports nothing and returns false. Where no sound can be heard (muted,
    // no sound server) a known name is still reported and returns true. Without a
    // connection to the server the back end connects anew, so a server that
    // started late or came back is used from the next sound on.
    bool play(const QString& name);

    // Muted, requests are still reported through played() but nothing is heard, and
    // the audio system is not touched.
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }

    // Whether the back end module has been found and loaded.
    bool hasBackend() const { return m_backend != nullptr; }

    // Where the back end module is looked for, in this order: beside the program,
    // then the installed plugin folder relative to it. Tests point elsewhere.
    static QStringList backendFolders();
    static void setBackendFolders(const QStringList& folders);

Q_SIGNALS:
    // Every request naming a known sound, with its lower-case name, before it plays.
    void played(const QString& name);

private:
    explicit SoundPlayer(QObject* parent = nullptr);
    bool openBackend();
    SoundBackend* backend();

    QHash<QString, QString> m_files; // lower-case name -> resource path
    std::unique_ptr<QObject> m_backendObject;
    SoundBackend* m_backend = nullptr;
    bool m_backendLooked = false;
    bool m_backendOpen = false;
    bool m_muted = false;
};

// Shorthand for the places in the game that play a sound and ignore the outcome.
inline bool PlaySound(const QString& name)
{
    return SoundPlayer::instance().play(name);
}

} // namespace tallyhop
