// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/wave.h>

#include <QtEndian>

namespace tallyhop {

// Walks the chunks once, taking format and samples in whichever order they come, and judges the
// two together only after the walk. A later format chunk overwrites an earlier one, while the
// first data chunk wins.
std::optional<Wave> readWave(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype pos = 12;
    // A chunk header takes 8 bytes, so a shorter tail ends the walk without failing the file.
    while (pos + 8 <= file.size()) {
        const QByteArray id = file.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + pos + 4);
        const qsizetype body = pos + 8;
        const qsizetype available = std::min<qsizetype>(size, file.size() - body);
        if (id == "fmt ") {
            if (available < 16)
                return std::nullopt;
            const char* f = file.constData() + body;
            const quint16 encoding = qFromLittleEndian<quint16>(f);
            // 0xFFFE (extensible) may hold PCM too, but none of ours is written so.
            if (encoding != 1)
                return std::nullopt;
            wave.channels = qFromLittleEndian<quint16>(f + 2);
            // A higher rate is lowered to 768000 rather than refused, which also keeps the
            // unsigned value within int.
            wave.rate = int(std::min<quint32>(qFromLittleEndian<quint32>(f + 4), 768000));
            wave.bits = qFromLittleEndian<quint16>(f + 14);
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            wave.samples = file.mid(body, available);
            haveData = true;
        }
        // Chunks are padded to an even length.
        pos = body + qsizetype(size) + (size & 1);
    }
    const bool bitsKnown = wave.bits == 8 || wave.bits == 16 || wave.bits == 24 || wave.bits == 32;
    if (!haveFormat || !haveData || !bitsKnown || wave.channels < 1 || wave.channels > 8 ||
        wave.rate < 1)
        return std::nullopt;
    // The checks above keep the divisor between 1 and 32, never zero. With 16-bit stereo a frame
    // is 4 bytes, so 10 bytes of samples become 8.
    wave.samples.truncate(wave.samples.size() - wave.samples.size() % wave.frameBytes());
    if (wave.samples.isEmpty())
        return std::nullopt;
    return wave;
}

} // namespace tallyhop
