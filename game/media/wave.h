// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's wave files read into plain samples, ready for an audio output.
#pragma once

#include <QByteArray>

#include <optional>

namespace tallyhop {

// Uncompressed PCM as a wave file holds it: 8-bit samples unsigned, wider
// ones signed little-endian, channels interleaved.
struct Wave
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    QByteArray samples;

    int frameBytes() const { return channels * (bits / 8); }
    double seconds() const
    {
        return rate > 0 && frameBytes() > 0 ? double(samples.size()) / (rate * frameBytes()) : 0;
    }
};

// The samples of a RIFF wave of plain PCM (8, 16, 24 or 32 bits, 1 to 8
// channels). The chunks are walked rather than a 44-byte header assumed, so a
// file with extra chunks reads as any player reads it; a data chunk longer than
// the file is cut to what is there, and its samples to whole frames. Nothing for
// anything else: another encoding, no format or data chunk, no whole frame.
std::optional<Wave> readWave(const QByteArray& file);

} // namespace tallyhop
