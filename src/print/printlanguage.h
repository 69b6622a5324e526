// SPDX-License-Identifier: GPL-3.0-or-later
// The language a printout is written in: the window's. QLocale::c() stands
// for the program's own English, printed byte for byte from its own tables;
// any other locale takes its month names from QLocale and its words and date
// order from the translation installed for the window.
#pragma once

#include "calendar/calendar.h"

#include <QLocale>
#include <QString>

namespace kel {

// The widest line any printout may print, in print columns: what fits across
// A4, the narrower of the two usual papers, at 10 characters an inch.
constexpr int PrintableColumns = 78;

bool printsEnglish(const QLocale &language);

// A fixed text of a printout: the English source text, or its translation.
QString printText(const QLocale &language, const char *context, const char *source,
                  const char *disambiguation = nullptr);

// The publisher's notice of the printouts' title lines.
QString publisherNotice(const QLocale &language);

// "January 5, 1999", "5. Januar 1999", "5 janvier 1999".
QString printDateText(const QLocale &language, const CalendarDate &date);

// The printed chart's day without its year: "Jan 5", "5. Jan.", "5 janv.".
QString printDayText(const QLocale &language, int month, int day);

} // namespace kel
