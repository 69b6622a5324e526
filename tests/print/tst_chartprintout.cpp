// SPDX-License-Identifier: GPL-3.0-or-later
// The chart printout, line by line, through the recording printer.
#include "print/chartprintout.h"

#include "calendar/calendar.h"
#include "model/cycles.h"
#include "print/notice.h"
#include "support/recordingprinter.h"

#include <QDate>
#include <QLocale>
#include <QtTest>

#include <cmath>

using namespace kel;

namespace {
const std::string Tab(9, ' '); // print column 10

// A day line assembled from its parts, the way the layout table reads.
QString assemble(const QString &date, const QString &p, const QString &e, const QString &i,
                 const QList<QPair<int, char>> &marks)
{
    // The bar has 41 positions for the values -20 to +20, and index 20 in the middle is the zero
    // mark. The mark goes in before the letters, so a letter or star at zero replaces it.
    QString bar(41, QLatin1Char(' '));
    bar[20] = QLatin1Char('|');
    // Columns in marks count from 1 across the whole day line. The date, the three numbers and the
    // blanks between them take 22 columns, so the bar starts at column 23 and value v stands at
    // column 43 + v: +5 is column 48, index 25 of the bar.
    for (const auto &[column, letter] : marks)
        bar[column - 23] = QLatin1Char(letter);
    return date.leftJustified(6) + "  " + p + " " + e + " " + i + "   " + bar;
}

// Builds a table in which a single row carries the values under test.
CycleTable tableWithRow(int row, double p, double e, double i)
{
    // Every other row holds values that would show if the wrong row were read.
    CycleTable table;
    for (int k = 0; k < CycleTableRows; ++k)
        for (const Cycle c : Cycles)
            table.value[k][c] = 17;
    table.value[row][Cycle::Physical] = p;
    table.value[row][Cycle::Emotional] = e;
    table.value[row][Cycle::Intellectual] = i;
    return table;
}

// The expected day line worked out directly from the definition: the value
// from the day's distance to birth (no reduction by the period), the date
// from Qt's calendar, the bar by counting the cycles at each position.
QString independentDayLine(qint64 day, qint64 birth)
{
    // Letters and periods run in the same order as the printed number fields, so one index c
    // serves all three arrays.
    const char letters[] = {'P', 'E', 'I'};
    const int periods[] = {23, 28, 33};
    int v[3];
    QString fields;
    for (int c = 0; c < 3; ++c) {
        // The phase is zero on the day of birth, so on that day all three values are 0 and the bar
        // shows a star at its middle.
        const double value = 20 * std::sin(2 * 3.14159265359 * double(day - birth) / periods[c]);
        // Adding 0.5 and taking the floor rounds halves upward on both sides of zero: 4.5 gives 5,
        // while -4.5 gives floor(-4.0) = -4. A plain cast would cut toward zero, and rounding away
        // from zero would give -5.
        v[c] = static_cast<int>(std::floor(value + 0.5));
        // Only values above zero get a written sign. Zero prints bare, and negative numbers bring
        // their own minus.
        const QString number = v[c] > 0 ? QString("+%1").arg(v[c]) : QString::number(v[c]);
        fields += number.rightJustified(3) + (c < 2 ? " " : "");
    }
    QString bar;
    // A sine times 20 stays within -20 and 20, so each rounded value finds its position in this
    // loop and needs no clamping here.
    for (int pos = -20; pos <= 20; ++pos) {
        int count = 0;
        char letter = ' ';
        for (int c = 0; c < 3; ++c)
            if (v[c] == pos) {
                ++count;
                // Holds the last cycle found here, which matters only when count is 1, because
                // several cycles print as a star.
                letter = letters[c];
            }
        // The cycle counts are tested before the zero position, which is why a letter or star
        // hides the zero mark.
        bar += count > 1     ? QChar('*')
                : count == 1 ? QChar(letter)
                : pos == 0   ? QChar('|')
                             : QChar(' ');
    }
    // The C locale gives English month names whatever the machine's settings, and "d" leaves a
    // one-digit day without a leading zero.
    const QString date = QLocale::c().toString(QDate::fromJulianDay(day), "MMM d");
    return date.leftJustified(6) + "  " + fields + "   " + bar;
}

QStringList printedTexts(const RecordingPrinter &printer)
{
    QStringList lines;
    for (const auto &line : printer.lines())
        lines << QString::fromStdString(line);
    return lines;
}
} // namespace

// The class is declared in a .cpp file, so the moc output has to be included at the end of it for
// the slots to be found and linked.
class TestChartPrintout : public QObject
{
    Q_OBJECT
private slots:
    void wholePage();
    void dayLine_data();
    void dayLine();
    void matchesDirectComputation_data();
    void matchesDirectComputation();
    void reportsThePrinterFailure();
};

void TestChartPrintout::wholePage()
{
    const CalendarDate birth {6, 15, 1960};
    const CalendarDate start {1, 5, 1999};
    CycleTable table;
    fillCycleTable(table, dateToDayNumber(start), dateToDayNumber(birth));
    // Row 51 is on the screen but not on paper: give it a value no printed
    // day has, so that printing it would show.
    for (const Cycle c : Cycles)
        table.value[51][c] = -20;

    RecordingPrinter printer;
    // The table is handed over by address, so it has to stay alive for the whole call.
    QVERIFY(printChart(printer, {birth, start, dateToDayNumber(start), &table}));
    QVERIFY(printer.ended());
    QCOMPARE(printer.pages().size(), std::size_t(1));
    QCOMPARE(printer.firstLineFontFamily(), std::string("Courier New"));
    QCOMPARE(printer.firstLineFontPoints(), 12.0);

    const QStringList lines = printedTexts(printer);
    // Six lines come first (blank, title, dates, blank, header, rule), then 50 day lines at 6 to
    // 55 and the legend at 56. A printed row 51 would push the legend down and change this count.
    QCOMPARE(lines.size(), 57);
    QCOMPARE(lines[0], QString());
    QVERIFY2(lines[1].startsWith(QString::fromStdString(Tab) + "KELVANE "), qPrintable(lines[1]));
    QCOMPARE(lines[1], QString::fromStdString(Tab + ProductName + " " + PublisherNotice));
    QCOMPARE(lines[2],
             QString::fromStdString(Tab)
                     + "Birth Date: June 15, 1960     Start Date: January 5, 1999");
    QCOMPARE(lines[3], QString());
    const QString header = QString::fromStdString(Tab)
            + " Date    P   E   I    Low                 0                High";
    QCOMPARE(lines[4], header);
    QCOMPARE(lines[5],
             QString::fromStdString(Tab)
                     + "------  --- --- ---   -----------------------------------------");
    // The 31 blanks are the 9 of the margin plus the 22 columns before the bar, so the legend
    // starts under the bar's first position.
    QCOMPARE(lines[56], QString(31, ' ') + "P-Physical   E-Emotional   I-Intellectual");

    const DayNumber first = dateToDayNumber(start);
    for (int k = 1; k <= 50; ++k) {
        const QString &line = lines[5 + k];
        QCOMPARE(line.size(), 9 + 63);
        QVERIFY2(line.startsWith(
                         QString::fromStdString(Tab + chartDayLine(first + k - 1, table, k))),
                 qPrintable(QString("day %1: %2").arg(k).arg(line)));
        // The zero column always shows the mark or a cycle, never a blank.
        QVERIFY(line[9 + 42] != QChar(' '));
    }
    // The 50th day is 49 days after January 5: 26 days reach January 31 and 23 more reach February
    // 23.
    QVERIFY(lines[55].startsWith(QString::fromStdString(Tab) + "Feb 23 ")); // the 50th day
    // Ties the header to the bar. Index 42 after the margin is column 43, the zero mark; "Low"
    // starts at the bar's first column, and the last letter of "High" ends with the day lines.
    QCOMPARE(header.indexOf('0'), 9 + 42);
    QCOMPARE(header.indexOf("Low"), 9 + 22);
    QCOMPARE(header.lastIndexOf('h'), lines[6].size() - 1);
}

void TestChartPrintout::dayLine_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("i");
    QTest::addColumn<QString>("expected");

    const QDate jan5(1999, 1, 5);
    QTest::newRow("0 prints with two blanks and its letter hides the zero mark")
            << jan5 << 0.0 << 10.0 << -10.0
            << assemble("Jan 5", "  0", "+10", "-10", {{43, 'P'}, {53, 'E'}, {33, 'I'}});
    // The value -0.5 becomes floor(0.0), which is 0, and has to print without a minus sign.
    QTest::newRow("halves round up: 4.5 is +5, -4.5 is -4, -0.5 is 0")
            << jan5 << 4.5 << -4.5 << -0.5
            << assemble("Jan 5", " +5", " -4", "  0", {{48, 'P'}, {39, 'E'}, {43, 'I'}});
    QTest::newRow("-4.6 prints -5 and 4.4 prints +4")
            << jan5 << -4.6 << 4.4 << 0.49
            << assemble("Jan 5", " -5", " +4", "  0", {{38, 'P'}, {47, 'E'}, {43, 'I'}});
    QTest::newRow("+20 is the last column, -20 the first of the bar")
            << jan5 << 20.0 << -20.0 << 1.0
            << assemble("Jan 5", "+20", "-20", " +1", {{63, 'P'}, {23, 'E'}, {44, 'I'}});
    // Positions are compared after rounding: 7.2 and 6.8 both become 7 and so share column 50.
    QTest::newRow("two cycles on one position give one star")
            << jan5 << 7.2 << 6.8 << -3.0
            << assemble("Jan 5", " +7", " +7", " -3", {{50, '*'}, {40, 'I'}});
    QTest::newRow("three cycles on one position give one star")
            << jan5 << -12.3 << -11.9 << -12.4
            << assemble("Jan 5", "-12", "-12", "-12", {{31, '*'}});
    QTest::newRow("two cycles at zero give a star over the zero mark")
            << jan5 << 0.2 << -0.3 << 5.0
            << assemble("Jan 5", "  0", "  0", " +5", {{43, '*'}, {48, 'I'}});
    QTest::newRow("+12, -5 and 0: E at 38, I over the zero mark, P at 55")
            << jan5 << 12.0 << -5.0 << 0.0
            << assemble("Jan 5", "+12", " -5", "  0", {{55, 'P'}, {38, 'E'}, {43, 'I'}});
    QTest::newRow("one-digit day leaves column 6 blank")
            << QDate(2024, 3, 9) << 1.0 << 2.0 << 3.0
            << assemble("Mar 9", " +1", " +2", " +3", {{44, 'P'}, {45, 'E'}, {46, 'I'}});
    QTest::newRow("two-digit day fills column 6")
            << QDate(2000, 2, 29) << 1.0 << 2.0 << 3.0
            << assemble("Feb 29", " +1", " +2", " +3", {{44, 'P'}, {45, 'E'}, {46, 'I'}});
    QTest::newRow("December of the last year")
            << QDate(2200, 12, 31) << -1.0 << -2.0 << -3.0
            << assemble("Dec 31", " -1", " -2", " -3", {{42, 'P'}, {41, 'E'}, {40, 'I'}});
    // The printed number is limited together with its mark: 25 prints as +20 at column 63, and -31
    // as -20 at column 23.
    QTest::newRow("a value past the bar's end stays on the bar")
            << jan5 << 25.0 << -31.0 << 0.0
            << assemble("Jan 5", "+20", "-20", "  0", {{63, 'P'}, {23, 'E'}, {43, 'I'}});
}

void TestChartPrintout::dayLine()
{
    QFETCH(QDate, date);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, i);
    QFETCH(QString, expected);
    // Checks the expectation first, so that a field of the wrong width in a data row is not
    // mistaken for a fault in the printed line.
    QCOMPARE(expected.size(), 63);

    // If another row were read, all three numbers would be +17 with a star at column 60, which no
    // data row expects.
    const int row = 7;
    const CycleTable table = tableWithRow(row, p, e, i);
    const DayNumber day = dateToDayNumber(date.month(), date.day(), date.year());
    QCOMPARE(QString::fromStdString(chartDayLine(day, table, row)), expected);
}

void TestChartPrintout::matchesDirectComputation_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("start");
    QTest::newRow("decades after birth") << QDate(1960, 6, 15) << QDate(1999, 1, 5);
    QTest::newRow("window starting on the birth day") << QDate(2000, 3, 1) << QDate(2000, 3, 1);
    QTest::newRow("window over a leap day and a year end")
            << QDate(1899, 12, 31) << QDate(2000, 2, 1);
    QTest::newRow("first supported year to the last window")
            << QDate(1600, 1, 1) << QDate(2200, 11, 11);
}

void TestChartPrintout::matchesDirectComputation()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, start);
    // The fields go in as month, day, year. The casts are needed because braces do not allow an
    // int to be narrowed to 16 bits.
    const CalendarDate b {std::int16_t(birth.month()), std::int16_t(birth.day()),
                          std::int16_t(birth.year())};
    const CalendarDate s {std::int16_t(start.month()), std::int16_t(start.day()),
                          std::int16_t(start.year())};
    const DayNumber windowStart = dateToDayNumber(s);
    // Day numbers must equal Qt's Julian days, since the expected lines below are counted from
    // toJulianDay().
    QCOMPARE(qint64(windowStart), start.toJulianDay());

    CycleTable table;
    fillCycleTable(table, windowStart, dateToDayNumber(b));
    RecordingPrinter printer;
    QVERIFY(printChart(printer, {b, s, windowStart, &table}));
    const QStringList lines = printedTexts(printer);
    QCOMPARE(lines.size(), 57);
    for (int k = 1; k <= 50; ++k)
        QCOMPARE(lines[5 + k],
                 QString(9, ' ')
                         + independentDayLine(start.toJulianDay() + k - 1, birth.toJulianDay()));
}

void TestChartPrintout::reportsThePrinterFailure()
{
    CycleTable table;
    RecordingPrinter printer;
    // The failure is set for the end of the job, and its text must come back from printChart word
    // for word.
    printer.failOnEnd("The printer \"desk\" did not accept the job.");
    const CalendarDate day {1, 5, 1999};
    const Result failed = printChart(printer, {day, day, dateToDayNumber(day), &table});
    QVERIFY(!failed);
    QCOMPARE(failed.error(), QStringLiteral("The printer \"desk\" did not accept the job."));
}

QTEST_GUILESS_MAIN(TestChartPrintout)
#include "tst_chartprintout.moc"
