// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the user's language: the game's, the Hall of Fame's and Qt's
// own translations, and the names a translated file is looked for under.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace tallyhop {

// The names a translation for the locale's languages goes by, best first:
// "de_AT", then "de". The list stops at the first English language (the
// program's own), so a user who puts English first is never shown another.
QStringList translationNames(const QLocale& locale);

// Installs the translations for the first of the locale's languages that the
// game is translated into, the Hall of Fame's and Qt's (standard buttons) in
// the same language, and removes them again when it goes. Make it before the
// first window, which takes its texts when it is built.
class Translations
{
public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The name the game's translation was found under ("de"), empty when the
    // program speaks English.
    QString language() const;

private:
    bool install(const QString& catalogue, const QString& folder);

    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

} // namespace tallyhop
