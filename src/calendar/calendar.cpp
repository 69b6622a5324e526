// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar.h"

#include <cmath>

namespace kel {

namespace {
const std::array<const char *, MonthCount> MonthNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
const std::array<const char *, MonthCount> MonthAbbrevs = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<int, MonthCount> CommonMonthLengths = {31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
const std::array<const char *, WeekdayCount> WeekdayNames = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

template<typename T, std::size_t N>
T entryFrom1(const std::array<T, N> &table, int number, T outside)
{
    if (number < 1 || number > static_cast<int>(N))
        return outside;
    return table[static_cast<std::size_t>(number - 1)];
}

// The days of the month in a common year: 28 for February, 0 outside 1..12.
int commonMonthLength(int month)
{
    return entryFrom1(CommonMonthLengths, month, 0);
}

// All operands are positive over the supported range, but floor keeps the
// formulas honest outside it too.
constexpr long floorDiv(long a, long b)
{
    // Division truncates toward zero, so an inexact quotient of mixed signs is lowered by one: -7
    // / 2 gives -3, then -4.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

const char *monthName(int month)
{
    // The fallback is an empty string, not null, because the date texts build a std::string from
    // this pointer.
    return entryFrom1(MonthNames, month, "");
}

const char *monthAbbrev(int month)
{
    return entryFrom1(MonthAbbrevs, month, "");
}

const char *weekdayName(int weekday)
{
    return entryFrom1(WeekdayNames, weekday, "");
}

DayNumber dateToDayNumber(int month, int day, int year)
{
    // January and February count as months 11 and 12 of the year before, which puts the leap day
    // last. So January 1, 2000 gives 2483334 + 336 + 1 - 32075 - 51 = 2451545, and February 29 of
    // a common year gets the number of March 1.
    const long a = (month == 1 || month == 2) ? -1 : 0;
    const long t1 = floorDiv(1461L * (year + 4800 + a), 4);
    const long t2 = floorDiv(367L * (month - 2 - 12 * a), 12);
    const long t3 = floorDiv(3 * floorDiv(year + 4900 + a, 100), 4);
    return static_cast<DayNumber>(t1 + t2 + day - 32075 - t3);
}

CalendarDate dayNumberToDate(DayNumber j)
{
    long l = j + 68569L;
    // 400 Gregorian years have 146097 days, so n counts centuries.
    const long n = floorDiv(4 * l, 146097);
    l = l - floorDiv(146097 * n + 3, 4);
    const long i = floorDiv(4000 * (l + 1), 1461001);
    l = l - floorDiv(1461 * i, 4) + 31;
    const long k = floorDiv(80 * l, 2447);
    const long day = l - floorDiv(2447 * k, 80);
    // k runs from 1 for March to 12 for February; l becomes 1 for 11 and 12, moving January and
    // February into the next calendar year.
    l = floorDiv(k, 11);
    const long month = k + 2 - 12 * l;
    const long year = 100 * (n - 49) + i + l;
    return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
            static_cast<std::int16_t>(year)};
}

int weekdayOf(int month, int day, int year)
{
    int m = month + 1;
    int y = year;
    if (m < 4) {
        y -= 1;
        m += 12;
    }
    // With 30.6 exactly, rounding could put 5 * 30.6 just below 153 and lose a day; the extra
    // 0.0001 prevents that.
    double count = std::floor(365.25 * y) + std::floor(30.6001 * m) + day + 5;
    // A Julian-style count calibrated for 1900..2099; these steps carry it over
    // the other Gregorian century years of the supported range.
    for (int c : {1900, 1800, 1700})
        if (c > y)
            count += 1;
    // y is already shifted, so January and February 2100 still count as 2099, ahead of the leap
    // day that 2100 lacks.
    for (int c : {2100, 2200})
        if (c <= y)
            count -= 1;
    const double x = count / 7.0;
    // The fraction times 7 is the remainder; 0.05 keeps a rounded 5.999 from flooring to 5.
    // January 1, 2000 has count 730568, remainder 6, hence 7, Saturday.
    return static_cast<int>(std::floor(7.0 * (x - std::floor(x)) + 0.05)) + 1;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year)
{
    // A month outside 1..12 has length 0.
    int d = commonMonthLength(month);
    if (month == 2 && isLeapYear(year))
        d = 29;
    return d;
}

std::string dateText(int month, int day, int year)
{
    if (month == 0)
        return {};
    return std::string(monthName(month)) + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::string shortDateText(int month, int day, int year)
{
    // Month 0 has no special case here: an all-zero date gives " 0, 0", not an empty text.
    return std::string(monthAbbrev(month)) + " " + std::to_string(day) + ", "
            + std::to_string(year);
}

int longestMonthLength(int month)
{
    return month == 2 ? 29 : commonMonthLength(month);
}

bool isValidDate(const CalendarDate &d)
{
    return d.year >= FirstYear && d.year <= LastYear && d.month >= 1 && d.month <= 12 && d.day >= 1
            && d.day <= longestMonthLength(d.month);
}

} // namespace kel
