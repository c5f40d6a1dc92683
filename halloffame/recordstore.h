// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hall of Fame table and its data file, without any window, so that the
// file format and every rule about damaged, odd or unwritable files can be
// tested.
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
    // The same rules as HOF's public ones, which hof.cpp checks they are.
    static constexpr int MaxRows = 5;
    static constexpr int MaxNameLength = 16; // code points
    static constexpr int MaxDateLength = 64; // code points
    static constexpr int FormatVersion = 1;
    // A real table is a few hundred bytes; anything far larger is not ours.
    static constexpr qint64 MaxFileSize = 64 * 1024;

    enum class LoadStatus {
        Loaded,    // the file was read and every field validated
        NoFile,    // nothing saved yet: an empty table
        KeptAside, // the file did not validate and now sits at keptAsidePath()
        Blocked,   // the file is not a regular file, could not be read or could
                   // not be moved aside; it is left exactly as it is
    };

    explicit RecordStore(QString filePath);

    QString filePath() const { return m_path; }

    // Reads the file afresh; changes that could not be saved yet stay on top
    // of what it holds. At the same time it clears away the new files of
    // saves that were killed half-way. It never writes the file: one that an
    // editor saved with other line ends stays as it is until the next change.
    LoadStatus load();
    bool isLoaded() const { return m_loaded; }

    // Each change reads the file again under its lock, makes itself (and any
    // change an earlier failure left unsaved) on what the file holds now, and
    // writes the result: a record another instance saved is never written
    // over. False means the change is only in memory and errorString() says
    // why; the file is then exactly as it was. False with hasUnsavedChanges()
    // false is the one exception: the change is in the file, but the disk did
    // not confirm it, as errorString() says.
    bool add(Record record);
    // A row outside 1..count()+1 is brought into that range, and then to the
    // nearest place that keeps the scores in descending order, so the file
    // always stays loadable.
    bool insert(Record record, int row);
    // A row that does not exist changes nothing and returns true.
    bool remove(int row);
    bool clear();
    // Writes the changes an earlier failure left unsaved; with none it writes
    // nothing at all and returns true.
    bool save();
    bool hasUnsavedChanges() const { return !m_pending.isEmpty(); }

    int16_t count() const { return static_cast<int16_t>(m_rows.size()); }
    // Rows are numbered from 1; nullptr for a row that does not exist.
    const Record* at(int row) const;
    const QList<Record>& rows() const { return m_rows; }

    // See HOF::placeFor; worked out on rows as they are in memory.
    std::optional<int16_t> placeFor(int16_t score) const { return placeIn(m_rows, score); }
    static std::optional<int16_t> placeIn(const QList<Record>& rows, int16_t score);

    QString errorString() const { return m_error; }
    // Where the last damaged file was moved; empty unless the last load or
    // change moved one aside.
    QString keptAsidePath() const { return m_keptAside; }

    // The file holds the best MaxRows rows; a caller may hold one more for a
    // moment before it removes the last one.
    static QByteArray serialize(const QList<Record>& rows);
    static std::optional<QList<Record>> parse(const QByteArray& bytes);

private:
    struct Change
    {
        enum class Kind { Insert, Remove, Clear };
        Kind kind = Kind::Clear;
        Record record;
        int row = 0;        // Insert: the place asked for
        int occurrence = 0; // Remove: which of the records equal to `record`
    };

    // What the file holds now; Blocked leaves rows empty and sets m_error.
    // A damaged file is moved aside only under the lock: without it,
    // notLocked says why not.
    LoadStatus read(QList<Record>& rows, const QString& notLocked = {});
    bool keepAside();
    bool change(Change change);
    bool commit();
    static void apply(QList<Record>& rows, const Change& change);

    QString m_path;
    QList<Record> m_rows;
    QList<Change> m_pending;
    QString m_error;
    QString m_keptAside;
    bool m_loaded = false;
};

} // namespace famery
