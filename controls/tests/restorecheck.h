// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The check every control's table of poisoned property bags runs: a setting
// that cannot be restored is reported under the control's category and
// restored as its default, every other setting is still restored, and what
// the control then saves loads again without a single report.
#pragma once

#include "logcapture.h"

#include <pipwick/propertybag.h>

#include <QTest>
#include <QVariantMap>

template <typename C>
void checkPoisonedRestore(const QVariantMap& entries, const QString& failing, const char* category,
                          const QVariantMap& expected)
{
    // Against a default no entry equals, so every entry is stored (false
    // and 0 would otherwise match the empty default).
    const QVariant never(QStringLiteral("\u0001"));
    pipwick::PropertyBag bag;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        bag.WriteProperty(it.key(), it.value(), never);

    C control;
    {
        LogCapture log;
        control.UserControl_ReadProperties(bag);
        const QStringList warnings = log.warnings(category);
        QVERIFY2(!warnings.isEmpty(), qPrintable(log.all().join(u'\n')));
        QVERIFY2(warnings.first().contains(failing), qPrintable(warnings.join(u'\n')));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = control.property(it.key().toLatin1().constData());
        QVERIFY2(actual.isValid(), qPrintable(it.key()));
        if (it.value().metaType().id() == QMetaType::QString)
            QCOMPARE(actual.toString(), it.value().toString());
        else
            QCOMPARE(actual.toLongLong(), it.value().toLongLong());
    }

    pipwick::PropertyBag saved;
    control.UserControl_WriteProperties(saved);
    C reloaded;
    LogCapture log;
    reloaded.UserControl_ReadProperties(saved);
    QVERIFY2(log.all().isEmpty(), qPrintable(log.all().join(u'\n')));
    pipwick::PropertyBag again;
    reloaded.UserControl_WriteProperties(again);
    QCOMPARE(again, saved);
}
