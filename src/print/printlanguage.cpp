// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printlanguage.h"

#include "print/notice.h"

#include <QCoreApplication>

namespace kel {

// Only the language counts, not the territory, so British and American English both use the
// program's own texts.
bool printsEnglish(const QLocale &language)
{
    return language.language() == QLocale::C || language.language() == QLocale::English;
}

QString printText(const QLocale &language, const char *context, const char *source,
                  const char *disambiguation)
{
    // English skips the translation lookup, so an installed translation cannot alter it.
    if (printsEnglish(language))
        return QString::fromUtf8(source);
    // The locale only decides whether to come here; the words are those of the translation
    // installed in the application, or the source text if it has none.
    return QCoreApplication::translate(context, source, disambiguation);
}

QString publisherNotice(const QLocale &language)
{
    // The context must match the one PublisherNotice is marked with, or its translation is not
    // found.
    return printText(language, "kel::Printout", PublisherNotice);
}

QString printDateText(const QLocale &language, const CalendarDate &date)
{
    // A month outside 1 to 12 has no locale name, so such a date goes to dateText in any language.
    if (printsEnglish(language) || date.month < 1 || date.month > 12)
        return QString::fromStdString(dateText(date));
    // The window's own date order, so that the printout reads as the window does.
    return QCoreApplication::translate("kel::DateTexts", "%1 %2, %3",
                                       "A long date: %1 the month's name, %2 the day, %3 the year")
            .arg(language.monthName(date.month, QLocale::LongFormat), QString::number(date.day),
                 QString::number(date.year));
}

QString printDayText(const QLocale &language, int month, int day)
{
    // Comes first so that neither monthAbbrev nor the locale is asked for a month outside 1 to 12.
    if (month < 1 || month > 12)
        return {};
    if (printsEnglish(language))
        return QLatin1String(monthAbbrev(month)) + QLatin1Char(' ') + QString::number(day);
    return QCoreApplication::translate("kel::ChartPrintout", "%1 %2",
                                       "A day of the printed chart, without its year: %1 the "
                                       "month's abbreviation, %2 the day")
            .arg(language.monthName(month, QLocale::ShortFormat), QString::number(day));
}

} // namespace kel
