// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: the translators installed for the user's
// locale, and the month names, weekday names and date order that go with it.
//
// English is the program's own language: its texts are the source texts, and
// its dates come from the calendar's own tables ("January 5, 1999"), so under
// C, POSIX or any English locale nothing changes. A translated language takes
// its names from QLocale and its date order from the translation.
#pragma once

#include "calendar/calendar.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kel {

// The program's translations in a data folder (build/bin/translations beside
// the program, PREFIX/share/kelvane/translations once installed).
QString translationsFolder(const QString &dataFolder);

struct LanguageLoaded
{
    // The locale the window's dates are written in; QLocale::c() for English.
    QLocale locale = QLocale::c();
    // The .qm files that were installed, the program's first.
    QStringList files;
    bool translated() const { return !files.isEmpty(); }
};

// Installs the translators for locale (the user's by default, from LC_ALL,
// LC_MESSAGES, LANG and LANGUAGE): the program's own from folder and, with
// it, Qt's own for the standard dialogs. A language the program has no
// translation for stays English throughout. Replaces what an earlier call
// installed. Call it before any window is made.
LanguageLoaded installTranslations(const QString &folder, const QLocale &locale = QLocale());
// Back to English (tests switch languages within one process).
void removeTranslations();

// What installTranslations left in force.
const LanguageLoaded &languageInUse();
bool englishTexts();

// The names and date texts the window shows. Months 1..12, weekdays
// 1 = Sunday .. 7 = Saturday; month 0 gives an empty text, as dateText does.
QString monthNameText(int month);
// The date editor's month field: "Jan", "Mär", "janv.".
QString monthAbbrevText(int month);
QString weekdayNameText(int weekday);
// "January 5, 1999", "5. Januar 1999", "5 janvier 1999"; empty for month 0.
QString localDateText(const CalendarDate &d);
// "Jan 5, 1999", "5. Jan. 1999", "5 janv. 1999".
QString localShortDateText(const CalendarDate &d);

// A data file in the window's language: for kel.hlp in a German window
// kel_de_DE.hlp or kel_de.hlp where one stands in the folder, so that a
// translation of the help or the information text is added as a file; the
// file itself otherwise, and always in English.
QString dataFileInLanguage(const QString &folder, const QString &name);

// The seven cycle states in the window's language ("High",
// "Positive-Rising", ..., "Low" as the model names them).
QString cycleStateText(const char *englishState);
// All seven, from "High" to "Low", in the window's language.
QStringList cycleStateTexts();
// The three cycles' names ("Physical", "Emotional", "Intellectual").
QString cycleNameText(const char *englishName);

} // namespace kel
