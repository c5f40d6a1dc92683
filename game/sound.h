// The game's wave sounds, played by name from the program's own resources (:/sounds).
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QSoundEffect;

namespace tallyhop {

class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // Process-wide, created on first use, deleted with the application object.
    // Starts muted when the environment variable TALLYHOP_MUTE is set to a non-zero number.
    static SoundPlayer& instance();

    // Creates one effect per wave so the first sound starts without a load. Cheap and
    // never waits: loading runs in the background. Creates nothing while muted or
    // when there is no audio output.
    void preload();

    // Plays the wave whose name (without ".wav") matches name regardless of case and
    // returns at once. A new sound cuts off the one playing. An unknown name plays
    // nothing, reports nothing and returns false. Where no sound can be heard (muted,
    // no audio output) a known name is still reported and returns true.
    bool play(const QString& name);

    // Muted, requests are still reported through played() but nothing is heard, and
    // the audio system is not touched.
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }

Q_SIGNALS:
    // Every request naming a known sound, with its lower-case name, before it plays.
    void played(const QString& name);

private:
    explicit SoundPlayer(QObject* parent = nullptr);
    bool createEffects();

    QHash<QString, QString> m_files; // lower-case name -> resource path
    QHash<QString, QSoundEffect*> m_effects;
    QPointer<QSoundEffect> m_current;
    bool m_muted = false;
};

// Shorthand for the places in the game that play a sound and ignore the outcome.
inline bool PlaySound(const QString& name)
{
    return SoundPlayer::instance().play(name);
}

} // namespace tallyhop
