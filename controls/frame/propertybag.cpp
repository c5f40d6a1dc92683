// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Saved settings as named values, and the conversions a restore takes them through.
#include <pipwick/propertybag.h>
#include <pipwick/wholenumber.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pipwick {

// Stores settings as a list of lower-case names with values, keeping just those that differ from
// their default. WriteProperty asks sameValue whether the value equals the default and, if so,
// removes the entry, so ReadProperty hands back the default its caller passes. The extent travels
// through the same two calls as ordinary entries. The free functions at the end turn a stored
// variant into a whole number or a Boolean, and the whole-number ones throw when it does not fit.
const QString PropertyBag::ExtentX = QStringLiteral("_extentx");
const QString PropertyBag::ExtentY = QStringLiteral("_extenty");

namespace {
// Names are kept in lower case and matched without regard to case; compared
// as they stand, a lookup makes no lower-case copy of the name it is given.
bool sameName(const QString& kept, const QString& name)
{
    return kept.compare(name, Qt::CaseInsensitive) == 0;
}

// Goes by the held type, not by whether it could convert, so the text "5" is not a number here.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        // Enumerations (palette indices, drawing states) count as numbers.
        return v.metaType().flags().testFlag(QMetaType::IsEnumeration);
    }
}

// As a result sameValue treats true as equal to -1 but not to 1.
double asNumber(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0; // the platform's True is -1
    if (v.metaType().flags().testFlag(QMetaType::IsEnumeration))
        return static_cast<double>(v.toLongLong());
    return v.toDouble();
}
} // namespace

bool PropertyBag::sameValue(const QVariant& a, const QVariant& b)
{
    // An empty variant equals both 0 and the empty text, as the platform's
    // Empty does: a never-assigned ID must not be saved against a default of 0.
    if (!a.isValid() || !b.isValid()) {
        const QVariant& other = a.isValid() ? a : b;
        if (!other.isValid())
            return true;
        if (isNumber(other))
            return asNumber(other) == 0.0;
        if (other.metaType().id() == QMetaType::QString)
            return other.toString().isEmpty();
        return false;
    }
    // Compared as doubles, so an int 1 equals a double 1.0 whatever the two types are.
    if (isNumber(a) && isNumber(b))
        return asNumber(a) == asNumber(b);
    // Text never equals a number: "5" written against a default of 5 stays in the bag.
    if (isNumber(a) != isNumber(b))
        return false;
    return a == b;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    for (const auto& [k, v] : m_entries)
        if (sameName(k, name))
            return v;
    return defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue)
{
    if (sameValue(value, defaultValue)) {
        remove(name);
        return;
    }
    for (auto& [k, v] : m_entries) {
        if (sameName(k, name)) {
            v = value;
            return;
        }
    }
    m_entries.emplace_back(name.toLower(), value);
}

bool PropertyBag::contains(const QString& name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& e) { return sameName(e.first, name); });
}

void PropertyBag::remove(const QString& name)
{
    std::erase_if(m_entries, [&](const auto& e) { return sameName(e.first, name); });
}

QStringList PropertyBag::names() const
{
    QStringList out;
    out.reserve(size());
    for (const auto& e : m_entries)
        out.append(e.first);
    return out;
}

void PropertyBag::setExtent(const QSizeF& twips)
{
    // The host keeps whole hundredths of a millimetre.
    WriteProperty(ExtentX, static_cast<int>(std::lround(twips.width() * HimetricPerTwip)));
    WriteProperty(ExtentY, static_cast<int>(std::lround(twips.height() * HimetricPerTwip)));
}

// A missing entry reads as 0. Since setExtent rounds, the twips returned can differ slightly from
// those set.
QSizeF PropertyBag::extent() const
{
    return QSizeF(ReadProperty(ExtentX, 0).toDouble() / HimetricPerTwip,
                  ReadProperty(ExtentY, 0).toDouble() / HimetricPerTwip);
}

namespace {
template <std::signed_integral T> T wholeNumber(const QVariant& value, const char* typeName)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("'" + value.toString().toStdString() + "' is not a number");
    if (const std::optional<T> whole = nearestWhole<T>(number))
        return *whole;
    throw std::out_of_range(value.toString().toStdString() + " does not fit " + typeName);
}
} // namespace

std::int16_t toInteger(const QVariant& value)
{
    return wholeNumber<std::int16_t>(value, "a 16-bit Integer (-32768 to 32767)");
}

std::int32_t toLong(const QVariant& value)
{
    return wholeNumber<std::int32_t>(value, "a 32-bit Long");
}

bool toBoolean(const QVariant& value)
{
    // Numeric text is judged by its value, so "0.0" is false, where QVariant alone would call it
    // true. Other text follows QVariant: empty and "false" are false, the rest true.
    if (value.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            return number != 0;
    }
    return value.toBool();
}

} // namespace pipwick
