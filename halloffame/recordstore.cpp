// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hall of Fame table: its file format, its rules on load, and each change
// made on what the file holds at that moment, under its lock.
#include "recordstore.h"

#include "codepoints.h"
#include "logging.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>

// The file is UTF-8 text, one line each:
//   tallyhop-hall-of-fame <version>
//   <name>\t<score>\t<date>        (0 to 5 rows, best first)
//   end
// Names and dates are escaped (\\ \t \n \r \uXXXX), so no field can break a
// line, and the closing "end" line shows a file cut short at a row boundary.
// What a text editor does to a file it saves is read too: a byte-order mark,
// CRLF line ends, line ends added after the last line or the last one left off.

namespace famery {

namespace {

const QString kHeaderPrefix = QStringLiteral("tallyhop-hall-of-fame ");
const QString kEndLine = QStringLiteral("end");
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isControl(char16_t u)
{
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

bool needsEscape(QChar c)
{
    return isControl(c.unicode()) || c.isSurrogate() || c.isNonCharacter();
}

QString escapeField(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            continue;
        case u'\t':
            out += QLatin1String("\\t");
            continue;
        case u'\n':
            out += QLatin1String("\\n");
            continue;
        case u'\r':
            out += QLatin1String("\\r");
            continue;
        default:
            break;
        }
        if (needsEscape(c)) {
            // Lone surrogates have no UTF-8 form; escaping keeps them exact.
            out += QLatin1String("\\u") +
                   QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0'));
            continue;
        }
        out += c;
    }
    return out;
}

std::optional<QString> unescapeField(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        if (needsEscape(c))
            return std::nullopt; // the writer escapes these; raw means not ours
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u't':
            out += u'\t';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'u': {
            if (i + 4 >= text.size())
                return std::nullopt;
            const QStringView hex = text.mid(i + 1, 4);
            for (QChar h : hex) {
                if (!h.isDigit() && !(h >= u'a' && h <= u'f') && !(h >= u'A' && h <= u'F'))
                    return std::nullopt;
            }
            bool ok = false;
            out += QChar(hex.toUShort(&ok, 16));
            if (!ok)
                return std::nullopt;
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Only the canonical decimal form, so that "+5", " 5" or "05" mark a file that
// was not written by us.
std::optional<int> parseCanonicalInt(QStringView text, int min, int max)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max || QString::number(value) != text)
        return std::nullopt;
    return value;
}

int versionOf(QStringView header)
{
    if (!header.startsWith(kHeaderPrefix))
        return 0;
    return parseCanonicalInt(header.mid(kHeaderPrefix.size()), 1, std::numeric_limits<int>::max())
        .value_or(0);
}

// Brings the lines of an older layout up to the current one, so a file written
// by an earlier release loads instead of being set aside. Version 1 is the
// first layout, so nothing older exists yet; a newer version is refused rather
// than guessed at, which keeps that file intact for the release that wrote it.
bool migrate(int version, QStringList& /*lines*/)
{
    return version == RecordStore::FormatVersion;
}

std::optional<Record> parseRow(QStringView line)
{
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != 3)
        return std::nullopt;
    Record record;
    const std::optional<QString> name = unescapeField(fields[0]);
    const std::optional<int> score = parseCanonicalInt(
        fields[1], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    const std::optional<QString> date = unescapeField(fields[2]);
    if (!name || !score || !date)
        return std::nullopt;
    if (codePointCount(*name) > RecordStore::MaxNameLength ||
        codePointCount(*date) > RecordStore::MaxDateLength)
        return std::nullopt;
    record.name = *name;
    record.score = static_cast<int16_t>(*score);
    record.date = *date;
    return record;
}

} // namespace

RecordStore::RecordStore(QString filePath) : m_path(std::move(filePath)) {}

QByteArray RecordStore::serialize(const QList<Record>& rows)
{
    QString text = kHeaderPrefix + QString::number(FormatVersion) + u'\n';
    const qsizetype kept = std::min<qsizetype>(rows.size(), MaxRows);
    for (qsizetype i = 0; i < kept; ++i) {
        const Record& r = rows[i];
        text += escapeField(r.name) + u'\t' + QString::number(r.score) + u'\t' +
                escapeField(r.date) + u'\n';
    }
    text += kEndLine + u'\n';
    return text.toUtf8();
}

std::optional<QList<Record>> RecordStore::parse(const QByteArray& bytes)
{
    QByteArray plain = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
    // The writer escapes every CR, so a CR before a line break is an editor's.
    plain.replace("\r\n", "\n");
    // One mark is an editor's; the decoder is told to keep any other.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(plain);
    if (decoder.hasError())
        return std::nullopt;
    QStringList lines = text.split(u'\n');
    // The empty piece after the final line break, and any empty lines after it.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 2 || !migrate(versionOf(lines.first()), lines))
        return std::nullopt;
    if (lines.last() != kEndLine || lines.size() - 2 > MaxRows)
        return std::nullopt;

    QList<Record> rows;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        std::optional<Record> row = parseRow(lines[i]);
        if (!row || (!rows.isEmpty() && row->score > rows.last().score))
            return std::nullopt;
        rows.append(std::move(*row));
    }
    return rows;
}

std::optional<int16_t> RecordStore::placeIn(const QList<Record>& rows, int16_t score)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].score < score)
            return static_cast<int16_t>(i + 1);
    }
    if (rows.size() < MaxRows)
        return static_cast<int16_t>(rows.size() + 1);
    return std::nullopt;
}

RecordStore::LoadStatus RecordStore::read(QList<Record>& rows, const QString& notLocked)
{
    rows.clear();
    const detail::ReadResult file = detail::readRegularFile(m_path, MaxFileSize);
    std::optional<QList<Record>> parsed;
    switch (file.status) {
    case detail::ReadResult::Status::Missing:
        return LoadStatus::NoFile;
    case detail::ReadResult::Status::NotRegular:
    case detail::ReadResult::Status::Failed:
        m_error = file.error;
        qCDebug(lcHof) << "left" << m_path << "alone -" << m_error;
        return LoadStatus::Blocked;
    case detail::ReadResult::Status::TooLarge:
        break; // far too large to be ours: damaged
    case detail::ReadResult::Status::Read:
        parsed = parse(file.bytes);
        break;
    }
    if (parsed) {
        rows = std::move(*parsed);
        return LoadStatus::Loaded;
    }
    if (!notLocked.isEmpty()) {
        // Without the lock another instance may be replacing the file at this
        // very moment; what looks damaged is left for a later look.
        m_error = QCoreApplication::translate(
                      "famery::HOF",
                      "it does not read as a Hall Of Fame table, and it cannot be kept aside "
                      "now: %1")
                      .arg(notLocked);
        qCDebug(lcHof) << "left damaged" << m_path << "where it is -" << notLocked;
        return LoadStatus::Blocked;
    }
    return keepAside() ? LoadStatus::KeptAside : LoadStatus::Blocked;
}

RecordStore::LoadStatus RecordStore::load()
{
    m_loaded = true;
    m_error.clear();
    m_keptAside.clear();

    // Reading needs no lock (a save replaces the file in one rename), but
    // moving a damaged file aside and clearing temporary files do: they must
    // not race another instance's save.
    std::optional<detail::FileLock> lock;
    QString notLocked;
    if (QFileInfo(QFileInfo(m_path).absolutePath()).isDir()) {
        lock.emplace(m_path);
        if (lock->lock())
            detail::removeLeftoverTemporaries(m_path);
        else
            notLocked = lock->errorString();
    }
    QList<Record> rows;
    const LoadStatus status = read(rows, notLocked);
    for (const Change& c : std::as_const(m_pending))
        apply(rows, c);
    m_rows = std::move(rows);
    return status;
}

bool RecordStore::keepAside()
{
    const QString base = m_path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = n == 1 ? base : base + u'-' + QString::number(n);
        const QFileInfo target(candidate);
        if (target.exists() || target.isSymLink())
            continue;
        // rename() never replaces an existing file, so an earlier kept-aside
        // file survives even if one appears between the check and the move.
        QFile file(m_path);
        int fault = 0;
        if (detail::takeInjectedFault(detail::FaultStep::KeepAside, &fault)) {
            m_error = QString::fromLocal8Bit(std::strerror(fault));
            return false;
        }
        if (file.rename(candidate)) {
            m_keptAside = candidate;
            qCDebug(lcHof) << "kept damaged" << m_path << "aside as" << candidate;
            return true;
        }
        if (!QFileInfo::exists(candidate)) {
            m_error = file.errorString();
            return false;
        }
    }
    m_error =
        QCoreApplication::translate("famery::HOF", "no free name to keep the damaged file under");
    return false;
}

void RecordStore::apply(QList<Record>& rows, const Change& change)
{
    switch (change.kind) {
    case Change::Kind::Insert: {
        // The rows are descending, so the places that keep them so form one
        // range: after every higher score and before every lower one.
        const Record& record = change.record;
        const auto higher = std::count_if(rows.cbegin(), rows.cend(),
                                          [&](const Record& r) { return r.score > record.score; });
        const auto notLower = std::count_if(
            rows.cbegin(), rows.cend(), [&](const Record& r) { return r.score >= record.score; });
        const int place =
            std::clamp(change.row, static_cast<int>(higher) + 1, static_cast<int>(notLower) + 1);
        rows.insert(place - 1, record);
        return;
    }
    case Change::Kind::Remove: {
        // The record the caller saw at that row, found again in what the file
        // holds now; gone already (the row past the best five, say), nothing
        // more happens.
        int seen = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i] == change.record && seen++ == change.occurrence) {
                rows.removeAt(i);
                return;
            }
        }
        return;
    }
    case Change::Kind::Clear:
        rows.clear();
        return;
    }
}

bool RecordStore::change(Change c)
{
    if (!m_loaded)
        load();
    apply(m_rows, c);
    m_pending.append(std::move(c));
    return commit();
}

bool RecordStore::commit()
{
    m_keptAside.clear();
    // Each failure below leaves the caller's view as it is, the change already
    // made on it, and the file exactly as it was.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error = QCoreApplication::translate("famery::HOF", "the folder %1 cannot be made")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    detail::FileLock lock(m_path);
    if (!lock.lock()) {
        m_error = lock.errorString();
        qCDebug(lcHof) << m_pending.size() << "changes kept in memory -" << m_error;
        return false;
    }
    QList<Record> rows;
    if (read(rows) == LoadStatus::Blocked)
        return false;

    const QList<Record> onDisk = rows;
    for (const Change& c : std::as_const(m_pending))
        apply(rows, c);
    m_rows = rows;
    // A change that leaves the best rows as they are (dropping the row past
    // them, say) has nothing to write.
    if (rows.mid(0, MaxRows) != onDisk) {
        QString error;
        switch (detail::writeFileAtomically(m_path, serialize(rows), &error)) {
        case detail::WriteResult::Written:
            break;
        case detail::WriteResult::Failed:
            m_error = error;
            return false;
        case detail::WriteResult::Unconfirmed:
            // The changes are in the file: made again, they would be there twice.
            m_pending.clear();
            m_error = error;
            return false;
        }
    }
    m_pending.clear();
    m_error.clear();
    return true;
}

const Record* RecordStore::at(int row) const
{
    if (row < 1 || row > m_rows.size())
        return nullptr;
    return &m_rows[row - 1];
}

bool RecordStore::add(Record record)
{
    return insert(std::move(record), std::numeric_limits<int>::max());
}

bool RecordStore::insert(Record record, int row)
{
    record.name = leftCodePoints(record.name, MaxNameLength);
    record.date = leftCodePoints(record.date, MaxDateLength);
    return change({Change::Kind::Insert, std::move(record), row, 0});
}

bool RecordStore::remove(int row)
{
    const Record* record = at(row);
    if (!record)
        return true;
    const int occurrence =
        static_cast<int>(std::count(m_rows.cbegin(), m_rows.cbegin() + (row - 1), *record));
    return change({Change::Kind::Remove, *record, 0, occurrence});
}

bool RecordStore::clear()
{
    return change({Change::Kind::Clear, {}, 0, 0});
}

bool RecordStore::save()
{
    if (m_pending.isEmpty())
        return true;
    return commit();
}

} // namespace famery
