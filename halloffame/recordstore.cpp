#include <halloffame/recordstore.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

// The file is UTF-8 text, one line each:
//   tallyhop-hall-of-fame <version>
//   <name>\t<score>\t<date>        (0 to 5 rows, best first)
//   end
// Names and dates are escaped (\\ \t \n \r \uXXXX), so no field can break a
// line, and the closing "end" line shows a file cut short at a row boundary.

namespace famery {

namespace {

const QString kHeaderPrefix = QStringLiteral("tallyhop-hall-of-fame ");
const QString kEndLine = QStringLiteral("end");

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
    if (RecordStore::codePointCount(*name) > RecordStore::MaxNameLength ||
        RecordStore::codePointCount(*date) > RecordStore::MaxDateLength)
        return std::nullopt;
    record.name = *name;
    record.score = static_cast<int16_t>(*score);
    record.date = *date;
    return record;
}

} // namespace

RecordStore::RecordStore(QString filePath) : m_path(std::move(filePath)) {}

qsizetype RecordStore::codePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

QString RecordStore::leftCodePoints(const QString& text, qsizetype max)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < max && i < text.size(); ++n, ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return text.left(i);
}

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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError() || !text.endsWith(u'\n'))
        return std::nullopt;
    QStringList lines = text.split(u'\n');
    lines.removeLast(); // the empty piece after the final line break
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

RecordStore::LoadStatus RecordStore::load()
{
    m_loaded = true;
    m_blocked = false;
    m_rows.clear();
    m_error.clear();
    m_keptAside.clear();

    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    if (!info.exists() && !info.isSymLink())
        return LoadStatus::NoFile;

    std::optional<QList<Record>> rows; // a file far too large is not read at all
    if (info.size() <= MaxFileSize) {
        QFile file(m_path);
        const bool opened = file.open(QIODevice::ReadOnly);
        const QByteArray bytes = opened ? file.readAll() : QByteArray();
        if (!opened || file.error() != QFileDevice::NoError) {
            m_error = file.errorString();
            m_blocked = true;
            return LoadStatus::Blocked;
        }
        rows = parse(bytes);
    }
    if (rows) {
        m_rows = std::move(*rows);
        return LoadStatus::Loaded;
    }
    if (!keepAside()) {
        m_blocked = true;
        return LoadStatus::Blocked;
    }
    return LoadStatus::KeptAside;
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
        if (file.rename(candidate)) {
            m_keptAside = candidate;
            return true;
        }
        if (!QFileInfo::exists(candidate)) {
            m_error = file.errorString();
            return false;
        }
    }
    m_error = QStringLiteral("no free name to keep the damaged file under");
    return false;
}

bool RecordStore::write()
{
    if (!m_loaded) {
        m_error = QStringLiteral("the records were not loaded first");
        return false;
    }
    if (m_blocked)
        return false; // m_error still says why the file was left alone

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes a temporary file and renames it over the old one, so a
    // crash leaves either the old table or the new one, never half of either.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    file.write(serialize(m_rows));
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_error.clear();
    return true;
}

bool RecordStore::save()
{
    return write();
}

const Record* RecordStore::at(int row) const
{
    if (row < 1 || row > m_rows.size())
        return nullptr;
    return &m_rows[row - 1];
}

bool RecordStore::add(Record record)
{
    return insert(std::move(record), static_cast<int>(m_rows.size()) + 1);
}

bool RecordStore::insert(Record record, int row)
{
    record.name = leftCodePoints(record.name, MaxNameLength);
    record.date = leftCodePoints(record.date, MaxDateLength);

    // The rows are descending, so the places that keep them so form one range:
    // after every higher score and before every lower one.
    const auto higher = std::count_if(m_rows.cbegin(), m_rows.cend(),
                                      [&](const Record& r) { return r.score > record.score; });
    const auto notLower = std::count_if(m_rows.cbegin(), m_rows.cend(),
                                        [&](const Record& r) { return r.score >= record.score; });
    const int place = std::clamp(row, static_cast<int>(higher) + 1, static_cast<int>(notLower) + 1);
    m_rows.insert(place - 1, std::move(record));
    return write();
}

bool RecordStore::remove(int row)
{
    if (!at(row))
        return true;
    m_rows.removeAt(row - 1);
    return write();
}

bool RecordStore::clear()
{
    m_rows.clear();
    return write();
}

} // namespace famery
