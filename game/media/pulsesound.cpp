// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound back end as a plugin of the program's own: each sound written
// whole into a playback stream of the desktop's sound server (PulseAudio, or
// PipeWire through its PulseAudio service), from the client library's own
// thread. A stream ends when the server has played all of it, never earlier,
// and the game's thread never waits for the server.
#include "soundbackend.h"

#include <QLoggingCategory>
#include <QObject>

#include <pulse/pulseaudio.h>

namespace tallyhop {

namespace {

Q_LOGGING_CATEGORY(lcSound, "tallyhop.sound", QtWarningMsg)

// A sound asked for while the connection is being made plays once it is up,
// unless that took so long that it no longer belongs to its moment.
constexpr pa_usec_t kLatestStartUs = 1000 * PA_USEC_PER_MSEC;

pa_sample_format_t sampleFormat(int bits)
{
    switch (bits) {
    case 8:
        return PA_SAMPLE_U8;
    case 16:
        return PA_SAMPLE_S16LE;
    case 24:
        return PA_SAMPLE_S24LE;
    case 32:
        return PA_SAMPLE_S32LE;
    default:
        return PA_SAMPLE_INVALID;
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
    enum class Request { None, Play, Stop };

    // The game's thread only asks, under the client library's lock; the
    // library's thread does the work, in the callbacks below.
    void ask(Request request, const QString& name = QString());
    static void serveRequest(pa_mainloop_api*, void* self);
    void serve();
    void connectToServer();
    void dropContext();
    void startStream();
    void endStream();
    static void contextStateChanged(pa_context* context, void* self);
    static void streamStateChanged(pa_stream* stream, void* self);
    static void streamDrained(pa_stream* stream, int success, void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    // Set before the library's thread starts and only read after.
    QHash<QString, Wave> m_waves;

    // Under the lock.
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    const Wave* m_streamWave = nullptr;
    Request m_request = Request::None;
    QString m_wanted;
    pa_usec_t m_wantedAt = 0;
};

PulseSound::~PulseSound()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    endStream();
    dropContext();
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseSound::open(const QHash<QString, Wave>& waves)
{
    if (m_loop)
        return;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_waves = waves;
    pa_threaded_mainloop_set_name(m_loop, "tallyhop-sound");
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        qCDebug(lcSound) << "the sound thread did not start; the game plays silently";
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return;
    }
    // Connecting now spares the first sound the wait.
    pa_threaded_mainloop_lock(m_loop);
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_loop), serveRequest, this);
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseSound::play(const QString& name)
{
    if (m_waves.contains(name))
        ask(Request::Play, name);
}

void PulseSound::stop()
{
    ask(Request::Stop);
}

void PulseSound::ask(Request request, const QString& name)
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    // A newer request replaces one not yet served: only the last sound asked
    // for is wanted.
    m_request = request;
    m_wanted = name;
    m_wantedAt = pa_rtclock_now();
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_loop), serveRequest, this);
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseSound::serveRequest(pa_mainloop_api*, void* self)
{
    static_cast<PulseSound*>(self)->serve();
}

void PulseSound::serve()
{
    if (!m_context) {
        // Every request (and the first, empty one from open()) tries again: the
        // server may have started since, or come back.
        connectToServer();
        return;
    }
    if (pa_context_get_state(m_context) != PA_CONTEXT_READY)
        return; // still connecting: served once the connection is up
    switch (m_request) {
    case Request::None:
        return;
    case Request::Stop:
        endStream();
        break;
    case Request::Play:
        endStream();
        if (pa_rtclock_now() - m_wantedAt <= kLatestStartUs)
            startStream();
        else
            qCDebug(lcSound) << "connecting took too long;" << m_wanted << "is left out";
        break;
    }
    m_request = Request::None;
}

void PulseSound::connectToServer()
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tallyhop");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "tallyhop");
    pa_context* context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), nullptr, properties);
    pa_proplist_free(properties);
    if (!context)
        return;
    m_context = context;
    pa_context_set_state_callback(context, contextStateChanged, this);
    // Never start a sound server of our own: the desktop has one or has none.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 &&
        m_context == context) {
        qCDebug(lcSound) << "no sound server:" << pa_strerror(pa_context_errno(context));
        m_request = Request::None;
        dropContext();
    }
}

void PulseSound::contextStateChanged(pa_context* context, void* self)
{
    auto* sound = static_cast<PulseSound*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        qCDebug(lcSound) << "connected to the sound server" << pa_context_get_server(context);
        sound->serve();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // Quietly: a game without sound is normal. The next request tries again.
        qCDebug(lcSound) << "no sound server:" << pa_strerror(pa_context_errno(context));
        if (sound->m_request == Request::Play)
            qCDebug(lcSound) << sound->m_wanted << "is left out";
        sound->m_request = Request::None;
        sound->endStream();
        sound->dropContext();
        break;
    default:
        break;
    }
}

void PulseSound::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseSound::startStream()
{
    const auto found = m_waves.constFind(m_wanted);
    if (found == m_waves.cend())
        return;
    const Wave& wave = *found;
    const pa_sample_format_t samples = sampleFormat(wave.bits);
    if (samples == PA_SAMPLE_INVALID || wave.rate <= 0 || wave.rate > int(PA_RATE_MAX) ||
        wave.channels <= 0 || wave.channels > int(PA_CHANNELS_MAX))
        return;
    // The wave's own layout, fixed: the server converts it for its device.
    pa_format_info* format = pa_format_info_new();
    format->encoding = PA_ENCODING_PCM;
    pa_format_info_set_sample_format(format, samples);
    pa_format_info_set_rate(format, wave.rate);
    pa_format_info_set_channels(format, wave.channels);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    pa_proplist_sets(properties, PA_PROP_EVENT_ID, m_wanted.toUtf8().constData());
    m_stream =
        pa_stream_new_extended(m_context, m_wanted.toUtf8().constData(), &format, 1, properties);
    pa_proplist_free(properties);
    pa_format_info_free(format);
    if (!m_stream) {
        qCDebug(lcSound) << "no stream for" << m_wanted << ":"
                         << pa_strerror(pa_context_errno(m_context));
        return;
    }
    m_streamWave = &wave;
    pa_stream_set_state_callback(m_stream, streamStateChanged, this);
    // The whole sound is the server's buffer: it is written at once, and the
    // server starts it when all of it is there, so it never runs dry halfway.
    const auto size = uint32_t(wave.samples.size());
    const pa_buffer_attr buffer{uint32_t(-1), size, size, uint32_t(-1), uint32_t(-1)};
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr,
                                   nullptr) < 0) {
        qCDebug(lcSound) << "the stream for" << m_wanted
                         << "did not start:" << pa_strerror(pa_context_errno(m_context));
        endStream();
    }
}

void PulseSound::streamStateChanged(pa_stream* stream, void* self)
{
    auto* sound = static_cast<PulseSound*>(self);
    if (stream != sound->m_stream)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        const Wave& wave = *sound->m_streamWave;
        // Copied by the library; the drain then starts the stream whatever the
        // server made of its buffer, and tells when the last sample has played.
        pa_stream_write(stream, wave.samples.constData(), size_t(wave.samples.size()), nullptr, 0,
                        PA_SEEK_RELATIVE);
        if (pa_operation* drain = pa_stream_drain(stream, streamDrained, sound))
            pa_operation_unref(drain);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        sound->endStream();
        break;
    default:
        break;
    }
}

void PulseSound::streamDrained(pa_stream* stream, int, void* self)
{
    // The drain keeps its stream alive, so a stream already cut off and freed
    // cannot come back here under a new one's address.
    auto* sound = static_cast<PulseSound*>(self);
    if (stream == sound->m_stream)
        sound->endStream();
}

void PulseSound::endStream()
{
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    // What the server has not played yet is dropped: a new sound cuts off the
    // one playing.
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    m_streamWave = nullptr;
}

} // namespace tallyhop

#include "pulsesound.moc"
