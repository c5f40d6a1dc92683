// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hall of Fame under a hostile environment, driven from outside through
// the hof_probe program: processes killed mid-save, two processes adding at
// once, a full disk, a file-size limit, a read-only folder, odd files in the
// places of the table, the password file and their locks, and locks left by
// other users. Nothing saved may ever be lost or become unloadable, and
// nothing may hold the program up.
#include "recordstore.h"
#include "safefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <functional>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

using famery::Record;
using famery::RecordStore;

namespace {

// Limits both the wait for one line in nextLine() and the wait for the exit in finish(), so a
// probe that hangs makes a test fail instead of blocking the whole run.
constexpr int kAnswerWithin = 10000; // ms; only a hang comes near it

// One running hof_probe and its output, line by line.
class Probe
{
public:
    // Starts the probe with dataHome as its XDG data folder and returns once its first line has
    // come. inChild, if given, runs in the forked child before the program is executed, so limits,
    // ignored signals and user ids set there carry over into the probe. It must be set before
    // start() to have any effect.
    Probe(const QString& dataHome, const QStringList& args = {}, std::function<void()> inChild = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        m_process.setProcessEnvironment(env);
        m_process.setProgram(QStringLiteral(HOF_PROBE_PATH));
        m_process.setArguments(args);
        if (inChild)
            m_process.setChildProcessModifier(inChild);
        m_process.start();
        // The greeting is consumed here, so the first nextLine() of a test gives what follows it.
        // "ready /tmp/a/hof_probe" leaves "/tmp/a/hof_probe" in folder; any other first line, or a
        // probe that could not start, leaves folder empty.
        const QString ready = nextLine();
        if (ready.startsWith(QLatin1String("ready ")))
            folder = ready.mid(6);
    }
    // A failed QVERIFY returns from the test at once, with the probe perhaps still running. It is
    // killed and reaped here, so that it is gone before the mounts and folders declared before it
    // are taken down.
    ~Probe()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The next line the probe prints; empty when it ends or stays silent.
    QString nextLine(int within = kAnswerWithin)
    {
        // Complete lines already buffered are handed out first, even when the process has ended;
        // only then do the state and the clock count. An empty result can thus mean an ended
        // process, a timeout or a blank line, and run() looks at the process state to tell the
        // first from the others.
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || clock.elapsed() > within)
                return {};
            // No event loop runs during a test, so this wait is also what moves data through the
            // pipes and notices the end of the process. The short slices let the loop look at the
            // state and the clock again.
            m_process.waitForReadyRead(50);
        }
        // canReadLine() has promised a line break at the end, so cutting one character takes just
        // that.
        QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
        lines << line;
        return line;
    }

    // Sends one command and returns what it printed before "done".
    QStringList run(const QString& command)
    {
        // Commands go one at a time: whatever is still unread when the next one is sent would be
        // counted as part of its answer. An empty list means the probe said "done" and nothing
        // else.
        m_process.write((command + u'\n').toUtf8());
        QStringList out;
        for (QString line = nextLine(); line != QLatin1String("done"); line = nextLine()) {
            // The two markers make a comparison with an expected answer fail with a readable
            // reason, rather than let a dead or silent probe pass for one that had nothing to say.
            if (line.isEmpty() && m_process.state() == QProcess::NotRunning)
                return out << QStringLiteral("<probe ended>");
            if (line.isEmpty())
                return out << QStringLiteral("<no answer>");
            out << line;
        }
        return out;
    }

    // SIGKILL cannot be caught, so the probe gets no chance to finish a save, release a lock or
    // remove a temporary file. This is how the tests imitate a crash.
    void killHard()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
        // What it printed before it died still counts.
        while (m_process.canReadLine())
            lines << QString::fromUtf8(m_process.readLine()).chopped(1);
    }
    // Closing the probe's standard input tells it that no more commands come. The result is true
    // only for a normal exit with code 0 within the time limit; a crash, an error code and a hang
    // all give false.
    bool finish()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(kAnswerWithin) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    qint64 pid() const { return m_process.processId(); }

    // The data folder as the probe itself reported it; empty when no "ready" line came.
    QString folder;
    // Each line read so far, the greeting included, whether a test, run() or killHard() read it.
    QStringList lines;

private:
    QProcess m_process;
};

// Picks out what the probe would have told the user, without the eight characters of "message ":
// "message hofSaveFailed x" becomes "hofSaveFailed x". Other lines, the markers from run() among
// them, are dropped.
QStringList messagesIn(const QStringList& lines)
{
    QStringList messages;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("message ")))
            messages << line.mid(8);
    }
    return messages;
}

// A file that is missing or cannot be opened gives the same empty result as an empty one, so a
// test that must tell them apart also has to ask whether the file exists. Links are followed.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the program started, ended normally in time and returned 0; a missing program
// counts as a failure like any other.
bool run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A tiny file system of our own, so that "full" and "read-only" are real.
// Only root may mount one; others skip the test that needs it.
class Tmpfs
{
public:
    // The folder is made in any case, but the mount is tried only as root. A failure is not
    // reported here: callers must ask mounted() before they rely on the size or the options.
    explicit Tmpfs(const QString& where, const QString& options) : m_where(where)
    {
        QDir().mkpath(where);
        m_mounted = ::geteuid() == 0 &&
                    run(QStringLiteral("mount"),
                        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         options, QStringLiteral("tmpfs"), where});
    }
    ~Tmpfs()
    {
        // The lazy unmount detaches the folder even while something still has a file open in it.
        // It has to come before cleanup() deletes the temporary home, which holds the mount point;
        // as a local of the test, this object goes first.
        if (m_mounted)
            run(QStringLiteral("umount"), {QStringLiteral("-l"), m_where});
    }
    bool mounted() const { return m_mounted; }
    // The kernel refuses this while a file on the mount is open for writing, so a probe that wrote
    // there must have finished first.
    bool remountReadOnly()
    {
        return run(QStringLiteral("mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_where});
    }

private:
    QString m_where;
    bool m_mounted = false;
};

// Fills the file system holding folder to the last byte, then gives back one
// page, so that the lock file fits and the table's temporary file does not:
// the write itself must fail, not just the lock.
bool fillAllButOnePage(const QString& folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    // Without buffering, write() returns what the file system really accepted. With it, blocks
    // could be counted as written that fail only later, and the loop below would not stop at the
    // right point.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Ends at the first block that is refused or only partly taken, which is the sign that the
    // disk is full.
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    // Shortening the filler is what frees the page: a filler of 53248 bytes is cut to 49152. The
    // max() keeps the size from going below zero if not even one page could be written.
    return filler.resize(std::max<qint64>(0, filler.size() - 4096));
}

// A socket bound at path and closed at once: its file stays.
bool bindSocket(const QByteArray& path)
{
    // Zeroing the structure also supplies the null byte after the path, since the copy below takes
    // only the path's own bytes.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, because one byte must remain for the terminating null. Where
    // sun_path has 108 bytes, a path of 107 fits and one of 108 does not. Temporary folders with
    // long names can reach this limit.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() is what creates the socket file, and it fails if something already stands at path.
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

} // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup() with a
// fresh home folder, so nothing saved by one can reach another. The probes do the saving; the test
// process looks at the files directly and uses RecordStore only to parse them.
class TestHofFaults : public QObject
{
    Q_OBJECT

private:
    // Given to the probes as their data home. It exists only between init() and cleanup(), and the
    // path helpers below depend on it.
    std::unique_ptr<QTemporaryDir> m_home;

    // Worked out here rather than asked of the probe, so that odd files can be placed before any
    // probe runs. Tests that use a home of their own, such as a mount, must take the probe's
    // folder instead.
    QString folder() const { return QDir(m_home->path()).filePath(QStringLiteral("hof_probe")); }
    QString table() const { return QDir(folder()).filePath(QStringLiteral("tly.top")); }

    // Empty when the bytes on disk do not parse as a table, which is different from a valid table
    // without rows.
    std::optional<QList<Record>> tableOnDisk() const
    {
        return RecordStore::parse(bytesOf(table()));
    }
    // What is in the data folder besides the table and the component's
    // folder of unfinished saves, and what is in that folder.
    QStringList strayEntries() const
    {
        QStringList stray;
        // Hidden brings in names that begin with a dot, and System brings in pipes, sockets and
        // dangling links, which a plain listing would leave out.
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QString& name : QDir(folder()).entryList(filter)) {
            if (name != QLatin1String("tly.top") && name != QLatin1String(".partial"))
                stray << name;
        }
        // The prefix keeps the two folders apart in one list, so a test can allow a leftover in
        // one place and not in the other. A folder that does not exist adds nothing.
        for (const QString& name : QDir(famery::detail::partialFolderOf(table())).entryList(filter))
            stray << QStringLiteral(".partial/") + name;
        return stray;
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
    }
    void cleanup()
    {
        // A test that stopped half-way may leave the folder read-only.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        // Deletes the whole tree, which needs the write permission given back above.
        m_home.reset();
    }

    void theProbeFindsItsFolder()
    {
        // Checks what the other tests build on: that folder() here agrees with the probe, that a
        // silent success is an empty answer, and that an added record carries the text "probe" and
        // its score.
        Probe probe(m_home->path());
        QCOMPARE(probe.folder, folder());
        QCOMPARE(probe.run(QStringLiteral("add Ann 12")), QStringList());
        QCOMPARE(probe.run(QStringLiteral("list")),
                 QStringList{QStringLiteral("row Ann 12 probe 12")});
        QVERIFY(probe.finish());
        QCOMPARE(tableOnDisk()->size(), 1);
    }

    void twoProcessesAddingAtOnceKeepTheBestFive()
    {
        // Both probes wait for this file to appear, so that their saves overlap instead of one
        // burst ending before the other has started.
        const QString go = QDir(m_home->path()).filePath(QStringLiteral("go"));
        constexpr int kEach = 40;
        Probe even(m_home->path(),
                   {QStringLiteral("burst"), QStringLiteral("Even"), QStringLiteral("100"),
                    QStringLiteral("2"), QString::number(kEach), go});
        Probe odd(m_home->path(),
                  {QStringLiteral("burst"), QStringLiteral("Odd"), QStringLiteral("101"),
                   QStringLiteral("2"), QString::number(kEach), go});
        // Both must have reported that they wait before the file is made; otherwise the slower one
        // could still be starting while the other saves.
        QCOMPARE(even.nextLine(), QStringLiteral("waiting"));
        QCOMPARE(odd.nextLine(), QStringLiteral("waiting"));
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(even.finish());
        QVERIFY(odd.finish());
        QCOMPARE(messagesIn(even.lines + odd.lines), QStringList());

        QList<Record> expected;
        // With 40 scores each, Even adds 100, 102 up to 178 and Odd adds 101, 103 up to 179. The
        // walk starts at 100 + 80 - 1 = 179 and gives 179 Odd, 178 Even, 177 Odd, 176 Even, 175
        // Odd. A save that overwrote the other process's records would leave a gap in this row.
        for (int score = 100 + 2 * kEach - 1; expected.size() < 5; --score) {
            expected.append({score % 2 ? QStringLiteral("Odd") : QStringLiteral("Even"),
                             static_cast<int16_t>(score), QStringLiteral("probe %1").arg(score)});
        }
        QCOMPARE(tableOnDisk().value_or(QList<Record>{}), expected);
        QCOMPARE(strayEntries(), QStringList());
    }

    // Every kill lands somewhere in a stream of saves: before, inside or after
    // one. The file must be the table of the last save reported or of the one
    // being made, and the next start must clear whatever the kill left.
    void killedSavesLeaveTheOldOrTheNewTable()
    {
        // The environment variable allows a longer run. Unset, not a number, zero or negative, it
        // gives 20 rounds.
        const int rounds = qEnvironmentVariableIntValue("TALLYHOP_KILL_ROUNDS") > 0
                               ? qEnvironmentVariableIntValue("TALLYHOP_KILL_ROUNDS")
                               : 20;
        int top = 0;
        int leftovers = 0;
        for (int round = 0; round < rounds; ++round) {
            Probe churn(m_home->path(), {QStringLiteral("churn")});
            int saved = top;
            // Between 1 and 59 saves are awaited, so the kill meets tables of different age and
            // the churn is known to be working.
            for (int lines = QRandomGenerator::global()->bounded(1, 60); lines > 0; --lines) {
                const QString line = churn.nextLine();
                QVERIFY2(line.startsWith(QLatin1String("saved ")), qPrintable(line));
                saved = line.mid(6).toInt();
            }
            // A pause of less than 3 ms moves the kill to a random point within the saves that
            // follow the last line read.
            QThread::usleep(QRandomGenerator::global()->bounded(3000));
            churn.killHard();
            // The probe may have reported more saves between the last line read above and its
            // death; killHard() has collected those, and the last of them is the one that counts.
            for (const QString& line : std::as_const(churn.lines)) {
                if (line.startsWith(QLatin1String("saved ")))
                    saved = line.mid(6).toInt();
                QVERIFY2(!line.startsWith(QLatin1String("message ")), qPrintable(line));
            }

            const std::optional<QList<Record>> rows = tableOnDisk();
            QVERIFY2(rows, bytesOf(table()).constData());
            QVERIFY(!rows->isEmpty());
            const int onDisk = rows->first().score;
            // One more than reported is right too, since a save can reach the disk before its line
            // is printed. After "saved 41" the file may begin with 41 or 42; 40 would be a lost
            // save.
            QVERIFY2(onDisk == saved || onDisk == saved + 1,
                     qPrintable(
                         QStringLiteral("file has %1, last save said %2").arg(onDisk).arg(saved)));
            // The scores rise by one with each save, so an intact table counts down without gaps,
            // as in 42, 41, 40. A missing or mixed-in row breaks the sequence.
            for (int i = 0; i < rows->size(); ++i)
                QCOMPARE(int(rows->at(i).score), onDisk - i);
            // A kill may leave the lock file and unfinished copies of the table, but only under
            // these names. Anything else would be litter that the next start might not recognise.
            for (const QString& name : strayEntries()) {
                QVERIFY2(name == QLatin1String("tly.top.lock") ||
                             name.startsWith(QLatin1String(".partial/tly.top.")),
                         qPrintable(name));
                leftovers += name != QLatin1String("tly.top.lock");
            }
            top = onDisk;
        }
        // Only reported, not checked: how many kills fall inside a write is a matter of chance.
        qInfo("%d kills left %d temporary files behind", rounds, leftovers);

        // Listed while this probe is still running, so the clearing is shown to happen by the time
        // of the load and not only at exit.
        Probe next(m_home->path());
        QCOMPARE(next.run(QStringLiteral("load")), QStringList());
        QCOMPARE(strayEntries(), QStringList());
        QVERIFY(next.finish());
    }

    void aLockLeftByAKilledProcessIsTakenOver()
    {
        Probe holder(m_home->path());
        QCOMPARE(holder.run(QStringLiteral("add Ann 12")), QStringList());
        // The answer "held" makes sure the lock is taken before the kill; the check that follows
        // the kill confirms that the lock file really stayed behind.
        QCOMPARE(holder.run(QStringLiteral("hold")), QStringList{QStringLiteral("held")});
        holder.killHard();
        QVERIFY(QFileInfo::exists(table() + QStringLiteral(".lock")));

        Probe next(m_home->path());
        QElapsedTimer clock;
        // Started after the new probe is ready, so that only the add is timed and not the start of
        // the program.
        clock.start();
        QCOMPARE(next.run(QStringLiteral("add Bo 9")), QStringList());
        QVERIFY2(clock.elapsed() < 2500, "waited for a lock whose owner is dead");
        QVERIFY(next.finish());
        // Ann's record was saved before the lock was held, so both must be there: taking over the
        // lock must not cost the table its earlier rows.
        QCOMPARE(tableOnDisk()->size(), 2);
        QCOMPARE(strayEntries(), QStringList());
    }

    void aFullDiskKeepsTheOldFileAndSaysSo()
    {
        const QString mountPoint = QDir(m_home->path()).filePath(QStringLiteral("small"));
        // Declared before the probe, and so destroyed after it: the probe is gone by the time the
        // file system is unmounted.
        Tmpfs disk(mountPoint, QStringLiteral("size=64k"));
        if (!disk.mounted())
            QSKIP("a full disk needs a tmpfs of our own, which only root may mount");
        Probe probe(mountPoint);
        QCOMPARE(probe.run(QStringLiteral("add Ann 12")), QStringList());
        const QString path = QDir(probe.folder).filePath(QStringLiteral("tly.top"));
        // Compared byte for byte after the failed save. A table that merely still parses could
        // have been rewritten.
        const QByteArray before = bytesOf(path);
        QVERIFY(fillAllButOnePage(mountPoint));

        const QStringList told = messagesIn(probe.run(QStringLiteral("add Bo 9")));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QLatin1String("hofSaveFailed ")),
                 qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("kept in memory")), qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("the disk is full")),
                 qPrintable(told.first()));
        QCOMPARE(bytesOf(path), before);
        // Two rows although the disk holds one: the record that could not be saved remains in the
        // running program.
        QCOMPARE(probe.run(QStringLiteral("list")).size(), 2);
        // The failed save has to remove its lock and its partial file as well. The filler does not
        // show up here, because it lies in the mount point and not in the probe's folder.
        const QStringList entries = QDir(probe.folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(entries, QStringList{QStringLiteral("tly.top")});
        QCOMPARE(QDir(famery::detail::partialFolderOf(path)).entryList(QDir::Files | QDir::Hidden),
                 QStringList());

        // With room again, a plain save must write the record kept in memory, without its being
        // added a second time.
        QVERIFY(QFile::remove(QDir(mountPoint).filePath(QStringLiteral("filler"))));
        QCOMPARE(probe.run(QStringLiteral("save")), QStringList());
        QVERIFY(probe.finish());
        QCOMPARE(RecordStore::parse(bytesOf(path)).value_or(QList<Record>{}).size(), 2);
    }

    // The same failure for any user: a file-size limit makes the write stop
    // part-way, as a full disk does.
    void aWriteCutShortKeepsTheOldFileAndSaysSo()
    {
        Probe first(m_home->path());
        // Each of these characters takes three bytes in UTF-8, so one name is 48 bytes. Four of
        // them come to 192, which leaves 8 bytes of the 200 allowed below for everything else in
        // the table: the fourth row cannot fit.
        const QString longName = QString(16, QChar(0x6f22));
        for (int score : {50, 40, 30})
            QCOMPARE(first.run(QStringLiteral("add %1 %2").arg(longName).arg(score)),
                     QStringList());
        QVERIFY(first.finish());
        const QByteArray before = bytesOf(table());
        QVERIFY(before.size() > 150);

        Probe limited(m_home->path(), {}, [] {
            ::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
            // Soft and hard limit are both set, in bytes per file. The limit is no hindrance to
            // the pipe the probe answers through, nor to a lock file below that size.
            const rlimit limit{200, 200};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        const QStringList told = messagesIn(limited.run(QStringLiteral("add %1 45").arg(longName)));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QLatin1String("hofSaveFailed ")),
                 qPrintable(told.first()));
        QCOMPARE(bytesOf(table()), before);
        QCOMPARE(strayEntries(), QStringList());
        // Closing is the last try: it fails too, and says so again.
        QCOMPARE(messagesIn(limited.run(QStringLiteral("save"))).size(), 1);
        // Even with a record it could not save, the probe must still end normally.
        QVERIFY(limited.finish());
        QCOMPARE(bytesOf(table()), before);
    }

    void aReadOnlyFolderKeepsTheFileAndSaysSo()
    {
        // Held by pointer because only root needs the mount, and declared before the probes so
        // that it outlives them.
        std::unique_ptr<Tmpfs> disk;
        QString home = m_home->path();
        if (::geteuid() == 0) {
            // Root writes through any permission bits; only a read-only mount stops it.
            home = QDir(m_home->path()).filePath(QStringLiteral("ro"));
            disk = std::make_unique<Tmpfs>(home, QStringLiteral("size=64k"));
            if (!disk->mounted())
                QSKIP("root cannot be kept from writing without a mount of its own");
        }
        Probe first(home);
        QCOMPARE(first.run(QStringLiteral("add Ann 12")), QStringList());
        // The first probe must be gone before the folder is closed to writing: it has to save its
        // table, and an open file could make the remount fail.
        QVERIFY(first.finish());
        const QString path = QDir(first.folder).filePath(QStringLiteral("tly.top"));
        const QByteArray before = bytesOf(path);
        if (disk)
            QVERIFY(disk->remountReadOnly());
        else
            QVERIFY(QFile::setPermissions(first.folder,
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        Probe probe(home);
        // Reading must work without a word of complaint, although no lock file can be created in
        // the folder; only the add that follows is told.
        QCOMPARE(probe.run(QStringLiteral("load")), QStringList());
        QCOMPARE(probe.run(QStringLiteral("list")).size(), 1);
        const QStringList told = messagesIn(probe.run(QStringLiteral("add Bo 9")));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QLatin1String("hofSaveFailed ")),
                 qPrintable(told.first()));
        QCOMPARE(probe.run(QStringLiteral("list")).size(), 2);
        QVERIFY(probe.finish());
        QCOMPARE(bytesOf(path), before);
    }

    // Whatever stands in the place of the table, the password file or their
    // locks, the program goes on at once, keeps the records in memory, says
    // so once, names the file and leaves it as it was.
    void oddFilesNeverHoldTheProgramUp_data()
    {
        // "kind" picks what is put in place, "at" is its name inside the data folder, empty for
        // the folder itself, and "told" is the wording the message has to contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("told");
        const auto row = [](const char* name, const char* kind, const char* at, const char* told) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(at)
                                << QString::fromUtf8(told);
        };
        row("named pipe as the table", "fifo", "tly.top", "named pipe");
        row("link to /dev/zero as the table", "zero", "tly.top", "symbolic link");
        row("link out of the data folder as the table", "link", "tly.top", "symbolic link");
        row("dangling link as the table", "dangling", "tly.top", "symbolic link");
        row("a file as the data folder", "folderfile", "", "folder");
        row("named pipe as the password file", "fifo", "hof-password", "named pipe");
        row("named pipe as the table's lock", "fifo", "tly.top.lock", "named pipe");
        row("folder as the table's lock", "folder", "tly.top.lock", "folder");
        row("dangling link as the table's lock", "dangling", "tly.top.lock", "symbolic link");
        row("socket as the table's lock", "socket", "tly.top.lock", "socket");
        row("named pipe as the password's lock", "fifo", "hof-password.lock", "named pipe");
    }

    void oddFilesNeverHoldTheProgramUp()
    {
        QFETCH(QString, kind);
        QFETCH(QString, at);
        QFETCH(QString, told);
        // The probe has not run yet, so the folder must be made here before anything can be placed
        // in it.
        QVERIFY(QDir().mkpath(folder()));
        const QString path = QDir(folder()).filePath(at);
        const QByteArray native = QFile::encodeName(path);
        const QString elsewhere = QDir(m_home->path()).filePath(QStringLiteral("elsewhere"));
        // A valid table with a record of its own, so that following the link shows: the list would
        // then hold Out, Ann and Bo, three rows instead of the two expected.
        const QByteArray outside = "tallyhop-hall-of-fame 1\nOut\t99\t\nend\n";
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("link")) {
            QFile file(elsewhere);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(outside);
            file.close();
            QVERIFY(QFile::link(elsewhere, path));
        } else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(elsewhere, path));
        else if (kind == QLatin1String("socket"))
            QVERIFY(bindSocket(native));
        else {
            // The row "folderfile" ends up here: the folder just made is taken away and an
            // ordinary empty file gets its name, so nothing can be created inside.
            QVERIFY(QDir(folder()).removeRecursively());
            QFile file(folder());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // True for the password file and for its lock, as both names begin alike.
        const bool password = at.startsWith(QLatin1String("hof-password"));

        // Covers the start, all commands and the exit together, so a wait that happens anywhere
        // along the way is caught.
        QElapsedTimer clock;
        clock.start();
        Probe probe(m_home->path());
        QStringList messages = messagesIn(probe.run(QStringLiteral("load")));
        // Messages of the load and of both adds are gathered, and the total must be one: the
        // second add meets the same obstacle and may not repeat the complaint.
        messages += messagesIn(probe.run(QStringLiteral("add Ann 12")));
        messages += messagesIn(probe.run(QStringLiteral("add Bo 9")));
        if (password) {
            // The password file and its lock are used only when Delete is chosen.
            QCOMPARE(messages, QStringList());
            messages = messagesIn(probe.run(at.endsWith(QLatin1String(".lock"))
                                                ? QStringLiteral("choose s3cret")
                                                : QStringLiteral("delete")));
        } else {
            QCOMPARE(probe.run(QStringLiteral("list")).size(), 2); // kept in memory
        }
        QVERIFY(probe.finish());
        // No lock is waited for that nobody can hold.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
        if (!at.isEmpty()) {
            QVERIFY2(messages.first().contains(QDir::toNativeSeparators(path)),
                     qPrintable(messages.first()));
        }
        if (at.endsWith(QLatin1String(".lock")))
            QVERIFY2(messages.first().contains(QStringLiteral("remove it")),
                     qPrintable(messages.first()));
        // No ordinary table may have appeared in place of the odd file, nor beside an unusable
        // lock. isFile() looks through a link, so the link to a regular file needs the second
        // condition.
        if (!password)
            QVERIFY(!QFileInfo(table()).isFile() || QFileInfo(table()).isSymLink());
        // A save that renamed its new file over the link would turn it into a regular file; this
        // shows the link is still there.
        QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("zero") ||
                                                  kind == QLatin1String("link") ||
                                                  kind == QLatin1String("dangling"));
        // Nothing written through a link, no target made for a dangling one.
        QCOMPARE(bytesOf(elsewhere), kind == QLatin1String("link") ? outside : QByteArray());
        // bytesOf() gives nothing for a missing file and for an empty one alike, so only this
        // shows that no empty target was created.
        QCOMPARE(QFileInfo::exists(elsewhere), kind == QLatin1String("link"));
    }

    // A lock file another user left: one that may be opened is only a file
    // nobody holds a lock on, and is taken at once; one that may not is told.
    void aLockFileOfAnotherUserIsTakenOrToldAtOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("taken");
        // Mode 0644 lets the probe open the lock although root owns it; mode 0600 does not. Both
        // rows get the same age, so the permission alone decides the outcome.
        QTest::newRow("readable by all, an hour old") << 0644 << true;
        QTest::newRow("readable by its owner only") << 0600 << false;
    }

    void aLockFileOfAnotherUserIsTakenOrToldAtOnce()
    {
        QFETCH(int, mode);
        QFETCH(bool, taken);
        if (::geteuid() != 0)
            QSKIP("a lock file of another user needs root to make");
        // The probe runs as nobody, in a folder of its own; root owns the lock.
        constexpr uid_t kNobody = 65534;
        const QString home = QDir(m_home->path()).filePath(QStringLiteral("nobody"));
        QVERIFY(QDir().mkpath(QDir(home).filePath(QStringLiteral("hof_probe"))));
        // Owning the folders lets the probe create its table there and also remove a lock file
        // that belongs to root, since deleting depends on the folder and not on the file's owner.
        for (const QString& dir :
             {m_home->path(), home, QDir(home).filePath(QStringLiteral("hof_probe"))})
            QCOMPARE(::chown(QFile::encodeName(dir).constData(), kNobody, kNobody), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_home->path()).constData(), 0755), 0);
        const QString lockPath = QDir(home).filePath(QStringLiteral("hof_probe/tly.top.lock"));
        {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("1\ntallyhop\nhere\n");
        }
        QCOMPARE(::chmod(QFile::encodeName(lockPath).constData(), mode_t(mode)), 0);
        // Access and modification time, both set 3600 seconds back.
        const utimbuf anHourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
        QCOMPARE(::utime(QFile::encodeName(lockPath).constData(), &anHourAgo), 0);

        QElapsedTimer clock;
        clock.start();
        Probe probe(home, {}, [] {
            // The group has to change first, because a process that has given up root may no
            // longer change it. On failure _exit() ends the child without running the cleanup code
            // inherited from the test process; the program is then not executed and folder stays
            // empty.
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
        });
        // Also the case when the user nobody may not reach or execute the probe's file, which says
        // nothing about locks.
        if (probe.folder.isEmpty())
            QSKIP("the probe cannot run as nobody here (its build folder is private)");
        const QStringList messages = messagesIn(probe.run(QStringLiteral("add Ann 12")));
        QVERIFY(probe.finish());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        if (taken) {
            QCOMPARE(messages, QStringList());
            // The lock file is gone after use, like one the probe had made itself.
            QVERIFY(!QFileInfo::exists(lockPath));
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(QStringLiteral("another user")) &&
                         messages.first().contains(QDir::toNativeSeparators(lockPath)),
                     qPrintable(messages.first()));
            // What the probe could not open it must leave in place for the user to deal with.
            QVERIFY(QFileInfo::exists(lockPath));
        }
    }

    // A read interrupted by a signal is tried again, and the reading still
    // ends at the end of the file.
    void anInterruptedReadIsReadToTheEnd()
    {
        {
            Probe first(m_home->path());
            QCOMPARE(first.run(QStringLiteral("add Ann 12")), QStringList());
            QVERIFY(first.finish());
        }
        Probe probe(m_home->path());
        // The fault is set up before the load, so that it is the reading of the table that meets
        // it.
        QCOMPARE(probe.run(QStringLiteral("fault read %1 1").arg(EINTR)), QStringList());
        QCOMPARE(probe.run(QStringLiteral("load")), QStringList());
        // This probe has added nothing itself, so the row can only have come from the file.
        QCOMPARE(probe.run(QStringLiteral("list")),
                 QStringList{QStringLiteral("row Ann 12 probe 12")});
        QVERIFY(probe.finish());
    }
};

// Sets up the tests without a graphical application object, so they also run where there is no
// display.
QTEST_GUILESS_MAIN(TestHofFaults)
#include "tst_hoffaults.moc"
