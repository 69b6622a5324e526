// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chartprintout.h"

#include "print/notice.h"

#include <algorithm>
#include <cmath>

namespace kel {

const char *const ChartHeader = " Date    P   E   I    Low                 0                High";
const char *const ChartRule = "------  --- --- ---   -----------------------------------------";
const char *const ChartLegend = "P-Physical   E-Emotional   I-Intellectual";

namespace {
// Line columns (counted from 1) of the parts of a day line.
constexpr int ZeroColumn = 43;
constexpr PerCycle<int> FieldStart {{9, 13, 17}};

std::string valueText(int v)
{
    std::string text = (v > 0 ? "+" : "") + std::to_string(v);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}
} // namespace

int printoutValue(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double v = std::floor(std::clamp(value, -20.0, 20.0) + 21.5) - 21;
    return static_cast<int>(v);
}

std::string chartDayLine(DayNumber day, const CycleTable &table, int row)
{
    std::string line(ChartDayLineLength, ' ');
    auto at = [&line](int column) -> char & { return line[static_cast<std::size_t>(column - 1)]; };
    at(ZeroColumn) = '|';

    const CalendarDate date = dayNumberToDate(day);
    const std::string shortDate =
            std::string(monthAbbrev(date.month)) + " " + std::to_string(date.day);
    line.replace(0, std::min<std::size_t>(shortDate.size(), 6), shortDate, 0, 6);

    for (const Cycle c : Cycles) {
        const int v = printoutValue(table.value[row][c]);
        line.replace(static_cast<std::size_t>(FieldStart[c] - 1), 3, valueText(v));
        // A cycle that lands on another one's letter makes a shared "*".
        char &mark = at(ZeroColumn + v);
        mark = (mark == ' ' || mark == '|') ? CycleLetter[c] : '*';
    }
    return line;
}

Result printChart(TextPrinter &printer, const ChartPrintData &data)
{
    printer.setFont(ChartPrintFont, ChartPrintPoints);
    printer.printEmpty();
    printer.printAt(ChartTabColumn, std::string(ProductName) + " " + PublisherNotice);
    printer.printAt(ChartTabColumn, "Birth Date: " + dateText(data.birth), false);
    printer.continueLine("     Start Date: " + dateText(data.windowStartDate));
    printer.printEmpty();
    printer.printAt(ChartTabColumn, ChartHeader);
    printer.printAt(ChartTabColumn, ChartRule);
    if (data.table) {
        for (int k = 1; k <= ChartPrintedDays; ++k)
            printer.printAt(ChartTabColumn, chartDayLine(data.windowStart + k - 1, *data.table, k));
    }
    printer.printAt(ChartTabColumn + 22, ChartLegend);
    printer.newPage();
    return printer.endDocument();
}

} // namespace kel
