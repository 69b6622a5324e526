// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file kel.ini as text: five "month,day,year" records, the birth
// date and then the four recent birth dates, most recent first. Pure code, so
// that the reader can be tested (and fuzzed) without a file system.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "startup/recentlist.h"

namespace kel {

struct SettingsRecord
{
    CalendarDate birth;
    std::array<CalendarDate, RecentList::Size> recent {}; // used entries first; month 0 = empty
    friend bool operator==(const SettingsRecord &, const SettingsRecord &) = default;
};

// The birth date used when the file holds none that is valid: the rest of the
// program cannot run without one.
constexpr CalendarDate DefaultBirthDate {1, 1, 1970};

// One thing wrong with the file, with what the sentence about it names, so
// that the layer above can say it in the user's language.
struct SettingsProblem
{
    enum class Kind {
        NoDates,           // nothing but blanks
        BirthIncomplete,   // fewer than three numbers
        BirthNotNumber,    // field
        BirthOutOfRange,   // field
        BirthOutsideYears, // record: a real day outside FirstYear..LastYear
        BirthNotValid,     // record
        RecentNotValid,    // recent: the entries left out
        EndsEarly,         // numbersRead
        MoreText,          // text after the fifteen numbers
    };
    struct Entry
    {
        int number = 0;     // 1 for the most recent
        std::string record; // as in the file: "m/d/y"
    };
    Kind kind = Kind::NoDates;
    // The field or the record as the user would recognise it in the file,
    // made safe to show: unprintable bytes as '?', a long run cut short.
    std::string field;
    std::string record;
    std::vector<Entry> recent;
    int numbersRead = 0;
};

// The sentence about one problem in English; the birth date used instead is
// DefaultBirthDate.
std::string problemText(const SettingsProblem &problem);

struct SettingsReadResult
{
    SettingsRecord record;
    // In the order found; empty when the file was fine.
    std::vector<SettingsProblem> problems;
    // The sentences of problems in English, joined by a space: what was wrong
    // and what is used instead.
    std::string problem;
};

// Reads the fifteen numbers of kel.ini. Whatever the text holds, the result has
// a valid birth date and only valid recent dates, the used ones first.
SettingsReadResult parseSettings(std::string_view text);

// Exactly five lines "m,d,y" with CR LF line ends; empty entries as 0,0,0.
std::string formatSettings(const SettingsRecord &record);

} // namespace kel
