// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound layer asks of the module that does the playing. The program
// loads the module only once a sound is wanted, so a start (and a muted run)
// never pays for it or for the connection to the sound server.
#pragma once

#include <game/wave.h>

#include <QHash>
#include <QString>
#include <QtPlugin>

namespace tallyhop {

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Keeps the waves (lower-case name -> samples) and starts connecting to
    // the sound server in the background, so that the first sound has no
    // connection to wait for. Returns at once, server or not.
    virtual void open(const QHash<QString, Wave>& waves) = 0;
    // Cuts off the sound playing and starts the named one; returns at once,
    // never waiting for the server. Without a connection it connects anew
    // first, so a server that started late or came back is used; where there
    // is none the sound is dropped. A name without a wave plays nothing.
    virtual void play(const QString& name) = 0;
    // Cuts off the sound playing, if any.
    virtual void stop() = 0;
};

} // namespace tallyhop

#define TallyhopSoundBackend_iid "org.tallyhop.SoundBackend/2"
Q_DECLARE_INTERFACE(tallyhop::SoundBackend, TallyhopSoundBackend_iid)
