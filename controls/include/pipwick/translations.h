// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The library's own translations: the words a screen reader hears for a
/// tile ("5 mal 6" in German).
///
/// The library installs its catalogue for the application's language by
/// itself, when the QCoreApplication (or QApplication) is made, so a host
/// that does nothing already speaks the user's language. A host that wants
/// another language, or none, either calls loadTranslations() or
/// unloadTranslations() afterwards, or turns the start-up loading off: with
/// setLoadTranslationsAtStartup(false) before making the application object,
/// or with the environment variable `PIPWICK_NO_TRANSLATIONS=1`. A host that
/// loads `:/i18n/pipwick_<language>.qm` with a QTranslator of its own, after
/// the application object is made, wins anyway: Qt asks the translator
/// installed last first.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QLocale>
#include <QString>

namespace pipwick {

/// Installs the library's catalogue for the first of @p locale's languages
/// (QLocale::uiLanguages(), "de-AT" before "de") that the library is
/// translated into, in place of the one it installed before. A language the
/// user lists before it that is English ends the search: the library's own
/// texts are English. Returns the catalogue's language ("de"), or empty text
/// when the library speaks English.
PIPWICK_EXPORT QString loadTranslations(const QLocale& locale = QLocale());

/// Removes the catalogue that the library installed; a host's own
/// translators stay.
PIPWICK_EXPORT void unloadTranslations();

/// Whether the library calls loadTranslations() when the application object
/// is made: true unless set otherwise or `PIPWICK_NO_TRANSLATIONS` is set
/// to anything but 0. Takes effect for an application object made after it.
PIPWICK_EXPORT void setLoadTranslationsAtStartup(bool load);
/// See setLoadTranslationsAtStartup().
PIPWICK_EXPORT bool loadsTranslationsAtStartup();

} // namespace pipwick
