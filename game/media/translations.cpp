// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of its languages the program speaks, and the catalogues installed for it.
#include <game/translations.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

namespace tallyhop {

namespace {

// Built into the program, so a moved installation still speaks its language.
const QString kOwnCatalogues = QStringLiteral(":/i18n");

bool isEnglish(const QString& uiLanguage)
{
    const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0).toLower();
    return language == QLatin1String("en") || language == QLatin1String("c") ||
           language == QLatin1String("posix");
}

// "de_AT", then "de": the name and each broader one.
QStringList broadening(QString name)
{
    QStringList names;
    while (!name.isEmpty()) {
        names << name;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        if (cut < 0)
            break;
        name.truncate(cut);
    }
    return names;
}

} // namespace

QStringList translationNames(const QLocale& locale)
{
    // Grouped by language in the order the user asks for them ("de-Latn-DE",
    // "de-DE", "de"): a broader name of one language ("fr" of "fr-CA") still
    // comes before any name of the next language.
    QList<QStringList> languages;
    QStringList primaries;
    for (const QString& uiLanguage : locale.uiLanguages()) {
        if (isEnglish(uiLanguage))
            break;
        const QString primary = uiLanguage.section(QLatin1Char('-'), 0, 0).toLower();
        qsizetype group = primaries.indexOf(primary);
        if (group < 0) {
            group = primaries.size();
            primaries << primary;
            languages.append(QStringList());
        }
        languages[group] << QString(uiLanguage).replace(u'-', u'_');
    }
    QStringList names;
    for (const QStringList& exact : std::as_const(languages)) {
        QStringList group = exact;
        for (const QString& name : exact)
            group << broadening(name);
        for (const QString& name : std::as_const(group)) {
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

Translations::Translations(const QLocale& locale)
{
    for (const QString& name : translationNames(locale)) {
        if (install(QStringLiteral("tallyhop_") + name, kOwnCatalogues)) {
            m_language = name;
            break;
        }
    }
    if (m_language.isEmpty())
        return;
    // The controls, the component and Qt speak the game's language, or the
    // nearest broader one, never a language of their own choosing.
    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const auto& [catalogue, folder] :
         {std::pair{QStringLiteral("pipwick_"), kOwnCatalogues},
          std::pair{QStringLiteral("halloffame_"), kOwnCatalogues},
          std::pair{QStringLiteral("qtbase_"), qtCatalogues}}) {
        for (const QString& name : broadening(m_language)) {
            if (install(catalogue + name, folder))
                break;
        }
    }
}

Translations::~Translations()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

QString Translations::language() const
{
    return m_language;
}

bool Translations::install(const QString& catalogue, const QString& folder)
{
    // Only the exact file: QTranslator::load() would otherwise go on to
    // shorter names of its own, down to a catalogue of no language at all.
    const QString path = folder + QLatin1Char('/') + catalogue + QStringLiteral(".qm");
    if (!QFileInfo::exists(path))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_installed.push_back(std::move(translator));
    return true;
}

} // namespace tallyhop
