// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The component's file access on its own: what a save refuses to replace,
// each step of a save failing in turn, what a lock refuses and what it takes,
// and which files the clean-up may remove.
#include "safefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

using famery::detail::FaultStep;
using famery::detail::FileLock;
using famery::detail::WriteResult;

namespace {

// Gives empty bytes for a missing file as well as for an empty one, so a test that must tell the
// two apart also asks whether the path exists.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file or cuts an existing one to nothing first. The QFile goes out of scope on
// return, which flushes and closes it, so the caller can read, link or chmod the path straight
// away.
bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts something of the given kind at path: "fifo", "folder", "socket",
// "dangling link", or "link" (to a regular file elsewhere, whose path it
// returns); "file" is a plain file. Empty on failure.
QString make(const QString& kind, const QString& path, const QString& elsewhere)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("file"))
        return put(path, "a file\n") ? path : QString();
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) ? path : QString();
    // The target is not created, so the link points at nothing. As with "link", the path returned
    // is that of the target and not of the link.
    if (kind == QLatin1String("dangling link"))
        return QFile::link(elsewhere, path) ? elsewhere : QString();
    if (kind == QLatin1String("link"))
        return put(elsewhere, "somebody's file\n") && QFile::link(elsewhere, path) ? elsewhere
                                                                                   : QString();
    if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Zeroed first, so the path copied in below is still followed by a null byte.
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // A path as long as sun_path would leave no room for the closing null: with the 108 bytes
        // Linux has there, 107 still fit and 108 are refused.
        if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path)
            return {};
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        // Binding is what makes the entry in the folder. Closing the descriptor does not remove
        // it, so a socket that nobody listens on stays behind for the test.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound ? path : QString();
    }
    // An unknown kind counts as a failure, so a misspelt row stops at the caller's check instead
    // of running with nothing in the way.
    return {};
}

} // namespace

// Qt Test calls the private slots: init() and cleanup() go around each test function and each of
// its data rows, and a slot named after a test with _data added fills that test's table. Tests
// share no files, as init() gives each a new folder, but the injected faults and the lock timeout
// belong to the whole process and have to be put back between tests.
class TestSafeFile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The table a test saves or locks. Only the path is set up; a test that needs an old file
    // there puts one itself.
    QString m_path;

    QString in(const QString& name) const { return QDir(m_dir->path()).filePath(name); }
    // System is needed for pipes, sockets and dangling links to be listed, and Hidden for dot
    // files. A folder that does not exist also gives an empty list, so "nothing left over" holds
    // whether or not a save made the folder. Names come sorted without regard to case, QDir's
    // default.
    QStringList partialEntries() const
    {
        return QDir(famery::detail::partialFolderOf(m_path))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void init()
    {
        // Assigning a new folder destroys the one before it, and QTemporaryDir deletes its
        // contents then.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = in(QStringLiteral("tly.top"));
        FileLock::setTimeout(3000);
    }
    void cleanup()
    {
        // A failed check returns from the test early, so faults are cleared here and not at the
        // end of the test; one that was not reached yet would otherwise strike in the next test.
        famery::detail::clearInjectedFaults();
        FileLock::setTimeout(3000);
    }

    void aSaveReplacesOnlyARegularFile_data()
    {
        QTest::addColumn<QString>("where"); // the table, or the folder saves write in first
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("named pipe as the table") << "table"
                                                 << "fifo"
                                                 << "named pipe";
        QTest::newRow("folder as the table") << "table"
                                             << "folder"
                                             << "folder";
        QTest::newRow("socket as the table") << "table"
                                             << "socket"
                                             << "socket";
        QTest::newRow("link out of the folder as the table") << "table"
                                                             << "link"
                                                             << "link";
        QTest::newRow("dangling link as the table") << "table"
                                                    << "dangling link"
                                                    << "link";
        // The last two rows leave the table's own path free and block the folder instead, so the
        // message has to name that folder.
        QTest::newRow("file as the partial folder") << "partial"
                                                    << "file"
                                                    << ".partial";
        QTest::newRow("link as the partial folder") << "partial"
                                                    << "dangling link"
                                                    << ".partial";
    }

    void aSaveReplacesOnlyARegularFile()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString at =
            where == QLatin1String("table") ? m_path : famery::detail::partialFolderOf(m_path);
        const QString elsewhere = in(QStringLiteral("elsewhere"));
        QVERIFY(!make(kind, at, elsewhere).isEmpty());
        // Read before the save to compare with afterwards. It is empty except for "link", the one
        // kind that makes the file elsewhere.
        const QByteArray outside = bytesOf(elsewhere);

        QString error;
        QCOMPARE(famery::detail::writeFileAtomically(m_path, "new table\n", &error),
                 WriteResult::Failed);
        QVERIFY2(error.contains(told), qPrintable(error));
        const QFileInfo after(at);
        // isSymLink() looks at the entry itself, so both link kinds must still be links: a save
        // that renamed over the link would leave a plain file here.
        QCOMPARE(after.isSymLink(), kind.endsWith(QLatin1String("link")));
        // isFile() follows links, so it holds for "link" through its target, and for "file". The
        // four other kinds must still not lead to a regular file.
        QCOMPARE(after.isFile(),
                 kind != QLatin1String("dangling link") && kind != QLatin1String("fifo") &&
                     kind != QLatin1String("folder") && kind != QLatin1String("socket"));
        // Nothing written through a link, no target made for a dangling one.
        QCOMPARE(bytesOf(elsewhere), outside);
        // Needed beside the comparison of bytes, since an empty file made through the dangling
        // link would read the same as no file.
        QCOMPARE(QFileInfo::exists(elsewhere), kind == QLatin1String("link"));
        // In the other rows a file or a link sits where the folder would be, so there is no folder
        // to list.
        if (where == QLatin1String("table"))
            QCOMPARE(partialEntries(), QStringList());
    }

    void eachFailedStepOfASaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("told");
        // The enums travel through the table as int, and the test turns them back or compares them
        // as int.
        const auto row = [](const char* name, FaultStep step, int error, WriteResult result,
                            const char* told) {
            QTest::newRow(name) << int(step) << error << int(result) << QString::fromUtf8(told);
        };
        row("new file cannot be made", FaultStep::Create, EACCES, WriteResult::Failed,
            "no permission to write in the folder");
        row("disk full", FaultStep::Write, ENOSPC, WriteResult::Failed, "the disk is full");
        row("quota used up", FaultStep::Write, EDQUOT, WriteResult::Failed, "quota");
        // Error 0 stands for a write that falls short without setting an error number. It also
        // switches on the check in the test that the message does not carry the text of EACCES,
        // which would come from an older, unrelated failure.
        row("write takes nothing", FaultStep::Write, 0, WriteResult::Failed,
            "the disk took only part of the file");
        row("data not synced", FaultStep::SyncFile, EIO, WriteResult::Failed,
            "did not confirm the new file");
        row("close fails", FaultStep::Close, EIO, WriteResult::Failed, "error");
        row("rename fails", FaultStep::Rename, EIO, WriteResult::Failed,
            "could not take the place");
        // By this step the rename is done and the new contents are in place; only the folder's
        // sync is in doubt. Hence Unconfirmed instead of Failed, and the test expects to read the
        // new table in this row alone.
        row("folder not synced", FaultStep::SyncFolder, EIO, WriteResult::Unconfirmed,
            "did not confirm the change of the folder");
    }

    void eachFailedStepOfASaveKeepsTheOldFile()
    {
        QFETCH(int, step);
        QFETCH(int, error);
        QFETCH(int, result);
        QFETCH(QString, told);
        // There has to be an old file, or "kept" could not be told from "not written".
        QVERIFY(put(m_path, "old table\n"));
        famery::detail::injectFault(FaultStep(step), error);

        QString why;
        QCOMPARE(int(famery::detail::writeFileAtomically(m_path, "new table\n", &why)), result);
        QVERIFY2(why.contains(told), qPrintable(why));
        // A write that took nothing leaves an unrelated error number behind.
        QVERIFY2(!why.contains(QString::fromLocal8Bit(std::strerror(EACCES))) || error != 0,
                 qPrintable(why));
        QCOMPARE(bytesOf(m_path), result == int(WriteResult::Failed) ? QByteArray("old table\n")
                                                                     : QByteArray("new table\n"));
        // Holds for both results: a failed save has to take its unfinished file away, and an
        // unconfirmed one has already renamed it.
        QCOMPARE(partialEntries(), QStringList());

        // The fault was a moment's: the next save goes through.
        QCOMPARE(famery::detail::writeFileAtomically(m_path, "newer table\n", &why),
                 WriteResult::Written);
        QCOMPARE(bytesOf(m_path), QByteArray("newer table\n"));
    }

    void aSavedFileKeepsItsPermissionsOrTakesTheGivenOnes()
    {
        // The mask keeps the permission, set-id and sticky bits and drops the file type. 07777 on
        // failure equals neither mode expected below, so a failed stat cannot pass for a match.
        const auto modeOf = [](const QString& path) {
            struct stat info = {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                           : mode_t(07777);
        };
        QVERIFY(put(m_path, "old\n"));
        // Under the common umask 022 a new file would get 0644, so finding 0640 after the save
        // shows that the mode was carried over from the old file.
        QCOMPARE(::chmod(QFile::encodeName(m_path).constData(), 0640), 0);
        QString error;
        QCOMPARE(famery::detail::writeFileAtomically(m_path, "new\n", &error),
                 WriteResult::Written);
        QCOMPARE(modeOf(m_path), mode_t(0640));

        const QString secret = in(QStringLiteral("hof-password"));
        QVERIFY(put(secret, "old\n"));
        // Starts out readable by others, so that the permissions handed to the save have to win
        // over those of the old file: 0644 becomes 0600.
        QCOMPARE(::chmod(QFile::encodeName(secret).constData(), 0644), 0);
        QCOMPARE(famery::detail::writeFileAtomically(
                     secret, "new\n", &error, QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                 WriteResult::Written);
        QCOMPARE(modeOf(secret), mode_t(0600));
    }

    void aLockThatCannotBeUsedIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        // Opening a pipe in the ordinary way can block until another process opens its other end,
        // so here a careless open would hang rather than fail.
        QTest::newRow("named pipe") << "fifo"
                                    << "named pipe";
        QTest::newRow("folder") << "folder"
                                << "folder";
        QTest::newRow("socket") << "socket"
                                << "socket";
        QTest::newRow("dangling link") << "dangling link"
                                       << "symbolic link";
        QTest::newRow("link to a file") << "link"
                                        << "symbolic link";
    }

    void aLockThatCannotBeUsedIsRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString lockPath = m_path + QStringLiteral(".lock");
        QVERIFY(!make(kind, lockPath, in(QStringLiteral("elsewhere"))).isEmpty());
        // System makes the listing include pipes, sockets and dangling links, so it can be
        // compared after the refusal.
        const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System);
        // Far above the 5000 ms allowed below, so a lock that waits out its limit is plainly told
        // from one that refuses at once.
        FileLock::setTimeout(10000);

        FileLock lock(m_path);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!lock.lock());
        QVERIFY2(clock.elapsed() < 5000, "waited for a lock nobody can hold");
        // Unusable, not Busy: waiting would not help, and the message must name the lock path, say
        // what is there and tell the person to remove it.
        QCOMPARE(lock.error(), FileLock::Error::Unusable);
        const QString message = lock.errorString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(lockPath)), qPrintable(message));
        QVERIFY2(message.contains(told), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("remove it")), qPrintable(message));
        // The refusal neither removed what was in the way nor made anything new, such as the
        // missing target of the dangling link.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System), before);
        QCOMPARE(QFileInfo(lockPath).isSymLink(), kind.endsWith(QLatin1String("link")));
    }

    // What a killed or a foreign process leaves is a file nobody holds a lock
    // on: it is taken without waiting, and gone once let go.
    void aLockFileNobodyHoldsIsTakenAtOnce_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("age"); // seconds; below zero: dated in the future
        // The age is subtracted from the current time, so -3600 dates the file an hour ahead.
        QTest::newRow("empty, an hour in the future") << QByteArray() << -3600;
        QTest::newRow("another computer's, a moment old")
            << QByteArray("4242\ntallyhop\nsomewhere-else\n") << 1;
        // The lines are process number, program and host, as QLockFile writes them. The number is
        // above the highest Linux gives out, 4194304, so no such process runs, while the host is
        // this machine's own.
        QTest::newRow("a dead process's, a day old")
            << QByteArray("999999999\ntallyhop\n") + QSysInfo::machineHostName().toUtf8() + '\n'
            << 86400;
    }

    void aLockFileNobodyHoldsIsTakenAtOnce()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, age);
        const QString lockPath = m_path + QStringLiteral(".lock");
        QVERIFY(put(lockPath, contents));
        // Set after the contents are written, since writing would bring the modification time back
        // to now.
        const utimbuf times{::time(nullptr) - age, ::time(nullptr) - age};
        QCOMPARE(::utime(QFile::encodeName(lockPath).constData(), &times), 0);
        FileLock::setTimeout(10000);

        QElapsedTimer clock;
        clock.start();
        {
            // The inner block ends the lock's life with no call to unlock(), so the destructor has
            // to let go and remove the file, which is checked after the block.
            FileLock lock(m_path);
            QVERIFY2(lock.lock(), qPrintable(lock.errorString()));
            QVERIFY2(clock.elapsed() < 5000, "waited for a lock nobody holds");
        }
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    void aHeldLockIsWaitedForUpToTheLimit_data()
    {
        QTest::addColumn<bool>("earlierRelease"); // held through QLockFile, as they held it
        QTest::newRow("held by this release") << false;
        QTest::newRow("held by an earlier release") << true;
    }

    void aHeldLockIsWaitedForUpToTheLimit()
    {
        QFETCH(bool, earlierRelease);
        // Only one of the two holders takes the lock in a given row. Holder and waiter live in the
        // same process, so the lock has to keep out a second object and not only a second process.
        FileLock ours(m_path);
        QLockFile theirs(m_path + QStringLiteral(".lock"));
        QVERIFY(earlierRelease ? theirs.tryLock(0) : ours.lock());
        FileLock::setTimeout(200);

        FileLock waiting(m_path);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!waiting.lock());
        const qint64 waited = clock.elapsed();
        // At least 200 ms shows that the whole limit was waited for; under 3000 shows that the
        // limit just set was used and not the one from init().
        QVERIFY2(waited >= 200 && waited < 3000, qPrintable(QString::number(waited)));
        QCOMPARE(waiting.error(), FileLock::Error::Busy);
        QVERIFY2(waiting.errorString().contains(QStringLiteral("another Tallyhop window")),
                 qPrintable(waiting.errorString()));
        QVERIFY(waiting.errorString().contains(
            QDir::toNativeSeparators(m_path + QStringLiteral(".lock"))));

        if (earlierRelease)
            theirs.unlock();
        else
            ours.unlock();
        // The same object that gave up before must be able to try again once the holder has let
        // go.
        QVERIFY2(waiting.lock(), qPrintable(waiting.errorString()));
        // And an earlier release sees it held in turn.
        QLockFile later(m_path + QStringLiteral(".lock"));
        QVERIFY(!later.tryLock(0));
    }

    void aDiskThatCannotLockIsSaidSo()
    {
        // Makes the locking step itself fail with ENOLCK, as on a file system without lock
        // support. That is Unusable too, and no lock file may stay behind.
        famery::detail::injectFault(FaultStep::Lock, ENOLCK);
        FileLock lock(m_path);
        QVERIFY(!lock.lock());
        QCOMPARE(lock.error(), FileLock::Error::Unusable);
        QVERIFY2(lock.errorString().contains(QStringLiteral("cannot lock files")),
                 qPrintable(lock.errorString()));
        QVERIFY(!QFileInfo::exists(m_path + QStringLiteral(".lock")));
    }

    // Only the component's own unfinished files, in its own folder, are ever
    // removed; a person's copies beside the table look alike but stay.
    void onlyUnfinishedSavesOfThisFileAreCleared()
    {
        const QString partial = famery::detail::partialFolderOf(m_path);
        QVERIFY(QDir().mkpath(partial));
        // The last name has the very form of an unfinished save, and also appears in the partial
        // folder below. Only the folder it lies in protects it.
        const QStringList users = {
            QStringLiteral("tly.top.backup"), QStringLiteral("tly.top.BACKUP"),
            QStringLiteral("tly.top.before"), QStringLiteral("tly.top.keepme"),
            QStringLiteral("tly.top.AbCdEf"), QStringLiteral("tly.top.Ab3dEf9h")};
        for (const QString& name : users)
            QVERIFY(put(in(name), "tallyhop-hall-of-fame 1\nend\n"));
        // Of these five only the first two go: they have this table's name, a dot and eight
        // characters. The others belong to another file, or have five or nine characters at the
        // end.
        for (const QString& name :
             {QStringLiteral("tly.top.Ab3dEf9h"), QStringLiteral("tly.top.zzzzzzzz"),
              QStringLiteral("hof-password.Ab3dEf9h"), QStringLiteral("tly.top.short"),
              QStringLiteral("tly.top.Ab3dEf9hX")})
            QVERIFY(put(QDir(partial).filePath(name), "x"));
        // The folder and the link below have fitting names of eight characters, folder00 and
        // linklink, but are not regular files, so they must stay.
        QVERIFY(QDir().mkpath(QDir(partial).filePath(QStringLiteral("tly.top.folder00"))));
        QVERIFY(QFile::link(in(QStringLiteral("tly.top.backup")),
                            QDir(partial).filePath(QStringLiteral("tly.top.linklink"))));

        // Seven entries were put in the folder; two are removed and the five listed next remain,
        // in the sorted order partialEntries() gives.
        QCOMPARE(famery::detail::removeLeftoverTemporaries(m_path), 2);
        QCOMPARE(
            partialEntries(),
            (QStringList{QStringLiteral("hof-password.Ab3dEf9h"),
                         QStringLiteral("tly.top.Ab3dEf9hX"), QStringLiteral("tly.top.folder00"),
                         QStringLiteral("tly.top.linklink"), QStringLiteral("tly.top.short")}));
        for (const QString& name : users)
            QCOMPARE(bytesOf(in(name)), QByteArray("tallyhop-hall-of-fame 1\nend\n"));
        // This copy is also the target of linklink, so the clean-up must not have reached it
        // through the link.
        QCOMPARE(bytesOf(in(QStringLiteral("tly.top.backup"))),
                 QByteArray("tallyhop-hall-of-fame 1\nend\n"));
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
