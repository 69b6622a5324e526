// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart: the first 50 days of the chart window as lines of text,
// each with the three values and a text bar marked P, E and I.
#pragma once

#include "calendar/calendar.h"
#include "model/cycles.h"
#include "print/textprinter.h"

#include <QChar>
#include <QLocale>

#include <array>
#include <string>

namespace kel {

struct ChartPrintData
{
    CalendarDate birth;
    CalendarDate windowStartDate;
    DayNumber windowStart = 0;
    const CycleTable *table = nullptr; // the table of the chart on the screen
    // The window's language; QLocale::c() prints the program's own English.
    QLocale language = QLocale::c();
};

// Every line of the printout starts at this print column.
constexpr int ChartTabColumn = 10;
constexpr int ChartDayLineLength = 63;
constexpr int ChartPrintedDays = 50;
constexpr const char *ChartPrintFont = "Courier New";
constexpr double ChartPrintPoints = 12;

// The columns of the printed chart in a language: the date takes as many
// columns as its widest month needs (six in English), and the values and the
// bar move over by what it takes beyond six.
struct ChartPrintLayout
{
    QLocale language = QLocale::c();
    int dateWidth = 6;
    // The cycles' letters.
    PerCycle<QChar> letter {{QLatin1Char('P'), QLatin1Char('E'), QLatin1Char('I')}};
    int shift() const;
    int lineLength() const;
    std::string header() const;
    std::string rule() const;
    std::string legend() const;
    // The legend under the bar, as far as the page lets it.
    int legendColumn() const;
};
ChartPrintLayout chartPrintLayout(const QLocale &language);

// The value rounded for print: halves go up, unlike the screen's halves to
// even, so 4.5 prints as +5. Clamped to the bar's -20..20.
int printoutValue(double value);

// The 63-character line for day `day`, from row `row` of the table (in
// UTF-8; longer by the layout's shift).
std::string chartDayLine(DayNumber day, const CycleTable &table, int row);
std::string chartDayLine(DayNumber day, const CycleTable &table, int row,
                         const ChartPrintLayout &layout);

// Prints the whole page (57 lines; 58 where a language's dates take two)
// and ends the document; what endDocument gives back, so a failed job says
// why.
Result printChart(TextPrinter &printer, const ChartPrintData &data);

} // namespace kel
