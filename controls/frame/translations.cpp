// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The library's own catalogue, installed for the user's language when the
// application starts unless the host says otherwise.

#include <pipwick/translations.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <optional>

namespace pipwick {

namespace {

// Built into the library, so a moved installation still finds them.
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kCatalogue = QStringLiteral("pipwick_");

struct Installed
{
    QPointer<QTranslator> translator;
    QString language;
};

Installed& installed()
{
    static Installed state;
    return state;
}

std::optional<bool>& startupChoice()
{
    static std::optional<bool> choice;
    return choice;
}

bool isEnglish(const QString& uiLanguage)
{
    const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0).toLower();
    return language == QLatin1String("en") || language == QLatin1String("c") ||
           language == QLatin1String("posix");
}

// "de_AT", then "de": for each language the user lists, the name and each
// broader one, stopping at the first English language.
QString catalogueLanguage(const QLocale& locale)
{
    for (const QString& uiLanguage : locale.uiLanguages()) {
        if (isEnglish(uiLanguage))
            return QString();
        QString name = QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            if (QFileInfo::exists(kCatalogues + QLatin1Char('/') + kCatalogue + name +
                                  QStringLiteral(".qm")))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut < 0)
                break;
            name.truncate(cut);
        }
    }
    return QString();
}

void loadAtStartup()
{
    if (!loadsTranslationsAtStartup())
        return;
    // Loaded into a program that is already running (as what a plugin needs),
    // the library may not have registered its resources yet; they are there
    // once the event loop runs.
    if (QDir(kCatalogues).entryList({kCatalogue + QStringLiteral("*.qm")}).isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            if (loadsTranslationsAtStartup())
                loadTranslations();
        });
        return;
    }
    loadTranslations();
}
Q_COREAPP_STARTUP_FUNCTION(loadAtStartup)

} // namespace

QString loadTranslations(const QLocale& locale)
{
    Installed& now = installed();
    const QString language = catalogueLanguage(locale);
    if (now.translator && language == now.language)
        return language; // once is enough
    unloadTranslations();
    if (language.isEmpty() || !QCoreApplication::instance())
        return QString();
    // The application owns it, so it goes with the application object.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(kCatalogue + language, kCatalogues) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return QString();
    }
    now.translator = translator;
    now.language = language;
    return language;
}

void unloadTranslations()
{
    Installed& now = installed();
    if (now.translator) {
        QCoreApplication::removeTranslator(now.translator);
        delete now.translator;
    }
    now.language.clear();
}

void setLoadTranslationsAtStartup(bool load)
{
    startupChoice() = load;
}

bool loadsTranslationsAtStartup()
{
    if (startupChoice())
        return *startupChoice();
    const QByteArray off = qgetenv("PIPWICK_NO_TRANSLATIONS");
    return off.isEmpty() || off == "0";
}

} // namespace pipwick
