// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Restored settings: the conversions a control applies to a value read back
// from its property bag, and the bag itself, fed values of every kind.
// A conversion either gives a number or fails with one of the two documented
// errors; the bag reads back what was written, names without regard to case.
#include <pipwick/propertybag.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

// Aborting makes a broken property end the process as a crash does, so the fuzzer reports the
// input that caused it.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Deals the fuzz bytes out front to back as typed values. Past the end byte() gives 0 without
// advancing, so a draw begun on too few bytes still completes. The buffer is borrowed and must
// outlive the object.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Takes any bit pattern as a T, NaNs and infinities included, so T must be trivially copyable.
    template <typename T> T raw()
    {
        T value{};
        uint8_t bytes[sizeof(T)] = {};
        for (uint8_t& b : bytes)
            b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    QString text(int maxUnits)
    {
        // The length counts UTF-8 bytes, not characters: with maxUnits 24, a byte of 30 gives 30 %
        // 25 = 5. Malformed sequences are decoded too.
        const int n = byte() % (maxUnits + 1);
        QByteArray utf8;
        for (int i = 0; i < n; ++i)
            utf8 += static_cast<char>(byte());
        return QString::fromUtf8(utf8);
    }
    // Names of few letters, so that the same name comes up in both cases.
    QString name()
    {
        static const char letters[] = "aAbBiInNtT_";
        QString out;
        // One to three letters; the - 1 in the index keeps the array's closing NUL out of the
        // names.
        for (int n = 1 + byte() % 3; n > 0; --n)
            out += QLatin1Char(letters[byte() % (sizeof(letters) - 1)]);
        return out;
    }
    QVariant value()
    {
        // An exhausted input draws 0 here and so gives an invalid QVariant.
        switch (byte() % 9) {
        case 0:
            return {};
        case 1:
            return QVariant(bool(byte() & 1));
        case 2:
            return QVariant::fromValue(raw<int16_t>());
        case 3:
            return QVariant(raw<int32_t>());
        case 4:
            return QVariant(raw<double>());
        case 5:
            return QVariant(raw<float>());
        case 6:
            return QVariant(raw<qlonglong>());
        case 7:
            return QVariant(raw<qulonglong>());
        default:
            return QVariant(text(24));
        }
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// An empty result means the conversion refused the value with one of the two accepted exceptions.
template <typename F>
auto converted(F convert, const QVariant& value) -> std::optional<decltype(convert(value))>
{
    try {
        return convert(value);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    // Any other exception escapes and is reported as a crash.
}

void checkConversions(const QVariant& value)
{
    const std::optional<int16_t> integer = converted(pipwick::toInteger, value);
    const std::optional<int32_t> whole = converted(pipwick::toLong, value);
    (void)pipwick::toBoolean(value);
    // Comparing optionals makes a refused Long count as a mismatch too.
    if (integer && whole != std::optional<int32_t>(*integer))
        fail("an Integer reads otherwise as a Long");
    // The converse: a Long of 300 must also read as an Integer, while 40000 may be refused.
    if (whole && *whole >= std::numeric_limits<int16_t>::min() &&
        *whole <= std::numeric_limits<int16_t>::max() && !integer)
        fail("a Long within 16 bits is refused as an Integer");
    if (value.metaType().id() == QMetaType::Bool &&
        integer != std::optional<int16_t>(value.toBool() ? -1 : 0))
        fail("a Boolean does not read as -1 or 0");
}

bool isNaN(const QVariant& v)
{
    const int type = v.metaType().id();
    return (type == QMetaType::Double || type == QMetaType::Float) && std::isnan(v.toDouble());
}

// Swaps case unit by unit, so "aB_" becomes "Ab_"; caseless characters stay.
QString otherCase(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return out;
}

// One bag lives through all the steps, so later writes and removals meet names stored earlier.
void checkBag(Input& in)
{
    pipwick::PropertyBag bag;
    // The cap bounds the work, since each step copies the bag and walks its names. Input is tested
    // only between steps.
    for (int step = 0; step < 64 && !in.done(); ++step) {
        const QString name = in.name();
        switch (in.byte() % 3) {
        case 0: {
            const QVariant value = in.value();
            const QVariant fallback = in.value();
            bag.WriteProperty(name, value, fallback);
            // A value equal to its default must leave no entry, even if an earlier step stored one
            // under that name.
            const bool kept = !pipwick::PropertyBag::sameValue(value, fallback);
            if (bag.contains(otherCase(name)) != kept)
                fail("a value is kept although equal to its default, or dropped though not");
            // Holds for a dropped value as well: the fallback returned in its place equals it.
            const QVariant back = bag.ReadProperty(otherCase(name), fallback);
            if (!isNaN(value) && !pipwick::PropertyBag::sameValue(back, value))
                fail("a written value does not read back");
            checkConversions(back);
            break;
        }
        case 1:
            // The name may be absent, so removing nothing is exercised too.
            bag.remove(otherCase(name));
            if (bag.contains(name))
                fail("a removed name is still there");
            break;
        default:
            checkConversions(bag.ReadProperty(name, in.value()));
            break;
        }
        const QStringList names = bag.names();
        if (names.size() != bag.size() ||
            std::set<QString>(names.begin(), names.end()).size() != size_t(names.size()))
            fail("names are counted twice");
        for (const QString& n : names) {
            if (n != n.toLower())
                fail("a stored name is not in lower case");
        }
        // NaN equals nothing, itself included, so only a bag without one
        // must equal its copy.
        const pipwick::PropertyBag copy = bag;
        bool holdsNaN = false;
        for (const QString& n : names)
            holdsNaN = holdsNaN || isNaN(bag.ReadProperty(n));
        if (!holdsNaN && !(copy == bag))
            fail("a copy of a bag differs from it");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    // Runs before the bag and uses up the leading bytes, so even an empty input checks one
    // conversion.
    checkConversions(in.value());
    checkBag(in);
    return 0;
}
