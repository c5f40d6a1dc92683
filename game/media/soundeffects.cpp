// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound back end as a plugin of the program's own: the waves played with
// QSoundEffect. Effects are made once and reused; a missing audio system stays
// silent.
#include "soundbackend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace tallyhop {

namespace {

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

class SoundEffects final : public QObject, public SoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TallyhopSoundBackend_iid)
    Q_INTERFACES(tallyhop::SoundBackend)

public:
    bool createEffects(const QHash<QString, QString>& waves, QObject* owner) override
    {
        // Without an output an effect only warns, so make none.
        const QAudioDevice device = quietDefaultOutput();
        if (device.isNull())
            return false;
        for (auto it = waves.cbegin(); it != waves.cend(); ++it) {
            auto* effect = new QSoundEffect(device, owner);
            effect->setObjectName(it.key());
            effect->setSource(QUrl(QLatin1String("qrc") + it.value()));
            m_effects.insert(it.key(), effect);
        }
        return true;
    }

    void play(const QString& name) override
    {
        QSoundEffect* effect = m_effects.value(name);
        if (!effect)
            return;
        if (m_current)
            m_current->stop();
        // stop() first so that asking for the sound that is playing starts it over.
        effect->stop();
        effect->play();
        m_current = effect;
    }

    void stop() override
    {
        if (m_current)
            m_current->stop();
    }

private:
    QHash<QString, QPointer<QSoundEffect>> m_effects;
    QPointer<QSoundEffect> m_current;
};

} // namespace tallyhop

#include "soundeffects.moc"
