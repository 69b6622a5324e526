// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file kel.ini as text: five "month,day,year" records, the birth
// date and then the four recent birth dates, most recent first. Pure code, so
// that the reader can be tested (and fuzzed) without a file system.
#pragma once

#include <array>
#include <string>
#include <string_view>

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

struct SettingsReadResult
{
    SettingsRecord record;
    // Empty when the file was fine; otherwise a sentence or two for the user
    // saying what was wrong and what is used instead.
    std::string problem;
};

// Reads the fifteen numbers of kel.ini. Whatever the text holds, the result has
// a valid birth date and only valid recent dates, the used ones first.
SettingsReadResult parseSettings(std::string_view text);

// Exactly five lines "m,d,y" with CR LF line ends; empty entries as 0,0,0.
std::string formatSettings(const SettingsRecord &record);

} // namespace kel
