// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A program that uses Pipwick as any outside project would: the classes by
// their CamelCase headers, each of the five controls made by class and by
// creation name, one driven through its meta-object alone and one through a
// slot, and the version it was built against and runs with. Exits non-zero
// and says why when something is missing.
#include <Pipwick/CTile>
#include <Pipwick/ComputerBusyLights>
#include <Pipwick/Control>
#include <Pipwick/PropertyBag>
#include <Pipwick/RandNumbers>
#include <Pipwick/Shape>
#include <Pipwick/TimerAlarm>
#include <Pipwick/VerticalProgress>
#include <pipwick/library.h>
#include <pipwick/registry.h>
#include <pipwick/version.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <string>

// The version compares as versions do, at build time.
static_assert(PIPWICK_VERSION_CHECK(1, 0, 0) <= PIPWICK_VERSION);
static_assert(PIPWICK_VERSION < PIPWICK_VERSION_CHECK(PIPWICK_VERSION_MAJOR + 1, 0, 0));
static_assert(PIPWICK_VERSION_CHECK(1, 9, 9) < PIPWICK_VERSION_CHECK(1, 10, 0));
static_assert(PIPWICK_VERSION_CHECK(1, 255, 255) < PIPWICK_VERSION_CHECK(2, 0, 0));

#include <cstdio>
#include <memory>

namespace {
int failures = 0;

void check(bool ok, const QString& what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
        ++failures;
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    pipwick::CTile tile;
    pipwick::RandNumbers numbers;
    pipwick::ComputerBusyLights lights;
    pipwick::TimerAlarm alarm;
    pipwick::VerticalProgress progress;
    const pipwick::Control* byClass[] = {&tile, &numbers, &lights, &alarm, &progress};
    for (const pipwick::Control* control : byClass)
        check(control->metaObject()->inherits(&pipwick::Control::staticMetaObject),
              QString::fromLatin1(control->metaObject()->className()));

    const QStringList names = pipwick::libraryCreationNames();
    check(names.size() == 5, QStringLiteral("five creation names"));
    for (const QString& name : names) {
        std::unique_ptr<pipwick::Control> control(pipwick::createControl(name));
        check(control != nullptr, QStringLiteral("createControl(%1)").arg(name));
        if (control)
            check(QString::fromLatin1(control->metaObject()->className()) ==
                      QStringLiteral("pipwick::") + name.section(QLatin1Char('.'), -1),
                  QStringLiteral("class made for %1").arg(name));
    }

    // A host that knows only names and the meta-object.
    std::unique_ptr<pipwick::Control> byName(pipwick::createControl(QStringLiteral("Pipwick.CTile")));
    byName->setProperty("Op1", QStringLiteral("12"));
    byName->setProperty("Op2", QStringLiteral("5"));
    QMetaObject::invokeMethod(byName.get(), "DrawEquation");
    const auto* operands = byName->findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    check(operands && operands->text() == QStringLiteral("12\r\n5"),
          QStringLiteral("DrawEquation by name"));

    // Wired as Qt programs wire controls: a button's clicked() to a slot.
    QPushButton start;
    QObject::connect(&start, &QPushButton::clicked, &alarm, &pipwick::TimerAlarm::StartTimer);
    start.click();
    check(alarm.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive(),
          QStringLiteral("StartTimer by a button"));

    // The library it runs with is the one it was built against.
    check(pipwick::version() == PIPWICK_VERSION, QStringLiteral("pipwick::version()"));
    const std::string built = std::to_string(PIPWICK_VERSION_MAJOR) + '.' +
                              std::to_string(PIPWICK_VERSION_MINOR) + '.' +
                              std::to_string(PIPWICK_VERSION_PATCH);
    check(built == PIPWICK_VERSION_STRING && built == pipwick::versionString(),
          QStringLiteral("version text %1").arg(QString::fromLatin1(pipwick::versionString())));

    std::printf("Pipwick %s: %d failures\n", pipwick::versionString(), failures);
    return failures == 0 ? 0 : 1;
}
