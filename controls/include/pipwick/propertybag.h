// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The store of named values a host keeps for each placed control: what the
/// control writes when it is saved and reads back when it is restored.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <utility>
#include <vector>

namespace pipwick {

class PIPWICK_EXPORT PropertyBag
{
public:
    /// The host keeps the control's size under these names, in hundredths of
    /// a millimetre.
    static const QString ExtentX; // "_extentx"
    static const QString ExtentY; // "_extenty"

    PropertyBag() = default;

    /// Names compare without regard to case.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;

    /// A value equal to its default is not stored (and drops an older entry of
    /// that name), so a restore falls back to the same default.
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {});

    bool contains(const QString& name) const;
    void remove(const QString& name);
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }

    /// Stored names, lower case, in the order they were first written.
    QStringList names() const;

    /// The host's record of the control's size, converted from and to twips.
    void setExtent(const QSizeF& twips);
    QSizeF extent() const;

    static bool sameValue(const QVariant& a, const QVariant& b);

    friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

private:
    std::vector<std::pair<QString, QVariant>> m_entries;
};

/// A restored value converted to its property's type: fractions go to the
/// nearest whole number, halves to even, and a stored Boolean reads as -1 or 0.
/// A value that is no number throws std::invalid_argument, one outside the
/// type std::out_of_range.
PIPWICK_EXPORT std::int16_t toInteger(const QVariant& value);
/// As toInteger(), to a 32-bit Long.
PIPWICK_EXPORT std::int32_t toLong(const QVariant& value);
/// Numbers read as true when not 0, also when they were saved as text.
PIPWICK_EXPORT bool toBoolean(const QVariant& value);

/// Twips and hundredths of a millimetre: 1440 twips are 2540 of them.
inline constexpr double HimetricPerTwip = 2540.0 / 1440.0;

} // namespace pipwick
