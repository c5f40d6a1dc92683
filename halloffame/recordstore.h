// The Hall of Fame table and its data file, without any window, so that the
// file format and every rule about damaged or unwritable files can be tested.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace famery {

struct Record
{
    QString name;
    int16_t score = 0;
    QString date;

    friend bool operator==(const Record&, const Record&) = default;
};

class RecordStore
{
public:
    static constexpr int MaxRows = 5;
    // Counted in code points, so a name in any script gets the same room.
    static constexpr int MaxNameLength = 16;
    static constexpr int MaxDateLength = 64;
    static constexpr int FormatVersion = 1;
    // A real table is a few hundred bytes; anything far larger is not ours.
    static constexpr qint64 MaxFileSize = 64 * 1024;

    enum class LoadStatus {
        Loaded,    // the file was read and every field validated
        NoFile,    // nothing saved yet: an empty table
        KeptAside, // the file did not validate and now sits at keptAsidePath()
        Blocked,   // the file could not be read or moved aside; it is left as it is
                   // and nothing is written over it until a later load succeeds
    };

    explicit RecordStore(QString filePath);

    QString filePath() const { return m_path; }

    LoadStatus load();
    bool isLoaded() const { return m_loaded; }

    // Every change below writes the file at once; false means the change is in
    // the table but not on disk, and errorString() says why.
    bool save();
    bool add(Record record);
    // A row outside 1..count()+1 is brought into that range, and then to the
    // nearest place that keeps the scores in descending order, so the file
    // always stays loadable. Returns the same as save().
    bool insert(Record record, int row);
    // A row that does not exist changes nothing and returns true.
    bool remove(int row);
    bool clear();

    int16_t count() const { return static_cast<int16_t>(m_rows.size()); }
    // Rows are numbered from 1; nullptr for a row that does not exist.
    const Record* at(int row) const;
    const QList<Record>& rows() const { return m_rows; }

    QString errorString() const { return m_error; }
    // Where the last damaged file was moved; empty unless load() said KeptAside.
    QString keptAsidePath() const { return m_keptAside; }

    // The file holds the best MaxRows rows; a caller may hold one more for a
    // moment before it removes the last one.
    static QByteArray serialize(const QList<Record>& rows);
    static std::optional<QList<Record>> parse(const QByteArray& bytes);

    static qsizetype codePointCount(QStringView text);
    // Cuts text to at most max code points, never between a surrogate pair.
    static QString leftCodePoints(const QString& text, qsizetype max);

private:
    bool write();
    bool keepAside();

    QString m_path;
    QList<Record> m_rows;
    QString m_error;
    QString m_keptAside;
    bool m_loaded = false;
    bool m_blocked = false;
};

} // namespace famery
