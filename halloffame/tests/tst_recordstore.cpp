// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The table without windows: the file format, what loads and what is kept
// aside, the rules of each change, and two stores on one file.
#include "recordstore.h"
#include "safefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using famery::Record;
using famery::RecordStore;
using famery::detail::FileLock;

namespace {

QString repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The order is the one folderEntries() gives, by name, and '.' sorts before 't'. Tests compare the
// whole list, so a stray lock file or leftover save in the data folder fails them too.
const QStringList kTableAndItsPartialFolder = {QStringLiteral(".partial"),
                                               QStringLiteral("tly.top")};

const QString kCjk = QStringLiteral("\u6f22");                // one code point, one unit
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two units

// The rows must bring their own line feeds. With no rows at all, the result is a version line
// followed directly by "end".
QByteArray fileWith(const QByteArray& rows)
{
    return QByteArrayLiteral("tallyhop-hall-of-fame 1\n") + rows + QByteArrayLiteral("end\n");
}

QList<int16_t> scoresOf(const QList<Record>& rows)
{
    QList<int16_t> scores;
    for (const Record& r : rows)
        scores.append(r.score);
    return scores;
}

} // namespace

namespace famery {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to live in the namespace of
// Record. Without it a failed comparison could not show the record's values. QTest frees the
// returned string.
char* toString(const Record& r)
{
    return QTest::toString(r.name + u'|' + QString::number(r.score) + u'|' + r.date);
}
} // namespace famery

// Before each test, and before each data row of one, init() empties the folder, so no test may
// rely on files left by another. A slot named like a test with _data added fills the table that
// QFETCH reads from.
class TestRecordStore : public QObject
{
    Q_OBJECT

private:
    QString m_folder;
    QString m_path;

    // Makes the folder if needed and replaces what the file held. A failing QVERIFY here is
    // recorded as a failure but returns only from this helper, so the calling test still runs on.
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(m_folder);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A file that is missing or cannot be opened gives the same empty array as an empty file.
    // Checks that expect QByteArray() rely on this for folders and for paths with nothing there.
    QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden entries are asked for because the folder of unfinished saves starts with a dot. Named
    // pipes and dangling links are left out, since QDir lists those only with QDir::System.
    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    // Reads the disk through a second store, so a test compares what was written and not what the
    // first store holds in memory. Any status but Loaded, NoFile included, gives one marker row
    // with score -1, which makes a comparison with real rows fail and names the cause in the
    // output.
    QList<Record> loadedAfresh() const
    {
        RecordStore fresh(m_path);
        if (fresh.load() != RecordStore::LoadStatus::Loaded)
            return {{QStringLiteral("<file did not load>"), -1, {}}};
        return fresh.rows();
    }

private Q_SLOTS:
    // Must come before the first init(): test mode moves the standard locations to folders for
    // tests, and init() deletes the data folder with all it holds.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // An empty path would make QDir stand for the current directory, and the next line would
        // then delete that.
        QVERIFY(!m_folder.isEmpty());
        QDir(m_folder).removeRecursively();
        // removeRecursively() does not clear a plain file in the folder's place, which
        // aDataFolderThatIsAFileFailsPlainly() leaves behind if it stops early.
        QFile::remove(m_folder);
        m_path = QDir(m_folder).filePath(QStringLiteral("tly.top"));
    }

    void loadingWritesNothingAndTheFirstSaveMakesTheFolder()
    {
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::NoFile);
        QCOMPARE(int(store.count()), 0);
        // Rows count from 1, so this asks for the first row of an empty table.
        QVERIFY(!store.at(1));
        QVERIFY(!QFileInfo::exists(m_folder));

        QVERIFY(store.add({QStringLiteral("Ann"), 12, {}}));
        QVERIFY(QFileInfo(m_folder).isDir());
        // The folder for unfinished saves stays after a save, while nothing else, such as a lock
        // file, remains beside the table.
        QCOMPARE(folderEntries(), kTableAndItsPartialFolder);
        QCOMPARE(int(loadedAfresh().size()), 1);
    }

    // Pins the on-disk form, which other releases must go on reading.
    void readsTheDocumentedFormat()
    {
        // A doubled backslash in this literal is one backslash in the file, so "\\t" is a
        // two-character escape inside the name, while the plain "\t" before 120 is a real tab that
        // parts the fields. The second row has an empty date but still needs its second tab. Its
        // bytes E6 BC A2 are the UTF-8 form of kCjk.
        writeFile(fileWith(QByteArrayLiteral("Tab\\tand\\nline\\\\\t120\t1/2/24 3:04 PM\n"
                                             "\xE6\xBC\xA2\\u0001\t-5\t\n")));
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::Loaded);
        const QList<Record> expected = {
            {QStringLiteral("Tab\tand\nline\\"), 120, QStringLiteral("1/2/24 3:04 PM")},
            {kCjk + QChar(1), -5, QString()}};
        QCOMPARE(store.rows(), expected);
    }

    void awkwardNamesComeBackExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");

        const QString tricky = QStringLiteral("a\tb\nc\r\\t\\u0041");
        QTest::newRow("tabs, line breaks, escape look-alikes") << tricky << tricky;
        QTest::newRow("16 CJK characters") << repeated(kCjk, 16) << repeated(kCjk, 16);
        QTest::newRow("17 CJK characters are cut to 16")
            << repeated(kCjk, 17) << repeated(kCjk, 16);
        QTest::newRow("16 emoji are 32 UTF-16 units but fit")
            << repeated(kEmoji, 16) << repeated(kEmoji, 16);
        // Fifteen letters and the emoji are 16 code points but 17 UTF-16 units. A cut counted in
        // units would split the pair; here only the b goes.
        QTest::newRow("an emoji as the 16th code point stays whole")
            << repeated(QStringLiteral("a"), 15) + kEmoji + QLatin1Char('b')
            << repeated(QStringLiteral("a"), 15) + kEmoji;
        // Fifteen emoji and the x are 16 code points in 31 units. A cut at 32 units would keep the
        // first half of the last emoji.
        QTest::newRow("a 17th emoji goes whole, no half pair left")
            << repeated(kEmoji, 15) + QLatin1Char('x') + kEmoji
            << repeated(kEmoji, 15) + QLatin1Char('x');
        // Built from QChar values so that the closing U+0000 is part of the string; in a C string
        // it would end the text.
        const QString controls = QString(QChar(1)) + QChar(0x7f) + QChar(0x85) + QChar(0x2028) +
                                 QChar(0xfffe) + QChar(0);
        QTest::newRow("control and non-characters") << controls << controls;
        // The x keeps the two halves from forming a valid pair. Half a pair has no UTF-8 form, so
        // it survives the trip through the file only if it is written as an escape.
        const QString lone = QString(QChar(0xd800)) + QLatin1Char('x') + QChar(0xdc00);
        QTest::newRow("lone surrogates") << lone << lone;
        QTest::newRow("empty") << QString() << QString();
    }

    // The same text serves as name and date, which sends both fields through the escaping. The
    // longest text here has 17 code points, so it is cut as a name but fits whole as a date.
    // Memory and file must agree on the cut form.
    void awkwardNamesComeBackExactly()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        RecordStore store(m_path);
        store.load();
        QVERIFY(store.add({name, 7, name}));
        const QList<Record> expected = {{stored, 7, name}}; // dates hold up to 64
        QCOMPARE(store.rows(), expected);
        QCOMPARE(loadedAfresh(), expected);
    }

    // Each row breaks one rule of the format. The table is refused as a whole, with no attempt to
    // save the good rows before the damage.
    void damagedFileIsKeptAsideUntouched_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray ann = "Ann\t12\t1/2/24\n";
        const QByteArray good = fileWith(ann + "Bo\t9\t1/3/24\n");
        QTest::newRow("newer version") << QByteArray("tallyhop-hall-of-fame 2\n" + ann + "end\n");
        QTest::newRow("no version line") << QByteArray(ann + "end\n");
        QTest::newRow("score not a number") << fileWith("Ann\ttwelve\t1/2/24\n");
        QTest::newRow("score beyond 16 bits") << fileWith("Ann\t32768\t1/2/24\n");
        QTest::newRow("score not in plain form") << fileWith("Ann\t+12\t1/2/24\n");
        QTest::newRow("six rows") << fileWith(ann + ann + ann + ann + ann + ann);
        QTest::newRow("not descending") << fileWith("Bo\t9\t1/3/24\n" + ann);
        QTest::newRow("name of 17 characters") << fileWith(repeated(kCjk, 17).toUtf8() + "\t9\t\n");
        QTest::newRow("missing field") << fileWith("Ann\t12\n");
        QTest::newRow("unknown escape") << fileWith("A\\qn\t12\t\n");
        QTest::newRow("raw control character") << fileWith("A\x01n\t12\t\n");
        // C3 opens a two-byte sequence, but 28 is a plain "(" and cannot continue it.
        QTest::newRow("invalid UTF-8") << fileWith("An\xC3\x28\t12\t\n");
        // The length is given because the bytes hold a zero, where a C string would end: four
        // bytes, seven letters and one byte more make 12.
        QTest::newRow("garbage bytes") << QByteArray("\xFF\xFE\x00\x01garbage\x80", 12);
        QTest::newRow("empty file") << QByteArray();
        // Keeps "Bo", the tab and the 9, so the last row loses its date and line end.
        QTest::newRow("cut inside a row") << good.left(good.indexOf("Bo") + 4);
        // Both rows are whole here and in order. Only the missing end line tells that the file was
        // cut, which is why the format has one.
        QTest::newRow("cut at a row boundary") << good.left(good.indexOf("end"));
        // Leaves "en" as the last line. Dropping just the final line feed is allowed, as
        // whatEditorsDoToATextFileStillLoads_data() shows.
        QTest::newRow("cut inside the end line") << good.chopped(2);
        QTest::newRow("text after the end") << QByteArray(good + "Cy\t3\t\n");
        QTest::newRow("a blank line among the rows") << fileWith(ann + "\n" + "Bo\t9\t1/3/24\n");
        // The CR joins Bo's row and "end" into one line, so neither is well formed. CR counts as
        // part of a line end only when a line feed follows.
        QTest::newRow("a lone CR at a line end")
            << QByteArray(good).replace("Bo\t9\t1/3/24\n", "Bo\t9\t1/3/24\r");
        // One mark at the start is accepted; a second is content that does not belong before the
        // version line.
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" + good);
    }

    void damagedFileIsKeptAsideUntouched()
    {
        QFETCH(QByteArray, bytes);
        writeFile(bytes);

        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        QCOMPARE(int(store.count()), 0);
        // The path is taken before the next change, so the later check reads the same kept file
        // again after the store has written a new table.
        const QString kept = store.keptAsidePath();
        QVERIFY(kept.startsWith(m_path + QStringLiteral(".damaged-")));
        QCOMPARE(readFile(kept), bytes);
        QVERIFY(!QFileInfo::exists(m_path));

        // The table carries on in a fresh file, leaving the kept one alone.
        QVERIFY(store.add({QStringLiteral("Ann"), 12, {}}));
        QCOMPARE(readFile(kept), bytes);
        QCOMPARE(int(loadedAfresh().size()), 1);
    }

    // What an editor leaves after saving the file: read as it is, and left
    // as it is until the next change writes the table in its own form.
    void whatEditorsDoToATextFileStillLoads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = fileWith("Ann\t12\t1/2/24\nBo\t9\t1/3/24\n");
        const QByteArray crlf = QByteArray(good).replace("\n", "\r\n");
        QTest::newRow("CRLF line ends") << crlf;
        QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + good;
        QTest::newRow("both") << "\xEF\xBB\xBF" + crlf;
        // The last line is then "end" without a line feed, which still counts as complete.
        QTest::newRow("the last line end left off") << good.chopped(1);
        QTest::newRow("the last CRLF left off") << crlf.chopped(2);
        QTest::newRow("an empty line at the end") << good + "\n";
        QTest::newRow("empty CRLF lines at the end") << crlf + "\r\n\r\n";
    }

    void whatEditorsDoToATextFileStillLoads()
    {
        QFETCH(QByteArray, bytes);
        writeFile(bytes);
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::Loaded);
        const QList<Record> rows = {{QStringLiteral("Ann"), 12, QStringLiteral("1/2/24")},
                                    {QStringLiteral("Bo"), 9, QStringLiteral("1/3/24")}};
        QCOMPARE(store.rows(), rows);
        // The store has no changes of its own, so save() succeeds without writing. A rewrite at
        // this point would drop the CRLFs or the byte-order mark and fail the byte comparison
        // below.
        QVERIFY(store.save());
        QVERIFY(store.remove(7)); // no such row: nothing to write
        QCOMPARE(readFile(m_path), bytes);

        QVERIFY(store.add({QStringLiteral("Cy"), 3, {}}));
        // A real change rewrites the whole file with plain line feeds, no byte-order mark and no
        // empty lines, whichever form was read.
        QCOMPARE(readFile(m_path), fileWith("Ann\t12\t1/2/24\nBo\t9\t1/3/24\nCy\t3\t\n"));
    }

    // Damage that appears after the load is found by the change that reads
    // the file again: it goes aside as at a load, never under the new table.
    void aFileDamagedSinceTheLoadIsKeptAsideNotWrittenOver_data()
    {
        QTest::addColumn<bool>("movable");
        QTest::newRow("moved aside") << true;
        QTest::newRow("cannot be moved aside") << false;
    }

    void aFileDamagedSinceTheLoadIsKeptAsideNotWrittenOver()
    {
        QFETCH(bool, movable);
        writeFile(fileWith("Ann\t12\t\n"));
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::Loaded);
        const QByteArray damaged = "somebody else's bytes";
        writeFile(damaged);
        // Makes the step that moves the damaged file away fail with an I/O error, so the store has
        // to choose between writing over the file and giving up.
        if (!movable)
            famery::detail::injectFault(famery::detail::FaultStep::KeepAside, EIO);

        const bool saved = store.add({QStringLiteral("Bo"), 9, {}});
        // Comes before the checks, since a failing check returns at once and would leave the fault
        // set for the tests after this one.
        famery::detail::clearInjectedFaults();
        QCOMPARE(saved, movable);
        if (movable) {
            QCOMPARE(readFile(store.keptAsidePath()), damaged);
            // Ann was loaded earlier but is not written back. The change is made on what the file
            // holds now, and a damaged file counts as holding no rows, so Bo stands alone.
            QCOMPARE(loadedAfresh(), (QList<Record>{{QStringLiteral("Bo"), 9, {}}}));
        } else {
            // With the old file still in place, the change is refused on disk and waits in memory.
            QCOMPARE(readFile(m_path), damaged);
            QVERIFY(store.hasUnsavedChanges());
            QVERIFY(!store.errorString().isEmpty());
        }
    }

    void secondDamagedFileDoesNotReplaceTheFirst()
    {
        RecordStore store(m_path);
        writeFile("first");
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        const QString first = store.keptAsidePath();
        // The first load has moved the damaged file away, so this makes a new file at the same
        // path. The second load must pick a kept-aside name that is not taken, even when both
        // happen within moments.
        writeFile("second");
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        const QString second = store.keptAsidePath();

        QVERIFY(first != second);
        QCOMPARE(readFile(first), QByteArray("first"));
        QCOMPARE(readFile(second), QByteArray("second"));
    }

    // The row asked for is used when the scores stay descending there; otherwise the record goes
    // to the nearest place that keeps the order. For 9 among 12, 10, 8 the only such place is 3,
    // so a request for row 1 moves down to it.
    void insertKeepsScoresDescending_data()
    {
        QTest::addColumn<QList<int16_t>>("scores");
        QTest::addColumn<int16_t>("score");
        QTest::addColumn<int>("row"); // 0 and below too; -100 stands for an append
        QTest::addColumn<int>("place");

        using L = QList<int16_t>;
        constexpr int append = -100;
        QTest::newRow("append to an empty table") << L{} << int16_t(6) << append << 1;
        QTest::newRow("the game's insert at row 3") << L{12, 10, 9, 8, 7} << int16_t(10) << 3 << 3;
        // Both 2 and 4 would keep the order, as would 3 between the equals, so the caller's row
        // decides.
        QTest::newRow("equal score may go ahead of its equals")
            << L{12, 10, 10} << int16_t(10) << 2 << 2;
        QTest::newRow("row 0 moves to the first place that fits")
            << L{12, 10} << int16_t(11) << 0 << 2;
        QTest::newRow("negative row") << L{12} << int16_t(5) << -3 << 2;
        QTest::newRow("row past the end appends") << L{12, 10} << int16_t(5) << 99 << 3;
        QTest::newRow("row that would break the order moves down")
            << L{12, 10, 8} << int16_t(9) << 1 << 3;
        // In 12, 10, 8 the score 11 fits only between 12 and 10, so row 3 becomes 2.
        QTest::newRow("row that would break the order moves up")
            << L{12, 10, 8} << int16_t(11) << 3 << 2;
        QTest::newRow("appending a higher score puts it in its place")
            << L{12, 10} << int16_t(11) << append << 2;
    }

    void insertKeepsScoresDescending()
    {
        QFETCH(QList<int16_t>, scores);
        QFETCH(int16_t, score);
        QFETCH(int, row);
        QFETCH(int, place);

        RecordStore store(m_path);
        store.load();
        for (int16_t s : scores)
            QVERIFY(store.add({QStringLiteral("old"), s, {}}));
        const Record added{QStringLiteral("new"), score, QStringLiteral("today")};
        QVERIFY(row == -100 ? store.add(added) : store.insert(added, row));

        QCOMPARE(int(store.count()), int(scores.size()) + 1);
        QCOMPARE(*store.at(place), added);
        QList<int16_t> expected = scores;
        // Places count from 1 and list positions from 0. Inserting 9 at place 3 of 12, 10, 8 means
        // position 2 and gives 12, 10, 9, 8.
        expected.insert(place - 1, score);
        QCOMPARE(scoresOf(store.rows()), expected);
        // Inserting into five rows leaves six in memory, while the file gets just the first
        // MaxRows of them. For shorter tables mid() returns every row.
        QCOMPARE(loadedAfresh(), store.rows().mid(0, RecordStore::MaxRows));
    }

    void theFileKeepsTheBestFiveWhileASixthIsHeld()
    {
        RecordStore store(m_path);
        store.load();
        for (int16_t s : {12, 10, 9, 8, 7})
            store.add({QStringLiteral("old"), s, {}});
        // Pushes the 7 down to row 6, which stays in memory until the caller removes it.
        QVERIFY(store.insert({QStringLiteral("new"), 10, {}}, 3));
        QCOMPARE(int(store.count()), 6);
        // A crash before the caller drops row 6 must not leave a file that
        // fails to load.
        QCOMPARE(scoresOf(loadedAfresh()), (QList<int16_t>{12, 10, 10, 9, 8}));
        QVERIFY(store.remove(6));
        QCOMPARE(loadedAfresh(), store.rows());
    }

    void everyChangeIsWrittenWholeAtOnce()
    {
        RecordStore store(m_path);
        store.load();
        QVERIFY(store.add({QStringLiteral("Ann"), 12, QStringLiteral("d1")}));
        QCOMPARE(loadedAfresh(), store.rows());
        QVERIFY(store.insert({QStringLiteral("Bo"), 15, QStringLiteral("d2")}, 1));
        QCOMPARE(loadedAfresh(), store.rows());
        QVERIFY(store.remove(2));
        QCOMPARE(loadedAfresh(), (QList<Record>{{QStringLiteral("Bo"), 15, QStringLiteral("d2")}}));
        QVERIFY(store.remove(7)); // no such row: nothing happens
        QCOMPARE(int(store.count()), 1);
        QVERIFY(store.clear());
        // loadedAfresh() gives its marker row when there is no file, so an empty list here proves
        // that clear() left a valid table without rows instead of deleting the file.
        QCOMPARE(loadedAfresh(), QList<Record>());
        // No new file is ever left next to the table, nor in the folder of
        // unfinished saves.
        QCOMPARE(folderEntries(), kTableAndItsPartialFolder);
        QCOMPARE(QDir(famery::detail::partialFolderOf(m_path))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // Pairs of values on both sides of each limit. Names and dates are counted in code points: 64
    // emoji are 128 UTF-16 units and 256 bytes, yet fit in a date.
    void boundaryValuesOnLoad_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("loads");

        const auto emoji = [](int n) { return repeated(kEmoji, n).toUtf8(); };
        QTest::newRow("score 32767") << QByteArray("A\t32767\t\n") << true;
        QTest::newRow("score 32768") << QByteArray("A\t32768\t\n") << false;
        QTest::newRow("score -32768") << QByteArray("A\t-32768\t\n") << true;
        QTest::newRow("score -32769") << QByteArray("A\t-32769\t\n") << false;
        QTest::newRow("name of 16 emoji") << emoji(16) + "\t1\t\n" << true;
        QTest::newRow("name of 17 emoji") << emoji(17) + "\t1\t\n" << false;
        QTest::newRow("date of 64 emoji") << "A\t1\t" + emoji(64) + "\n" << true;
        QTest::newRow("date of 65 emoji") << "A\t1\t" + emoji(65) + "\n" << false;
        // C1 controls run from U+0080 to U+009F, with DEL just before them.
        QTest::newRow("raw U+007E") << QByteArray("A~\t1\t\n") << true;
        QTest::newRow("raw U+007F") << QByteArray("A\x7f\t1\t\n") << false;
        QTest::newRow("raw U+0080") << QByteArray("A\xC2\x80\t1\t\n") << false;
        QTest::newRow("raw U+009F") << QByteArray("A\xC2\x9F\t1\t\n") << false;
        QTest::newRow("raw U+00A0") << QByteArray("A\xC2\xA0\t1\t\n") << true;
        // The character refused in raw form two rows up is accepted as an escape, the form in
        // which the store can keep such names.
        QTest::newRow("escaped U+009F") << QByteArray("A\\u009f\t1\t\n") << true;
    }

    void boundaryValuesOnLoad()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, loads);
        writeFile(fileWith(row));
        RecordStore store(m_path);
        QCOMPARE(store.load(),
                 loads ? RecordStore::LoadStatus::Loaded : RecordStore::LoadStatus::KeptAside);
        QCOMPARE(int(store.count()), loads ? 1 : 0);
    }

    // A load refuses a date that is too long, but add() shortens it. The second date has 63
    // letters and one emoji, 64 code points in 65 units, so it stays whole. Both scores are 1, and
    // the later record goes below the earlier one.
    void datesAreCutWholeToTheirLimit()
    {
        RecordStore store(m_path);
        QVERIFY(store.add({QStringLiteral("A"), 1, repeated(kEmoji, 65)}));
        QVERIFY(store.add({QStringLiteral("B"), 1, repeated(QStringLiteral("d"), 63) + kEmoji}));
        const QList<Record> expected = {
            {QStringLiteral("A"), 1, repeated(kEmoji, 64)},
            {QStringLiteral("B"), 1, repeated(QStringLiteral("d"), 63) + kEmoji}};
        QCOMPARE(loadedAfresh(), expected);
    }

    // Unlike insert(), which may put a record ahead of its equals, placeIn() puts a new score
    // below them: 10 among 12, 10, 9, 8, 7 gets 3. Against five rows of 6 another 6 would come
    // sixth, so it gets no place.
    void placeKeepsEqualScoresAhead_data()
    {
        QTest::addColumn<QList<int16_t>>("table");
        QTest::addColumn<int16_t>("score");
        QTest::addColumn<int>("place"); // 0: does not qualify

        using L = QList<int16_t>;
        QTest::newRow("into an empty table") << L{} << int16_t(6) << 1;
        QTest::newRow("equal to five rows") << L{6, 6, 6, 6, 6} << int16_t(6) << 0;
        QTest::newRow("after the equal one") << L{12, 10, 9, 8, 7} << int16_t(10) << 3;
        QTest::newRow("to the top") << L{12, 10, 9, 8, 7} << int16_t(13) << 1;
        QTest::newRow("appended to four rows") << L{12, 10, 9, 8} << int16_t(7) << 5;
        QTest::newRow("below a full table") << L{12, 10, 9, 8, 7} << int16_t(7) << 0;
        QTest::newRow("lowest score of all") << L{-5} << int16_t(-32768) << 2;
    }

    void placeKeepsEqualScoresAhead()
    {
        QFETCH(QList<int16_t>, table);
        QFETCH(int16_t, score);
        QFETCH(int, place);
        QList<Record> rows;
        for (int16_t s : table)
            rows.append({QStringLiteral("old"), s, {}});
        // placeIn() needs no store, only the rows. Places start at 1, which leaves 0 free to mean
        // that there is none.
        QCOMPARE(RecordStore::placeIn(rows, score).value_or(0), place);
    }

    // Two windows, or two users of one data folder: each change is made on
    // what the file holds at that moment.
    void twoStoresOnOneFileNeverEraseEachOther()
    {
        const Record ann{QStringLiteral("Ann"), 12, QStringLiteral("d1")};
        const Record bo{QStringLiteral("Bo"), 9, QStringLiteral("d2")};
        const Record cy{QStringLiteral("Cy"), 15, QStringLiteral("d3")};
        RecordStore first(m_path);
        RecordStore second(m_path);
        first.load();
        second.load();

        QVERIFY(first.add(ann));
        // The second store still holds the empty table from its load. Writing that out would erase
        // Ann.
        QVERIFY(second.save()); // the idle window closes: nothing of its own to write
        QCOMPARE(loadedAfresh(), QList<Record>{ann});
        // The second store learns of Ann only now, as the change reads the file again before
        // adding Bo.
        QVERIFY(second.add(bo));
        QCOMPARE(second.rows(), (QList<Record>{ann, bo}));
        QCOMPARE(loadedAfresh(), (QList<Record>{ann, bo}));

        QVERIFY(first.insert(cy, 1));
        QCOMPARE(first.rows(), (QList<Record>{cy, ann, bo}));
        // Ann as the second window saw her, though she has moved to row 2.
        QVERIFY(second.remove(1));
        QCOMPARE(loadedAfresh(), (QList<Record>{cy, bo}));
        // A record that is already gone is not looked for in another's place.
        QVERIFY(first.remove(2));
        QCOMPARE(loadedAfresh(), (QList<Record>{cy, bo}));
        QVERIFY(first.save());
        QCOMPARE(loadedAfresh(), (QList<Record>{cy, bo}));
    }

    void aChangeWaitingTooLongForTheLockIsKeptForTheNextTry()
    {
        const Record ann{QStringLiteral("Ann"), 12, {}};
        const Record bo{QStringLiteral("Bo"), 9, {}};
        RecordStore store(m_path);
        QVERIFY(store.add(ann));
        const QByteArray before = readFile(m_path);

        // The timeout is shared by all locks in the process, the store's own included. It goes
        // back to 3000 before any check that could end the test early.
        FileLock::setTimeout(100);
        // A separate lock object on the same path plays the other window; it keeps the store out
        // although both are in one process.
        FileLock other(m_path);
        QVERIFY(other.lock());
        QElapsedTimer waited;
        waited.start();
        const bool written = store.add(bo);
        const qint64 elapsed = waited.elapsed();
        FileLock::setTimeout(3000);

        QVERIFY(!written);
        QVERIFY2(elapsed < 3000, "a lock held elsewhere made the change hang");
        QVERIFY2(store.errorString().contains(QStringLiteral("another Tallyhop window")),
                 qPrintable(store.errorString()));
        QCOMPARE(readFile(m_path), before);
        // The record that could not be written is in the table all the same, so the game can show
        // it and a later save() can write it.
        QCOMPARE(store.rows(), (QList<Record>{ann, bo}));
        QVERIFY(store.hasUnsavedChanges());

        // Must come before save(), which needs the same lock.
        other.unlock();
        QVERIFY(store.save());
        QVERIFY(!store.hasUnsavedChanges());
        QCOMPARE(loadedAfresh(), (QList<Record>{ann, bo}));
    }

    void oddFilesAreLeftAloneAndNeverBlock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("link to a folder") << QStringLiteral("folderlink");
        QTest::newRow("link to a table out of the folder") << QStringLiteral("tablelink");
        QTest::newRow("dangling link") << QStringLiteral("danglinglink");
    }

    void oddFilesAreLeftAloneAndNeverBlock()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(m_folder));
        // Beside the data folder, not in it, so folderEntries() does not list it and init() does
        // not clear it. That is why this test removes it both at the start and at the end.
        const QString elsewhere =
            QDir(QFileInfo(m_folder).absolutePath()).filePath(QStringLiteral("elsewhere"));
        // The last run may have left a file or a folder here, and each of these two calls clears
        // only one of them.
        QFile::remove(elsewhere);
        QDir(elsewhere).removeRecursively();
        const QByteArray table = fileWith("Ann\t12\t\n");
        // Reading these would not end: opening a pipe to read waits for a writer, and /dev/zero
        // has no end. The store has to tell what kind of thing the path is before it reads.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(m_path));
        else if (kind == QLatin1String("folderlink")) {
            QVERIFY(QDir().mkpath(elsewhere));
            QVERIFY(QFile::link(elsewhere, m_path));
        } else {
            // Both remaining kinds link to the same path. Only the table link gets a target, a
            // valid table that must still be refused.
            if (kind == QLatin1String("tablelink")) {
                QFile file(elsewhere);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(table);
            }
            QVERIFY(QFile::link(elsewhere, m_path));
        }
        const QStringList entries = folderEntries();

        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::Blocked);
        QVERIFY2(store.errorString().contains(QStringLiteral("not a file")),
                 qPrintable(store.errorString()));
        QVERIFY(!store.add({QStringLiteral("Bo"), 9, {}}));
        QCOMPARE(int(store.count()), 1); // kept in memory
        // The same entries as before mean that nothing was moved aside and that the refused add()
        // did not even make the folder for unfinished saves.
        QCOMPARE(folderEntries(), entries);
        const QFileInfo after(m_path);
        QCOMPARE(after.isSymLink(),
                 kind != QLatin1String("fifo") && kind != QLatin1String("folder"));
        QCOMPARE(readFile(elsewhere), kind == QLatin1String("tablelink") ? table : QByteArray());
        // Neither the load nor the refused add() may write through a link: the dangling one's
        // target must still not exist, nor may the other targets have gone.
        QCOMPARE(QFileInfo::exists(elsewhere),
                 kind == QLatin1String("tablelink") || kind == QLatin1String("folderlink"));
        QFile::remove(elsewhere);
        QDir(elsewhere).removeRecursively();
    }

    void aFileFarTooLargeIsNotReadButKeptAside()
    {
        QVERIFY(QDir().mkpath(m_folder));
        {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileWith("Ann\t12\t\n"));
            // Extends the file to 268,435,456 bytes without writing them. The enclosing block
            // closes the file before the store opens it.
            QVERIFY(file.resize(qint64(256) << 20)); // sparse: costs no disk
        }
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        QCOMPARE(QFileInfo(store.keptAsidePath()).size(), qint64(256) << 20);
    }

    // A save that holds the lock may be writing its new file at this moment.
    void leftoversAreClearedAtLoadOnlyUnderTheLock_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::newRow("lock free") << false;
        QTest::newRow("lock held by a save") << true;
    }

    void leftoversAreClearedAtLoadOnlyUnderTheLock()
    {
        QFETCH(bool, heldElsewhere);
        writeFile(fileWith("Ann\t12\t\n"));
        const QString partial = famery::detail::partialFolderOf(m_path);
        QVERIFY(QDir().mkpath(partial));
        // Stands for a new file that a save has begun but not finished: it has a version line and
        // no end line.
        const QString unfinished = QDir(partial).filePath(QStringLiteral("tly.top.LiVeSv01"));
        {
            QFile file(unfinished);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("tallyhop-hall-of-fame 1\n");
        }
        // Keeps the load's wait short in the case where the lock stays taken.
        FileLock::setTimeout(50);
        FileLock saving(m_path);
        if (heldElsewhere)
            QVERIFY(saving.lock());
        RecordStore store(m_path);
        const RecordStore::LoadStatus status = store.load();
        FileLock::setTimeout(3000);
        QCOMPARE(status, RecordStore::LoadStatus::Loaded);
        QCOMPARE(int(store.count()), 1);
        // Without the lock the load still reads the table but leaves the unfinished file, which
        // may belong to a running save. With the lock no save can be running, so it is cleared.
        QCOMPARE(QFileInfo::exists(unfinished), heldElsewhere);
    }

    void aFolderInTheFilesPlaceIsNeverWrittenOver()
    {
        RecordStore store(m_path);
        store.load();
        QVERIFY(store.add({QStringLiteral("Ann"), 12, {}}));
        QVERIFY(QFile::remove(m_path));
        // A folder now stands under the table's name. A rename or removal that did not check for
        // this could fail halfway or take the folder away.
        QVERIFY(QDir().mkpath(m_path));

        QVERIFY(!store.add({QStringLiteral("Bo"), 9, {}}));
        QVERIFY(!store.errorString().isEmpty());
        QCOMPARE(int(store.count()), 2); // the game still sees this run's record
        QCOMPARE(folderEntries(), kTableAndItsPartialFolder);
        QVERIFY(QFileInfo(m_path).isDir());
        // Fails on disk but does empty the table in memory, as the count of 0 further down shows.
        QVERIFY(!store.clear());
        QVERIFY(QFileInfo(m_path).isDir());

        // Once the folder is gone, what was kept in memory is saved.
        QVERIFY(QDir(m_path).removeRecursively());
        // With the path free again and no rows in memory, this succeeds without making a file, and
        // the earlier error text is cleared.
        QVERIFY(store.save());
        QVERIFY(store.errorString().isEmpty());
        QCOMPARE(int(store.count()), 0);
        QVERIFY(!QFileInfo::exists(m_path)); // an empty table needs no file
    }

    void aDataFolderThatIsAFileFailsPlainly()
    {
        // Makes only the parent, because the data folder's own name has to be taken by a plain
        // file.
        QVERIFY(QDir().mkpath(QFileInfo(m_folder).absolutePath()));
        {
            QFile file(m_folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a folder");
        }
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::Blocked);
        QVERIFY(!store.add({QStringLiteral("Ann"), 12, {}}));
        // The message has to name the folder in the way, written with the platform's own
        // separators.
        QVERIFY2(store.errorString().contains(QDir::toNativeSeparators(m_folder)),
                 qPrintable(store.errorString()));
        QCOMPARE(int(store.count()), 1);
        QCOMPARE(readFile(m_folder), QByteArray("not a folder"));
        QVERIFY(QFile::remove(m_folder));
    }

    // The store has not been loaded, so its memory is empty. add() must read the file first, or
    // the write would leave Bo alone and lose Ann.
    void aChangeBeforeLoadingKeepsWhatIsSaved()
    {
        writeFile(fileWith("Ann\t12\t\n"));
        RecordStore store(m_path);
        QVERIFY(store.add({QStringLiteral("Bo"), 9, {}}));
        QCOMPARE(readFile(m_path), fileWith("Ann\t12\t\nBo\t9\t\n"));
    }
};

// Starts a core application without a GUI, so the tests run where there is no display. The include
// after it brings in the generated code that a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
