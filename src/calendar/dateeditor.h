// SPDX-License-Identifier: GPL-3.0-or-later
// The field logic of the date-changing view: six fields (birth month, day,
// year, start month, day, year), the adjust bar's setting for each, how a
// bar value is written into the dates, and the order the fields stand in on
// the screen. No drawing and no controls here.
#pragma once

#include "calendar/calendar.h"

#include <array>
#include <string>

namespace kel {

struct DatePair
{
    CalendarDate birth;
    CalendarDate start;
};

// The six fields, the birth date's three before the start date's.
enum class DateField { BirthMonth, BirthDay, BirthYear, StartMonth, StartDay, StartYear };
constexpr int DateFieldCount = 6;
constexpr std::array<DateField, DateFieldCount> AllDateFields = {
        DateField::BirthMonth, DateField::BirthDay, DateField::BirthYear,
        DateField::StartMonth, DateField::StartDay, DateField::StartYear};

// The part of a date a field holds.
enum class DatePart { Month, Day, Year };

constexpr int indexOf(DateField field)
{
    return static_cast<int>(field);
}
constexpr bool isBirthField(DateField field)
{
    return indexOf(field) < 3;
}
constexpr DatePart partOf(DateField field)
{
    return static_cast<DatePart>(indexOf(field) % 3);
}
constexpr DateField dateField(bool birth, DatePart part)
{
    return static_cast<DateField>((birth ? 0 : 3) + static_cast<int>(part));
}

// A set of fields, as applyFieldValue reports the ones whose text changed.
using DateFieldSet = unsigned;
constexpr DateFieldSet fieldBit(DateField field)
{
    return 1u << indexOf(field);
}

// How the locale writes a date: its three parts from left to right and the
// text between the first and second and between the second and third
// (", " in "March 15, 1960", ". " in "15. März 1960").
struct DateOrder
{
    std::array<DatePart, 3> parts = {DatePart::Month, DatePart::Day, DatePart::Year};
    std::array<std::string, 2> separators = {" ", ", "};
    bool dayFirst() const { return parts[0] == DatePart::Day; }
};

// The order in a date format of the kind QLocale::dateFormat gives ("d",
// "dd" the day, "M".."MMMM" the month, "yy", "yyyy" the year, text in single
// quotes taken as it stands); the weekday ("ddd", "dddd") and whatever
// stands beside it are left out. A format without all three parts gives
// the month, day, year order.
DateOrder dateOrderOf(const std::string &format);

// The adjust bar's range, steps and value for a field.
struct AdjustBarRange
{
    int minimum = 0;
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
    int value = 0;
};

AdjustBarRange adjustBarRangeFor(const DatePair &dates, DateField field);

// The value a field holds now.
int fieldValue(const DatePair &dates, DateField field);

// Label text of a field: "Jan", "5", "1960". Month 0 and number 0 give "".
std::string fieldText(const DatePair &dates, DateField field);

// Writes a bar value into the field. A month change clamps the day to the
// month's length; a year change keeps the day (29 February may then stand in
// a common year and counts as 1 March). The value the field already holds
// changes nothing. Returns the fields whose text changed.
DateFieldSet applyFieldValue(DatePair &dates, DateField field, int value);

// The fields from left to right as they stand on the screen, the birth
// date's before the start date's.
std::array<DateField, DateFieldCount> fieldsInOrder(const DateOrder &order);

// The field after a field (Tab, Enter) and the one before it (Shift+Tab) in
// the order they stand on the screen, wrapping from the start date's last to
// the birth date's first and back.
DateField nextField(DateField field, const DateOrder &order = {});
DateField previousField(DateField field, const DateOrder &order = {});

// The date check: the start date may not be before the birth date.
inline bool datesInOrder(const DatePair &d)
{
    return dateToDayNumber(d.start) - dateToDayNumber(d.birth) >= 0;
}

} // namespace kel
