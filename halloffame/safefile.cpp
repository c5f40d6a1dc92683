// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Reading, replacing and locking the component's files with the system's own
// calls, each result looked at: Qt's QSaveFile ignores a failed sync and
// follows links, and QLockFile opens whatever stands at the lock's path.
#include "safefile.h"

#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace famery::detail {

namespace {

// The component's messages share one context with the ones the HOF class makes.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(famery::HOF)
};

const QString kPartialFolder = QStringLiteral(".partial");
constexpr int kSuffixLength = 8;
// A lock is held for the milliseconds of one read and one write; a waiter
// looks again this often.
constexpr int kPollMilliseconds = 20;

std::atomic<int>& timeoutSetting()
{
    static std::atomic<int> value{3000};
    return value;
}

// The faults the tests ask for, by step: the error to fail with and how many
// more calls fail. Checked on every call, so it stays cheap and lock-free for
// the common case of nothing injected.
struct Fault
{
    std::atomic<int> error{0};
    std::atomic<int> times{0};
};
std::array<Fault, 9>& faults()
{
    static std::array<Fault, 9> table;
    return table;
}

} // namespace

bool takeInjectedFault(FaultStep step, int* error)
{
    Fault& fault = faults()[static_cast<size_t>(step)];
    int left = fault.times.load();
    while (left > 0) {
        if (fault.times.compare_exchange_weak(left, left - 1)) {
            *error = fault.error.load();
            return true;
        }
    }
    return false;
}

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString whatItIs(mode_t mode)
{
    if (S_ISLNK(mode))
        return Texts::tr("it is a symbolic link, not a file");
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

// The causes a player can act on in words of their own, the rest as the
// system words them.
QString systemError(int error)
{
    switch (error) {
    case ENOSPC:
        return Texts::tr("the disk is full");
    case EDQUOT:
        return Texts::tr("the disk quota is used up");
    case EROFS:
        return Texts::tr("the disk is read-only");
    case EFBIG:
        return Texts::tr("the file would be larger than Tallyhop may write");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString folderError(int error, const QString& folder)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return Texts::tr("there is no permission to write in the folder %1").arg(shown(folder));
    case ENOENT:
        return Texts::tr("the folder %1 does not exist").arg(shown(folder));
    case ENOTDIR:
        return Texts::tr("a file stands where its folder %1 should be").arg(shown(folder));
    default:
        return systemError(error);
    }
}

// Closes on every path out.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

mode_t modeOf(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}};
    for (const auto& [permission, bit] : bits) {
        if (permissions & permission)
            mode |= bit;
    }
    return mode;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray randomSuffix()
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(kSuffixLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

// The name a save of finalName gives its new file in the partial folder.
bool isPartialNameOf(const QByteArray& name, const QByteArray& finalName)
{
    if (name.size() != finalName.size() + 1 + kSuffixLength || !name.startsWith(finalName) ||
        name[finalName.size()] != '.')
        return false;
    return std::all_of(name.cbegin() + finalName.size() + 1, name.cend(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The partial folder, made if need be; a link or a file in its place is
// refused, so that new files never land anywhere but in it.
Fd openPartialFolder(int folder, const QString& folderPath, QString* error)
{
    const QByteArray name = QFile::encodeName(kPartialFolder);
    if (::mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST) {
        *error = folderError(errno, folderPath);
        return Fd();
    }
    Fd partial(::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!partial) {
        const int cause = errno;
        struct stat info = {};
        if ((cause == ENOTDIR || cause == ELOOP) &&
            ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            *error =
                Texts::tr("the folder %1, where Tallyhop writes new files before they take "
                          "the place of the old ones, cannot be used because %2; remove it, "
                          "and Tallyhop makes a new one")
                    .arg(shown(QDir(folderPath).filePath(kPartialFolder)), whatItIs(info.st_mode));
        } else {
            *error = folderError(cause, folderPath);
        }
    }
    return partial;
}

// What the lock file says of the process that made it: its number, its
// program's name and its computer's, one a line.
struct Owner
{
    qint64 pid = 0;
    QString host;
};

Owner ownerIn(int fd)
{
    char buffer[512];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    Owner owner;
    if (n <= 0)
        return owner;
    const QList<QByteArray> lines = QByteArray(buffer, n).split('\n');
    owner.pid = lines.value(0).toLongLong();
    owner.host = QString::fromUtf8(lines.value(2)).left(64);
    return owner;
}

// Written as QLockFile writes its own, so that a Tallyhop of an earlier
// release, which took its locks with QLockFile, sees this one as held by a
// live process and waits for it.
void writeOwner(int fd)
{
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            QCoreApplication::applicationName().toUtf8() + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n';
    if (::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0) != text.size())
        qCDebug(lcHof) << "could not note the lock's owner:" << std::strerror(errno);
}

} // namespace

void injectFault(FaultStep step, int error, int times)
{
    Fault& fault = faults()[static_cast<size_t>(step)];
    fault.error = error;
    fault.times = times;
}

void clearInjectedFaults()
{
    for (Fault& fault : faults())
        fault.times = 0;
}

ReadResult readRegularFile(const QString& path, qint64 maxSize)
{
    ReadResult result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // Looked at first, so that a device or a pipe is not even opened: opening
    // some has effects of their own.
    if (::lstat(native.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return result;
        result.status = ReadResult::Status::Failed;
        result.error = error == ENOTDIR ? folderError(error, QFileInfo(path).absolutePath())
                                        : systemError(error);
        return result;
    }
    if (S_ISLNK(info.st_mode)) {
        result.status = ReadResult::Status::NotRegular;
        result.error = Texts::tr("it is a symbolic link to %1, not a file: Tallyhop follows no "
                                 "links in its data folder, so put the file itself in its place")
                           .arg(shown(QFile::symLinkTarget(path)));
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadResult::Status::NotRegular;
        result.error = whatItIs(info.st_mode);
        return result;
    }
    // Should something else take the file's place after the look, O_NOFOLLOW
    // refuses a link and O_NONBLOCK keeps a FIFO from waiting for a writer;
    // the second look below then refuses it.
    Fd fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        result.status = ReadResult::Status::Failed;
        result.error = systemError(errno);
        return result;
    }
    struct stat opened = {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(info, opened)) {
        result.status = ReadResult::Status::Failed;
        result.error = Texts::tr("it changed while it was being read");
        return result;
    }
    if (opened.st_size > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    // The size said is not trusted: a file may grow while it is read.
    QByteArray bytes(maxSize + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        int error = 0;
        ssize_t n = 0;
        if (takeInjectedFault(FaultStep::Read, &error)) {
            n = -1;
            errno = error;
        } else {
            n = ::read(fd.get(), bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = ReadResult::Status::Failed;
            result.error = systemError(errno);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    bytes.truncate(got);
    result.status = ReadResult::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

QString partialFolderOf(const QString& path)
{
    return QFileInfo(path).absoluteDir().filePath(kPartialFolder);
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                                QFileDevice::Permissions permissions)
{
    const QFileInfo info(path);
    const QString folderPath = info.absolutePath();
    const QByteArray name = QFile::encodeName(info.fileName());
    Fd folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        *error = folderError(errno, folderPath);
        return WriteResult::Failed;
    }
    // A link would have the new file land wherever it points; a FIFO or a
    // device in the file's place is somebody's, not a table to replace.
    struct stat target = {};
    const bool replacing =
        ::fstatat(folder.get(), name.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT) {
        *error = systemError(errno);
        return WriteResult::Failed;
    }
    if (replacing && !S_ISREG(target.st_mode)) {
        *error = whatItIs(target.st_mode);
        qCDebug(lcHof) << "refused to replace" << path << "-" << *error;
        return WriteResult::Failed;
    }
    const Fd partial = openPartialFolder(folder.get(), folderPath, error);
    if (!partial)
        return WriteResult::Failed;

    // A file given permissions is made with them, so it is never readable by
    // others for a moment; otherwise the folder's defaults apply, and the old
    // file's own permissions are taken over below.
    const mode_t mode = permissions ? modeOf(permissions) : 0666;
    QByteArray temporary;
    Fd file;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = name + '.' + randomSuffix();
        int fault = 0;
        if (takeInjectedFault(FaultStep::Create, &fault)) {
            errno = fault;
        } else {
            file.reset(::openat(partial.get(), temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                                mode));
        }
        if (!file && errno != EEXIST) {
            *error = folderError(errno, partialFolderOf(path));
            qCDebug(lcHof) << "could not make a new file for" << path << "-" << *error;
            return WriteResult::Failed;
        }
    }
    if (!file) {
        *error = Texts::tr("no free name for a new file in the folder %1")
                     .arg(shown(partialFolderOf(path)));
        return WriteResult::Failed;
    }
    const auto fail = [&](const QString& reason) {
        file.reset();
        ::unlinkat(partial.get(), temporary.constData(), 0);
        *error = reason;
        qCDebug(lcHof) << "save of" << path << "failed -" << reason;
        return WriteResult::Failed;
    };
    if (replacing && !permissions)
        ::fchmod(file.get(), target.st_mode & 07777); // as QSaveFile kept them; cosmetic

    qint64 written = 0;
    while (written < bytes.size()) {
        int fault = 0;
        ssize_t n = 0;
        if (takeInjectedFault(FaultStep::Write, &fault)) {
            n = fault == 0 ? 0 : -1;
            // A write that takes nothing sets no error number: whatever is
            // left in errno from earlier is not its cause.
            errno = fault == 0 ? EACCES : fault;
        } else {
            n = ::write(file.get(), bytes.constData() + written,
                        static_cast<size_t>(bytes.size() - written));
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(systemError(errno));
        if (n == 0)
            return fail(Texts::tr("the disk took only part of the file"));
        written += n;
    }
    // The data on the disk before the name: a rename that reached the disk
    // before its file's contents would leave an empty table after a power cut.
    for (;;) {
        int fault = 0;
        const int synced = takeInjectedFault(FaultStep::SyncFile, &fault) ? (errno = fault, -1)
                                                                          : ::fdatasync(file.get());
        if (synced == 0)
            break;
        if (errno != EINTR)
            return fail(
                Texts::tr("the disk did not confirm the new file (%1)").arg(systemError(errno)));
    }
    {
        int fault = 0;
        const int closed = ::close(file.release());
        if (takeInjectedFault(FaultStep::Close, &fault) || (closed != 0 && errno != EINTR)) {
            if (fault)
                errno = fault;
            return fail(systemError(errno));
        }
    }
    {
        int fault = 0;
        if (takeInjectedFault(FaultStep::Rename, &fault) ||
            ::renameat(partial.get(), temporary.constData(), folder.get(), name.constData()) != 0) {
            if (fault)
                errno = fault;
            return fail(Texts::tr("the new file could not take the place of the old one (%1)")
                            .arg(systemError(errno)));
        }
    }
    int fault = 0;
    if (takeInjectedFault(FaultStep::SyncFolder, &fault) || ::fsync(folder.get()) != 0) {
        if (fault)
            errno = fault;
        *error = Texts::tr("the disk did not confirm the change of the folder %1 (%2)")
                     .arg(shown(folderPath), systemError(errno));
        qCDebug(lcHof) << "saved" << path << "but" << *error;
        return WriteResult::Unconfirmed;
    }
    qCDebug(lcHof) << "saved" << path << "-" << bytes.size() << "bytes";
    return WriteResult::Written;
}

int removeLeftoverTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray finalName = QFile::encodeName(info.fileName());
    Fd folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return 0;
    Fd partial(::openat(folder.get(), QFile::encodeName(kPartialFolder).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!partial)
        return 0;
    DIR* listing = ::fdopendir(::dup(partial.get()));
    if (!listing)
        return 0;
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (isPartialNameOf(name, finalName))
            names << name;
    }
    ::closedir(listing);
    int removed = 0;
    for (const QByteArray& name : std::as_const(names)) {
        struct stat entry = {};
        if (::fstatat(partial.get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(entry.st_mode))
            continue;
        if (::unlinkat(partial.get(), name.constData(), 0) == 0)
            ++removed;
    }
    if (removed > 0)
        qCDebug(lcHof) << "cleared" << removed << "unfinished saves of" << path;
    return removed;
}

FileLock::FileLock(const QString& path) : m_path(path + QStringLiteral(".lock")) {}

FileLock::~FileLock()
{
    unlock();
}

void FileLock::setTimeout(int milliseconds)
{
    timeoutSetting() = std::max(0, milliseconds);
}

int FileLock::timeout()
{
    return timeoutSetting();
}

bool FileLock::refuse(Error kind, const QString& reason)
{
    m_errorKind = kind;
    m_error = reason;
    qCDebug(lcHof) << "lock" << m_path << "not taken -" << reason;
    return false;
}

bool FileLock::lock()
{
    if (m_fd >= 0)
        return true;
    m_errorKind = Error::None;
    m_error.clear();
    const QByteArray native = QFile::encodeName(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    const auto unusable = [&](const QString& why) {
        return refuse(Error::Unusable,
                      Texts::tr("its lock file %1 cannot be used because %2; remove it, and "
                                "Tallyhop makes a new one")
                          .arg(shown(m_path), why));
    };
    QElapsedTimer waited;
    waited.start();
    Fd fd;
    bool created = false;
    while (true) {
        if (!fd) {
            struct stat seen = {};
            if (::lstat(native.constData(), &seen) == 0) {
                if (!S_ISREG(seen.st_mode))
                    return unusable(whatItIs(seen.st_mode));
                // Read-only is enough to lock, so a lock file another user of a
                // shared folder made serves too.
                created = false;
                fd.reset(::open(native.constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            } else if (errno == ENOENT) {
                created = true;
                fd.reset(::open(native.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                                    O_NOCTTY,
                                0666));
            } else {
                return refuse(Error::Unusable, folderError(errno, folder));
            }
            if (!fd) {
                const int cause = errno;
                // Made or removed, or replaced by a link, between the look and
                // the open: look again, and the look refuses a link.
                const bool raced =
                    cause == EEXIST || cause == ELOOP || (!created && cause == ENOENT);
                if (raced && waited.elapsed() < std::max(timeout(), 1000))
                    continue;
                if (!created && (cause == EACCES || cause == EPERM))
                    return unusable(Texts::tr("it belongs to another user and may not be opened"));
                return refuse(Error::Unusable, folderError(cause, folder));
            }
            struct stat opened = {};
            if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
                return unusable(whatItIs(opened.st_mode));
        }
        int fault = 0;
        const int locked = takeInjectedFault(FaultStep::Lock, &fault)
                               ? (errno = fault, -1)
                               : ::flock(fd.get(), LOCK_EX | LOCK_NB);
        if (locked == 0) {
            // The holder before may have removed the file as it let go of it: a
            // lock on a file no longer at the path guards nothing.
            struct stat mine = {};
            struct stat now = {};
            if (::fstat(fd.get(), &mine) == 0 && ::lstat(native.constData(), &now) == 0 &&
                sameFile(mine, now)) {
                if (created)
                    writeOwner(fd.get());
                if (waited.elapsed() >= kPollMilliseconds)
                    qCDebug(lcHof) << "lock" << m_path << "taken after" << waited.elapsed() << "ms";
                m_fd = fd.release();
                return true;
            }
            fd.reset();
            continue;
        }
        const int cause = errno;
        if (cause == EINTR)
            continue;
        if (cause != EWOULDBLOCK) {
            if (created)
                ::unlink(native.constData());
            return refuse(Error::Unusable,
                          Texts::tr("the disk of the folder %1 cannot lock files (%2), so Tallyhop "
                                    "cannot be sure that no other window writes at the same time; "
                                    "keep the data folder on a local disk")
                              .arg(shown(folder), systemError(cause)));
        }
        const qint64 left = timeout() - waited.elapsed();
        if (left <= 0) {
            const Owner owner = ownerIn(fd.get());
            const QString seconds = QLocale().toString(timeout() / 1000.0, 'g', 2);
            if (!owner.host.isEmpty() && owner.host != QSysInfo::machineHostName()) {
                return refuse(Error::Busy,
                              Texts::tr("Tallyhop on the computer %1 has been using its lock file "
                                        "%2 for more than %3 seconds")
                                  .arg(owner.host, shown(m_path), seconds));
            }
            return refuse(Error::Busy, Texts::tr("another Tallyhop window has been using its lock "
                                                 "file %1 for more than %2 seconds")
                                           .arg(shown(m_path), seconds));
        }
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kPollMilliseconds)));
    }
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no one can lock the name in between;
    // a waiter that opened it before sees it gone once it has the lock, and
    // looks again.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat mine = {};
    struct stat now = {};
    if (::fstat(m_fd, &mine) == 0 && ::lstat(native.constData(), &now) == 0 && sameFile(mine, now))
        ::unlink(native.constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace famery::detail
