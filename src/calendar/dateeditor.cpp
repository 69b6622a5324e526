// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dateeditor.h"

namespace kel {

namespace {
CalendarDate &dateOf(DatePair &d, int field)
{
    return field <= 3 ? d.birth : d.start;
}
const CalendarDate &dateOf(const DatePair &d, int field)
{
    return field <= 3 ? d.birth : d.start;
}
int partOf(int field)
{
    return (field - 1) % 3;
} // 0 month, 1 day, 2 year
} // namespace

AdjustBarRange adjustBarRangeFor(const DatePair &dates, int field)
{
    const CalendarDate &d = dateOf(dates, field);
    AdjustBarRange s;
    switch (partOf(field)) {
    case 0:
        s = {1, 12, 1, 1, d.month};
        break;
    case 1:
        s = {1, daysInMonth(d.month, d.year), 1, 5, d.day};
        break;
    default:
        s = {FirstYear, LastYear, 1, 10, d.year};
        break;
    }
    return s;
}

int fieldValue(const DatePair &dates, int field)
{
    const CalendarDate &d = dateOf(dates, field);
    switch (partOf(field)) {
    case 0:
        return d.month;
    case 1:
        return d.day;
    default:
        return d.year;
    }
}

std::string fieldText(const DatePair &dates, int field)
{
    const int v = fieldValue(dates, field);
    if (partOf(field) == 0)
        return (v >= 1 && v <= 12) ? MonthAbbrev[v] : "";
    return v == 0 ? std::string() : std::to_string(v);
}

unsigned applyFieldValue(DatePair &dates, int field, int value)
{
    CalendarDate &d = dateOf(dates, field);
    // The value the field already holds changes nothing: writing February
    // back into a February 29 of a common year must not clamp the day the
    // user kept there.
    if (value == fieldValue(dates, field))
        return 0;
    const unsigned self = 1u << field;
    switch (partOf(field)) {
    case 0: {
        d.month = static_cast<std::int16_t>(value);
        unsigned changed = self;
        const int n = daysInMonth(d.month, d.year);
        if (d.day > n) {
            d.day = static_cast<std::int16_t>(n);
            changed |= 1u << (field + 1);
        }
        return changed;
    }
    case 1:
        d.day = static_cast<std::int16_t>(value);
        return self;
    default:
        d.year = static_cast<std::int16_t>(value);
        return self;
    }
}

} // namespace kel
