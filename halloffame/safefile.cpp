// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>

#include <atomic>
#include <chrono>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace famery::detail {

namespace {

// The component's messages share one context with the ones the HOF class makes.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(famery::HOF)
};

// The lock is held for the few milliseconds of one read and one write; a
// lock that old was left by a process that hung, so it may be taken over.
constexpr std::chrono::seconds kStaleLockAge{30};

std::atomic<int>& timeoutSetting()
{
    static std::atomic<int> value{3000};
    return value;
}

#ifdef Q_OS_UNIX
QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return Texts::tr("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return Texts::tr("it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Texts::tr("it is a device, not a file");
    if (S_ISSOCK(mode))
        return Texts::tr("it is a socket, not a file");
    return Texts::tr("it is not a regular file");
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

ReadResult readPosix(const QString& path, qint64 maxSize)
{
    ReadResult result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // stat first, so that a device is not even opened: opening some has
    // effects of its own.
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            // A link whose target is gone reads as no file at all.
            return result;
        }
        result.status = ReadResult::Status::Failed;
        result.error = error == ENOTDIR
                           ? Texts::tr("a file stands where its folder %1 should be")
                                 .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))
                           : systemError(error);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadResult::Status::NotRegular;
        result.error = whatItIs(info.st_mode);
        return result;
    }
    // O_NONBLOCK: should a FIFO take the file's place after the stat, the open
    // returns at once instead of waiting for a writer; fstat then refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.status = ReadResult::Status::Failed;
        result.error = systemError(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        result.status =
            S_ISREG(info.st_mode) ? ReadResult::Status::Failed : ReadResult::Status::NotRegular;
        result.error = S_ISREG(info.st_mode) ? systemError(error) : whatItIs(info.st_mode);
        return result;
    }
    QByteArray bytes(maxSize + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            result.status = ReadResult::Status::Failed;
            result.error = systemError(error);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    bytes.truncate(got);
    result.status = ReadResult::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}
#endif

} // namespace

ReadResult readRegularFile(const QString& path, qint64 maxSize)
{
#ifdef Q_OS_UNIX
    return readPosix(path, maxSize);
#else
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    if (!info.isFile()) {
        result.status = ReadResult::Status::NotRegular;
        result.error = Texts::tr("it is not a regular file");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadResult::Status::Failed;
        result.error = file.errorString();
        return result;
    }
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = ReadResult::Status::Failed;
        result.error = file.errorString();
        return result;
    }
    if (bytes.size() > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    result.status = ReadResult::Status::Read;
    result.bytes = std::move(bytes);
    return result;
#endif
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         QFileDevice::Permissions permissions)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
#ifdef Q_OS_UNIX
        struct stat info = {};
        *error = ::stat(QFile::encodeName(path).constData(), &info) == 0
                     ? whatItIs(info.st_mode)
                     : Texts::tr("it is not a regular file");
#else
        *error = Texts::tr("it is not a regular file");
#endif
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: QSaveFile::commit() in Qt 6.4 reports success even when
    // buffered data failed to reach the disk when it was flushed, which left an
    // empty table on a full disk. Written straight through, every failure shows
    // in the result of write() below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (permissions)
        file.setPermissions(permissions);
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || file.error() != QFileDevice::NoError) {
        *error = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : Texts::tr("the disk took only part of the file");
        file.cancelWriting(); // the destructor then drops the temporary file
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

FileLock::FileLock(const QString& path)
    : m_lock(std::make_unique<QLockFile>(path + QStringLiteral(".lock"))),
      m_path(path + QStringLiteral(".lock")), m_folder(QFileInfo(path).absolutePath())
{
    m_lock->setStaleLockTime(kStaleLockAge);
}

FileLock::~FileLock() = default;

void FileLock::setTimeout(int milliseconds)
{
    timeoutSetting() = std::max(0, milliseconds);
}

int FileLock::timeout()
{
    return timeoutSetting();
}

bool FileLock::lock()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const auto left =
            std::chrono::milliseconds(std::max<qint64>(0, timeout() - waited.elapsed()));
        if (m_lock->tryLock(std::min(left, std::chrono::milliseconds(100)))) {
            m_error.clear();
            return true;
        }
        if (m_lock->error() != QLockFile::LockFailedError || left.count() == 0)
            break;
        // A process killed between creating the lock file and writing its
        // name into it leaves a lock that names nobody, which QLockFile would
        // only take for stale after kStaleLockAge. Nobody holds it once it is
        // a moment old; removeStaleLockFile() still refuses a live holder's.
        qint64 pid = 0;
        QString host;
        QString application;
        if (!m_lock->getLockInfo(&pid, &host, &application) &&
            QFileInfo(m_path).lastModified().msecsTo(QDateTime::currentDateTime()) > 1000)
            m_lock->removeStaleLockFile();
    }
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        m_error = Texts::tr("another Tallyhop window has been using it for more than %1 seconds")
                      .arg(QLocale().toString(timeout() / 1000.0, 'g', 2));
        break;
    case QLockFile::PermissionError:
        m_error = Texts::tr("there is no permission to write in the folder %1")
                      .arg(QDir::toNativeSeparators(m_folder));
        break;
    default:
        m_error = Texts::tr("the folder %1 cannot be written to; the disk may be full")
                      .arg(QDir::toNativeSeparators(m_folder));
        break;
    }
    return false;
}

bool isTemporaryNameOf(const QString& fileName, const QString& finalName)
{
    if (fileName.size() != finalName.size() + 7 || !fileName.startsWith(finalName) ||
        fileName[finalName.size()] != u'.')
        return false;
    for (qsizetype i = finalName.size() + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

int removeLeftoverTemporaries(const QString& path, const QByteArray& signature)
{
    const QFileInfo final(path);
    const QDir folder = final.absoluteDir();
    int removed = 0;
    const QStringList names = folder.entryList({final.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!isTemporaryNameOf(name, final.fileName()))
            continue;
        const QString candidate = folder.filePath(name);
        const QFileInfo info(candidate);
        if (info.isSymLink() || !info.isFile())
            continue;
        // A temporary file is at most as long as the file it replaces.
        const ReadResult read = readRegularFile(candidate, 1 << 20);
        if (read.status != ReadResult::Status::Read)
            continue;
        if (!read.bytes.startsWith(signature) && !signature.startsWith(read.bytes))
            continue;
        if (QFile::remove(candidate))
            ++removed;
    }
    return removed;
}

} // namespace famery::detail
