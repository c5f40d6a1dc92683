// The store of named values a host keeps for each placed control: what the
// control writes when it is saved and reads back when it is restored.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace pipwick {

class PIPWICK_EXPORT PropertyBag
{
public:
    // The host keeps the control's size under these names, in hundredths of
    // a millimetre.
    static const QString ExtentX; // "_extentx"
    static const QString ExtentY; // "_extenty"

    PropertyBag() = default;

    // Names compare without regard to case.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;

    // A value equal to its default is not stored (and drops an older entry of
    // that name), so a restore falls back to the same default.
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {});

    bool contains(const QString& name) const;
    void remove(const QString& name);
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }

    // Stored names, lower case, in the order they were first written.
    QStringList names() const;

    // The host's record of the control's size, converted from and to twips.
    void setExtent(const QSizeF& twips);
    QSizeF extent() const;

    static bool sameValue(const QVariant& a, const QVariant& b);

    friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

private:
    std::vector<std::pair<QString, QVariant>> m_entries;
};

// Twips and hundredths of a millimetre: 1440 twips are 2540 of them.
inline constexpr double HimetricPerTwip = 2540.0 / 1440.0;

} // namespace pipwick
