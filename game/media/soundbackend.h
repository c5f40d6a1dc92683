// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound layer asks of the module that does the playing. The module
// links Qt Multimedia, and through it the sound server's client and its codec
// libraries; the program loads it only once a sound is wanted, so a start
// (and a muted run) never pays for them.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace tallyhop {

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Makes one effect for each wave (lower-case name -> resource path), owned
    // by owner, and starts loading them without waiting. Makes nothing and
    // returns false when there is no audio output.
    virtual bool createEffects(const QHash<QString, QString>& waves, QObject* owner) = 0;
    // Cuts off the sound playing and starts the named one; returns at once.
    // A name without an effect plays nothing.
    virtual void play(const QString& name) = 0;
    // Cuts off the sound playing, if any.
    virtual void stop() = 0;
};

} // namespace tallyhop

#define TallyhopSoundBackend_iid "org.tallyhop.SoundBackend/1"
Q_DECLARE_INTERFACE(tallyhop::SoundBackend, TallyhopSoundBackend_iid)
