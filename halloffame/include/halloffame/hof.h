// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hall of Fame control the play window drives: the best five scores with
// a name and a date each, kept in a data file and guarded by a deletion
// password. It never shows itself; it only opens its own modal windows.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace famery {

class RecordStore;

class HOF : public QWidget
{
    Q_OBJECT
    // The data file's name inside the user's data folder; a plain file name only,
    // so a property value can never point the component outside that folder.
    Q_PROPERTY(QString datafilename READ datafilename WRITE setdatafilename)

public:
    // The table's rules, for callers that must say in advance what it will do.
    // The file holds at most MaxRows rows, best first; a caller may see one more
    // for a moment, between adding a record and removing the last row.
    static constexpr int16_t MaxRows = 5;
    // Names and dates are cut to these lengths in code points, so a name in
    // any script gets the same room and a surrogate pair is never split.
    static constexpr int MaxNameLength = 16;
    static constexpr int MaxDateLength = 64;

    static qsizetype codePointCount(QStringView text);
    static QString leftCodePoints(const QString& text, qsizetype max);

    explicit HOF(QWidget* parent = nullptr);
    ~HOF() override;

    QString datafilename() const { return m_dataFileName; }
    // Refuses (and returns false for) anything but a plain file name; a new
    // name takes effect at the next LoadRecords.
    bool setdatafilename(const QString& name);
    static bool isPlainFileName(const QString& name);

    // Every instance shares this folder, its data file and its password file.
    static QString dataFolder();
    QString dataFilePath() const;
    static QString passwordFilePath();
    static QString passwordFileName() { return QStringLiteral("hof-password"); }
    // The work factor for passwords chosen from now on; tests lower it.
    static void setPasswordIterations(int32_t iterations);
    // How long a change waits for another instance to finish writing the file
    // before it gives up and says so; tests shorten it.
    static void setLockTimeout(int32_t milliseconds);

    // Why the records are not on disk: the last write failed, or the file was
    // left alone at load. Empty while every change is being saved.
    QString errorString() const;
    // True while a change exists only in memory because its write failed.
    bool hasUnsavedChanges() const;

    // The row a new record with this score would take in the table as it is
    // on disk now: after every equal or higher score, after the last row while
    // there is room, none when MaxRows scores at least as high are there.
    std::optional<int16_t> placeFor(int16_t score);

    void LoadRecords();
    // Writes only what this instance changed and could not save yet, so
    // closing a window never writes over what another one saved.
    void SaveRecords();
    int16_t RecordCount() const;
    // Columns: 1 name (QString), 2 score (int16_t), 3 date (QString); an empty
    // QVariant for a row or column that does not exist.
    QVariant GetRecordField(int16_t row, int16_t col) const;
    void AddRecord(const QString& name, int16_t score, const QString& date);
    void AddRecord(const QString& name, int16_t score, const QString& date, int16_t row);
    void RemoveRecord(int16_t row);
    bool AskPlayAgain();
    void ShowRecords();
    void PromptForPassword();
    void DeleteAllRecords();

    // The control has no face of its own.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void CorrectPasswordEntered();
    void IncorrectPasswordEntered();

private:
    RecordStore& store() const;
    QWidget* host() const;
    void reportChange(bool written, bool lastChance = false);
    void reportKeptAside();
    void tell(const QString& name, const QString& text);
    void choosePassword();

    QString m_dataFileName;
    std::unique_ptr<RecordStore> m_store;
    // A failing disk would otherwise bring up the same box on every change.
    bool m_writeFailureShown = false;
    // Each damaged file is kept aside under a name of its own: the last one
    // told of, so that it is told once however many calls see it.
    QString m_keptAsideTold;
};

} // namespace famery
