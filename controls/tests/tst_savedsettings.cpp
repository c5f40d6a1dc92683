// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Every saved setting of every control, restored into a new control and
// saved again: what comes out is what went in, palette index or not, unless
// restoring the value itself fails.
#include <pipwick/computerbusylights.h>
#include <pipwick/control.h>
#include <pipwick/ctile.h>
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/verticalprogress.h>

#include "logcapture.h"

#include <QTest>

#include <memory>

using namespace pipwick;

namespace {

// Values that a restore takes back, and those it cannot.
struct Setting
{
    const char* name;
    QVariant defaultValue;
    QVariantList values;
    QVariantList failing = {};
};

QVariantList paletteIndices(int from = 0)
{
    QVariantList out;
    for (int i = from; i < PaletteSize; ++i)
        out << i;
    return out;
}

struct ControlSettings
{
    const char* creationName;
    QList<Setting> settings;
};

QList<ControlSettings> allSettings()
{
    const QVariantList colours = paletteIndices();
    const QVariantList beyond{PaletteSize, -1};
    return {
        {"Pipwick.CTile",
         {
             {"Op1", 0, {0, 7, -3, QStringLiteral("7"), QStringLiteral("x"), 2.5}},
             {"Op2", 0, {0, 12, QStringLiteral("12")}},
             {"Operator", QStringLiteral("+"), {QStringLiteral("+"), QStringLiteral("\u00D7"), 3}},
             {"MathAnswer", 0, {0, 42, QStringLiteral("42")}},
             {"Symbol", 0, {0, QStringLiteral("A"), 9}},
             // Restored before DrawState, while the tile shows its front.
             {"BackColor", 1, colours + beyond},
             {"ForeColor", colorValue(paletteColor(BrightWhite)), {0, 255, 8421504, 16777215}},
             {"InPlay", true, {true, false}},
             {"ID", 0, {0, 5, QStringLiteral("left 3")}},
             {"DrawState", 2, {0, 1, 2, 3, 7}},
         }},
        {"Pipwick.TimerAlarm",
         {
             // Looked up before it is stored: outside the palette it fails.
             {"TimerBackColor", 15, colours, beyond},
             {"Mode", 0, {0, 1, -1, 7, 32767}},
             {"AlarmTime", 60, {60, 0, -5, 100000}},
             {"StartTime", 0, {0, 125, -1}},
         }},
        {"Pipwick.ComputerBusyLights",
         {
             {"NumRows", 10, {1, 5, 10}},
             {"NumColumns", 10, {1, 7, 10}},
             {"DelayTime", 1000, {1000, 0, 250, -1}},
             // Stored without a lookup: any value comes back.
             {"LightColor", 6, colours + beyond},
             {"BackColor", 8, colours + beyond},
             {"LightDisplayMode", 0, {0, 1, 2, 3, 4, 5, 9}},
         }},
        {"Pipwick.VerticalProgress",
         {
             {"ProgressColor", 2, colours + beyond},
             // Stored, then looked up for the boxes: outside the palette the
             // setter fails.
             {"BackColor", 15, colours, beyond},
             {"Interval", 25, {25, 0, -5, 40}},
             {"NumProgressSegments", 10, {1, 10, 20}},
         }},
    };
}

} // namespace

class TestSavedSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoreThenSaveGivesTheSameSettings_data();
    void restoreThenSaveGivesTheSameSettings();
};

void TestSavedSettings::restoreThenSaveGivesTheSameSettings_data()
{
    QTest::addColumn<QString>("creationName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<bool>("comesBack");
    for (const ControlSettings& control : allSettings()) {
        for (const Setting& s : control.settings) {
            for (const auto& [list, back] :
                 {std::pair{&s.values, true}, std::pair{&s.failing, false}}) {
                for (const QVariant& v : *list)
                    QTest::addRow("%s %s %s", control.creationName, s.name,
                                  qPrintable(v.toString()))
                        << QString::fromLatin1(control.creationName) << QString::fromLatin1(s.name)
                        << v << s.defaultValue << back;
            }
        }
    }
}

void TestSavedSettings::restoreThenSaveGivesTheSameSettings()
{
    QFETCH(QString, creationName);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, defaultValue);
    QFETCH(bool, comesBack);

    PropertyBag original;
    original.WriteProperty(name, value, defaultValue);
    const std::unique_ptr<Control> control{createControl(creationName)};
    QVERIFY(control);
    if (auto* bar = qobject_cast<VerticalProgress*>(control.get()))
        bar->setSleepFunction([](int) {});

    LogCapture log;
    control->UserControl_ReadProperties(original);
    PropertyBag saved;
    control->UserControl_WriteProperties(saved);
    if (comesBack) {
        QCOMPARE(saved.names(), original.names());
        QCOMPARE(saved.ReadProperty(name), original.ReadProperty(name));
        QVERIFY(saved == original);
        // Nothing went wrong, so nothing is reported.
        QVERIFY2(log.all().isEmpty(), qPrintable(log.all().join(u'\n')));
    } else {
        // The restore fails, is reported, and leaves the default in place.
        QVERIFY(!log.all().isEmpty());
        QVERIFY2(saved.isEmpty(), qPrintable(saved.names().join(u',')));
    }
}

QTEST_MAIN(TestSavedSettings)
#include "tst_savedsettings.moc"
