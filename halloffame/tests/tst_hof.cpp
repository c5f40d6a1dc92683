// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The control as the play window drives it: records across instances, every
// message it shows, its windows answered from the keyboard, and the password.
#include "dialogs.h"
#include "passwordfile.h"
#include "safefile.h"
#include <halloffame/hof.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>

using famery::HOF;
using famery::PasswordFile;
using famery::detail::FaultStep;

namespace {

// Answers modal windows in the order they come up, from inside their own
// event loops. A window nobody expected is noted and rejected, so a faulty
// build fails instead of hanging.
class ModalScript
{
public:
    using Step = std::function<void(QWidget*)>;

    // The timer keeps firing inside the nested event loop that a modal dialog starts, so a step
    // can act while the code under test is still blocked in its call. The timer's slot captures
    // this object, which therefore has to stay at one address; the tests hold it through a
    // unique_ptr.
    explicit ModalScript(QList<Step> steps = {}) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    // One entry goes into names and one into texts for each window seen, before its step runs, so
    // equal indexes describe the same window. That covers the windows listed in unexpected too.
    QStringList names;      // objectName of each window, in order
    QStringList odd;        // what each window lacked: title or modality
    QStringList texts;      // a message box's text, empty for other dialogs
    QStringList unexpected; // windows that came up with no step left to answer them

private:
    // Runs on each tick. A window is recorded and handled when it is first seen; later ticks that
    // find it still open only count up. With no modal window open the tick does nothing.
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (w == m_current) {
            // A step that failed half-way leaves its window up; close it
            // rather than wait for the test's time-out.
            if (++m_polls == 400) {
                // 400 ticks of 5 ms make about two seconds. The test is for equality, so one
                // window is noted and rejected once here, however long it stays up.
                odd << w->objectName() + QStringLiteral(": left open");
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject();
            }
            return;
        }
        // Remembered before the step runs, so that the next tick takes this window for one already
        // answered and does not spend another step on it.
        m_current = w;
        m_polls = 0;
        names << w->objectName();
        if (w->windowTitle() != QLatin1String("Tallyhop"))
            odd << w->objectName() + QStringLiteral(": title ") + w->windowTitle();
        if (w->windowModality() == Qt::NonModal)
            odd << w->objectName() + QStringLiteral(": not modal");
        auto* box = qobject_cast<QMessageBox*>(w);
        texts << (box ? box->text() : QString());
        // With no step left, the window is rejected so that the blocked call returns. The name
        // noted here makes cleanup() fail the test, even if the test's own checks pass.
        if (m_steps.isEmpty()) {
            unexpected << w->objectName();
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            return;
        }
        // The step leaves the list before it runs, so it answers one window. A QVERIFY that fails
        // inside a step returns from the step alone: the test is marked as failed, but the window
        // stays open until the tick count above closes it.
        m_steps.takeFirst()(w);
    }

    // Steps left over at the end are not reported. A test that needs its windows to have appeared
    // compares names with the list it expects.
    QList<Step> m_steps;
    QTimer m_timer;
    // A QPointer turns null when the window is destroyed. A later dialog that happens to get the
    // same address is thus still seen as new, which a plain pointer would miss.
    QPointer<QWidget> m_current;
    int m_polls = 0;
};

// The key goes to the window itself, not to the widget with the focus. In a QDialog, Return then
// presses the default button and Escape rejects.
ModalScript::Step pressKey(Qt::Key key)
{
    return [key](QWidget* w) { QTest::keyClick(w, key); };
}

// Types into the named field and sends the key to that same field; a QLineEdit lets Return and
// Escape pass on to its dialog. It also checks that the field hides what is typed, so each test
// that uses it covers that as well.
ModalScript::Step typeThenPress(const QString& editName, const QString& text, Qt::Key key)
{
    return [=](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>(editName);
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
    };
}

// Gives null when the dialog has no button box or the box has no OK button, so callers verify the
// result before they use it.
QPushButton* okButton(QWidget* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

// A file that cannot be opened gives the same empty result as an empty file. Where the difference
// matters, a test has to check that the file exists as well.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The wrong passwords are made from this one, so its form matters: chopped(1) drops the "!", and
// toUpper() gives "GREEN 7 TILES!", which differs only in case.
const QString kPassword = QStringLiteral("Green 7 tiles!");

} // namespace

// Drives HOF through its public calls while a ModalScript answers the dialogs those calls open.
// Each test starts from an absent data folder and a script with no steps, both set up by init().
// The lock timeout and the password iterations are static settings of HOF that outlive a test, so
// a test that changes one sets it back. Most tests then read the result through a second HOF or
// straight from the disk, which shows what was really saved and not just what one instance
// remembers.
class TestHof : public QObject
{
    Q_OBJECT

private:
    // Set anew by init() before each test. The folder itself does not exist at that point, so a
    // test that puts files there by hand calls mkpath first.
    QString m_folder;
    std::unique_ptr<ModalScript> m_modals;

    // Every test runs under a script, so a window it does not expect fails
    // the test instead of waiting for an answer that never comes.
    ModalScript& answer(QList<ModalScript::Step> steps = {})
    {
        m_modals.reset(); // one poller at a time
        m_modals = std::make_unique<ModalScript>(std::move(steps));
        // The reference holds until the next answer() or until cleanup(), both of which destroy
        // the script.
        return *m_modals;
    }

    // Makes up the names and dates from the position in the list: {12, 9} adds P1 with 12 and d1,
    // then P2 with 9 and d2. A test can then tell from a name which record ended up in a row.
    void fill(HOF& hof, std::initializer_list<int16_t> scores)
    {
        int n = 0;
        for (int16_t s : scores) {
            ++n;
            hof.AddRecord(QStringLiteral("P%1").arg(n), s, QStringLiteral("d%1").arg(n));
        }
    }
    // Reads what this instance holds in memory, top row first. Rows count from 1, and column 2 is
    // the score. To see what is on disk, tests load a fresh HOF and pass that one in.
    QList<int16_t> scoresOf(const HOF& hof) const
    {
        QList<int16_t> scores;
        for (int16_t row = 1; row <= hof.RecordCount(); ++row)
            scores << static_cast<int16_t>(hof.GetRecordField(row, 2).toInt());
        return scores;
    }

    // A named pipe where the table should be: opening it would wait forever.
    QString pipInPlaceOfTable() const
    {
        // Returns an empty string on failure, because QVERIFY cannot be used in a function that
        // returns a value; the callers verify the path. The folder has to be made first, since
        // init() removed it and mkfifo does not create parent folders.
        const QString path = QDir(m_folder).filePath(QStringLiteral("tly.top"));
        if (!QDir().mkpath(m_folder) || ::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before anything asks for the data folder: init() deletes that folder with
        // all its contents, and test mode is what points QStandardPaths away from the user's real
        // files.
        QStandardPaths::setTestModeEnabled(true);
        // 1000 is the lowest count a password file may hold; the damaged-file test shows 999 being
        // refused. It keeps the many key derivations in these tests short.
        HOF::setPasswordIterations(1000);
    }

    void init()
    {
        m_folder = HOF::dataFolder();
        // This check guards the removal below. A QDir made from an empty path stands for the
        // current directory, so going on without a folder name would delete the directory the test
        // was started in.
        QVERIFY(!m_folder.isEmpty());
        QFile::remove(m_folder); // a file or a link a test put in its place
        QDir(m_folder).removeRecursively();
        // The default script has no steps, so in a test that never calls answer() itself any
        // dialog counts as unexpected.
        answer();
    }

    // Runs after a failed test too. Faults that were injected but not reached are cleared here, or
    // they would strike in the next test. The list is copied before the script is destroyed, and
    // the check comes last because a failing QVERIFY2 returns at once.
    void cleanup()
    {
        famery::detail::clearInjectedFaults();
        const QStringList unexpected = m_modals->unexpected;
        m_modals.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u',')));
    }

    void staysHiddenOnAShownWindow()
    {
        QWidget window;
        // The window is the parent and deletes the control, so the test does not.
        auto* hof = new HOF(&window);
        QCOMPARE(hof->objectName(), QStringLiteral("HOF"));
        QCOMPARE(hof->property("datafilename").toString(), QStringLiteral("tly.top"));
        window.show();
        // Showing the parent would show an ordinary child widget, and show() asks for it outright.
        // The control has to stay hidden after both.
        hof->show();
        QVERIFY(!hof->isVisible());
    }

    void recordsAddedInOneInstanceAreThereInAnother()
    {
        {
            HOF first;
            first.LoadRecords();
            first.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("1/2/24 3:04 PM"));
            first.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("1/3/24 9:15 AM"));
            // No SaveRecords: a crash now must lose nothing.
        }
        // Nothing called SaveRecords, so what this instance finds was written by AddRecord itself.
        // The checks also fix the layout: rows and columns count from 1, with the name in column
        // 1, the score in 2 and the date in 3.
        HOF second;
        second.LoadRecords();
        QCOMPARE(int(second.RecordCount()), 2);
        QCOMPARE(second.GetRecordField(1, 1), QVariant(QStringLiteral("Ann")));
        QCOMPARE(second.GetRecordField(1, 2).toInt(), 12);
        QCOMPARE(second.GetRecordField(2, 3), QVariant(QStringLiteral("1/3/24 9:15 AM")));
    }

    void aChangeBeforeLoadRecordsKeepsWhatIsSaved()
    {
        {
            HOF first;
            first.LoadRecords();
            first.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        }
        // This instance knows nothing of Ann when it adds Bo. If AddRecord wrote just what is in
        // memory, the file would end as {9}; the expected {12, 9} means it takes in the saved
        // table first.
        HOF careless;
        careless.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("d"));
        HOF later;
        later.LoadRecords();
        QCOMPARE(scoresOf(later), (QList<int16_t>{12, 9}));
    }

    void countAndFieldsFollowEveryChangeAtOnce()
    {
        HOF hof;
        hof.LoadRecords();
        fill(hof, {12, 10, 9, 8, 7});
        // The game's insert of a 10, then its drop of the sixth row.
        hof.AddRecord(QStringLiteral("New"), 10, QStringLiteral("today"), 3);
        // The insert at row 3 turns 12, 10, 9, 8, 7 into 12, 10, 10, 9, 8, 7. P2, who had 10
        // already, stays in row 2 and the new record comes below. Removing row 6 then drops the 7.
        QCOMPARE(int(hof.RecordCount()), 6);
        QCOMPARE(hof.GetRecordField(3, 1), QVariant(QStringLiteral("New")));
        QCOMPARE(hof.GetRecordField(2, 1), QVariant(QStringLiteral("P2")));
        hof.RemoveRecord(6);
        QCOMPARE(scoresOf(hof), (QList<int16_t>{12, 10, 10, 9, 8}));
        // Five rows are left, so there is no row 9. Removing it has to change nothing, neither
        // fail nor take the last row.
        hof.RemoveRecord(9);
        QCOMPARE(int(hof.RecordCount()), 5);

        // With five rows and three columns, these pairs lie just outside each edge: rows 0 and 6,
        // columns 0 and 4, and a negative row. A field outside the table is an invalid QVariant,
        // not an empty string.
        for (auto [row, col] : {std::pair{0, 2}, {6, 1}, {-1, 1}, {1, 0}, {1, 4}})
            QVERIFY2(!hof.GetRecordField(int16_t(row), int16_t(col)).isValid(),
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(col)));

        hof.DeleteAllRecords();
        QCOMPARE(int(hof.RecordCount()), 0);
        // A fresh instance shows that the deletion reached the file and did not just empty the
        // first instance's memory.
        HOF other;
        other.LoadRecords();
        QCOMPARE(int(other.RecordCount()), 0);
    }

    void damagedFileIsToldOnceWithWhereItWent()
    {
        QDir().mkpath(m_folder);
        // The length of 17 takes in the literal's closing zero byte, so the garbage holds control
        // bytes, a zero byte and a byte that is not valid UTF-8.
        const QByteArray garbage("\x01\x02 not a table \xFF", 17);
        {
            QFile file(QDir(m_folder).filePath(QStringLiteral("tly.top")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        // One step for two instances: a second message would find no step, and cleanup() would
        // fail the test.
        ModalScript& script = answer({pressKey(Qt::Key_Return)});
        HOF first;
        first.LoadRecords();
        first.RemoveRecord(3); // no such row: nothing changes, nothing new to tell
        HOF second;
        second.LoadRecords();

        QCOMPARE(script.names, QStringList{QStringLiteral("hofDamaged")});
        QCOMPARE(script.odd, QStringList());
        // The damaged file is moved aside under a name with a suffix. There must be exactly one
        // such copy: the second instance finds no table in the old place and so has nothing more
        // to set aside.
        const QStringList kept =
            QDir(m_folder).entryList({QStringLiteral("tly.top.damaged-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        const QString keptPath = QDir(m_folder).filePath(kept.first());
        // The message has to give the full path of the copy in the platform's own notation, since
        // that is how the player finds the old file. The bytes must be unchanged, so that
        // something can still be recovered from it.
        QVERIFY2(script.texts.first().contains(QDir::toNativeSeparators(keptPath)),
                 qPrintable(script.texts.first()));
        QCOMPARE(fileBytes(keptPath), garbage);
        QCOMPARE(int(first.RecordCount()), 0);
        QCOMPARE(int(second.RecordCount()), 0);
    }

    void failedWritesAreToldOnceUntilOneWorks()
    {
        // Two writes fail below, but there is one step: the second failure in a row is not told
        // again.
        ModalScript& script = answer({pressKey(Qt::Key_Return)});
        HOF hof;
        hof.LoadRecords();
        const QString path = hof.dataFilePath();
        // Comes after LoadRecords, so loading still finds nothing at the path and succeeds. Just
        // the writes meet the folder.
        QVERIFY(QDir().mkpath(path)); // a folder in the file's place: every write fails

        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        hof.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("d"));
        QCOMPARE(script.names, QStringList{QStringLiteral("hofSaveFailed")});
        QVERIFY(script.texts.first().contains(QDir::toNativeSeparators(path)));
        QVERIFY(!hof.errorString().isEmpty());
        // The failed writes cost no record in memory. That is what lets SaveRecords write both
        // once the folder is out of the way.
        QCOMPARE(int(hof.RecordCount()), 2);

        QVERIFY(QDir(path).removeRecursively());
        hof.SaveRecords();
        // A successful save clears the error text, and the other instance proves that both
        // records, including the one whose failure was not shown, reached the file.
        QVERIFY(hof.errorString().isEmpty());
        HOF other;
        other.LoadRecords();
        QCOMPARE(int(other.RecordCount()), 2);
        QCOMPARE(script.names.size(), 1);
    }

    void aSaveFailureSaysTheChangeIsKept()
    {
        ModalScript& script = answer({pressKey(Qt::Key_Return), pressKey(Qt::Key_Return)});
        HOF hof;
        hof.LoadRecords();
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        const QString path = hof.dataFilePath();
        const QByteArray before = fileBytes(path);
        // Each failing save waits for the lock this long, so 50 ms keeps the two failures below
        // short. The setting is static and goes back to 3000 further down.
        HOF::setLockTimeout(50);
        // Stands in for another window that is saving: it holds the lock file beside the table, so
        // the saves below cannot get it. tryLock(0) does not wait.
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));

        // This save fails and shows the first message. Unlike a second failing AddRecord, the
        // SaveRecords call that follows shows a message again, which is why the script has two
        // steps.
        hof.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("d"));
        QVERIFY(hof.hasUnsavedChanges());
        // Closing is the last chance, so its failure is told again.
        hof.SaveRecords();
        HOF::setLockTimeout(3000);
        QCOMPARE(script.names,
                 (QStringList{QStringLiteral("hofSaveFailed"), QStringLiteral("hofSaveFailed")}));
        for (const QString& text : std::as_const(script.texts)) {
            QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("another Tallyhop window")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("nothing saved before is lost")),
                     qPrintable(text));
        }
        QVERIFY(script.texts.first().contains(QStringLiteral("kept in memory")));
        // Byte for byte the file from before: a save that cannot get the lock leaves the old table
        // whole, while Bo is held in memory.
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(int(hof.RecordCount()), 2);

        other.unlock();
        // The pending change is still known to this instance, so once the lock is free a plain
        // save writes it without adding the record again.
        hof.SaveRecords();
        QVERIFY(!hof.hasUnsavedChanges());
        HOF later;
        later.LoadRecords();
        QCOMPARE(scoresOf(later), (QList<int16_t>{12, 9}));
    }

    // What the disk says when a save fails is what the player is told; a
    // save the disk did not confirm is in the file, so it is not made again.
    void aFailingDiskIsToldWithItsCause_data()
    {
        // Each row names the step of the save that fails, the error it reports, the dialog and the
        // words it must contain, and whether the change remains unsaved.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("kept"); // only in memory until the next change
        QTest::newRow("disk full")
            << int(FaultStep::Write) << ENOSPC << QStringLiteral("hofSaveFailed")
            << QStringLiteral("the disk is full") << true;
        QTest::newRow("data not synced")
            << int(FaultStep::SyncFile) << EIO << QStringLiteral("hofSaveFailed")
            << QStringLiteral("did not confirm the new file") << true;
        // When this step fails the new table is already in place, so the message has another name
        // and hasUnsavedChanges() must be false. Saving Bo once more would put the record in
        // twice.
        QTest::newRow("folder not synced")
            << int(FaultStep::SyncFolder) << EIO << QStringLiteral("hofSaveUnconfirmed")
            << QStringLiteral("did not confirm the change of the folder") << false;
    }

    void aFailingDiskIsToldWithItsCause()
    {
        QFETCH(int, step);
        QFETCH(int, error);
        QFETCH(QString, name);
        QFETCH(QString, told);
        QFETCH(bool, kept);
        ModalScript& script = answer({pressKey(Qt::Key_Return)});
        HOF hof;
        hof.LoadRecords();
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        // Injected after Ann is saved, so that the fault strikes Bo's save. No later call clears
        // it, yet Cy's save goes through: one injected fault makes one failure.
        famery::detail::injectFault(FaultStep(step), error);
        hof.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("d"));
        QCOMPARE(script.names, QStringList{name});
        QVERIFY2(script.texts.first().contains(told), qPrintable(script.texts.first()));
        QVERIFY2(script.texts.first().contains(QDir::toNativeSeparators(hof.dataFilePath())),
                 qPrintable(script.texts.first()));
        QCOMPARE(hof.hasUnsavedChanges(), kept);

        // In the first two rows Bo reaches the file together with Cy; in the third Bo is there
        // already. Either way the table must be {12, 9, 7}, with nobody missing and nobody twice.
        hof.AddRecord(QStringLiteral("Cy"), 7, QStringLiteral("d"));
        HOF later;
        later.LoadRecords();
        QCOMPARE(scoresOf(later), (QList<int16_t>{12, 9, 7}));
    }

    void twoInstancesOnOneFileKeepEveryRecord()
    {
        HOF first;
        HOF second;
        first.LoadRecords();
        second.LoadRecords();
        first.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d1"));
        const QByteArray saved = fileBytes(first.dataFilePath());
        // This instance loaded the table before Ann was added and has no change of its own. If
        // closing wrote its empty table, Ann would be lost, so the file must stay the same to the
        // byte.
        second.SaveRecords(); // the idle window closes
        QCOMPARE(fileBytes(first.dataFilePath()), saved);

        // The add first takes in what the other instance saved, so the second instance now shows
        // Ann as well as its own record.
        second.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("d2"));
        QCOMPARE(scoresOf(second), (QList<int16_t>{12, 9}));
        // The first instance has not loaded since Bo was added. Its removal must take Ann out of
        // the table as it is on disk and leave Bo there, so the file ends as {9} and not empty.
        first.RemoveRecord(1);
        first.SaveRecords();
        HOF later;
        later.LoadRecords();
        QCOMPARE(scoresOf(later), QList<int16_t>{9});
    }

    // The qualifying test reads the file, so a window that has been idle does
    // not promise a place another window has taken meanwhile.
    void placeForAsksTheFileAsItIsNow()
    {
        HOF idle;
        idle.LoadRecords();
        idle.AddRecord(QStringLiteral("Ann"), 10, QStringLiteral("d"));
        // Only the 10 is in the table, so an 8 would come second. An empty answer becomes 0 and
        // fails the check.
        QCOMPARE(idle.placeFor(8).value_or(0), 2);
        {
            HOF busy;
            busy.LoadRecords();
            fill(busy, {20, 19, 18, 17});
        }
        // Another window's saves do not reach this instance by themselves. It still holds one
        // record until placeFor reads the file.
        QCOMPARE(int(idle.RecordCount()), 1);
        // The file now holds 20, 19, 18, 17 and 10. In a table of five an 8 no longer has a place,
        // which is reported as 0, while an 11 would come fifth, ahead of the 10. The call also
        // refreshes the instance, so the count goes from 1 to 5.
        QCOMPARE(idle.placeFor(8).value_or(0), 0);
        QCOMPARE(int(idle.RecordCount()), 5);
        QCOMPARE(idle.placeFor(11).value_or(0), 5);
    }

    void anOddFileIsToldOnceAndLeftAlone()
    {
        const QString path = pipInPlaceOfTable();
        QVERIFY(!path.isEmpty());
        // The first step answers the message about the pipe, the second closes the records window.
        // The failing AddRecord in between gets none, since the same trouble has been told
        // already.
        ModalScript& script = answer({pressKey(Qt::Key_Return), pressKey(Qt::Key_Return)});
        HOF hof;
        hof.LoadRecords();
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        hof.ShowRecords(); // shows the record kept in memory
        QCOMPARE(script.names.first(), QStringLiteral("hofUnreadable"));
        QVERIFY2(script.texts.first().contains(QStringLiteral("named pipe")),
                 qPrintable(script.texts.first()));
        QCOMPARE(script.names.size(), 2);
        QCOMPARE(script.names.last(), QStringLiteral("hofRecords"));
        // The pipe is still there and still no regular file, so it was neither replaced by a new
        // table nor moved aside as a damaged one would be.
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        QCOMPARE(int(hof.RecordCount()), 1);
    }

    void aFileUsableAgainHasItsNextFailureTold()
    {
        const QString path = pipInPlaceOfTable();
        QVERIFY(!path.isEmpty());
        ModalScript& script = answer({pressKey(Qt::Key_Return), pressKey(Qt::Key_Return)});
        HOF hof;
        hof.LoadRecords();
        QVERIFY(QFile::remove(path));
        // With the pipe gone this load succeeds, and that ends the earlier trouble. Without it the
        // failing write below would count as the same trouble and stay silent, as the test above
        // expects.
        hof.LoadRecords();
        QVERIFY(QDir().mkpath(path)); // now a folder in its place: the write fails
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        QCOMPARE(script.names,
                 (QStringList{QStringLiteral("hofUnreadable"), QStringLiteral("hofSaveFailed")}));
    }

    void datafilenameTakesOnlyAPlainName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QStringLiteral("scores.top") << true;
        // Two dots are refused as a whole name, not wherever they occur, so a plain search for
        // ".." would be too strict.
        QTest::newRow("dots inside a name") << QStringLiteral("my..scores") << true;
        QTest::newRow("parent folder") << QStringLiteral("../tly.top") << false;
        QTest::newRow("sub-folder") << QStringLiteral("sub/tly.top") << false;
        QTest::newRow("absolute path") << QStringLiteral("/tmp/tly.top") << false;
        // The backslash is refused here as well, although it is an ordinary character in a Unix
        // file name.
        QTest::newRow("backslash") << QStringLiteral("..\\tly.top") << false;
        QTest::newRow("dot-dot") << QStringLiteral("..") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("empty") << QString() << false;
        // The table must not share a name with the password file, or saving one would overwrite
        // the other.
        QTest::newRow("the password file") << HOF::passwordFileName() << false;
    }

    void datafilenameTakesOnlyAPlainName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        HOF hof;
        // setProperty returns true once the declared property exists and takes the type, even if
        // the setter refuses the value. Whether the name was accepted shows in datafilename() and
        // in the setter's own result.
        QCOMPARE(hof.setProperty("datafilename", name), true);
        const QString expected = accepted ? name : QStringLiteral("tly.top");
        QCOMPARE(hof.datafilename(), expected);
        QCOMPARE(hof.setdatafilename(name), accepted);

        hof.LoadRecords();
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        // Exactly one file may be left, under the expected name. That also shows that the lock
        // file beside the table is gone once the save is over.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{expected});
    }

    void askPlayAgainAnswers_data()
    {
        // The columns give the answer tried, whether it comes by key or by mouse, and what
        // AskPlayAgain must return. Just a click on No gives false.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("again");
        QTest::newRow("Enter takes the default, Yes") << true << QStringLiteral("key") << true;
        // Escape (or the window frame) must never end the program by surprise.
        QTest::newRow("Escape plays again") << false << QStringLiteral("key") << true;
        QTest::newRow("click Yes") << true << QStringLiteral("click") << true;
        QTest::newRow("click No") << false << QStringLiteral("click") << false;
    }

    void askPlayAgainAnswers()
    {
        QFETCH(bool, yes);
        QFETCH(QString, how);
        QFETCH(bool, again);
        // The step has to be in place before AskPlayAgain is called, because that call does not
        // return until the box is answered.
        ModalScript& script = answer({[=](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            if (how == QLatin1String("key"))
                QTest::keyClick(box, yes ? Qt::Key_Return : Qt::Key_Escape);
            else
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }});
        HOF hof;
        QCOMPARE(hof.AskPlayAgain(), again);
        QCOMPARE(script.names, QStringList{QStringLiteral("hofPlayAgain")});
        QCOMPARE(script.texts.first(),
                 QStringLiteral("Congratulations, your score is in the Hall Of Fame!\n\n"
                                "Would you like to play again?"));
        QCOMPARE(script.odd, QStringList());
    }

    void showRecordsListsEveryRecord()
    {
        HOF hof;
        hof.LoadRecords();
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("1/2/24 3:04 PM"));
        hof.AddRecord(QStringLiteral("Bo"), 9, QStringLiteral("1/3/24 9:15 AM"));
        QStringList cells;
        // The lambda writes into a local variable by reference. That works because ShowRecords
        // blocks until the window closes, so cells is filled by the time the checks read it.
        ModalScript& script = answer({[&](QWidget* w) {
            auto* table = w->findChild<QTableWidget*>(QStringLiteral("tblRecords"));
            QVERIFY(table);
            QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lblEmpty")));
            auto* heading = w->findChild<QLabel*>(QStringLiteral("lblHeading"));
            QVERIFY(heading);
            QCOMPARE(heading->text(), QStringLiteral("Hall Of Fame"));
            // Goes row by row, so the expected list reads like the window: the place, then the
            // name, the score and the date. The place is not a stored field; the table adds it.
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    cells << table->item(r, c)->text();
            QTest::keyClick(w, Qt::Key_Return);
        }});
        hof.ShowRecords();
        QCOMPARE(script.names, QStringList{QStringLiteral("hofRecords")});
        QCOMPARE(script.odd, QStringList());
        QCOMPARE(cells, (QStringList{QStringLiteral("1"), QStringLiteral("Ann"),
                                     QStringLiteral("12"), QStringLiteral("1/2/24 3:04 PM"),
                                     QStringLiteral("2"), QStringLiteral("Bo"), QStringLiteral("9"),
                                     QStringLiteral("1/3/24 9:15 AM")}));
    }

    void showRecordsOnAnEmptyTableSaysSo()
    {
        HOF hof;
        hof.LoadRecords();
        QString shown;
        ModalScript& script = answer({[&](QWidget* w) {
            // The reverse of the test above: with no records there is a label and no table at all,
            // not a table without rows.
            QVERIFY(!w->findChild<QTableWidget*>());
            auto* empty = w->findChild<QLabel*>(QStringLiteral("lblEmpty"));
            QVERIFY(empty);
            shown = empty->text();
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        hof.ShowRecords();
        QCOMPARE(script.names, QStringList{QStringLiteral("hofRecords")});
        QCOMPARE(shown, QStringLiteral("The Hall Of Fame is empty."));
    }

    void firstDeleteAsksToChooseAPasswordAndDeletesNothing()
    {
        HOF hof;
        hof.LoadRecords();
        fill(hof, {12, 9});
        // Neither signal may be raised while a password is being chosen. Choosing one is not
        // entering the right one, so the play window gets no leave to delete and both records
        // stay.
        QSignalSpy correct(&hof, &HOF::CorrectPasswordEntered);
        QSignalSpy incorrect(&hof, &HOF::IncorrectPasswordEntered);

        ModalScript& script = answer({[](QWidget* w) {
            auto* first = w->findChild<QLineEdit*>(QStringLiteral("txtNewPassword"));
            auto* second = w->findChild<QLineEdit*>(QStringLiteral("txtConfirmPassword"));
            QVERIFY(first && second && okButton(w));
            QCOMPARE(first->echoMode(), QLineEdit::Password);
            QCOMPARE(second->echoMode(), QLineEdit::Password);
            // OK is off while both fields are empty. Return in the first field must not close the
            // window either, because the second is still empty.
            QVERIFY(!okButton(w)->isEnabled());
            QTest::keyClicks(first, kPassword);
            QTest::keyClick(first, Qt::Key_Return);
            // The extra x makes the entries differ, and Return must then leave the window open.
            // Backspace takes the x away, the entries match, OK comes on and Return is accepted.
            QTest::keyClicks(second, kPassword + u'x');
            QTest::keyClick(second, Qt::Key_Return);
            QVERIFY2(w->isVisible(), "entries that differ were accepted");
            QTest::keyClick(second, Qt::Key_Backspace);
            QVERIFY(okButton(w)->isEnabled());
            QTest::keyClick(second, Qt::Key_Return);
        }});
        hof.PromptForPassword();

        QCOMPARE(script.names, QStringList{QStringLiteral("hofChoosePassword")});
        QCOMPARE(script.odd, QStringList());
        QCOMPARE(correct.count() + incorrect.count(), 0);
        QCOMPARE(int(hof.RecordCount()), 2);
        // Reads the password back from the file through a separate object, so the match does not
        // rest on anything HOF keeps in memory.
        PasswordFile stored(HOF::passwordFilePath());
        QVERIFY(stored.matches(kPassword));
        QVERIFY(!stored.matches(kPassword + u'x'));
    }

    void eachDialogNamesItsDefaultButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("button");
        QTest::newRow("records") << QStringLiteral("records") << int(QDialogButtonBox::Close);
        QTest::newRow("password") << QStringLiteral("password") << int(QDialogButtonBox::Ok);
        QTest::newRow("choose a password") << QStringLiteral("choose") << int(QDialogButtonBox::Ok);
    }

    void eachDialogNamesItsDefaultButton()
    {
        // From the start, not only once a button box finds it has none as it
        // shows: a reader told of the dialog hears which button Enter presses.
        QFETCH(QString, dialog);
        QFETCH(int, button);
        // The dialogs are built but never shown, so the default button has to be set by the
        // constructor.
        std::unique_ptr<QDialog> window;
        if (dialog == QLatin1String("records"))
            window =
                std::make_unique<famery::detail::RecordsDialog>(QList<famery::Record>{}, nullptr);
        else if (dialog == QLatin1String("password"))
            window = std::make_unique<famery::detail::PasswordDialog>(nullptr);
        else
            window = std::make_unique<famery::detail::ChoosePasswordDialog>(nullptr);
        auto* box = window->findChild<QDialogButtonBox*>();
        QVERIFY(box);
        // Checks each button in the box, so the test fails if the expected one is not the default
        // and also if another one is. The cast relies on QDialogButtonBox making its standard
        // buttons as QPushButton.
        for (QAbstractButton* each : box->buttons())
            QCOMPARE(static_cast<QPushButton*>(each)->isDefault(),
                     box->standardButton(each) == QDialogButtonBox::StandardButton(button));
    }

    void choosingCanBeCancelled()
    {
        HOF hof;
        // A password is typed before Escape is pressed, so the test shows that text already
        // entered is thrown away: no signal is raised and no file is made.
        ModalScript& script =
            answer({typeThenPress(QStringLiteral("txtNewPassword"), kPassword, Qt::Key_Escape)});
        QSignalSpy correct(&hof, &HOF::CorrectPasswordEntered);
        QSignalSpy incorrect(&hof, &HOF::IncorrectPasswordEntered);
        hof.PromptForPassword();
        QCOMPARE(script.names, QStringList{QStringLiteral("hofChoosePassword")});
        QCOMPARE(correct.count() + incorrect.count(), 0);
        QVERIFY(!QFileInfo::exists(HOF::passwordFilePath()));
    }

    void enteredPasswordRaisesItsEvent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("corrects");
        QTest::addColumn<int>("incorrects");
        QTest::newRow("right") << kPassword << int(Qt::Key_Return) << 1 << 0;
        // chopped(1) leaves "Green 7 tiles", a password that lacks only its last character, so a
        // comparison of beginnings would be caught.
        QTest::newRow("wrong") << kPassword.chopped(1) << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("other case") << kPassword.toUpper() << int(Qt::Key_Return) << 0 << 1;
        // Return on an empty field counts as a wrong password, not as a cancel. Escape raises
        // neither signal, even with the right password typed.
        QTest::newRow("empty") << QString() << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Escape cancels") << kPassword << int(Qt::Key_Escape) << 0 << 0;
    }

    void enteredPasswordRaisesItsEvent()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, corrects);
        QFETCH(int, incorrects);
        // With a password already stored, PromptForPassword asks for it and does not offer to
        // choose one. The script's field name depends on that.
        QVERIFY(PasswordFile(HOF::passwordFilePath()).choose(kPassword));

        HOF hof;
        hof.LoadRecords();
        fill(hof, {12});
        int corrected = 0;
        int incorrected = 0;
        bool promptStillOpen = false;
        // The handler looks for an open modal window to check that the prompt has closed before
        // the signal is raised. The play window can then open a window of its own from its
        // handler.
        connect(&hof, &HOF::CorrectPasswordEntered, this, [&] {
            ++corrected;
            promptStillOpen |= QApplication::activeModalWidget() != nullptr;
        });
        connect(&hof, &HOF::IncorrectPasswordEntered, this, [&] {
            ++incorrected;
            promptStillOpen |= QApplication::activeModalWidget() != nullptr;
        });
        ModalScript& script = answer(
            {typeThenPress(QStringLiteral("txtPassword"), typed, static_cast<Qt::Key>(key))});
        hof.PromptForPassword();

        QCOMPARE(script.names, QStringList{QStringLiteral("hofPassword")});
        QCOMPARE(script.odd, QStringList());
        QCOMPARE(corrected, corrects);
        QCOMPARE(incorrected, incorrects);
        QVERIFY(!promptStillOpen);
        QCOMPARE(int(hof.RecordCount()), 1); // deleting is the play window's call
    }

    void aPasswordThatCannotBeSavedIsToldAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("told");
        QTest::newRow("lock held elsewhere") << "lock"
                                             << "another Tallyhop window";
        QTest::newRow("data folder cannot be made") << "folder"
                                                    << "cannot be made";
        QTest::newRow("disk full") << "disk"
                                   << "the disk is full";
    }

    void aPasswordThatCannotBeSavedIsToldAndLeavesNoFile()
    {
        QFETCH(QString, why);
        QFETCH(QString, told);
        // Makes just the parent, so that the folder case can put a link where the data folder
        // belongs. Were the folder itself there, the link could not be made.
        QVERIFY(QDir().mkpath(QFileInfo(m_folder).absolutePath()));
        HOF::setLockTimeout(50);
        QLockFile other(HOF::passwordFilePath() + QStringLiteral(".lock"));
        if (why == QLatin1String("lock")) {
            QVERIFY(QDir().mkpath(m_folder));
            QVERIFY(other.tryLock(0));
        } else if (why == QLatin1String("folder")) {
            // No password file is found through it, and no folder made.
            QVERIFY(QFile::link(m_folder + QStringLiteral(".gone"), m_folder));
        } else {
            // Lets the save get as far as writing and fail there, so that a partly written file
            // would be noticed by the checks at the end.
            famery::detail::injectFault(FaultStep::Write, ENOSPC);
        }
        ModalScript& script =
            answer({[](QWidget* w) {
                        auto* first = w->findChild<QLineEdit*>(QStringLiteral("txtNewPassword"));
                        auto* second =
                            w->findChild<QLineEdit*>(QStringLiteral("txtConfirmPassword"));
                        QVERIFY(first && second);
                        QTest::keyClicks(first, kPassword);
                        QTest::keyClicks(second, kPassword);
                        QTest::keyClick(second, Qt::Key_Return);
                    },
                    pressKey(Qt::Key_Return)});
        HOF hof;
        hof.PromptForPassword();
        // Set back for the tests that follow, since the timeout belongs to the class and not to
        // this HOF.
        HOF::setLockTimeout(3000);

        QCOMPARE(script.names, (QStringList{QStringLiteral("hofChoosePassword"),
                                            QStringLiteral("hofPasswordProblem")}));
        QVERIFY2(script.texts.last().contains(QStringLiteral("could not be saved")),
                 qPrintable(script.texts.last()));
        QVERIFY2(script.texts.last().contains(told), qPrintable(script.texts.last()));
        QVERIFY(!QFileInfo(HOF::passwordFilePath()).isFile());
        // Does nothing in the cases that never took the lock. After it the state must be NotSet
        // and not Damaged, so that the next prompt offers to choose a password again.
        other.unlock();
        QCOMPARE(PasswordFile(HOF::passwordFilePath()).state(), PasswordFile::State::NotSet);
    }

    void passwordFileHoldsNeitherClearTextNorPlainHash()
    {
        const QString path = HOF::passwordFilePath();
        QVERIFY(PasswordFile(path).choose(kPassword));
        const QByteArray first = fileBytes(path);
        // The first file is removed so that both are made from nothing, under the same conditions.
        // Any difference must then come from the salt, and with it from the key.
        QVERIFY(QFile::remove(path));
        QVERIFY(PasswordFile(path).choose(kPassword));
        const QByteArray second = fileBytes(path);
        QVERIFY2(first != second, "the same password gave the same file: no random salt");

        const QByteArray clear = kPassword.toUtf8();
        // These are the forms in which the password could stand readable in the file: as it is, in
        // base64 and in hex. The loop below adds its unsalted hashes, raw, in hex and in base64.
        QList<QByteArray> forbidden = {clear, clear.toBase64(), clear.toHex(),
                                       kPassword.toLatin1()};
        for (auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha1,
                               QCryptographicHash::Sha256, QCryptographicHash::Sha512}) {
            const QByteArray hash = QCryptographicHash::hash(clear, algorithm);
            forbidden << hash << hash.toHex() << hash.toBase64();
        }
        for (const QByteArray& bytes : {first, second}) {
            for (const QByteArray& f : forbidden)
                QVERIFY2(!bytes.contains(f), bytes.constData());
        }
    }

    void keyDerivationGivesTheStandardBytes_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");
        // RFC 7914, section 11: two whole blocks of output.
        QTest::newRow("RFC 7914, 1 iteration")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("RFC 7914, 80000 iterations")
            << QByteArray("Password") << QByteArray("NaCl") << 80000
            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                          "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
        // The RFC 6070 inputs, for SHA-256: a key that ends part-way into its
        // second block, and zero bytes inside secret and salt.
        QTest::newRow("a block and a part")
            << QByteArray("passwordPASSWORDpassword")
            << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"
                          "c635518c7dac47e9");
        // The lengths 9 and 5 are given because a QByteArray made from a plain literal would stop
        // at the zero byte, leaving "pass" and "sa".
        QTest::newRow("zero bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5)
                                    << 4096 << QByteArray("89b69d0516f829893c696226650a8687");
        // Longer than the hash's block: HMAC hashes such a secret first.
        QTest::newRow("a long secret")
            << QByteArray(100, 'k') << QByteArray("s") << 3
            << QByteArray("5393fdd22141d18e0ad7f185974c30da7be2e9b79425e88e4991c4fc7c9027cb");
    }

    void keyDerivationGivesTheStandardBytes()
    {
        QFETCH(QByteArray, secret);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);
        const QByteArray expected = QByteArray::fromHex(key);
        // The length asked for comes from the expected key: 80 hex digits make 40 bytes, one
        // SHA-256 block of 32 and 8 bytes of the next. Both sides are compared as hex, so a
        // failure prints something readable.
        QCOMPARE(
            famery::detail::pbkdf2Sha256(secret, salt, iterations, int(expected.size())).toHex(),
            key);
    }

    // Files as earlier builds wrote them: a change to the key derivation that
    // still matches its own files fails here.
    void passwordsChosenByEarlierBuildsStillMatch_data()
    {
        // Each file comes with its password, the same text with accents as separate characters,
        // and a near miss. In the first row the near miss lacks the umlaut and has "ss" for the
        // sharp s, so folding letters to plain ones would wrongly let it in.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typedOtherwise"); // the same text, decomposed
        QTest::addColumn<QString>("wrong");
        // Made while Qt Network's QPasswordDigestor made the keys.
        QTest::newRow("QPasswordDigestor, 1000 iterations")
            << QByteArray("tallyhop-hof-password 1\n"
                          "pbkdf2-sha256 1000 +WgNODtTW0Gj/INfHPicog== "
                          "V3vhvMoXoQOu3403atZ3oIAVOrptA22QweHWGlZP0JQ=\n")
            << QStringLiteral(u"Gr\u00fc\u00dfe, Tallyhop!")
            << QStringLiteral(u"Gru\u0308\u00dfe, Tallyhop!")
            << QStringLiteral("Grusse, Tallyhop!");
        // Made by the Qt Core derivation at its default work factor.
        QTest::newRow("Qt Core derivation, 100000 iterations")
            << QByteArray("tallyhop-hof-password 1\n"
                          "pbkdf2-sha256 100000 XrsYIYOfZLie8gdfxQ7aiQ== "
                          "/Q8HhB84WYRWk9uTqQEjRxwdG0nbNI+k+eJFTqwKzx4=\n")
            << QStringLiteral(u"Tr\u00e9s \u00e9l\u00e8ve, 7\u00d78=56")
            << QStringLiteral(u"Tre\u0301s e\u0301le\u0300ve, 7\u00d78=56")
            << QStringLiteral(u"Tr\u00e9s \u00e9l\u00e8ve, 7\u00d78=57");
    }

    void passwordsChosenByEarlierBuildsStillMatch()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QFETCH(QString, typedOtherwise);
        QFETCH(QString, wrong);
        QDir().mkpath(m_folder);
        const QString path = HOF::passwordFilePath();
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        PasswordFile stored(path);
        QCOMPARE(stored.state(), PasswordFile::State::Set);
        // The count stored in the file is what has to be used here: the second row was made with
        // 100000 iterations while the tests run with 1000.
        QVERIFY(stored.matches(password));
        // The same text from an input method that sends letters and accents apart.
        QVERIFY(stored.matches(typedOtherwise));
        QVERIFY(!stored.matches(wrong));
    }

    void storedWorkFactorStaysWithItsKey()
    {
        const QString path = HOF::passwordFilePath();
        QVERIFY(PasswordFile(path).choose(kPassword));
        HOF::setPasswordIterations(1500);
        PasswordFile later(path);
        // The result is kept and the setting put back before anything is checked, because a
        // failing QVERIFY returns at once and would leave 1500 to the tests that follow.
        const bool stillRight = later.matches(kPassword);
        HOF::setPasswordIterations(1000);
        QVERIFY(stillRight);
        // The spaces make this match the whole number. Checking a password must not rewrite the
        // file with the new count, for the stored key belongs to 1000 iterations.
        QVERIFY(fileBytes(path).contains(" 1000 "));
    }

    void damagedPasswordFileIsToldAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("line"); // the second line of the file
        // A 16-byte salt and a 32-byte key are well formed, so in the rows made by the lambda the
        // iteration count alone is at fault.
        const QByteArray salt = QByteArray(16, 's').toBase64();
        const QByteArray key = QByteArray(32, 'k').toBase64();
        // The stated return type makes the result a real QByteArray. Where Qt's string builder is
        // turned on, a deduced type would be an expression that still refers to temporaries.
        const auto with = [&](const QByteArray& count) -> QByteArray {
            return "pbkdf2-sha256 " + count + ' ' + salt + ' ' + key;
        };
        QTest::newRow("key too short") << QByteArray("pbkdf2-sha256 1000 c2FsdA== short");
        QTest::newRow("no work factor") << with("0");
        QTest::newRow("negative work factor") << with("-1000");
        // Together with the next row this marks the range from outside: 999 and 1000001 are
        // refused. The test of the range's ends shows that the limits themselves are accepted.
        QTest::newRow("just under the lowest work factor") << with("999");
        QTest::newRow("just over the highest work factor") << with("1000001");
        QTest::newRow("ten million iterations") << with("10000000");
        QTest::newRow("beyond 32 bits") << with("99999999999");
        QTest::newRow("salt not base64")
            << QByteArray("pbkdf2-sha256 1000 !!!!not*base64!!!! " + key);
        QTest::newRow("salt too short")
            << QByteArray("pbkdf2-sha256 1000 " + QByteArray(8, 's').toBase64() + ' ' + key);
        // Two spaces in a row leave the salt field empty. It must count as a missing salt and not
        // be skipped, which would move the key into its place.
        QTest::newRow("no salt") << QByteArray("pbkdf2-sha256 1000  " + key);
    }

    void damagedPasswordFileIsToldAndLeftAlone()
    {
        QFETCH(QByteArray, line);
        QDir().mkpath(m_folder);
        const QString path = HOF::passwordFilePath();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("tallyhop-hof-password 1\n" + line + '\n');
        }
        const QByteArray before = fileBytes(path);
        // Damaged is kept apart from NotSet on purpose of the prompt: for NotSet it offers to
        // choose a password, which would overwrite the file, while here it only shows a message
        // and leaves the bytes alone.
        QCOMPARE(PasswordFile(path).state(), PasswordFile::State::Damaged);
        HOF hof;
        QSignalSpy correct(&hof, &HOF::CorrectPasswordEntered);
        QSignalSpy incorrect(&hof, &HOF::IncorrectPasswordEntered);
        ModalScript& script = answer({pressKey(Qt::Key_Return)});
        hof.PromptForPassword();
        QCOMPARE(script.names, QStringList{QStringLiteral("hofPasswordProblem")});
        QVERIFY(script.texts.first().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(correct.count() + incorrect.count(), 0);
        QCOMPARE(fileBytes(path), before);
    }

    void theWorkFactorsAtTheEndsOfTheRangeAreAccepted_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::newRow("lowest") << PasswordFile::MinIterations;
        QTest::newRow("highest") << PasswordFile::MaxIterations;
    }

    void theWorkFactorsAtTheEndsOfTheRangeAreAccepted()
    {
        QFETCH(int, iterations);
        QDir().mkpath(m_folder);
        QFile file(HOF::passwordFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tallyhop-hof-password 1\npbkdf2-sha256 " + QByteArray::number(iterations) +
                   ' ' + QByteArray(16, 's').toBase64() + ' ' + QByteArray(32, 'k').toBase64() +
                   '\n');
        // Closing writes out what QFile still buffers. Without it the PasswordFile below, which
        // opens the path itself, could find the file empty.
        file.close();
        QCOMPARE(PasswordFile(HOF::passwordFilePath()).state(), PasswordFile::State::Set);
    }

    // Links in the data folder are not followed: the file at the other end
    // is neither read nor written, and a dangling one gets no target.
    void aPasswordFileThatIsALinkIsToldAndLeftAlone_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a password file elsewhere") << false;
        QTest::newRow("dangling link") << true;
    }

    void aPasswordFileThatIsALinkIsToldAndLeftAlone()
    {
        QFETCH(bool, dangling);
        QVERIFY(QDir().mkpath(m_folder));
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("hof-password"));
        if (!dangling)
            QVERIFY(PasswordFile(target).choose(kPassword));
        // For the dangling link there is no target, so this is empty. The check of existence at
        // the end then tells a file that was never made from one that was made empty.
        const QByteArray before = fileBytes(target);
        QVERIFY(QFile::link(target, HOF::passwordFilePath()));

        HOF hof;
        QSignalSpy correct(&hof, &HOF::CorrectPasswordEntered);
        ModalScript& script = answer({pressKey(Qt::Key_Return)});
        hof.PromptForPassword();
        QCOMPARE(script.names, QStringList{QStringLiteral("hofPasswordProblem")});
        QVERIFY2(script.texts.first().contains(QStringLiteral("symbolic link")),
                 qPrintable(script.texts.first()));
        QCOMPARE(correct.count(), 0);
        // The link itself must survive as well, neither removed nor replaced by a regular file.
        QVERIFY(QFileInfo(HOF::passwordFilePath()).isSymLink());
        QCOMPARE(fileBytes(target), before);
        QCOMPARE(QFileInfo::exists(target), !dangling);
    }

    // The user's own copies beside the files look like unfinished saves of
    // an earlier release; only what is in the component's own folder goes.
    void theUsersOwnFilesAreNeverTouched()
    {
        QVERIFY(QDir().mkpath(m_folder));
        // Nearly all of these end in a dot and six letters, the shape of a temporary file's random
        // suffix, and the last begins like the name given to a damaged table. A clean-up that goes
        // by pattern in this folder would delete them.
        const QStringList users = {
            QStringLiteral("tly.top.backup"),      QStringLiteral("tly.top.BACKUP"),
            QStringLiteral("tly.top.before"),      QStringLiteral("tly.top.keepme"),
            QStringLiteral("tly.top.AbCdEf"),      QStringLiteral("hof-password.backup"),
            QStringLiteral("hof-password.AbCdEf"), QStringLiteral("tly.top.damaged-mine")};
        const QByteArray table = "tallyhop-hall-of-fame 1\nOld\t30\t\nend\n";
        for (const QString& name : users) {
            QFile file(QDir(m_folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name.startsWith(u'h') ? QByteArray("tallyhop-hof-password 1\n") : table);
        }
        // Leftovers in the component's own folder for unfinished saves, one for each kind of file.
        // In contrast to the user's files, these must be gone at the end.
        const QString partial = famery::detail::partialFolderOf(HOF::passwordFilePath());
        QVERIFY(QDir().mkpath(partial));
        for (const QString& name :
             {QStringLiteral("tly.top.k1LLed00"), QStringLiteral("hof-password.k1LLed00")}) {
            QFile file(QDir(partial).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        HOF hof;
        // Goes through loading, adding, deleting and saving, so that a clean-up in any of these
        // calls would show.
        hof.LoadRecords();
        hof.AddRecord(QStringLiteral("Ann"), 12, QStringLiteral("d"));
        hof.DeleteAllRecords();
        hof.SaveRecords();
        for (const QString& name : users) {
            QCOMPARE(fileBytes(QDir(m_folder).filePath(name)),
                     name.startsWith(u'h') ? QByteArray("tallyhop-hof-password 1\n") : table);
        }
        // Hidden entries are listed too, so a leftover whose name begins with a dot would not be
        // missed.
        QCOMPARE(QDir(partial).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void passwordLeftoversAreClearedOnlyUnderTheirLock_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::newRow("lock free") << false;
        QTest::newRow("lock held by a save") << true;
    }

    void passwordLeftoversAreClearedOnlyUnderTheirLock()
    {
        QFETCH(bool, heldElsewhere);
        const QString partial = famery::detail::partialFolderOf(HOF::passwordFilePath());
        QVERIFY(QDir().mkpath(partial));
        const QString unfinished = QDir(partial).filePath(QStringLiteral("hof-password.sAv1ng00"));
        {
            QFile file(unfinished);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Creating the object takes no lock; only lock() does, and only in the second row. There
        // it plays a save in progress, whose unfinished file must not be taken away from under it.
        famery::detail::FileLock saving(HOF::passwordFilePath());
        if (heldElsewhere)
            QVERIFY(saving.lock());
        HOF::setLockTimeout(50);
        HOF hof;
        // Loading is what clears the leftovers. If the password file's lock cannot be had within
        // the 50 ms, the leftover stays for a later load.
        hof.LoadRecords();
        HOF::setLockTimeout(3000);
        QCOMPARE(QFileInfo::exists(unfinished), heldElsewhere);
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests, feeding each one
// the rows of its _data function where there is one. The generated moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHof)
#include "tst_hof.moc"
