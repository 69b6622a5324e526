// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dateeditor.h"

#include <algorithm>
#include <optional>

namespace kel {

namespace {
CalendarDate &dateOf(DatePair &d, DateField field)
{
    return isBirthField(field) ? d.birth : d.start;
}
const CalendarDate &dateOf(const DatePair &d, DateField field)
{
    return isBirthField(field) ? d.birth : d.start;
}
} // namespace

namespace {

// A date part found in a format, with the text that stands before it since
// the part before it.
struct FoundPart
{
    DatePart part;
    std::string before;
};

// Appends the quoted text that starts at format[open] (a quote) to text, ''
// standing for one quote; gives the index after the closing quote.
std::size_t readQuoted(const std::string &format, std::size_t open, std::string *text)
{
    std::size_t j = open + 1;
    while (j < format.size()) {
        if (format[j] == '\'') {
            if (j + 1 < format.size() && format[j + 1] == '\'') {
                *text += '\'';
                j += 2;
                continue;
            }
            break;
        }
        *text += format[j++];
    }
    return j + 1;
}

// The date part a run of one letter stands for; none for a weekday ("ddd"
// and longer) or a letter that is not a date part.
std::optional<DatePart> partOfRun(char letter, std::size_t run)
{
    if (letter == 'd' && run <= 2)
        return DatePart::Day;
    if (letter == 'M')
        return DatePart::Month;
    if (letter == 'y')
        return DatePart::Year;
    return std::nullopt;
}

// The order of exactly one month, one day and one year, or none.
DateOrder orderOfParts(const std::array<std::optional<FoundPart>, 3> &found, std::size_t count)
{
    DateOrder order;
    if (count != 3)
        return order;
    for (std::size_t k = 0; k < 3; ++k)
        order.parts[k] = found[k]->part;
    std::array<DatePart, 3> sorted = order.parts;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::array<DatePart, 3> {DatePart::Month, DatePart::Day, DatePart::Year})
        return DateOrder {};
    order.separators = {found[1]->before, found[2]->before};
    return order;
}

} // namespace

DateOrder dateOrderOf(const std::string &format)
{
    std::array<std::optional<FoundPart>, 3> found; // in the order they stand
    std::size_t count = 0;
    std::string text;
    bool skipping = false; // after the weekday, until the next part
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            i = readQuoted(format, i, &text);
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        const std::optional<DatePart> part = partOfRun(c, run);
        if (c == 'd' && run > 2) {
            skipping = true;
        } else if (part) {
            if (count < found.size())
                found[count] = FoundPart {*part, skipping || count == 0 ? std::string() : text};
            ++count;
            skipping = false;
        } else {
            text.append(run, c);
            i += run;
            continue;
        }
        text.clear();
        i += run;
    }
    return orderOfParts(found, count);
}

AdjustBarRange adjustBarRangeFor(const DatePair &dates, DateField field)
{
    const CalendarDate &d = dateOf(dates, field);
    switch (partOf(field)) {
    case DatePart::Month:
        return {1, 12, 1, 1, d.month};
    case DatePart::Day:
        return {1, daysInMonth(d.month, d.year), 1, 5, d.day};
    case DatePart::Year:
        break;
    }
    return {FirstYear, LastYear, 1, 10, d.year};
}

int fieldValue(const DatePair &dates, DateField field)
{
    const CalendarDate &d = dateOf(dates, field);
    switch (partOf(field)) {
    case DatePart::Month:
        return d.month;
    case DatePart::Day:
        return d.day;
    case DatePart::Year:
        break;
    }
    return d.year;
}

std::string fieldText(const DatePair &dates, DateField field)
{
    const int v = fieldValue(dates, field);
    if (partOf(field) == DatePart::Month)
        return monthAbbrev(v);
    return v == 0 ? std::string() : std::to_string(v);
}

DateFieldSet applyFieldValue(DatePair &dates, DateField field, int value)
{
    CalendarDate &d = dateOf(dates, field);
    // The value the field already holds changes nothing: writing February
    // back into a February 29 of a common year must not clamp the day the
    // user kept there.
    if (value == fieldValue(dates, field))
        return 0;
    const DateFieldSet self = fieldBit(field);
    switch (partOf(field)) {
    case DatePart::Month: {
        d.month = static_cast<std::int16_t>(value);
        DateFieldSet changed = self;
        const int n = daysInMonth(d.month, d.year);
        if (d.day > n) {
            d.day = static_cast<std::int16_t>(n);
            changed |= fieldBit(dateField(isBirthField(field), DatePart::Day));
        }
        return changed;
    }
    case DatePart::Day:
        d.day = static_cast<std::int16_t>(value);
        return self;
    case DatePart::Year:
        break;
    }
    d.year = static_cast<std::int16_t>(value);
    return self;
}

std::array<DateField, DateFieldCount> fieldsInOrder(const DateOrder &order)
{
    std::array<DateField, DateFieldCount> fields {};
    for (int k = 0; k < 3; ++k) {
        fields[k] = dateField(true, order.parts[k]);
        fields[k + 3] = dateField(false, order.parts[k]);
    }
    return fields;
}

namespace {
DateField fieldBeside(DateField field, const DateOrder &order, int step)
{
    const auto fields = fieldsInOrder(order);
    const auto at = std::find(fields.begin(), fields.end(), field) - fields.begin();
    return fields[(at + step + DateFieldCount) % DateFieldCount];
}
} // namespace

DateField nextField(DateField field, const DateOrder &order)
{
    return fieldBeside(field, order, 1);
}

DateField previousField(DateField field, const DateOrder &order)
{
    return fieldBeside(field, order, -1);
}

} // namespace kel
