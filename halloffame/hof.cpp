// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hall of Fame control itself: the operations the play window calls, and
// every message that tells the player what became of the records.
#include <halloffame/hof.h>

#include "codepoints.h"
#include "dialogs.h"
#include "passwordfile.h"
#include "recordstore.h"
#include "safefile.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace famery {

namespace {

const QString kTitle = QStringLiteral("Tallyhop");

// Deriving the key takes a noticeable moment by design.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

static_assert(HOF::MaxRows == RecordStore::MaxRows &&
                  HOF::MaxNameLength == RecordStore::MaxNameLength &&
                  HOF::MaxDateLength == RecordStore::MaxDateLength,
              "the control promises the rules its table keeps");

qsizetype HOF::codePointCount(QStringView text)
{
    return famery::codePointCount(text);
}

QString HOF::leftCodePoints(const QString& text, qsizetype max)
{
    return famery::leftCodePoints(text, max);
}

HOF::HOF(QWidget* parent) : QWidget(parent), m_dataFileName(QStringLiteral("tly.top"))
{
    setObjectName(QStringLiteral("HOF"));
    QWidget::setVisible(false);
}

HOF::~HOF() = default;

void HOF::setVisible(bool /*visible*/)
{
    QWidget::setVisible(false);
}

bool HOF::isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255 || name == QLatin1String(".") ||
        name == QLatin1String("..") || name == passwordFileName())
        return false;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool HOF::setdatafilename(const QString& name)
{
    if (!isPlainFileName(name))
        return false;
    if (name != m_dataFileName) {
        m_dataFileName = name;
        m_store.reset();
    }
    return true;
}

QString HOF::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString HOF::dataFilePath() const
{
    return QDir(dataFolder()).filePath(m_dataFileName);
}

QString HOF::passwordFilePath()
{
    return QDir(dataFolder()).filePath(passwordFileName());
}

void HOF::setPasswordIterations(int32_t iterations)
{
    PasswordFile::setIterations(iterations);
}

void HOF::setLockTimeout(int32_t milliseconds)
{
    detail::FileLock::setTimeout(milliseconds);
}

QString HOF::errorString() const
{
    return m_store ? m_store->errorString() : QString();
}

bool HOF::hasUnsavedChanges() const
{
    return m_store && m_store->hasUnsavedChanges();
}

QWidget* HOF::host() const
{
    // Alone, the control is a hidden top-level window; a dialog centred on it
    // would sit at a corner of the screen.
    return parentWidget() ? window() : nullptr;
}

void HOF::tell(const QString& name, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, host());
    box.setObjectName(name);
    box.exec();
}

RecordStore& HOF::store() const
{
    // Every operation works on loaded records, even when a caller forgot
    // LoadRecords: a change made on an empty table would otherwise be written
    // over the records already saved.
    if (!m_store || !m_store->isLoaded())
        const_cast<HOF*>(this)->LoadRecords();
    return *m_store;
}

void HOF::LoadRecords()
{
    if (!m_store) {
        m_store = std::make_unique<RecordStore>(dataFilePath());
        PasswordFile(passwordFilePath()).removeLeftovers();
    }
    switch (m_store->load()) {
    case RecordStore::LoadStatus::Loaded:
    case RecordStore::LoadStatus::NoFile:
        // The file is usable again: a later failure to write it is news.
        if (!m_store->hasUnsavedChanges())
            m_writeFailureShown = false;
        break;
    case RecordStore::LoadStatus::KeptAside:
        reportKeptAside();
        break;
    case RecordStore::LoadStatus::Blocked:
        if (m_writeFailureShown)
            break; // the user already knows this file cannot be used
        m_writeFailureShown = true;
        tell(QStringLiteral("hofUnreadable"),
             tr("The Hall Of Fame file\n%1\ncannot be used (%2).\n\n"
                "It has been left exactly as it is. New records are kept while Tallyhop "
                "runs, and saved as soon as the file can be used again.")
                 .arg(shown(m_store->filePath()), m_store->errorString()));
        break;
    }
}

void HOF::reportKeptAside()
{
    const QString kept = m_store->keptAsidePath();
    if (kept.isEmpty() || kept == m_keptAsideTold)
        return;
    m_keptAsideTold = kept;
    tell(QStringLiteral("hofDamaged"),
         tr("The Hall Of Fame file was damaged, so it has been kept aside as\n%1\n\n"
            "The Hall Of Fame starts empty.")
             .arg(shown(kept)));
}

void HOF::reportChange(bool written, bool lastChance)
{
    reportKeptAside();
    if (written) {
        m_writeFailureShown = false;
        return;
    }
    // The last chance to save what this window changed is said every time,
    // even when an earlier failure was already told.
    if (m_writeFailureShown && !lastChance)
        return;
    m_writeFailureShown = true;
    if (!m_store->hasUnsavedChanges()) {
        // Written, but not confirmed by the disk: nothing is kept to save again.
        tell(QStringLiteral("hofSaveUnconfirmed"),
             tr("The Hall Of Fame was saved to\n%1\nbut the disk did not confirm it (%2).\n\n"
                "Should the computer stop before the disk has caught up, the latest change "
                "may be lost.")
                 .arg(shown(m_store->filePath()), m_store->errorString()));
        return;
    }
    // Whole messages, so that a translation words each as it needs.
    const QString message =
        lastChance
            ? tr("The Hall Of Fame could not be saved to\n%1\n(%2).\n\n"
                 "The file has been left as it was, so nothing saved before is lost, but the "
                 "changes made since the last successful save could not be kept.")
            : tr("The Hall Of Fame could not be saved to\n%1\n(%2).\n\n"
                 "The file has been left as it was, so nothing saved before is lost. "
                 "The latest change is kept in memory while Tallyhop runs, and saved with "
                 "the next change or when Tallyhop closes.");
    tell(QStringLiteral("hofSaveFailed"),
         message.arg(shown(m_store->filePath()), m_store->errorString()));
}

void HOF::SaveRecords()
{
    RecordStore& records = store();
    // What another window saved meanwhile is not written over.
    if (records.hasUnsavedChanges())
        reportChange(records.save(), true);
}

std::optional<int16_t> HOF::placeFor(int16_t score)
{
    // Asked of the file as it is now: another window may have added records
    // since this one last looked.
    LoadRecords();
    return m_store->placeFor(score);
}

int16_t HOF::RecordCount() const
{
    return store().count();
}

QVariant HOF::GetRecordField(int16_t row, int16_t col) const
{
    const Record* record = store().at(row);
    if (!record)
        return {};
    switch (col) {
    case 1:
        return record->name;
    case 2:
        return QVariant::fromValue<int16_t>(record->score);
    case 3:
        return record->date;
    default:
        return {};
    }
}

void HOF::AddRecord(const QString& name, int16_t score, const QString& date)
{
    RecordStore& records = store();
    reportChange(records.add({name, score, date}));
}

void HOF::AddRecord(const QString& name, int16_t score, const QString& date, int16_t row)
{
    RecordStore& records = store();
    reportChange(records.insert({name, score, date}, row));
}

void HOF::RemoveRecord(int16_t row)
{
    RecordStore& records = store();
    reportChange(records.remove(row));
}

void HOF::DeleteAllRecords()
{
    RecordStore& records = store();
    reportChange(records.clear());
}

bool HOF::AskPlayAgain()
{
    QMessageBox box(QMessageBox::Question, kTitle,
                    tr("Congratulations, your score is in the Hall Of Fame!\n\n"
                       "Would you like to play again?"),
                    QMessageBox::Yes | QMessageBox::No, host());
    box.setObjectName(QStringLiteral("hofPlayAgain"));
    box.setDefaultButton(QMessageBox::Yes);
    // Leaving the question without an answer keeps the program running:
    // quitting is only ever chosen on purpose.
    box.setEscapeButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void HOF::ShowRecords()
{
    LoadRecords(); // what every window has saved, not just this one
    detail::RecordsDialog dialog(m_store->rows(), host());
    dialog.exec();
}

void HOF::choosePassword()
{
    PasswordFile file(passwordFilePath());
    bool saved = false;
    {
        detail::ChoosePasswordDialog dialog(host());
        if (dialog.exec() != QDialog::Accepted)
            return;
        BusyCursor busy;
        saved = file.choose(dialog.password());
    }
    if (!saved) {
        tell(QStringLiteral("hofPasswordProblem"),
             tr("The password could not be saved to\n%1\n(%2).")
                 .arg(shown(file.filePath()), file.errorString()));
    }
}

void HOF::PromptForPassword()
{
    PasswordFile file(passwordFilePath());
    switch (file.state()) {
    case PasswordFile::State::NotSet:
        choosePassword();
        return;
    case PasswordFile::State::Damaged:
    case PasswordFile::State::Unreadable:
        tell(QStringLiteral("hofPasswordProblem"),
             tr("The Hall Of Fame password file\n%1\ncannot be used (%2).\n\n"
                "To choose a new password, delete that file and choose Delete again.")
                 .arg(shown(file.filePath()), file.errorString()));
        return;
    case PasswordFile::State::Set:
        break;
    }

    bool right = false;
    {
        detail::PasswordDialog dialog(host());
        if (dialog.exec() != QDialog::Accepted)
            return;
        BusyCursor busy;
        right = file.matches(dialog.password());
    }
    // The prompt is gone before the play window reacts with its own message.
    if (right)
        Q_EMIT CorrectPasswordEntered();
    else
        Q_EMIT IncorrectPasswordEntered();
}

} // namespace famery
