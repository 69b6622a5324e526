// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates, Julian day numbers, weekdays and the date texts.
// Pure arithmetic for the Gregorian years 1600 to 2200; nothing here validates.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

using DayNumber = std::int32_t;

struct CalendarDate
{
    std::int16_t month = 0; // 1..12, 0 only in an empty recent entry
    std::int16_t day = 0;   // 1..31
    std::int16_t year = 0;  // full year
    friend bool operator==(const CalendarDate &, const CalendarDate &) = default;
};

constexpr int MonthCount = 12;
constexpr int WeekdayCount = 7;

// The calendar's own numbers: month 1 = January .. 12 = December, weekday
// 1 = Sunday .. 7 = Saturday. Outside those the name is empty (an empty recent
// entry has month 0), so no caller can read beside the tables.
const char *monthName(int month);     // "January"
const char *monthAbbrev(int month);   // "Jan"
const char *weekdayName(int weekday); // "Sunday"

constexpr int FirstYear = 1600;
constexpr int LastYear = 2200;

DayNumber dateToDayNumber(int month, int day, int year);
inline DayNumber dateToDayNumber(const CalendarDate &d)
{
    return dateToDayNumber(d.month, d.day, d.year);
}
CalendarDate dayNumberToDate(DayNumber j);

// Day number of 31 December 2200, the last day any view or search reaches.
constexpr DayNumber LastDayNumber = 2524958;

int weekdayOf(int month, int day, int year);
inline int weekdayOf(const CalendarDate &d)
{
    return weekdayOf(d.month, d.day, d.year);
}
bool isLeapYear(int year);
int daysInMonth(int month, int year);

// "January 5, 1999"; empty when month is 0.
std::string dateText(int month, int day, int year);
inline std::string dateText(const CalendarDate &d)
{
    return dateText(d.month, d.day, d.year);
}
// "Jan 5, 1999"
std::string shortDateText(int month, int day, int year);
inline std::string shortDateText(const CalendarDate &d)
{
    return shortDateText(d.month, d.day, d.year);
}

// The most days a month ever has: 29 for February.
int longestMonthLength(int month);

// True for a date the program can hold: a year from 1600 to 2200, a month
// 1..12 and a day up to the longest length of its month. The date editor
// keeps February 29 when the year steps to a common year (the day then counts
// as March 1), so that day belongs to every year; these are exactly the dates
// the editor can confirm, and so the dates the settings file may hold.
bool isValidDate(const CalendarDate &d);

} // namespace kel
