// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The deletion password's file: choosing a password, checking one, and the key
// derivation they share.
#include "passwordfile.h"

#include "logging.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

// The file holds two lines:
//   tallyhop-hof-password 1
//   pbkdf2-sha256 <iterations> <salt, base64> <key, base64>

namespace famery {

namespace {

// read() compares this line whole, so a change to any byte, the closing digit included, makes
// every password file already written count as Damaged.
const QByteArray kHeader = QByteArrayLiteral("tallyhop-hof-password 1");
const QByteArray kScheme = QByteArrayLiteral("pbkdf2-sha256");
// A file from choose() at the default work factor is 115 bytes, so the cap leaves ample room and
// still bounds what is read into memory.
constexpr qint64 kMaxFileSize = 4096;

// One setting for the whole process, shared by every PasswordFile. Being a function-local static,
// it is initialised on first use, whatever the order in which other globals are built.
std::atomic<int>& iterationSetting()
{
    static std::atomic<int> value{PasswordFile::DefaultIterations};
    return value;
}

// Looks at every byte whatever the first difference, so the time taken says
// nothing about how much of a guess was right.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false; // both sides are KeySize; the length is no secret
    // Differences are OR-ed together, so a bit once set stays set to the end; volatile keeps the
    // compiler from cutting the loop short.
    volatile unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// By default Qt's decoder skips characters outside the alphabet; aborting instead makes an altered
// field fail. Empty text still decodes, to no bytes, and is caught by the size checks in read().
std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// fill() detaches first, so only this QByteArray's bytes are zeroed and any copy sharing them
// keeps its contents. pbkdf2Sha256() relies on that.
void wipe(QByteArray& bytes)
{
    bytes.fill('\0');
}

} // namespace

// Each round of the outer loop yields 32 bytes: a keySize of 32 takes one block, while 40 takes
// two and keeps 8 bytes of the second.
QByteArray detail::pbkdf2Sha256(const QByteArray& secret, const QByteArray& salt, int iterations,
                                int keySize)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, secret);
    QByteArray key;
    key.reserve(keySize);
    for (quint32 block = 1; key.size() < keySize; ++block) {
        char blockIndex[4];
        // The block number goes in as big-endian whatever the machine, so a file gives the same
        // key everywhere.
        qToBigEndian(block, blockIndex);
        // reset() drops the message but keeps the secret, so one object serves every HMAC call.
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(blockIndex, sizeof blockIndex);
        QByteArray u = hmac.result();
        QByteArray t = u;
        // Starts at 1 because the first HMAC is already in t: a count of 1000 runs this loop 999
        // times.
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            wipe(u);
            u = hmac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = static_cast<char>(t[j] ^ u[j]);
        }
        key += t.left(keySize - key.size());
        wipe(u);
        wipe(t);
    }
    return key;
}

PasswordFile::PasswordFile(QString filePath) : m_path(std::move(filePath)) {}

void PasswordFile::setIterations(int iterations)
{
    // Clamped to the range read() accepts, so choose() cannot write a count that would later be
    // refused: 10 becomes 1000.
    iterationSetting() = std::clamp(iterations, MinIterations, MaxIterations);
}

int PasswordFile::iterations()
{
    return iterationSetting();
}

// choose() and matches() both derive here, so a change to the normalisation or encoding would lock
// out passwords already stored. The count is a parameter because a stored key needs its own, not
// the current setting.
QByteArray PasswordFile::deriveKey(const QString& password, const QByteArray& salt, int iterations)
{
    // The same password typed through different input methods may arrive
    // composed or decomposed; both must give the same key.
    QByteArray secret = password.normalized(QString::NormalizationForm_C).toUtf8();
    QByteArray key = detail::pbkdf2Sha256(secret, salt, iterations, KeySize);
    wipe(secret);
    return key;
}

// Fills out only when it returns Set; for any other state the caller must not use it.
PasswordFile::State PasswordFile::read(Stored& out)
{
    m_error.clear();
    const detail::ReadResult file = detail::readRegularFile(m_path, kMaxFileSize);
    switch (file.status) {
    case detail::ReadResult::Status::Missing:
        return State::NotSet;
    case detail::ReadResult::Status::NotRegular:
    case detail::ReadResult::Status::Failed:
        m_error = file.error;
        return State::Unreadable;
    case detail::ReadResult::Status::TooLarge:
    case detail::ReadResult::Status::Read:
        break;
    }
    const auto damaged = [this](const char* why) {
        m_error =
            QCoreApplication::translate("famery::HOF", "the password file is not in a known form");
        qCDebug(lcHof) << "refused" << m_path << "-" << why;
        return State::Damaged;
    };
    const QByteArray& bytes = file.bytes;
    const QList<QByteArray> lines = bytes.split('\n');
    // Two lines that each end in a line break split into three pieces, the last empty. A missing
    // final break, an extra line or CRLF ends are therefore refused.
    if (file.status == detail::ReadResult::Status::TooLarge || lines.size() != 3 ||
        lines[0] != kHeader || !lines[2].isEmpty())
        return damaged("not two lines under the known header");
    const QList<QByteArray> fields = lines[1].split(' ');
    bool ok = false;
    // The field count is tested before each access, as the check that refuses a wrong count comes
    // only afterwards.
    const int count = fields.size() == 4 ? fields[1].toInt(&ok) : 0;
    const auto salt = fields.size() == 4 ? strictBase64(fields[2]) : std::nullopt;
    const auto key = fields.size() == 4 ? strictBase64(fields[3]) : std::nullopt;
    if (fields.size() != 4 || fields[0] != kScheme)
        return damaged("an unknown scheme");
    // Converting the number back refuses spellings toInt() accepts but choose() never writes, such
    // as "+5000" or "05000".
    if (!ok || QByteArray::number(count) != fields[1] || count < MinIterations ||
        count > MaxIterations)
        return damaged("a work factor outside the accepted range");
    // A longer salt is accepted, but the key must be exactly KeySize, the length matches()
    // derives.
    if (!salt || salt->size() < SaltSize || !key || key->size() != KeySize)
        return damaged("a salt or key of the wrong size");
    out.iterations = count;
    out.salt = *salt;
    out.key = *key;
    return State::Set;
}

PasswordFile::State PasswordFile::state()
{
    Stored stored;
    return read(stored);
}

// Does not read the present file, so whether an existing password may be replaced is for the
// caller to settle first.
bool PasswordFile::choose(const QString& password)
{
    m_error.clear();
    if (password.isEmpty()) {
        m_error = QCoreApplication::translate("famery::HOF", "the password is empty");
        return false;
    }
    std::array<quint32, SaltSize / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), SaltSize);
    // Read once, so the count written is the one the key was made with even if setIterations()
    // runs meanwhile.
    const int count = iterations();
    QByteArray key = deriveKey(password, salt, count);

    QByteArray text = kHeader + '\n' + kScheme + ' ' + QByteArray::number(count) + ' ' +
                      salt.toBase64() + ' ' + key.toBase64() + '\n';
    wipe(key);

    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        wipe(text);
        m_error = QCoreApplication::translate("famery::HOF", "the folder %1 cannot be made")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Two windows choosing at once must not interleave their files.
    detail::FileLock lock(m_path);
    if (!lock.lock()) {
        wipe(text);
        m_error = lock.errorString();
        return false;
    }
    QString error;
    // Unconfirmed still holds the new key: the worst a power cut can do is
    // bring back the state before, in which Delete asks for a password again.
    const bool written =
        detail::writeFileAtomically(m_path, text, &error,
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner) !=
        detail::WriteResult::Failed;
    wipe(text);
    if (!written) {
        m_error = error;
        qCDebug(lcHof) << "password not saved -" << m_error;
        return false;
    }
    return true;
}

void PasswordFile::removeLeftovers()
{
    if (!QFileInfo(QFileInfo(m_path).absolutePath()).isDir())
        return;
    // Only under the lock: a save that holds it may be writing its new file.
    detail::FileLock lock(m_path);
    if (lock.lock())
        detail::removeLeftoverTemporaries(m_path);
}

// A wrong password and a missing file both return false with an empty errorString(); state() tells
// them apart.
bool PasswordFile::matches(const QString& password)
{
    Stored stored;
    if (read(stored) != State::Set)
        return false;
    QByteArray key = deriveKey(password, stored.salt, stored.iterations);
    const bool same = constantTimeEquals(key, stored.key);
    wipe(key);
    return same;
}

} // namespace famery
