// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A program that uses Pipwick as any outside project would: each of the five
// controls made by class and by creation name, and one driven through its
// meta-object alone. Exits non-zero and says why when something is missing.
#include <pipwick/computerbusylights.h>
#include <pipwick/ctile.h>
#include <pipwick/library.h>
#include <pipwick/randnumbers.h>
#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/verticalprogress.h>
#include <pipwick/version.h>

#include <QApplication>
#include <QLabel>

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

    std::printf("Pipwick %s: %d failures\n", PIPWICK_VERSION_STRING, failures);
    return failures == 0 ? 0 : 1;
}
