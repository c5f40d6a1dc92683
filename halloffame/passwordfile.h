// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The deletion password, kept only as a salted PBKDF2-SHA256 key in its own
// small file; the clear text never reaches the disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace famery {

class PasswordFile
{
public:
    static constexpr int DefaultIterations = 100000;
    static constexpr int SaltSize = 16;
    static constexpr int KeySize = 32;
    // The work factors a stored key is accepted with. Outside them the file is
    // taken for damaged: a check at the highest takes about ten times the
    // usual moment, not minutes, and none is weaker than the lowest.
    static constexpr int MinIterations = 1000;
    static constexpr int MaxIterations = 1'000'000;

    enum class State {
        NotSet,     // no file: the user is to choose a password first
        Set,        // a well-formed key is stored
        Damaged,    // the file is there but is not ours; it is left as it is
        Unreadable, // the file is there but cannot be opened
    };

    explicit PasswordFile(QString filePath);

    QString filePath() const { return m_path; }

    // Reads the file afresh, so every instance sees a password another one chose.
    State state();
    // Stores a new salt and key, written atomically; an empty password is refused.
    bool choose(const QString& password);
    // False too when no well-formed key is stored.
    bool matches(const QString& password);

    QString errorString() const { return m_error; }

    // Clears away what a save killed half-way left beside the file.
    void removeLeftovers();

    // The work factor for passwords chosen from now on, kept within the range
    // above; a stored key keeps the count it was made with. Tests lower it to
    // stay fast.
    static void setIterations(int iterations);
    static int iterations();

private:
    struct Stored
    {
        int iterations = 0;
        QByteArray salt;
        QByteArray key;
    };

    State read(Stored& out);
    static QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations);

    QString m_path;
    QString m_error;
};

namespace detail {
// PBKDF2 (RFC 8018) over HMAC-SHA-256, built on Qt Core alone: the same bytes
// as QPasswordDigestor::deriveKeyPbkdf2, without the network module, whose
// Kerberos and proxy libraries every start would otherwise load.
QByteArray pbkdf2Sha256(const QByteArray& secret, const QByteArray& salt, int iterations,
                        int keySize);
} // namespace detail

} // namespace famery
