#include <halloffame/recordstore.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using famery::Record;
using famery::RecordStore;

namespace {

QString repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

const QString kCjk = QStringLiteral("\u6f22");                // one code point, one unit
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two units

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
char* toString(const Record& r)
{
    return QTest::toString(r.name + u'|' + QString::number(r.score) + u'|' + r.date);
}
} // namespace famery

class TestRecordStore : public QObject
{
    Q_OBJECT

private:
    QString m_folder;
    QString m_path;

    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(m_folder);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    QList<Record> loadedAfresh() const
    {
        RecordStore fresh(m_path);
        if (fresh.load() != RecordStore::LoadStatus::Loaded)
            return {{QStringLiteral("<file did not load>"), -1, {}}};
        return fresh.rows();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(!m_folder.isEmpty());
        QDir(m_folder).removeRecursively();
        m_path = QDir(m_folder).filePath(QStringLiteral("tly.top"));
    }

    void loadCreatesTheFolderAndStartsEmpty()
    {
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::NoFile);
        QVERIFY(QFileInfo(m_folder).isDir());
        QCOMPARE(int(store.count()), 0);
        QVERIFY(!store.at(1));
    }

    // Pins the on-disk form, which other releases must go on reading.
    void readsTheDocumentedFormat()
    {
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
        QTest::newRow("a 17th emoji goes whole, no half pair left")
            << repeated(kEmoji, 15) + QLatin1Char('x') + kEmoji
            << repeated(kEmoji, 15) + QLatin1Char('x');
        const QString controls = QString(QChar(1)) + QChar(0x7f) + QChar(0x85) + QChar(0x2028) +
                                 QChar(0xfffe) + QChar(0);
        QTest::newRow("control and non-characters") << controls << controls;
        const QString lone = QString(QChar(0xd800)) + QLatin1Char('x') + QChar(0xdc00);
        QTest::newRow("lone surrogates") << lone << lone;
        QTest::newRow("empty") << QString() << QString();
    }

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
        QTest::newRow("invalid UTF-8") << fileWith("An\xC3\x28\t12\t\n");
        QTest::newRow("garbage bytes") << QByteArray("\xFF\xFE\x00\x01garbage\x80", 12);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("cut inside a row") << good.left(good.indexOf("Bo") + 4);
        QTest::newRow("cut at a row boundary") << good.left(good.indexOf("end"));
        QTest::newRow("cut before the last line break") << good.chopped(1);
        QTest::newRow("Windows line ends") << QByteArray(good).replace("\n", "\r\n");
        QTest::newRow("text after the end") << QByteArray(good + "Cy\t3\t\n");
    }

    void damagedFileIsKeptAsideUntouched()
    {
        QFETCH(QByteArray, bytes);
        writeFile(bytes);

        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        QCOMPARE(int(store.count()), 0);
        const QString kept = store.keptAsidePath();
        QVERIFY(kept.startsWith(m_path + QStringLiteral(".damaged-")));
        QCOMPARE(readFile(kept), bytes);
        QVERIFY(!QFileInfo::exists(m_path));

        // The table carries on in a fresh file, leaving the kept one alone.
        QVERIFY(store.add({QStringLiteral("Ann"), 12, {}}));
        QCOMPARE(readFile(kept), bytes);
        QCOMPARE(int(loadedAfresh().size()), 1);
    }

    void secondDamagedFileDoesNotReplaceTheFirst()
    {
        RecordStore store(m_path);
        writeFile("first");
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        const QString first = store.keptAsidePath();
        writeFile("second");
        QCOMPARE(store.load(), RecordStore::LoadStatus::KeptAside);
        const QString second = store.keptAsidePath();

        QVERIFY(first != second);
        QCOMPARE(readFile(first), QByteArray("first"));
        QCOMPARE(readFile(second), QByteArray("second"));
    }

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
        QTest::newRow("equal score may go ahead of its equals")
            << L{12, 10, 10} << int16_t(10) << 2 << 2;
        QTest::newRow("row 0 moves to the first place that fits")
            << L{12, 10} << int16_t(11) << 0 << 2;
        QTest::newRow("negative row") << L{12} << int16_t(5) << -3 << 2;
        QTest::newRow("row past the end appends") << L{12, 10} << int16_t(5) << 99 << 3;
        QTest::newRow("row that would break the order moves down")
            << L{12, 10, 8} << int16_t(9) << 1 << 3;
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
        expected.insert(place - 1, score);
        QCOMPARE(scoresOf(store.rows()), expected);
        QCOMPARE(loadedAfresh(), store.rows().mid(0, RecordStore::MaxRows));
    }

    void theFileKeepsTheBestFiveWhileASixthIsHeld()
    {
        RecordStore store(m_path);
        store.load();
        for (int16_t s : {12, 10, 9, 8, 7})
            store.add({QStringLiteral("old"), s, {}});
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
        QCOMPARE(loadedAfresh(), QList<Record>());
        // No temporary file is ever left next to the table.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("tly.top")});
    }

    void failedWriteIsReportedAndLeavesNoPartialFile()
    {
        RecordStore store(m_path);
        store.load();
        QVERIFY(store.add({QStringLiteral("Ann"), 12, {}}));
        // A folder in the file's place makes the final rename fail, as a full
        // or read-only disk would, whoever runs the test.
        QVERIFY(QFile::remove(m_path));
        QVERIFY(QDir().mkpath(m_path));

        QVERIFY(!store.add({QStringLiteral("Bo"), 9, {}}));
        QVERIFY(!store.errorString().isEmpty());
        QCOMPARE(int(store.count()), 2); // the game still sees this run's record
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("tly.top")});
        QVERIFY(QFileInfo(m_path).isDir());

        QVERIFY(QDir(m_path).removeRecursively());
        QVERIFY(store.save());
        QVERIFY(store.errorString().isEmpty());
        QCOMPARE(int(loadedAfresh().size()), 2);
    }

    void unreadableFileIsNeverWrittenOver()
    {
        QVERIFY(QDir().mkpath(m_path));
        RecordStore store(m_path);
        QCOMPARE(store.load(), RecordStore::LoadStatus::Blocked);
        QVERIFY(!store.errorString().isEmpty());
        QVERIFY(!store.add({QStringLiteral("Ann"), 12, {}}));
        QVERIFY(!store.clear());
        QVERIFY(QFileInfo(m_path).isDir());
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("tly.top")});
    }

    void changesBeforeLoadingAreNotWrittenOverTheFile()
    {
        writeFile(fileWith("Ann\t12\t\n"));
        RecordStore store(m_path);
        QVERIFY(!store.add({QStringLiteral("Bo"), 9, {}}));
        QCOMPARE(readFile(m_path), fileWith("Ann\t12\t\n"));
    }
};

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
