// SPDX-License-Identifier: GPL-3.0-or-later
// The field logic of the date-changing view: six fields (birth month, day,
// year, start month, day, year), the adjust bar's setting for each, and how a
// bar value is written into the dates. No drawing and no controls here.
#pragma once

#include "calendar/calendar.h"

#include <string>

namespace kel {

struct DatePair
{
    CalendarDate birth;
    CalendarDate start;
};

// The adjust bar's range, steps and value for a field (1..6).
struct AdjustBarRange
{
    int minimum = 0;
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
    int value = 0;
};

AdjustBarRange adjustBarRangeFor(const DatePair &dates, int field);

// The value a field holds now.
int fieldValue(const DatePair &dates, int field);

// Label text of a field: "Jan", "5", "1960". Month 0 and number 0 give "".
std::string fieldText(const DatePair &dates, int field);

// Writes a bar value into the field. A month change clamps the day to the
// month's length; a year change keeps the day (29 February may then stand in
// a common year and counts as 1 March). The value the field already holds
// changes nothing. Returns a mask of the fields whose text changed (bit f for
// field f).
unsigned applyFieldValue(DatePair &dates, int field, int value);

// The field after a field (Tab, Enter) and the one before it (Shift+Tab),
// wrapping 6 -> 1 and 1 -> 6.
constexpr int nextField(int field)
{
    return field % 6 + 1;
}
constexpr int previousField(int field)
{
    return (field + 4) % 6 + 1;
}

// The date check: the start date may not be before the birth date.
inline bool datesInOrder(const DatePair &d)
{
    return dateToDayNumber(d.start) - dateToDayNumber(d.birth) >= 0;
}

} // namespace kel
