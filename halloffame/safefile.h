// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// How the component touches its small files: only regular files are read,
// never more than a limit; a file is replaced whole or not at all, with every
// write checked; changes are made under a lock beside the file; temporary
// files that killed saves left behind are cleared away.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

class QLockFile;

namespace famery::detail {

struct ReadResult
{
    enum class Status {
        Read,       // bytes holds the whole file
        Missing,    // nothing there
        TooLarge,   // a regular file longer than the limit; bytes is empty
        NotRegular, // a folder, FIFO, device or socket (or a link to one): not opened
        Failed,     // there, but it could not be opened or read
    };
    Status status = Status::Missing;
    QByteArray bytes;
    QString error;
};

// A FIFO would block the open or the read for ever and a device such as
// /dev/zero never ends, so only a regular file is opened, and at most
// maxSize + 1 bytes are read whatever size it claims.
ReadResult readRegularFile(const QString& path, qint64 maxSize);

// Replaces path with bytes through a temporary file beside it. Writes go
// straight to the disk and each one is checked, so a full disk is seen here,
// the temporary file is dropped and the old file stays exactly as it was.
// A path that exists but is not a regular file is refused: the temporary
// file would otherwise be renamed over a FIFO or a device.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         QFileDevice::Permissions permissions = {});

// The lock every change of path is made under, at path + ".lock". A lock left
// by a process that died is taken over; one held by a live process longer
// than the timeout makes lock() fail with a reason, never wait for ever.
class FileLock
{
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool lock();
    QString errorString() const { return m_error; }

    static void setTimeout(int milliseconds);
    static int timeout();

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    QString m_folder;
    QString m_error;
};

// Whether fileName is what an interrupted replacement of finalName leaves:
// finalName, a dot and six letters.
bool isTemporaryNameOf(const QString& fileName, const QString& finalName);

// Removes the temporary files of path's earlier saves that were killed
// half-way: regular files under the temporary name whose contents are empty
// or begin like the real file (signature), so a user's own file that merely
// looks like one is left alone. Only call it while holding path's lock: then
// no live save is writing any of them. Returns how many were removed.
int removeLeftoverTemporaries(const QString& path, const QByteArray& signature);

} // namespace famery::detail
