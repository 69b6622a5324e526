// SPDX-License-Identifier: GPL-3.0-or-later
// Day numbers, weekdays, month lengths and date texts, checked against the
// standard library's proleptic Gregorian calendar over the whole supported
// range; and the date editor's field logic.
#include "calendar/calendar.h"
#include "calendar/dateeditor.h"

#include <QtTest>

#include <algorithm>
#include <chrono>

// Runs the calendar functions and the date editor's field functions through Qt Test without a
// window. Two slots sweep the supported years against std::chrono, a third holds isValidDate
// against the limits of the editor's day bar, and a fourth walks one worked example; the others
// are table-driven, a slot ending in _data filling the rows that its namesake runs on, one call
// per row. The slots share no data, so each can run alone. CalendarDate is registered as a
// meta-type ahead of them, and outside any namespace, because the tables hold it in typed columns.
Q_DECLARE_METATYPE(kel::CalendarDate)

using namespace kel;
namespace chr = std::chrono;

namespace {

// The fields by the number of their label, 1 (birth month) to 6 (start
// year), as the rows name them.
constexpr DateField fieldNumbered(int n)
{
    // The enumerators count from 0, so label 1 becomes value 0 and label 6 becomes value 5.
    // Nothing checks the range: a row must name a field from 1 to 6. The navigation test undoes
    // this step with indexOf(...) + 1.
    return static_cast<DateField>(n - 1);
}

// The Julian day number of 1 January 1970, the epoch of std::chrono::sys_days.
constexpr long UnixEpochDayNumber = 2440588;

// Takes month, day, year in that order and checks nothing, so that rows can also build dates that
// do not exist, such as day 0 or month 13.
CalendarDate date(int month, int day, int year)
{
    // The casts are needed because braces refuse to narrow an int to 16 bits silently.
    return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
            static_cast<std::int16_t>(year)};
}

// Writes the bare numbers, 2/29/1999 for example, and does not go through dateText, so a failure
// message stays readable even when the text functions or the date itself are wrong.
QString show(const CalendarDate &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.month).arg(d.day).arg(d.year);
}

} // namespace

namespace QTest {
// QCOMPARE and QTEST call this to print both dates when they differ. The specialisation has to
// stand before the first comparison of two dates in the file. Qt Test frees the result with
// delete[], hence the copy made by qstrdup.
template<> char *toString(const CalendarDate &d)
{
    return qstrdup(qPrintable(show(d)));
}
} // namespace QTest

// Qt Test finds the slots through the meta-object and runs them in the order declared here. A slot
// and its _data partner are paired by name alone, so renaming one without the other leaves the
// test with no rows.
class TestCalendar : public QObject
{
    Q_OBJECT
private slots:
    // Over every day from 1600 to 2200, against std::chrono.
    void everyDayAgreesWithTheStandardCalendar();
    void monthLengthsAgreeWithTheStandardCalendar();

    void dayNumbers_data();
    void dayNumbers();
    void daysPastTheMonthRollOver_data();
    void daysPastTheMonthRollOver();
    void weekdays_data();
    void weekdays();
    void daysInMonth_data();
    void daysInMonth();
    void namesByCalendarNumber_data();
    void namesByCalendarNumber();
    void dateTexts_data();
    void dateTexts();
    void validDates_data();
    void validDates();
    void validDatesAreTheEditorsDates();

    void fieldScroll_data();
    void fieldScroll();
    void applyFieldValue_data();
    void applyFieldValue();
    void monthChangesClampOnlyTheDayTheyShorten();
    void fieldNavigationWraps_data();
    void fieldNavigationWraps();
    void dateCheck_data();
    void dateCheck();
    void fieldTexts_data();
    void fieldTexts();
};

// Checks four things for each day: its number, that it follows the day before, the way back from
// number to date, and the weekday. QFAIL leaves the slot at once, so the first wrong day ends the
// sweep instead of being followed by a message for every later one.
void TestCalendar::everyDayAgreesWithTheStandardCalendar()
{
    const chr::sys_days first {chr::year {FirstYear} / chr::January / 1};
    const chr::sys_days last {chr::year {LastYear} / chr::December / 31};
    // Starts one below the first day's number, so the check for consecutive days holds in the
    // first round without a special case: with 1 January 1600 at 2305448, previous begins at
    // 2305447.
    DayNumber previous = dateToDayNumber(1, 1, FirstYear) - 1;
    for (chr::sys_days day = first; day <= last; day += chr::days {1}) {
        const chr::year_month_day ymd {day};
        const CalendarDate calendarDate =
                date(unsigned(ymd.month()), unsigned(ymd.day()), int(ymd.year()));
        // sys_days counts from 0 at 1 January 1970. For 1 January 2000 the count is 10957, and
        // 10957 + 2440588 gives 2451545, the number the dayNumbers table also expects.
        const long expected = day.time_since_epoch().count() + UnixEpochDayNumber;
        const DayNumber j = dateToDayNumber(calendarDate);
        if (j != expected)
            QFAIL(qPrintable(QStringLiteral("day number of %1 is %2, not %3")
                                     .arg(show(calendarDate))
                                     .arg(j)
                                     .arg(expected)));
        if (j != previous + 1)
            QFAIL(qPrintable(
                    QStringLiteral("%1 does not follow the day before").arg(show(calendarDate))));
        previous = j;
        // The loop yields only dates that exist, so the way back must give exactly the same date.
        // A day past its month's end would come back as another date; daysPastTheMonthRollOver
        // covers that.
        const CalendarDate back = dayNumberToDate(j);
        if (!(back == calendarDate))
            QFAIL(qPrintable(QStringLiteral("day %1 converts back to %2, not %3")
                                     .arg(j)
                                     .arg(show(back), show(calendarDate))));
        // c_encoding counts from 0 = Sunday; the program's weekdays from 1 = Sunday.
        const int weekday = int(chr::weekday {day}.c_encoding()) + 1;
        if (weekdayOf(calendarDate) != weekday)
            QFAIL(qPrintable(QStringLiteral("%1 gives weekday %2, not %3")
                                     .arg(show(calendarDate))
                                     .arg(weekdayOf(calendarDate))
                                     .arg(weekday)));
    }
    // After the loop previous holds the number of 31 December of LastYear. This ties the constant
    // LastDayNumber to LastYear, so changing one without the other fails here.
    QCOMPARE(previous, LastDayNumber);
}

// Covers the leap-year rule and the month lengths together, since February's length depends on the
// rule. Both are compared for every year from FirstYear to LastYear, both ends included.
void TestCalendar::monthLengthsAgreeWithTheStandardCalendar()
{
    for (int y = FirstYear; y <= LastYear; ++y) {
        QCOMPARE(isLeapYear(y), chr::year {y}.is_leap());
        for (unsigned m = 1; m <= 12; ++m) {
            // month_day_last stands for the last day of a month whatever its length; joined with a
            // year, its day() is the month's length, 29 for February 2000 and 28 for February
            // 1900.
            const chr::year_month_day_last end {chr::year {y}, chr::month_day_last {chr::month {m}}};
            // The kel:: is needed: inside a member function the plain name finds the test slot
            // daysInMonth, which takes no arguments and hides the function of the namespace.
            if (kel::daysInMonth(int(m), y) != int(unsigned(end.day())))
                QFAIL(qPrintable(QStringLiteral("month %1 of %2 has %3 days, not %4")
                                         .arg(m)
                                         .arg(y)
                                         .arg(kel::daysInMonth(int(m), y))
                                         .arg(unsigned(end.day()))));
        }
    }
}

// Fixed numbers for the ends of the range and the days around a February's end. The pairs for 2034
// and 2100 differ by exactly one, which shows that neither year has a 29 February between its two
// rows.
void TestCalendar::dayNumbers_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("number");
    QTest::newRow("1 Jan 1600, first supported day") << 1 << 1 << 1600 << 2305448;
    QTest::newRow("1 Jan 1900") << 1 << 1 << 1900 << 2415021;
    QTest::newRow("1 Jan 2000") << 1 << 1 << 2000 << 2451545;
    QTest::newRow("29 Feb 2000, leap century") << 2 << 29 << 2000 << 2451604;
    QTest::newRow("28 Feb 2034") << 2 << 28 << 2034 << 2464022;
    QTest::newRow("1 Mar 2034 follows 28 Feb") << 3 << 1 << 2034 << 2464023;
    QTest::newRow("28 Feb 2100") << 2 << 28 << 2100 << 2488128;
    QTest::newRow("1 Mar 2100, no leap day in 2100") << 3 << 1 << 2100 << 2488129;
    QTest::newRow("31 Dec 2200, last day") << 12 << 31 << 2200 << 2524958;
}

// Each row is used in both directions, so its date must exist; a date that rolls over would fail
// the second comparison.
void TestCalendar::dayNumbers()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(int, number);
    QCOMPARE(dateToDayNumber(month, day, year), number);
    QCOMPARE(dayNumberToDate(number), date(month, day, year));
}

// Dates whose day lies outside the month, each beside the real date that has the same day number.
// Day 0 is the day before the 1st, so 0 January 2001 falls in the year before.
void TestCalendar::daysPastTheMonthRollOver_data()
{
    QTest::addColumn<CalendarDate>("given");
    QTest::addColumn<CalendarDate>("meant");
    QTest::newRow("29 Feb of a common year is 1 Mar") << date(2, 29, 2001) << date(3, 1, 2001);
    QTest::newRow("29 Feb 1900 is 1 Mar") << date(2, 29, 1900) << date(3, 1, 1900);
    QTest::newRow("day 0 of January is 31 Dec before") << date(1, 0, 2001) << date(12, 31, 2000);
    QTest::newRow("31 Apr is 1 May") << date(4, 31, 1999) << date(5, 1, 1999);
}

void TestCalendar::daysPastTheMonthRollOver()
{
    QFETCH(CalendarDate, given);
    QFETCH(CalendarDate, meant);
    QCOMPARE(dateToDayNumber(given), dateToDayNumber(meant));
    // Going to a number and back turns the given date into the real one: 31 April 1999 becomes 1
    // May 1999. The first comparison shows that the two numbers agree, this one that the result is
    // a proper date.
    QCOMPARE(dayNumberToDate(dateToDayNumber(given)), meant);
}

// Weekdays run from 1 for Sunday to 7 for Saturday. The rows take in both ends of that count, both
// ends of the range, and 1 March of 1900 and 2100, the day after a February that has no leap day.
void TestCalendar::weekdays_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("name");
    QTest::newRow("1 Jan 1600") << 1 << 1 << 1600 << 7 << "Saturday";
    QTest::newRow("1 Mar 1900") << 3 << 1 << 1900 << 5 << "Thursday";
    QTest::newRow("1 Jan 2000") << 1 << 1 << 2000 << 7 << "Saturday";
    QTest::newRow("1 Mar 2100") << 3 << 1 << 2100 << 2 << "Monday";
    QTest::newRow("31 Dec 2200") << 12 << 31 << 2200 << 4 << "Wednesday";
    QTest::newRow("a Sunday is 1") << 12 << 25 << 1977 << 1 << "Sunday";
}

void TestCalendar::weekdays()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(int, weekday);
    QFETCH(QString, name);
    QCOMPARE(weekdayOf(month, day, year), weekday);
    // The number goes straight from weekdayOf into weekdayName, so the row also fails if the two
    // ever count weekdays from different starting days.
    QCOMPARE(QString::fromUtf8(weekdayName(weekdayOf(month, day, year))), name);
}

// The February rows cover each branch of the leap-year rule: 1996 divides by 4 and has 29 days,
// 1900 divides by 100 and has 28, 2000 divides by 400 and has 29 again. April stands in two kinds
// of year to show that the year matters to February alone.
void TestCalendar::daysInMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("Feb 1600, divisible by 400") << 2 << 1600 << 29;
    QTest::newRow("Feb 1996") << 2 << 1996 << 29;
    QTest::newRow("Feb 2000, divisible by 400") << 2 << 2000 << 29;
    QTest::newRow("Feb 1700, century") << 2 << 1700 << 28;
    QTest::newRow("Feb 1900, century") << 2 << 1900 << 28;
    QTest::newRow("Feb 1999") << 2 << 1999 << 28;
    QTest::newRow("Feb 2100, century") << 2 << 2100 << 28;
    QTest::newRow("Apr in a leap year") << 4 << 2000 << 30;
    QTest::newRow("Apr in a common year") << 4 << 1999 << 30;
    QTest::newRow("Dec") << 12 << 2200 << 31;
    QTest::newRow("Jan, the first month") << 1 << 2000 << 31;
}

void TestCalendar::daysInMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    QCOMPARE(kel::daysInMonth(month, year), days);
}

// Month 1 and weekday 1 are the first names, 12 and 7 the last; one past
// either end (0 is the empty recent entry's month) names nothing.
void TestCalendar::namesByCalendarNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("abbrev");
    QTest::addColumn<QString>("weekday");
    // QString's comparison treats a null and an empty string as equal, so these rows ask only that
    // no text comes back.
    QTest::newRow("0, before the first") << 0 << QString() << QString() << QString();
    QTest::newRow("1, January and Sunday")
            << 1 << QStringLiteral("January") << QStringLiteral("Jan") << QStringLiteral("Sunday");
    QTest::newRow("2, February and Monday")
            << 2 << QStringLiteral("February") << QStringLiteral("Feb") << QStringLiteral("Monday");
    QTest::newRow("7, July and Saturday")
            << 7 << QStringLiteral("July") << QStringLiteral("Jul") << QStringLiteral("Saturday");
    QTest::newRow("8, August and past the last weekday")
            << 8 << QStringLiteral("August") << QStringLiteral("Aug") << QString();
    QTest::newRow("12, December") << 12 << QStringLiteral("December") << QStringLiteral("Dec")
                                  << QString();
    QTest::newRow("13, past the last month") << 13 << QString() << QString() << QString();
}

void TestCalendar::namesByCalendarNumber()
{
    QFETCH(int, number);
    QFETCH(QString, month);
    QFETCH(QString, abbrev);
    QFETCH(QString, weekday);
    QCOMPARE(QString::fromUtf8(monthName(number)), month);
    QCOMPARE(QString::fromUtf8(monthAbbrev(number)), abbrev);
    QCOMPARE(QString::fromUtf8(weekdayName(number)), weekday);
    // A number that has no month name must also have no days. For 0 and 13 both sides are true;
    // for 8 both are false, although 8 names no weekday. The year has no bearing on this.
    QCOMPARE(kel::daysInMonth(number, 1999) == 0, month.isEmpty());
}

// One table serves the long and the short form, told apart by isShort. The literals may be plain
// text because Qt Test turns them into QString, which is why the column has that type.
void TestCalendar::dateTexts_data()
{
    QTest::addColumn<bool>("isShort");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    QTest::newRow("long: empty for month 0") << false << 0 << 0 << 0 << "";
    QTest::newRow("long: no leading zero") << false << 1 << 5 << 1999 << "January 5, 1999";
    QTest::newRow("long: last month, two-digit day")
            << false << 11 << 30 << 2200 << "November 30, 2200";
    QTest::newRow("long: longest month name") << false << 9 << 1 << 1600 << "September 1, 1600";
    QTest::newRow("short: December") << true << 12 << 25 << 2000 << "Dec 25, 2000";
    QTest::newRow("short: no leading zero") << true << 1 << 5 << 1999 << "Jan 5, 1999";
}

void TestCalendar::dateTexts()
{
    QFETCH(bool, isShort);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, text);
    // Both functions take month, day, year and return a std::string, which is converted for the
    // comparison so that a failure prints readable text.
    const std::string s = isShort ? shortDateText(month, day, year) : dateText(month, day, year);
    QCOMPARE(QString::fromStdString(s), text);
}

// Valid here means what the editor can hold, not what the calendar has: 29 February passes in any
// year of the range, 30 February in none. The rest are the usual limits, tried one step outside
// each.
void TestCalendar::validDates_data()
{
    QTest::addColumn<CalendarDate>("date");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first supported day") << date(1, 1, 1600) << true;
    QTest::newRow("last supported day") << date(12, 31, 2200) << true;
    QTest::newRow("year before the range") << date(12, 31, 1599) << false;
    QTest::newRow("year after the range") << date(1, 1, 2201) << false;
    QTest::newRow("leap day 2000") << date(2, 29, 2000) << true;
    // The date editor keeps Feb 29 when the year steps to a common year.
    QTest::newRow("leap day of the common year 1900, as the editor keeps it")
            << date(2, 29, 1900) << true;
    QTest::newRow("leap day of the common year 1999, as the editor keeps it")
            << date(2, 29, 1999) << true;
    QTest::newRow("leap day of the common year 2200, the last year") << date(2, 29, 2200) << true;
    QTest::newRow("day 30 of February, even in a leap year") << date(2, 30, 2000) << false;
    QTest::newRow("day 31 of a 30-day month") << date(4, 31, 1999) << false;
    QTest::newRow("day 32 of a 31-day month") << date(1, 32, 1999) << false;
    QTest::newRow("day 0") << date(5, 0, 1999) << false;
    QTest::newRow("month 0, an empty recent entry") << date(0, 0, 0) << false;
    QTest::newRow("month 13") << date(13, 1, 1999) << false;
}

void TestCalendar::validDates()
{
    // This local variable hides the helper function date() for the rest of the slot.
    QFETCH(CalendarDate, date);
    QFETCH(bool, valid);
    QCOMPARE(isValidDate(date), valid);
}

// The valid dates are exactly those the date editor can confirm: its day bar
// reaches a day in some year of the month, and a year change keeps the day.
void TestCalendar::validDatesAreTheEditorsDates()
{
    for (int month = 1; month <= 12; ++month) {
        // The highest day the bar offers in any year of this month: 31 for January, 30 for April,
        // and 29 for February because of its leap years.
        int reach = 0;
        for (int year = FirstYear; year <= LastYear; ++year) {
            // Only the birth half is asked about, so the start date is a fixed filler. Day 1
            // exists in every month and so suits all the years.
            const DatePair dates {date(month, 1, year), date(1, 1, 2000)};
            reach = std::max(reach, adjustBarRangeFor(dates, DateField::BirthDay).maximum);
        }
        // Goes one year past each end, and the days below run from 0 to 32, so that the refusal
        // just outside each limit is tested along with the dates inside.
        for (int year = FirstYear - 1; year <= LastYear + 1; ++year) {
            const bool yearInRange = year >= FirstYear && year <= LastYear;
            for (int day = 0; day <= 32; ++day) {
                const CalendarDate d = date(month, day, year);
                // The day is measured against reach, not against the length of the month in this
                // year. That makes 29 February 1999 reachable: the bar gives 29 in a leap year,
                // and the step to 1999 keeps it.
                const bool reachable = yearInRange && day >= 1 && day <= reach;
                if (isValidDate(d) != reachable)
                    QFAIL(qPrintable(QStringLiteral("%1: valid %2, editor reaches it %3")
                                             .arg(show(d))
                                             .arg(isValidDate(d))
                                             .arg(reachable)));
            }
        }
    }
    // Months outside 1 to 12 stay out of the loops above, as the bar is not asked about a month
    // that does not exist.
    for (int month : {0, 13, -1})
        QVERIFY(!isValidDate(date(month, 1, 2000)));
}

// Date editor --------------------------------------------------------------

void TestCalendar::fieldScroll_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<CalendarDate>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("smallStep");
    QTest::addColumn<int>("largeStep");
    QTest::addColumn<int>("value");

    // The two dates give the six fields six different values, 2, 29, 2000, 4, 17 and 1999, so
    // reading the wrong field cannot pass unnoticed.
    const CalendarDate birth = date(2, 29, 2000);
    const CalendarDate start = date(4, 17, 1999);
    QTest::newRow("birth month: 1..12, large step 1")
            << birth << start << 1 << 1 << 12 << 1 << 1 << 2;
    QTest::newRow("birth day: February 2000 reaches 29")
            << birth << start << 2 << 1 << 29 << 1 << 5 << 29;
    QTest::newRow("birth year: 1600..2200, large step 10")
            << birth << start << 3 << 1600 << 2200 << 1 << 10 << 2000;
    QTest::newRow("start month") << birth << start << 4 << 1 << 12 << 1 << 1 << 4;
    QTest::newRow("start day: April has 30") << birth << start << 5 << 1 << 30 << 1 << 5 << 17;
    QTest::newRow("start year") << birth << start << 6 << 1600 << 2200 << 1 << 10 << 1999;
    QTest::newRow("birth day: February 1900 stops at 28")
            << date(2, 10, 1900) << start << 2 << 1 << 28 << 1 << 5 << 10;
    QTest::newRow("start day: February 1600 reaches 29")
            << birth << date(2, 1, 1600) << 5 << 1 << 29 << 1 << 5 << 1;
    QTest::newRow("start day: the start's month, not the birth's")
            << date(1, 31, 1960) << date(6, 30, 2000) << 5 << 1 << 30 << 1 << 5 << 30;
    QTest::newRow("birth day: the birth's month, not the start's")
            << date(1, 31, 1960) << date(6, 30, 2000) << 2 << 1 << 31 << 1 << 5 << 31;
}

// QTEST compares a value with the named column of the current row, so the expected numbers need no
// QFETCH of their own.
void TestCalendar::fieldScroll()
{
    QFETCH(CalendarDate, birth);
    QFETCH(CalendarDate, start);
    QFETCH(int, field);
    const AdjustBarRange s = adjustBarRangeFor(DatePair {birth, start}, fieldNumbered(field));
    QTEST(s.minimum, "minimum");
    QTEST(s.maximum, "maximum");
    QTEST(s.smallStep, "smallStep");
    QTEST(s.largeStep, "largeStep");
    QTEST(s.value, "value");
    // fieldValue and the bar's value are two ways to the same number and must agree for each
    // field.
    QCOMPARE(fieldValue(DatePair {birth, start}, fieldNumbered(field)), s.value);
}

void TestCalendar::applyFieldValue_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<CalendarDate>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<CalendarDate>("newBirth");
    QTest::addColumn<CalendarDate>("newStart");
    // The set of fields whose content changed, one bit for each. The type must match what the rows
    // stream in, so an unchanged row gives 0u and not 0.
    QTest::addColumn<unsigned>("changed");

    const CalendarDate start = date(6, 15, 2000);
    const CalendarDate birth = date(7, 4, 1970);
    // The month moves from 1 to 2, and 31 is cut to the length of February 1960, 29. Two fields
    // then differ from before, so the bits of fields 1 and 2 are both set.
    QTest::newRow("31 Jan 1960 to February: day clamps to 29, day label changes")
            << date(1, 31, 1960) << start << 1 << 2 << date(2, 29, 1960) << start
            << (fieldBit(fieldNumbered(1)) | fieldBit(fieldNumbered(2)));
    QTest::newRow("29 Feb 1960 on to March: day stays 29")
            << date(2, 29, 1960) << start << 1 << 3 << date(3, 29, 1960) << start
            << fieldBit(fieldNumbered(1));
    QTest::newRow("31 Jan 1961 to February: common year clamps to 28")
            << date(1, 31, 1961) << start << 1 << 2 << date(2, 28, 1961) << start
            << (fieldBit(fieldNumbered(1)) | fieldBit(fieldNumbered(2)));
    QTest::newRow("start 31 Mar 1999 to April: day becomes 30")
            << birth << date(3, 31, 1999) << 4 << 4 << birth << date(4, 30, 1999)
            << (fieldBit(fieldNumbered(4)) | fieldBit(fieldNumbered(5)));
    QTest::newRow("start month with a short enough day: only the month")
            << birth << date(1, 15, 2000) << 4 << 2 << birth << date(2, 15, 2000)
            << fieldBit(fieldNumbered(4));
    // Only a month change shortens the day. A new year leaves 29 in place even though February
    // 2001 has 28 days, so the year's bit stands alone.
    QTest::newRow("birth year of 29 Feb to a common year keeps day 29")
            << date(2, 29, 2000) << start << 3 << 2001 << date(2, 29, 2001) << start
            << fieldBit(fieldNumbered(3));
    QTest::newRow("start year of 29 Feb to 1900 keeps day 29")
            << birth << date(2, 29, 2000) << 6 << 1900 << birth << date(2, 29, 1900)
            << fieldBit(fieldNumbered(6));
    // Writing back the value a field holds is no change: February again
    // leaves a Feb 29 kept in a common year alone.
    QTest::newRow("29 Feb 1999, birth month written back: day stays 29, nothing changes")
            << date(2, 29, 1999) << start << 1 << 2 << date(2, 29, 1999) << start << 0u;
    QTest::newRow("start 29 Feb 1900, start month written back: nothing changes")
            << birth << date(2, 29, 1900) << 4 << 2 << birth << date(2, 29, 1900) << 0u;
    QTest::newRow("birth day") << birth << start << 2 << 31 << date(7, 31, 1970) << start
                               << fieldBit(fieldNumbered(2));
    QTest::newRow("start day") << birth << start << 5 << 1 << birth << date(6, 1, 2000)
                               << fieldBit(fieldNumbered(5));
}

void TestCalendar::applyFieldValue()
{
    QFETCH(CalendarDate, birth);
    QFETCH(CalendarDate, start);
    QFETCH(int, field);
    QFETCH(int, value);
    DatePair dates {birth, start};
    // Changes dates in place and returns the changed bits. The kel:: is needed because the slot of
    // the same name hides the function.
    const unsigned changed = kel::applyFieldValue(dates, fieldNumbered(field), value);
    QTEST(dates.birth, "newBirth");
    QTEST(dates.start, "newStart");
    QTEST(changed, "changed");
}

// The worked example of the editor: the day clamped by February stays at 29
// when the month moves on, and the day bar's range follows the month.
void TestCalendar::monthChangesClampOnlyTheDayTheyShorten()
{
    // Both steps work on the same pair, so the second starts from the result of the first. The 31
    // is not remembered: the day goes 31, 29, 29, while the bar's maximum goes from 29 in February
    // to 31 in March.
    DatePair dates {date(1, 31, 1960), date(1, 1, 2000)};
    kel::applyFieldValue(dates, DateField::BirthMonth, 2);
    QCOMPARE(dates.birth, date(2, 29, 1960));
    QCOMPARE(adjustBarRangeFor(dates, DateField::BirthDay).maximum, 29);
    QCOMPARE(QString::fromStdString(fieldText(dates, DateField::BirthDay)), QStringLiteral("29"));
    kel::applyFieldValue(dates, DateField::BirthMonth, 3);
    QCOMPARE(dates.birth, date(3, 29, 1960));
    QCOMPARE(adjustBarRangeFor(dates, DateField::BirthDay).maximum, 31);
    // The edits were all to the birth date; the start date must come through untouched.
    QCOMPARE(dates.start, date(1, 1, 2000));
}

// The six fields form a ring in the order of their labels: 6 is followed by 1, and 1 is preceded
// by 6.
void TestCalendar::fieldNavigationWraps_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("birth month: Shift+Tab wraps to start year") << 1 << 2 << 6;
    QTest::newRow("birth day") << 2 << 3 << 1;
    QTest::newRow("birth year to start month") << 3 << 4 << 2;
    QTest::newRow("start month back to birth year") << 4 << 5 << 3;
    QTest::newRow("start day") << 5 << 6 << 4;
    QTest::newRow("start year: Enter wraps to birth month") << 6 << 1 << 5;
}

void TestCalendar::fieldNavigationWraps()
{
    QFETCH(int, field);
    // indexOf counts from 0, so adding 1 gives the label number the rows use. From field 6 the
    // next field has index 0, which reads as 1.
    QTEST(indexOf(nextField(fieldNumbered(field))) + 1, "next");
    QTEST(indexOf(previousField(fieldNumbered(field))) + 1, "previous");
}

// The start may fall on the birth date but not before it. The rows with a later month or day in an
// earlier year would pass wrongly if the parts were compared without the year going first.
void TestCalendar::dateCheck_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<CalendarDate>("start");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("start equal to birth passes") << date(5, 20, 1970) << date(5, 20, 1970) << true;
    QTest::newRow("start one day before birth fails")
            << date(5, 20, 1970) << date(5, 19, 1970) << false;
    QTest::newRow("start one day after birth passes")
            << date(5, 20, 1970) << date(5, 21, 1970) << true;
    QTest::newRow("start a day earlier across a year end fails")
            << date(1, 1, 2000) << date(12, 31, 1999) << false;
    QTest::newRow("later month of an earlier year fails")
            << date(1, 1, 2000) << date(12, 1, 1999) << false;
    // This row and the next close in on the rollover: 29 February 2001 counts as 1 March, so a
    // start on 1 March is equal and passes, while 28 February is a day early.
    QTest::newRow("birth 29 Feb 2001 counts as 1 Mar, start 1 Mar passes")
            << date(2, 29, 2001) << date(3, 1, 2001) << true;
    QTest::newRow("birth 29 Feb 2001 counts as 1 Mar, start 28 Feb fails")
            << date(2, 29, 2001) << date(2, 28, 2001) << false;
    QTest::newRow("whole range") << date(1, 1, 1600) << date(12, 31, 2200) << true;
}

void TestCalendar::dateCheck()
{
    QFETCH(CalendarDate, birth);
    QFETCH(CalendarDate, start);
    QTEST(datesInOrder(DatePair {birth, start}), "inOrder");
}

void TestCalendar::fieldTexts_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<CalendarDate>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    const CalendarDate birth = date(1, 5, 1960);
    const CalendarDate start = date(12, 25, 2000);
    QTest::newRow("birth month abbreviated") << birth << start << 1 << "Jan";
    QTest::newRow("birth day without leading zero") << birth << start << 2 << "5";
    QTest::newRow("birth year") << birth << start << 3 << "1960";
    QTest::newRow("start month") << birth << start << 4 << "Dec";
    QTest::newRow("start day") << birth << start << 5 << "25";
    QTest::newRow("start year") << birth << start << 6 << "2000";
    // Month 0 marks an empty date. Its day and year are 0 too, yet the three fields must show
    // nothing rather than a "0".
    QTest::newRow("empty date: month") << date(0, 0, 0) << start << 1 << "";
    QTest::newRow("empty date: day") << date(0, 0, 0) << start << 2 << "";
    QTest::newRow("empty date: year") << date(0, 0, 0) << start << 3 << "";
}

void TestCalendar::fieldTexts()
{
    QFETCH(CalendarDate, birth);
    QFETCH(CalendarDate, start);
    QFETCH(int, field);
    QTEST(QString::fromStdString(fieldText(DatePair {birth, start}, fieldNumbered(field))), "text");
}

// The guiless main sets up only a QCoreApplication, so the tests need no display. The moc output
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
