#include <halloffame/hof.h>

#include <halloffame/dialogs.h>
#include <halloffame/passwordfile.h>
#include <halloffame/recordstore.h>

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

QString HOF::errorString() const
{
    return m_store ? m_store->errorString() : QString();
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
    if (!m_store)
        m_store = std::make_unique<RecordStore>(dataFilePath());
    switch (m_store->load()) {
    case RecordStore::LoadStatus::Loaded:
    case RecordStore::LoadStatus::NoFile:
        m_writeFailureShown = false;
        break;
    case RecordStore::LoadStatus::KeptAside:
        m_writeFailureShown = false;
        tell(QStringLiteral("hofDamaged"),
             tr("The Hall of Fame file was damaged, so it has been kept aside as\n%1\n\n"
                "The Hall of Fame starts empty.")
                 .arg(shown(m_store->keptAsidePath())));
        break;
    case RecordStore::LoadStatus::Blocked:
        m_writeFailureShown = true; // this message already says nothing will be saved
        tell(QStringLiteral("hofUnreadable"),
             tr("The Hall of Fame file\n%1\ncannot be used (%2).\n\n"
                "It has been left as it is, and new records will not be saved.")
                 .arg(shown(m_store->filePath()), m_store->errorString()));
        break;
    }
}

void HOF::reportWrite(bool written)
{
    if (written) {
        m_writeFailureShown = false;
        return;
    }
    if (m_writeFailureShown)
        return;
    m_writeFailureShown = true;
    tell(QStringLiteral("hofSaveFailed"),
         tr("The Hall of Fame records could not be saved to\n%1\n(%2).")
             .arg(shown(m_store->filePath()), m_store->errorString()));
}

void HOF::SaveRecords()
{
    RecordStore& records = store();
    reportWrite(records.save());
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
    reportWrite(records.add({name, score, date}));
}

void HOF::AddRecord(const QString& name, int16_t score, const QString& date, int16_t row)
{
    RecordStore& records = store();
    reportWrite(records.insert({name, score, date}, row));
}

void HOF::RemoveRecord(int16_t row)
{
    RecordStore& records = store();
    reportWrite(records.remove(row));
}

void HOF::DeleteAllRecords()
{
    RecordStore& records = store();
    reportWrite(records.clear());
}

bool HOF::AskPlayAgain()
{
    QMessageBox box(QMessageBox::Question, kTitle,
                    tr("Congratulations, your score is in the Hall of Fame!\n\n"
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
    detail::RecordsDialog dialog(store().rows(), host());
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
             tr("The Hall of Fame password file\n%1\ncannot be used (%2).\n\n"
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
