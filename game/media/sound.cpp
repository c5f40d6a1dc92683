// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sounds by name over a back end module that is loaded on first need: a start
// and a muted run never load the audio libraries, and a missing module or sound
// server stays silent.
#include <game/sound.h>

#include "soundbackend.h"

#include <game/buildconfig.h>
#include <game/wave.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace tallyhop {

namespace {

// Quiet unless asked: a game without sound is normal.
Q_LOGGING_CATEGORY(lcSound, "tallyhop.sound", QtWarningMsg)

SoundPlayer* s_instance = nullptr;

void deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

QStringList& folderSetting()
{
    static QStringList folders;
    return folders;
}

} // namespace

QStringList SoundPlayer::backendFolders()
{
    if (!folderSetting().isEmpty())
        return folderSetting();
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + QLatin1Char('/') +
                                  QLatin1String(buildconfig::soundModuleDirFromBinDir))};
}

void SoundPlayer::setBackendFolders(const QStringList& folders)
{
    folderSetting() = folders;
}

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
    // Picked out by their ending rather than a name filter, which is a pattern
    // and would bring the regular-expression compiler into every start.
    const QDir dir(QStringLiteral(":/sounds"));
    const QLatin1String ending(".wav");
    for (const QString& file : dir.entryList(QDir::Files)) {
        if (!file.endsWith(ending, Qt::CaseInsensitive))
            continue;
        const QString name = file.left(file.size() - ending.size()).toLower();
        m_files.insert(name, dir.filePath(file));
    }
}

SoundBackend* SoundPlayer::backend()
{
    if (m_backendLooked)
        return m_backend;
    m_backendLooked = true;
    // Only a file of the expected name in one of the program's own folders is
    // loaded, never one found through a search path.
    for (const QString& folder : backendFolders()) {
        const QString path = QDir(folder).filePath(QLatin1String(buildconfig::soundModuleFile));
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        QObject* instance = loader.instance();
        m_backend = qobject_cast<SoundBackend*>(instance);
        if (m_backend) {
            // Ours to end, before the application object goes: its thread
            // must not outlive the waves it plays.
            m_backendObject.reset(instance);
            qCDebug(lcSound).noquote() << "sound module" << path << "loaded";
            return m_backend;
        }
        qCWarning(lcSound).noquote()
            << "the sound module" << path << "did not load:" << loader.errorString();
    }
    if (!m_backend)
        qCInfo(lcSound) << "no sound module found; the game plays silently";
    return m_backend;
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::preload()
{
    if (!m_muted)
        openBackend();
}

bool SoundPlayer::openBackend()
{
    if (m_backendOpen)
        return true;
    SoundBackend* player = backend();
    if (!player)
        return false;
    // Read here, not at start-up: a muted run never decodes them.
    QHash<QString, Wave> waves;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        QFile file(it.value());
        std::optional<Wave> wave =
            file.open(QIODevice::ReadOnly) ? readWave(file.readAll()) : std::nullopt;
        if (wave)
            waves.insert(it.key(), *std::move(wave));
        else
            qCWarning(lcSound).noquote() << it.value() << "is not a wave the game can play";
    }
    // The back end connects to the sound server in the background, and anew
    // at each sound while there is none.
    player->open(waves);
    m_backendOpen = true;
    return true;
}

bool SoundPlayer::play(const QString& name)
{
    const QString key = name.toLower();
    if (!m_files.contains(key))
        return false;
    Q_EMIT played(key);
    if (m_muted || !openBackend())
        return true;
    m_backend->play(key);
    return true;
}

void SoundPlayer::setMuted(bool muted)
{
    m_muted = muted;
    if (muted && m_backend)
        m_backend->stop();
}

} // namespace tallyhop
