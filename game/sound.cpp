// Sounds over QSoundEffect: effects are made once and reused, and a missing audio
// system stays silent.
#include <game/sound.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tallyhop {

namespace {

SoundPlayer* s_instance = nullptr;

void deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// The PulseAudio back end complains on stderr when there is no sound server, the
// first time anything asks for an audio device. A game without sound is normal (a
// school lab, a test run), so that one complaint is dropped; everything else goes on
// to the handler that was installed before.
QtMessageHandler s_previousHandler = nullptr;

void dropNoServerWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("PulseAudioService:")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

QAudioDevice quietDefaultOutput()
{
    s_previousHandler = qInstallMessageHandler(dropNoServerWarning);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(s_previousHandler);
    return device;
}

} // namespace

SoundPlayer& SoundPlayer::instance()
{
    if (!s_instance) {
        s_instance = new SoundPlayer;
        // Effects must go before the audio back end does, which a static would outlive.
        qAddPostRoutine(deleteInstance);
    }
    return *s_instance;
}

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent), m_muted(qEnvironmentVariableIntValue("TALLYHOP_MUTE") != 0)
{
    const QDir dir(QStringLiteral(":/sounds"));
    const QStringList waves = dir.entryList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QString& file : waves) {
        const QString name = file.left(file.size() - 4).toLower();
        m_files.insert(name, dir.filePath(file));
    }
}

void SoundPlayer::preload()
{
    if (!m_muted)
        createEffects();
}

bool SoundPlayer::createEffects()
{
    if (!m_effects.isEmpty())
        return true;
    // Without an output an effect only warns, so make none; a device that turns up
    // later is picked up by the next request.
    const QAudioDevice device = quietDefaultOutput();
    if (device.isNull())
        return false;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        auto* effect = new QSoundEffect(device, this);
        effect->setObjectName(it.key());
        effect->setSource(QUrl(QLatin1String("qrc") + it.value()));
        m_effects.insert(it.key(), effect);
    }
    return true;
}

bool SoundPlayer::play(const QString& name)
{
    const QString key = name.toLower();
    if (!m_files.contains(key))
        return false;
    Q_EMIT played(key);
    if (m_muted || !createEffects())
        return true;
    QSoundEffect* effect = m_effects.value(key);
    if (m_current)
        m_current->stop();
    // stop() first so that asking for the sound that is playing starts it over.
    effect->stop();
    effect->play();
    m_current = effect;
    return true;
}

void SoundPlayer::setMuted(bool muted)
{
    m_muted = muted;
    if (muted && m_current)
        m_current->stop();
}

} // namespace tallyhop
