// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chartprintout.h"

#include "print/notice.h"
#include "print/printlanguage.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {
// Line columns (counted from 1) of the parts of a day line whose date takes
// the English six columns; a wider date moves them all to the right.
constexpr int ZeroColumn = 43;
constexpr PerCycle<int> FieldStart {{9, 13, 17}};
constexpr int BarStart = 23;
constexpr int BarEnd = 63;
constexpr int EnglishDateWidth = 6;
// The widest date that leaves the whole line on the page.
constexpr int MostDateWidth =
        EnglishDateWidth + PrintableColumns - (ChartTabColumn - 1) - ChartDayLineLength;

constexpr PerCycle<const char *> EnglishLetters {{"P", "E", "I"}};

[[maybe_unused]] constexpr const char *LetterTexts[] = {
        //: The one letter that marks the physical cycle on the printed chart's bars
        QT_TRANSLATE_NOOP("kel::ChartPrintout", "P"),
        //: The one letter that marks the emotional cycle on the printed chart's bars
        QT_TRANSLATE_NOOP("kel::ChartPrintout", "E"),
        //: The one letter that marks the intellectual cycle on the printed chart's bars
        QT_TRANSLATE_NOOP("kel::ChartPrintout", "I"),
};

QString valueText(int v)
{
    const QString text = (v > 0 ? QStringLiteral("+") : QString()) + QString::number(v);
    return text.rightJustified(3);
}

// The texts are listed for the translators where they are used.
QString word(const QLocale &language, const char *source)
{
    return printText(language, "kel::ChartPrintout", source);
}

// Every letter one character of its own, none a mark of the bar; else the
// English letters, so that the bar never becomes ambiguous.
PerCycle<QChar> cycleLetters(const QLocale &language)
{
    PerCycle<QChar> english {};
    for (const Cycle c : Cycles)
        english[c] = QLatin1Char(EnglishLetters[c][0]);
    if (printsEnglish(language))
        return english;
    PerCycle<QChar> letters {};
    for (const Cycle c : Cycles) {
        const QString letter = word(language, EnglishLetters[c]);
        if (letter.size() != 1 || !letter[0].isLetterOrNumber())
            return english;
        letters[c] = letter[0];
    }
    const QChar p = letters[Cycle::Physical], e = letters[Cycle::Emotional],
                i = letters[Cycle::Intellectual];
    if (p == e || p == i || e == i)
        return english;
    return letters;
}

// Words of a fixed width are cut rather than let run into the next field.
QString fitted(const QString &text, int width)
{
    return text.left(std::max(width, 0));
}
} // namespace

ChartPrintLayout chartPrintLayout(const QLocale &language)
{
    ChartPrintLayout layout;
    layout.language = language;
    layout.letter = cycleLetters(language);
    // The widest of the dates in use: every month with a two-digit day.
    int widest = EnglishDateWidth;
    if (!printsEnglish(language)) {
        for (int m = 1; m <= 12; ++m)
            widest = std::max(widest, int(printDayText(language, m, 28).size()));
    }
    layout.dateWidth = std::min(widest, MostDateWidth);
    return layout;
}

int ChartPrintLayout::shift() const
{
    return dateWidth - EnglishDateWidth;
}

int ChartPrintLayout::lineLength() const
{
    return ChartDayLineLength + shift();
}

std::string ChartPrintLayout::header() const
{
    const int s = shift();
    QString line(lineLength(), QLatin1Char(' '));
    const auto put = [&line](int column, const QString &text) {
        line.replace(column - 1, text.size(), text);
    };
    //: The heading over the printed chart's dates
    const QString date = word(language, QT_TRANSLATE_NOOP("kel::ChartPrintout", "Date"));
    // Over the date from its second column, or from the first where the word
    // needs it; never into the first value.
    const int dateRoom = FieldStart[Cycle::Physical] + s - 1;
    put(date.size() < dateRoom ? 2 : 1, fitted(date, dateRoom - 1));
    for (const Cycle c : Cycles)
        put(FieldStart[c] + s + 1, QString(letter[c]));
    // Each word has the bar's half beside the zero mark.
    const int halfBar = ZeroColumn - BarStart - 1;
    //: The printed chart's heading over the bars' low end (-20)
    const QString low =
            fitted(word(language, QT_TRANSLATE_NOOP("kel::ChartPrintout", "Low")), halfBar);
    //: The printed chart's heading over the bars' high end (+20)
    const QString high =
            fitted(word(language, QT_TRANSLATE_NOOP("kel::ChartPrintout", "High")), halfBar);
    put(BarStart + s, low);
    put(ZeroColumn + s, QStringLiteral("0"));
    put(BarEnd + s - int(high.size()) + 1, high);
    return line.toStdString();
}

std::string ChartPrintLayout::rule() const
{
    const auto dashes = [](int n) { return std::string(std::size_t(n), '-'); };
    return dashes(dateWidth) + "  " + dashes(3) + " " + dashes(3) + " " + dashes(3) + "   "
            + dashes(BarEnd - BarStart + 1);
}

std::string ChartPrintLayout::legend() const
{
    QString text;
    for (const Cycle c : Cycles) {
        if (c != Cycle::Physical)
            text += QStringLiteral("   ");
        text += letter[c] + QLatin1Char('-') + printText(language, "kel::Cycles", CycleName[c]);
    }
    return text.toStdString();
}

int ChartPrintLayout::legendColumn() const
{
    const int under = ChartTabColumn + BarStart - 1 + shift();
    const int length = int(QString::fromStdString(legend()).size());
    return std::max(ChartTabColumn, std::min(under, PrintableColumns - length + 1));
}

int printoutValue(double value)
{
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (!std::isfinite(value))
        return 0;
    // The offset puts halves upwards on both sides of zero: 4.5 gives 26 - 21 = 5, and -4.5 gives
    // 17 - 21 = -4.
    const double v = std::floor(std::clamp(value, -20.0, 20.0) + 21.5) - 21;
    return static_cast<int>(v);
}

std::string chartDayLine(DayNumber day, const CycleTable &table, int row,
                         const ChartPrintLayout &layout)
{
    const int s = layout.shift();
    QString line(layout.lineLength(), QLatin1Char(' '));
    auto at = [&line](int column) -> QChar & { return line[column - 1]; };
    const int zero = ZeroColumn + s;
    at(zero) = QLatin1Char('|');

    const CalendarDate date = dayNumberToDate(day);
    const QString shortDate = printDayText(layout.language, date.month, date.day);
    line.replace(0, std::min<qsizetype>(shortDate.size(), layout.dateWidth),
                 shortDate.left(layout.dateWidth));

    for (const Cycle c : Cycles) {
        const int v = printoutValue(table.value[row][c]);
        line.replace(FieldStart[c] + s - 1, 3, valueText(v));
        // A cycle that lands on another one's letter makes a shared "*".
        QChar &mark = at(zero + v);
        mark = (mark == QLatin1Char(' ') || mark == QLatin1Char('|')) ? layout.letter[c]
                                                                      : QLatin1Char('*');
    }
    return line.toStdString();
}

std::string chartDayLine(DayNumber day, const CycleTable &table, int row)
{
    return chartDayLine(day, table, row, chartPrintLayout(QLocale::c()));
}

Result printChart(TextPrinter &printer, const ChartPrintData &data)
{
    const ChartPrintLayout layout = chartPrintLayout(data.language);
    const QLocale &language = data.language;
    printer.setFont(ChartPrintFont, ChartPrintPoints);
    printer.printEmpty();
    printer.printAt(ChartTabColumn,
                    std::string(ProductName) + " " + publisherNotice(language).toStdString());
    //: Before the birth date on the printed chart
    const QString birth = word(language, QT_TRANSLATE_NOOP("kel::ChartPrintout", "Birth Date:"))
            + QLatin1Char(' ') + printDateText(language, data.birth);
    //: Before the chart's first day on the printed chart
    const QString start = word(language, QT_TRANSLATE_NOOP("kel::ChartPrintout", "Start Date:"))
            + QLatin1Char(' ') + printDateText(language, data.windowStartDate);
    const QString gap(5, QLatin1Char(' '));
    // Both dates on one line where the words leave room for them, else one
    // under the other.
    if (ChartTabColumn - 1 + birth.size() + gap.size() + start.size() <= PrintableColumns) {
        printer.printAt(ChartTabColumn, birth.toStdString(), false);
        printer.continueLine((gap + start).toStdString());
    } else {
        printer.printAt(ChartTabColumn, birth.toStdString());
        printer.printAt(ChartTabColumn, start.toStdString());
    }
    printer.printEmpty();
    printer.printAt(ChartTabColumn, layout.header());
    printer.printAt(ChartTabColumn, layout.rule());
    if (data.table) {
        for (int k = 1; k <= ChartPrintedDays; ++k)
            printer.printAt(ChartTabColumn,
                            chartDayLine(data.windowStart + k - 1, *data.table, k, layout));
    }
    printer.printAt(layout.legendColumn(), layout.legend());
    printer.newPage();
    return printer.endDocument();
}

} // namespace kel
