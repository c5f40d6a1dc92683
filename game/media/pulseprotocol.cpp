// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound server's messages written and read, and its sockets found.
#include "pulseprotocol.h"

#include <QtEndian>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyhop::pulse {

namespace {

// The server's own tags for each kind of value.
constexpr char kTagU8 = 'B';
constexpr char kTagU32 = 'L';
constexpr char kTagTrue = '1';
constexpr char kTagFalse = '0';
constexpr char kTagString = 't';
constexpr char kTagNullString = 'N';
constexpr char kTagArbitrary = 'x';
constexpr char kTagSampleSpec = 'a';
constexpr char kTagChannelMap = 'm';
constexpr char kTagVolume = 'v';
constexpr char kTagProperties = 'P';

constexpr uint8_t kPositionMono = 0;
constexpr uint8_t kPositionFrontLeft = 1;
constexpr uint8_t kPositionFrontRight = 2;
// Numbered channels count up from here: at the limit of 32 channels the last is 12 + 31 = 43, well
// within a byte.
constexpr uint8_t kPositionAux0 = 12;
constexpr uint32_t kVolumeFull = 0x10000;

// The swapped value's bytes lie in memory in wire order on any machine, so 20 is appended as 00 00
// 00 14.
void appendBigEndian(QByteArray& bytes, uint32_t value)
{
    const uint32_t big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// Writes five words of four bytes, which must add up to kFrameHeaderSize (20). The length counts
// the payload alone, without this header.
QByteArray frameHeader(uint32_t length, uint32_t channel)
{
    QByteArray header;
    header.reserve(kFrameHeaderSize);
    appendBigEndian(header, length);
    appendBigEndian(header, channel);
    // The offset (no seeking: each piece follows the last) and the flags (no
    // shared memory) are zero.
    appendBigEndian(header, 0);
    appendBigEndian(header, 0);
    appendBigEndian(header, 0);
    return header;
}

// An unset variable and an empty one both come back empty, and the callers treat them alike.
QByteArray environment(const char* name)
{
    return qgetenv(name);
}

// Without HOME the result is empty rather than a path from the root directory, and authCookie()
// skips it.
QByteArray homeFile(const char* path)
{
    const QByteArray home = environment("HOME");
    return home.isEmpty() ? QByteArray() : home + '/' + path;
}

// A cookie file's bytes, or nothing. Read without waiting: a pipe or a device
// put where the cookie belongs must not hang the game.
QByteArray readCookie(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray cookie(kCookieSize, '\0');
    struct stat status
    {
    };
    qsizetype got = 0;
    // The check is made on the open descriptor, so the file examined is the very one read.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        while (got < kCookieSize) {
            // One read may bring fewer bytes than asked for, so each continues where the last
            // ended.
            const ssize_t n = ::read(fd, cookie.data() + got, size_t(kCookieSize - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
    }
    ::close(fd);
    // A file shorter than 256 bytes counts as no cookie; of a longer one the first 256 are taken.
    return got == kCookieSize ? cookie : QByteArray();
}

} // namespace

SampleFormat sampleFormat(int bits)
{
    switch (bits) {
    case 8:
        return U8;
    case 16:
        return S16LE;
    case 24:
        return S24LE;
    case 32:
        return S32LE;
    default:
        return InvalidFormat;
    }
}

// Command and tag come first. The server's reply repeats the tag, which is how the sound plugin
// tells what is being answered.
Message::Message(Command command, uint32_t tag)
{
    u32(command);
    u32(tag);
}

Message& Message::u8(uint8_t value)
{
    m_payload.append(kTagU8);
    m_payload.append(char(value));
    return *this;
}

Message& Message::u32(uint32_t value)
{
    m_payload.append(kTagU32);
    appendBigEndian(m_payload, value);
    return *this;
}

Message& Message::boolean(bool value)
{
    m_payload.append(value ? kTagTrue : kTagFalse);
    return *this;
}

// The terminating zero marks the end, so a value with a zero inside would be cut short by its
// reader.
Message& Message::string(const QByteArray& value)
{
    m_payload.append(kTagString);
    m_payload.append(value);
    m_payload.append('\0');
    return *this;
}

Message& Message::nullString()
{
    m_payload.append(kTagNullString);
    return *this;
}

// The length goes ahead of the bytes, so zeros among them do no harm, as in an all-zero cookie.
Message& Message::arbitrary(const QByteArray& bytes)
{
    m_payload.append(kTagArbitrary);
    appendBigEndian(m_payload, uint32_t(bytes.size()));
    m_payload.append(bytes);
    return *this;
}

// One tag covers all three values, which follow it untagged: 1 + 1 + 1 + 4 = 7 bytes.
Message& Message::sampleSpec(SampleFormat format, uint8_t channels, uint32_t rate)
{
    m_payload.append(kTagSampleSpec);
    m_payload.append(char(format));
    m_payload.append(char(channels));
    appendBigEndian(m_payload, rate);
    return *this;
}

Message& Message::channelMap(uint8_t channels)
{
    m_payload.append(kTagChannelMap);
    m_payload.append(char(channels));
    for (uint8_t i = 0; i < channels; ++i) {
        // Six channels get the positions 12 to 17; one or two are given their named places below.
        uint8_t position = uint8_t(kPositionAux0 + i);
        if (channels == 1)
            position = kPositionMono;
        else if (channels == 2)
            position = i == 0 ? kPositionFrontLeft : kPositionFrontRight;
        m_payload.append(char(position));
    }
    return *this;
}

Message& Message::volume(uint8_t channels)
{
    m_payload.append(kTagVolume);
    m_payload.append(char(channels));
    for (uint8_t i = 0; i < channels; ++i)
        appendBigEndian(m_payload, kVolumeFull);
    return *this;
}

// Each entry is a key, a length and the value, with the length written twice: "event" has 5
// letters and its zero, so both say 6.
Message& Message::properties(const QList<Property>& list)
{
    m_payload.append(kTagProperties);
    for (const Property& property : list) {
        // A text value travels with its terminating zero, as the server keeps it.
        QByteArray value = property.value;
        value.append('\0');
        string(property.key);
        u32(uint32_t(value.size()));
        arbitrary(value);
    }
    // A null string where the next key would stand ends the list; an empty list is the tag and
    // this alone.
    return nullString();
}

QByteArray Message::frame() const
{
    return frameHeader(uint32_t(m_payload.size()), kCommandChannel) + m_payload;
}

// The samples are copied behind the header, so the caller's data need not outlast the call.
QByteArray samplesFrame(uint32_t channel, const char* data, int size)
{
    return frameHeader(uint32_t(size), channel).append(data, size);
}

// Meant to be called until it returns nothing, then broken is looked at. Whenever nothing is
// returned, received is left as it was.
std::optional<Frame> takeFrame(QByteArray& received, bool& broken)
{
    broken = false;
    if (received.size() < kFrameHeaderSize)
        return std::nullopt;
    const auto length = qFromBigEndian<uint32_t>(received.constData());
    // Tested before waiting for the payload, or a senseless length would have received grow while
    // waiting for it. Exactly 16 MiB still passes.
    if (length > kMaxFrameSize) {
        broken = true;
        return std::nullopt;
    }
    // A length of 10 needs 30 bytes here; with 29 the frame waits for more.
    if (received.size() < kFrameHeaderSize + qsizetype(length))
        return std::nullopt;
    Frame frame;
    frame.channel = qFromBigEndian<uint32_t>(received.constData() + 4);
    frame.payload = received.mid(kFrameHeaderSize, length);
    received.remove(0, kFrameHeaderSize + length);
    return frame;
}

// A number takes five bytes, its tag and four of value. On a missing or different value the
// position stays put, so further calls return nothing too.
std::optional<uint32_t> Reader::u32()
{
    if (m_at + 5 > m_payload.size() || m_payload.at(m_at) != kTagU32)
        return std::nullopt;
    const uint32_t value = qFromBigEndian<uint32_t>(m_payload.constData() + m_at + 1);
    m_at += 5;
    return value;
}

QList<QByteArray> socketsNamedIn(const QByteArray& servers)
{
    QList<QByteArray> sockets;
    // Runs of white space shrink to one blank, so no empty pieces arise between addresses. An
    // empty value gives one empty piece, which the test for '/' drops.
    for (QByteArray server : servers.simplified().split(' ')) {
        // "{machine}" says which machine the address is good for; a local
        // socket is this machine's either way.
        if (server.startsWith('{')) {
            // "{box}unix:/run/a" loses its braces here and "unix:" below, leaving "/run/a".
            // Without a closing brace the entry is skipped.
            const qsizetype end = server.indexOf('}');
            if (end < 0)
                continue;
            server = server.mid(end + 1);
        }
        if (server.startsWith("unix:"))
            server = server.mid(5);
        if (server.startsWith('/'))
            sockets.append(server);
    }
    return sockets;
}

QList<QByteArray> serverSockets()
{
    const QByteArray named = environment("PULSE_SERVER");
    // Blanks alone count as unset. A value that names no local socket gives an empty list, without
    // falling back to the usual places.
    if (!named.trimmed().isEmpty())
        return socketsNamedIn(named);
    QList<QByteArray> sockets;
    const QByteArray runtime = environment("PULSE_RUNTIME_PATH");
    const QByteArray userRuntime = environment("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        sockets.append(runtime + "/native");
    else if (!userRuntime.isEmpty())
        sockets.append(userRuntime + "/pulse/native");
    sockets.append(QByteArrayLiteral("/var/run/pulse/native"));
    return sockets;
}

QByteArray authCookie()
{
    QList<QByteArray> files;
    if (const QByteArray named = environment("PULSE_COOKIE"); !named.isEmpty())
        files.append(named);
    const QByteArray config = environment("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME replaces ~/.config when set; the two are not both tried.
    files.append(config.isEmpty() ? homeFile(".config/pulse/cookie") : config + "/pulse/cookie");
    files.append(homeFile(".pulse-cookie"));
    // The first file that yields a whole cookie wins; an unreadable or short one passes the turn
    // to the next.
    for (const QByteArray& path : files) {
        if (path.isEmpty())
            continue;
        if (QByteArray cookie = readCookie(path); !cookie.isEmpty())
            return cookie;
    }
    return QByteArray(kCookieSize, '\0');
}

} // namespace tallyhop::pulse
