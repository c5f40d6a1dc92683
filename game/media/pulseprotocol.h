// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The few words of the sound server's native protocol (PulseAudio's, which
// PipeWire's PulseAudio service speaks too) that playing a sound takes, and
// where a desktop's server listens. Spoken by the sound plugin itself: the
// server's own client library brings a dozen libraries (codecs among them)
// and about 2 MiB with it, for a game that plays three short waves.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace tallyhop::pulse {

// The protocol version whose messages are written here: the one Debian's
// client library (16.1) speaks, so the server reads us as it reads it.
constexpr uint32_t kProtocolVersion = 35;
constexpr int kCookieSize = 256;
constexpr uint32_t kNoIndex = 0xffffffffU;
// The most a stream may have, as the server checks it.
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 32;
// A frame's header: length, channel, offset (two words) and flags.
constexpr int kFrameHeaderSize = 20;
// What a server accepts in one frame; more is a broken peer.
constexpr uint32_t kMaxFrameSize = 16 * 1024 * 1024;
// The channel of frames that carry commands rather than samples.
constexpr uint32_t kCommandChannel = 0xffffffffU;
// Samples go in pieces no bigger than the server's own memory blocks.
constexpr int kMaxSamplesPerFrame = 64 * 1024;

enum Command : uint32_t {
    Error = 0,
    Reply = 2,
    CreatePlaybackStream = 3,
    DeletePlaybackStream = 4,
    Auth = 8,
    SetClientName = 9,
    DrainPlaybackStream = 12,
    Request = 61,
    PlaybackStreamKilled = 64,
};

enum SampleFormat : uint8_t {
    U8 = 0,
    S16LE = 3,
    S32LE = 7,
    S24LE = 9,
    InvalidFormat = 0xff,
};

// A wave's sample width as the server names it.
SampleFormat sampleFormat(int bits);

struct Property
{
    QByteArray key;
    QByteArray value;
};

// A command as the server reads it: typed values, each after its one-letter tag.
class Message
{
public:
    Message(Command command, uint32_t tag);

    Message& u8(uint8_t value);
    Message& u32(uint32_t value);
    Message& boolean(bool value);
    Message& string(const QByteArray& value);
    Message& nullString();
    Message& arbitrary(const QByteArray& bytes);
    Message& sampleSpec(SampleFormat format, uint8_t channels, uint32_t rate);
    // Mono, front left and right, or numbered channels beyond two.
    Message& channelMap(uint8_t channels);
    // Every channel at full volume.
    Message& volume(uint8_t channels);
    Message& properties(const QList<Property>& list);

    // The message in its frame, ready for the socket.
    QByteArray frame() const;

private:
    QByteArray m_payload;
};

// Samples for a stream: a frame on the stream's channel.
QByteArray samplesFrame(uint32_t channel, const char* data, int size);

// A whole frame as the server sent it.
struct Frame
{
    uint32_t channel = 0;
    QByteArray payload;
};

// Takes the first whole frame off what has come from the server so far;
// nothing while it is still coming in. Sets broken for a frame longer than
// any server sends, after which the stream cannot be read on.
std::optional<Frame> takeFrame(QByteArray& received, bool& broken);

// Reads the leading numbers of a message, which is all a playing client
// needs of the server's replies and notices.
class Reader
{
public:
    explicit Reader(const QByteArray& payload) : m_payload(payload) {}
    std::optional<uint32_t> u32();

private:
    const QByteArray& m_payload;
    qsizetype m_at = 0;
};

// Where a desktop's server listens, in the order tried: the sockets named in
// PULSE_SERVER when it is set (and only those), otherwise the user's own
// server (PULSE_RUNTIME_PATH or XDG_RUNTIME_DIR) and the system-wide one.
// Only local sockets: a server elsewhere on the network is not played to.
QList<QByteArray> serverSockets();
// The sockets a PULSE_SERVER value names ("unix:/path", "/path", each maybe
// after a "{machine}" prefix); other kinds of address are left out.
QList<QByteArray> socketsNamedIn(const QByteArray& servers);

// The user's authentication cookie, or zeros: a server of the same user
// accepts us by our credentials alone.
QByteArray authCookie();

} // namespace tallyhop::pulse
