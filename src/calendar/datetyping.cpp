// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/datetyping.h"

#include <cctype>

namespace kel {

namespace {

bool isMonthField(DateField field)
{
    return partOf(field) == DatePart::Month;
}

// Digits a value of the field can have: two for a month or a day, four for a year.
int mostDigits(DateField field)
{
    return partOf(field) == DatePart::Year ? 4 : 2;
}

// Whether these digits begin a value of the field's range: "0" can still
// become a day, "15" no year from 1600 on.
bool beginsValue(const std::string &digits, DateField field, const AdjustBarRange &range)
{
    if (digits.empty() || static_cast<int>(digits.size()) > mostDigits(field))
        return false;
    const long typed = std::stol(digits);
    long scale = 1;
    for (auto n = digits.size(); n <= static_cast<std::size_t>(mostDigits(field)); ++n) {
        const long low = typed * scale, high = (typed + 1) * scale - 1;
        if (high >= range.minimum && low <= range.maximum)
            return true;
        scale *= 10;
    }
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

MonthNames englishMonthNames()
{
    MonthNames names;
    for (int m = 1; m <= MonthCount; ++m)
        names[m - 1] = monthName(m);
    return names;
}

int monthNamed(const std::string &letters, const MonthNames &names)
{
    if (letters.empty())
        return 0;
    for (int m = 1; m <= 12; ++m) {
        const std::string &name = names[m - 1];
        if (letters.size() > name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < letters.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(letters[i]))
                    == std::tolower(static_cast<unsigned char>(name[i]));
        if (same)
            return m;
    }
    return 0;
}

void DateTyping::end()
{
    typing_ = false;
    pending_ = false;
    typed_.clear();
}

bool DateTyping::expire(std::int64_t nowMs)
{
    if (!typing_ || nowMs - lastKeyAt_ < PauseMs)
        return false;
    end();
    return true;
}

DateTyping::Result DateTyping::valueOfTyped(DateField field, const DatePair &dates)
{
    Result r {true, std::nullopt};
    pending_ = false;
    if (typed_.empty()) {
        r.value = valueBefore_;
    } else if (isLetter(typed_[0])) {
        r.value = monthNamed(typed_, names_);
    } else {
        const AdjustBarRange range = adjustBarRangeFor(dates, field);
        const long n = std::stol(typed_);
        if (n >= range.minimum && n <= range.maximum)
            r.value = static_cast<int>(n);
        else
            pending_ = true;
    }
    // Digits that are no value yet leave the field as the number found it.
    if (!r.value)
        r.value = valueBefore_;
    return r;
}

bool DateTyping::canBegin(const DatePair &dates, DateField field, char key) const
{
    const std::string alone(1, key);
    return isDigit(key) ? beginsValue(alone, field, adjustBarRangeFor(dates, field))
                        : monthNamed(alone, names_) != 0;
}

DateTyping::Result DateTyping::restart(const DatePair &dates, DateField field, char key)
{
    if (!canBegin(dates, field, key))
        return {};
    const std::string alone(1, key);
    // A number that stood as a value leaves it in the field; one that did
    // not left the field as it found it.
    typing_ = true;
    field_ = field;
    valueBefore_ = fieldValue(dates, field);
    typed_ = alone;
    return valueOfTyped(field, dates);
}

DateTyping::Result DateTyping::type(const DatePair &dates, DateField field, char key,
                                    std::int64_t nowMs)
{
    if (!(isDigit(key) || (isLetter(key) && isMonthField(field))))
        return {};
    if (typing_ && (field != field_ || nowMs - lastKeyAt_ >= PauseMs))
        end();
    // Digits and letters do not mix: the other kind starts a number of its own.
    if (typing_ && !typed_.empty() && isDigit(typed_[0]) != isDigit(key))
        end();
    Result r;
    if (typing_) {
        const std::string longer = typed_ + key;
        const bool fits = isDigit(key) ? beginsValue(longer, field, adjustBarRangeFor(dates, field))
                                       : monthNamed(longer, names_) != 0;
        if (fits) {
            typed_ = longer;
            r = valueOfTyped(field, dates);
        } else if (canBegin(dates, field, key)) {
            // A key that cannot lengthen the number begins the next one:
            // "4" then "5" in a day gives 5, as a pause would.
            end();
            r = restart(dates, field, key);
        }
        // Otherwise the key is refused and the number stays as it was: a
        // slip of the finger does not throw away what was typed.
    } else {
        r = restart(dates, field, key);
    }
    if (r.taken)
        lastKeyAt_ = nowMs;
    return r;
}

DateTyping::Result DateTyping::backspace(const DatePair &dates, DateField field, std::int64_t nowMs)
{
    if (typing_ && (field != field_ || nowMs - lastKeyAt_ >= PauseMs))
        end();
    if (!typing_) {
        if (isMonthField(field))
            return {};
        // The value shown is taken as typed, so that its last digit goes.
        typing_ = true;
        field_ = field;
        valueBefore_ = fieldValue(dates, field);
        typed_ = std::to_string(valueBefore_);
    }
    if (!typed_.empty())
        typed_.pop_back();
    lastKeyAt_ = nowMs;
    return valueOfTyped(field, dates);
}

} // namespace kel
