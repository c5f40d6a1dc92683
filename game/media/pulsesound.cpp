// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound back end as a plugin of the program's own: each sound written
// whole into a playback stream of the desktop's sound server (PulseAudio, or
// PipeWire through its PulseAudio service), speaking the server's protocol
// over its local socket from the game's own event loop. The socket never
// blocks, so the game's thread never waits for the server; a stream ends when
// the server has played all of it, never earlier.
#include "pulseprotocol.h"
#include "soundbackend.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tallyhop {

namespace {

Q_LOGGING_CATEGORY(lcSound, "tallyhop.sound", QtWarningMsg)

// A sound asked for while the connection is being made plays once it is up,
// unless that took so long that it no longer belongs to its moment; a
// connection still not up by then is given up and made again.
constexpr qint64 kLatestStartMs = 1000;

// Closes whatever descriptors came with a message: the client asks for no
// shared memory, so none are expected, and none may leak.
void closePassedDescriptors(msghdr& message)
{
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS)
            continue;
        const size_t count = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(part) + i * sizeof(int), sizeof fd);
            ::close(fd);
        }
    }
}

} // namespace

class PulseSound final : public QObject, public SoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TallyhopSoundBackend_iid)
    Q_INTERFACES(tallyhop::SoundBackend)

public:
    PulseSound() = default;
    ~PulseSound() override;

    void open(const QHash<QString, Wave>& waves) override;
    void play(const QString& name) override;
    void stop() override;

private:
    enum class State { Unconnected, Connecting, Ready };

    struct Stream
    {
        const Wave* wave = nullptr;
        uint32_t createTag = 0;
        std::optional<uint32_t> channel;
        qsizetype written = 0;
        std::optional<uint32_t> drainTag;
    };

    void connectToServer();
    bool connectSocket(const QByteArray& path);
    void dropConnection();
    void serve();
    void startStream(const QString& name);
    void endStream();
    void writeSamples(uint32_t allowed);
    void handle(const QByteArray& payload);
    void handleReply(uint32_t tag, pulse::Reader& reader);
    void handleError(uint32_t tag, pulse::Reader& reader);

    // False when the connection was lost in sending: what the caller holds
    // of the stream is gone with it.
    bool send(const QByteArray& frame);
    bool flush();
    void readFromServer();
    uint32_t nextTag() { return m_nextTag++; }

    QHash<QString, Wave> m_waves;
    bool m_opened = false;

    int m_socket = -1;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<QSocketNotifier> m_writable;
    QByteArray m_in;
    QByteArray m_out;
    State m_state = State::Unconnected;
    QElapsedTimer m_connectingSince;
    uint32_t m_nextTag = 0;
    uint32_t m_authTag = 0;

    // The sound asked for and not yet started.
    std::optional<QString> m_wanted;
    QElapsedTimer m_wantedAt;
    std::optional<Stream> m_stream;
    // Streams cut off before the server said which channel they have: each
    // is deleted when it does.
    QList<uint32_t> m_abandonedCreates;
};

PulseSound::~PulseSound()
{
    dropConnection();
}

void PulseSound::open(const QHash<QString, Wave>& waves)
{
    // Once only: a stream playing points into the waves it was given.
    if (m_opened)
        return;
    m_opened = true;
    m_waves = waves;
    // Connecting now spares the first sound the wait.
    if (m_state == State::Unconnected)
        connectToServer();
}

void PulseSound::play(const QString& name)
{
    if (!m_waves.contains(name))
        return;
    // A newer request replaces one not yet served: only the last sound asked
    // for is wanted.
    m_wanted = name;
    m_wantedAt.start();
    if (m_state == State::Connecting && m_connectingSince.elapsed() > kLatestStartMs) {
        qCDebug(lcSound) << "the sound server did not answer; connecting again";
        dropConnection();
    }
    // Every request tries again while there is no connection: the server may
    // have started since, or come back.
    if (m_state == State::Unconnected)
        connectToServer();
    serve();
}

void PulseSound::stop()
{
    m_wanted.reset();
    endStream();
}

void PulseSound::serve()
{
    if (m_state != State::Ready || !m_wanted)
        return;
    const QString name = *std::exchange(m_wanted, std::nullopt);
    endStream();
    if (m_wantedAt.elapsed() <= kLatestStartMs)
        startStream(name);
    else
        qCDebug(lcSound) << "connecting took too long;" << name << "is left out";
}

void PulseSound::connectToServer()
{
    for (const QByteArray& path : pulse::serverSockets()) {
        if (connectSocket(path))
            break;
    }
    if (m_socket < 0) {
        // Quietly: a game without sound is normal. The next request tries again.
        qCDebug(lcSound) << "no sound server";
        m_wanted.reset();
        return;
    }
    m_state = State::Connecting;
    m_connectingSince.start();
    m_readable = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &PulseSound::readFromServer);
    m_writable = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Write);
    m_writable->setEnabled(false);
    connect(m_writable.get(), &QSocketNotifier::activated, this, &PulseSound::flush);

    // The first message carries our credentials, by which a server of the
    // same user lets us in; the cookie is for one that asks for it.
    m_authTag = nextTag();
    const QByteArray auth = pulse::Message(pulse::Auth, m_authTag)
                                .u32(pulse::kProtocolVersion)
                                .arbitrary(pulse::authCookie())
                                .frame();
    ucred credentials{::getpid(), ::getuid(), ::getgid()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof credentials)] = {};
    iovec piece{const_cast<char*>(auth.constData()), size_t(auth.size())};
    msghdr message{};
    message.msg_iov = &piece;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* part = CMSG_FIRSTHDR(&message);
    part->cmsg_level = SOL_SOCKET;
    part->cmsg_type = SCM_CREDENTIALS;
    part->cmsg_len = CMSG_LEN(sizeof credentials);
    std::memcpy(CMSG_DATA(part), &credentials, sizeof credentials);
    ssize_t sent = -1;
    do
        sent = ::sendmsg(m_socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent < 0) {
        qCDebug(lcSound) << "the sound server closed the connection:" << std::strerror(errno);
        dropConnection();
        return;
    }
    m_out = auth.mid(sent);

    const QByteArray processId = QByteArray::number(qint64(::getpid()));
    send(pulse::Message(pulse::SetClientName, nextTag())
             .properties({{"application.name", "Tallyhop"},
                          {"application.icon_name", "tallyhop"},
                          {"application.process.id", processId},
                          {"application.process.binary", "tallyhop"}})
             .frame());
}

bool PulseSound::connectSocket(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        qCDebug(lcSound) << "the sound server's socket path is too long:" << path;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    int connected = -1;
    do
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (connected < 0 && errno == EINTR);
    // A local socket connects at once or not at all; one whose server is
    // too busy to take us (EAGAIN) is tried again at the next sound.
    if (connected < 0) {
        ::close(fd);
        return false;
    }
    qCDebug(lcSound) << "connected to the sound server at" << path;
    m_socket = fd;
    return true;
}

void PulseSound::dropConnection()
{
    // The server ends a closed connection's streams itself.
    m_stream.reset();
    m_readable.reset();
    m_writable.reset();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_in.clear();
    m_out.clear();
    m_state = State::Unconnected;
    m_abandonedCreates.clear();
}

void PulseSound::startStream(const QString& name)
{
    const auto found = m_waves.constFind(name);
    if (found == m_waves.cend())
        return;
    const Wave& wave = *found;
    const pulse::SampleFormat format = pulse::sampleFormat(wave.bits);
    if (format == pulse::InvalidFormat || wave.rate <= 0 || wave.rate > pulse::kMaxRate ||
        wave.channels <= 0 || wave.channels > pulse::kMaxChannels || wave.samples.isEmpty())
        return;
    const auto channels = uint8_t(wave.channels);
    const auto size = uint32_t(wave.samples.size());
    const QByteArray utf8Name = name.toUtf8();
    Stream stream;
    stream.wave = &wave;
    stream.createTag = nextTag();
    // The wave's own layout: the server converts it for its device. The
    // whole sound is the server's buffer (target length and start threshold
    // both its size), so it starts once all of it is there and never runs
    // dry halfway; the drain starts it whatever the server made of that.
    pulse::Message create(pulse::CreatePlaybackStream, stream.createTag);
    create.sampleSpec(format, channels, uint32_t(wave.rate))
        .channelMap(channels)
        .u32(pulse::kNoIndex) // the default sink
        .nullString()
        .u32(pulse::kNoIndex) // the server's own longest buffer
        .boolean(false)       // not corked
        .u32(size)            // target length
        .u32(size)            // start threshold
        .u32(pulse::kNoIndex) // the server's own request size
        .u32(0)               // in no sync group
        .volume(channels);
    // No remapping, no remixing, no fixed format, rate or channels, movable,
    // fixed rate; not muted, no latency adjustment.
    for (int i = 0; i < 9; ++i)
        create.boolean(false);
    create.properties({{"media.name", utf8Name}, {"media.role", "event"}, {"event.id", utf8Name}});
    // Volume and mute left to the server; no early requests; the sink may
    // suspend; not failing on a suspended sink; absolute volume; not passed
    // through; and no formats beyond the sample layout above.
    for (int i = 0; i < 7; ++i)
        create.boolean(false);
    create.u8(0);
    m_stream = stream;
    send(create.frame());
}

void PulseSound::endStream()
{
    if (!m_stream)
        return;
    // What the server has not played yet is dropped: a new sound cuts off the
    // one playing.
    if (m_stream->channel) {
        if (m_socket >= 0)
            send(pulse::Message(pulse::DeletePlaybackStream, nextTag())
                     .u32(*m_stream->channel)
                     .frame());
    } else {
        m_abandonedCreates.append(m_stream->createTag);
    }
    m_stream.reset();
}

void PulseSound::writeSamples(uint32_t allowed)
{
    if (!m_stream || !m_stream->channel)
        return;
    const QByteArray& samples = m_stream->wave->samples;
    while (allowed > 0 && m_stream->written < samples.size()) {
        const qsizetype piece =
            std::min<qsizetype>({qsizetype(allowed), qsizetype(pulse::kMaxSamplesPerFrame),
                                 samples.size() - m_stream->written});
        if (!send(pulse::samplesFrame(*m_stream->channel, samples.constData() + m_stream->written,
                                      int(piece))))
            return;
        m_stream->written += piece;
        allowed -= uint32_t(piece);
    }
    // Once all of it is there, the drain's reply tells when the last sample
    // has played.
    if (m_stream->written == samples.size() && !m_stream->drainTag) {
        m_stream->drainTag = nextTag();
        send(pulse::Message(pulse::DrainPlaybackStream, *m_stream->drainTag)
                 .u32(*m_stream->channel)
                 .frame());
    }
}

bool PulseSound::send(const QByteArray& frame)
{
    if (m_socket < 0)
        return false;
    m_out.append(frame);
    return flush();
}

bool PulseSound::flush()
{
    while (m_socket >= 0 && !m_out.isEmpty()) {
        const ssize_t sent =
            ::send(m_socket, m_out.constData(), size_t(m_out.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The rest goes when the socket has room: never waited for.
            m_writable->setEnabled(true);
            return true;
        }
        if (sent < 0) {
            qCDebug(lcSound) << "the sound server went away:" << std::strerror(errno);
            dropConnection();
            return false;
        }
        m_out.remove(0, sent);
    }
    if (m_writable)
        m_writable->setEnabled(false);
    return m_socket >= 0;
}

void PulseSound::readFromServer()
{
    char buffer[16 * 1024];
    alignas(cmsghdr) char control[CMSG_SPACE(8 * sizeof(int))];
    for (;;) {
        iovec piece{buffer, sizeof buffer};
        msghdr message{};
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(m_socket, &message, MSG_CMSG_CLOEXEC);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (got <= 0) {
            qCDebug(lcSound) << "the sound server went away";
            dropConnection();
            return;
        }
        closePassedDescriptors(message);
        m_in.append(buffer, got);
    }
    bool broken = false;
    while (std::optional<pulse::Frame> frame = pulse::takeFrame(m_in, broken)) {
        // Samples come only to recording streams, which a player has none of.
        if (frame->channel == pulse::kCommandChannel)
            handle(frame->payload);
        if (m_socket < 0)
            return;
    }
    if (broken) {
        qCDebug(lcSound) << "the sound server sent a frame too long to be one; dropped";
        dropConnection();
    }
}

void PulseSound::handle(const QByteArray& payload)
{
    pulse::Reader reader(payload);
    const std::optional<uint32_t> command = reader.u32();
    const std::optional<uint32_t> tag = reader.u32();
    if (!command || !tag)
        return;
    switch (*command) {
    case pulse::Reply:
        handleReply(*tag, reader);
        break;
    case pulse::Error:
        handleError(*tag, reader);
        break;
    case pulse::Request: {
        const std::optional<uint32_t> channel = reader.u32();
        const std::optional<uint32_t> bytes = reader.u32();
        if (channel && bytes && m_stream && m_stream->channel == channel)
            writeSamples(*bytes);
        break;
    }
    case pulse::PlaybackStreamKilled: {
        const std::optional<uint32_t> channel = reader.u32();
        if (channel && m_stream && m_stream->channel == channel)
            m_stream.reset();
        break;
    }
    default:
        // The server's other notices (started, underrun, moved, suspended)
        // change nothing for a sound that is written whole.
        break;
    }
}

void PulseSound::handleReply(uint32_t tag, pulse::Reader& reader)
{
    if (tag == m_authTag && m_state == State::Connecting) {
        m_state = State::Ready;
        qCDebug(lcSound) << "the sound server let us in";
        serve();
        return;
    }
    if (m_abandonedCreates.removeOne(tag)) {
        if (const std::optional<uint32_t> channel = reader.u32())
            send(pulse::Message(pulse::DeletePlaybackStream, nextTag()).u32(*channel).frame());
        return;
    }
    if (!m_stream)
        return;
    if (tag == m_stream->createTag) {
        const std::optional<uint32_t> channel = reader.u32();
        const std::optional<uint32_t> index = reader.u32();
        const std::optional<uint32_t> missing = reader.u32();
        if (!channel || !index || !missing) {
            m_stream.reset();
            return;
        }
        m_stream->channel = *channel;
        writeSamples(*missing);
    } else if (tag == m_stream->drainTag) {
        // Played to its last sample.
        endStream();
    }
}

void PulseSound::handleError(uint32_t tag, pulse::Reader& reader)
{
    const uint32_t error = reader.u32().value_or(0);
    if (tag == m_authTag && m_state == State::Connecting) {
        qCDebug(lcSound) << "the sound server did not let us in, error" << error;
        m_wanted.reset();
        dropConnection();
        return;
    }
    m_abandonedCreates.removeOne(tag);
    if (m_stream && tag == m_stream->createTag) {
        qCDebug(lcSound) << "the sound server refused a stream, error" << error;
        m_stream.reset();
    } else if (m_stream && tag == m_stream->drainTag) {
        endStream();
    }
}

} // namespace tallyhop

#include "pulsesound.moc"
