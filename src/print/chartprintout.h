// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart: the first 50 days of the chart window as lines of text,
// each with the three values and a text bar marked P, E and I.
#pragma once

#include "calendar/calendar.h"
#include "model/cycles.h"
#include "print/textprinter.h"

#include <string>

namespace kel {

struct ChartPrintData
{
    CalendarDate birth;
    CalendarDate windowStartDate;
    DayNumber windowStart = 0;
    const CycleTable *table = nullptr; // the table of the chart on the screen
};

// Every line of the printout starts at this print column.
constexpr int ChartTabColumn = 10;
constexpr int ChartDayLineLength = 63;
constexpr int ChartPrintedDays = 50;
constexpr const char *ChartPrintFont = "Courier New";
constexpr double ChartPrintPoints = 12;
extern const char *const ChartHeader;
extern const char *const ChartRule;
extern const char *const ChartLegend;

// The value rounded for print: halves go up, unlike the screen's halves to
// even, so 4.5 prints as +5. Clamped to the bar's -20..20.
int printoutValue(double value);

// The 63-character line for day `day`, from row `row` of the table.
std::string chartDayLine(DayNumber day, const CycleTable &table, int row);

// Prints the whole page (57 lines) and ends the document; what endDocument gives
// back, so a failed job says why.
Result printChart(TextPrinter &printer, const ChartPrintData &data);

} // namespace kel
