// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// How the component touches its small files in the data folder: only a
// regular file is ever opened (never a link, a pipe or a device), and never
// more than a limit of it is read; a file is replaced whole or not at all,
// every step of the replacement checked; changes are made under a lock
// beside the file that no hung or dead process can hold for ever; and the
// only files ever removed are the component's own unfinished ones, in a
// folder of its own.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace famery::detail {

struct ReadResult
{
    enum class Status {
        Read,       // bytes holds the whole file
        Missing,    // nothing there
        TooLarge,   // a regular file longer than the limit; bytes is empty
        NotRegular, // a symbolic link, folder, FIFO, device or socket: not opened
        Failed,     // there, but it could not be opened or read
    };
    Status status = Status::Missing;
    QByteArray bytes;
    QString error;
};

// A FIFO would block the open or the read for ever, a device such as
// /dev/zero never ends, and a link may lead anywhere, so only a regular file
// at path itself is opened, and at most maxSize + 1 bytes are read whatever
// size it claims.
ReadResult readRegularFile(const QString& path, qint64 maxSize);

enum class WriteResult {
    Written,     // path holds bytes, and the disk has said so
    Failed,      // path is exactly as it was; error says why
    Unconfirmed, // path holds bytes, but the disk did not confirm the change
                 // of its folder, so a power cut may still bring the old one back
};

// Replaces path with bytes. The new file is written in the private folder
// partialFolderOf(path), synced to the disk and then renamed over path, and
// the folder is synced after it; a failure at any step drops the new file and
// leaves path as it was. A path that is anything but a regular file (a link
// included) is refused, never replaced. Without permissions, the new file
// takes those of the file it replaces.
WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                                QFileDevice::Permissions permissions = {});

// Where the new files of path's saves are written before they take its place:
// a folder beside it, on the same file system so that the rename is atomic,
// under a name no person gives a folder. Whatever a killed save leaves there
// is the component's own, so it may be cleared; nothing outside it ever is.
QString partialFolderOf(const QString& path);

// Removes the new files that saves of path killed half-way left in
// partialFolderOf(path). Only call it while holding path's lock: then no live
// save is writing any of them. Returns how many were removed.
int removeLeftoverTemporaries(const QString& path);

// The lock every change of path is made under, at path + ".lock": a lock of
// the file system on that file, which the system lets go of when its holder
// ends however it ends, so a lock left by a killed process is never in the
// way. A lock file that cannot be used (a folder, a link, a pipe, one that may
// not be opened) is refused at once with a reason that names it and says what
// to do; one held by a live window is waited for up to timeout(), never
// longer.
class FileLock
{
public:
    enum class Error {
        None,
        Busy,     // held by another window for longer than timeout()
        Unusable, // the lock file, its folder or its file system is in the way
    };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool lock();
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    Error error() const { return m_errorKind; }
    QString errorString() const { return m_error; }
    QString lockFilePath() const { return m_path; }

    static void setTimeout(int milliseconds);
    static int timeout();

private:
    bool refuse(Error kind, const QString& reason);

    QString m_path;
    int m_fd = -1;
    Error m_errorKind = Error::None;
    QString m_error;
};

// Fault injection for the tests: the next `times` calls of a step fail with
// the error number `error` (for Write, 0 makes write() take nothing at all).
// Nothing outside the tests injects any; takeInjectedFault() is how a step
// asks whether it is to fail, and with what.
enum class FaultStep { Read, Create, Write, SyncFile, Close, Rename, SyncFolder, Lock, KeepAside };
void injectFault(FaultStep step, int error, int times = 1);
void clearInjectedFaults();
bool takeInjectedFault(FaultStep step, int* error);

} // namespace famery::detail
