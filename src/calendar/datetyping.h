// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a field of the date-changing view: digits typed in quick
// succession form the day or the year, a month is typed by its number or by
// the first letters of its name, Backspace takes back the last digit or
// letter, and a pause starts a new number. No controls here: the view feeds
// the keys in with the time they came and writes the values that come out
// into the field as it writes a value of the adjust bar.
#pragma once

#include "calendar/dateeditor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kel {

// The twelve months' names a month field is typed by, January first, in
// letters a keyboard without dead keys types ("marz" for "März"); compared
// in any case.
using MonthNames = std::array<std::string, 12>;
// The calendar's own English names.
MonthNames englishMonthNames();

class DateTyping
{
public:
    // A pause of this many milliseconds between two keys starts a new number.
    static constexpr std::int64_t PauseMs = 1000;

    struct Result
    {
        // Whether the key was one the field takes (a digit it can use, a
        // letter of a month's name in a month field, Backspace).
        bool taken = false;
        // The value for the field, when what is typed now stands for one.
        std::optional<int> value;
    };

    // A key's character typed into a field at nowMs, a time in
    // milliseconds on any clock that does not go back.
    Result type(const DatePair &dates, DateField field, char key, std::int64_t nowMs);
    // Backspace: the number typed loses its last digit or letter, and the
    // field gets back the value it had before that key (or the one it had
    // when the number began). With no number being typed, a day or year
    // loses the last digit of the value it shows and typing goes on from
    // there.
    Result backspace(const DatePair &dates, DateField field, std::int64_t nowMs);

    // The number ends: the field was left, set another way, or the pause
    // passed. What was typed and not yet a value is dropped.
    void end();
    // Ends the number when its pause has passed by nowMs; true when it did.
    bool expire(std::int64_t nowMs);
    // The names a month is typed by: English unless set.
    void setMonthNames(MonthNames names) { names_ = std::move(names); }

    // When the number's pause ends (only meaningful while typing()).
    std::int64_t pauseEndsAt() const { return lastKeyAt_ + PauseMs; }
    bool typing() const { return typing_; }

    // The digits typed that are not yet a value of the field ("19" on the
    // way to a year), for its label to show in place of the value; empty
    // when the field shows its value.
    std::string pending() const { return pending_ ? typed_ : std::string(); }

private:
    bool canBegin(const DatePair &dates, DateField field, char key) const;
    Result restart(const DatePair &dates, DateField field, char key);
    Result valueOfTyped(DateField field, const DatePair &dates);

    bool typing_ = false;
    DateField field_ = DateField::BirthMonth;
    std::string typed_;   // the number so far: digits, or letters of a month's name
    int valueBefore_ = 0; // the field's value when the number began
    bool pending_ = false;
    std::int64_t lastKeyAt_ = 0;
    MonthNames names_ = englishMonthNames();
};

// The month whose name begins with these letters, in any case, the first
// of the year when several do ("Ma" March, "May" May, "J" January); 0 when
// none does.
int monthNamed(const std::string &letters, const MonthNames &names = englishMonthNames());

} // namespace kel
