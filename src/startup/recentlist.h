// SPDX-License-Identifier: GPL-3.0-or-later
// The four most recently used birth dates, offered as numbered entries in the
// View menu. Entries are only ever added or moved, never removed.
#pragma once

#include <array>
#include <string>

#include "calendar/calendar.h"

namespace kel {

struct RecentEntry
{
    std::string text;  // dateText of the date; empty for an unused entry
    CalendarDate date; // all zero for an unused entry
};

class RecentList
{
public:
    static constexpr int Size = 4;

    // Fills the list from the settings file's dates. Entries that are empty
    // (month 0) or not valid dates are skipped, so the used entries come first
    // and no month outside 1..12 reaches the name table.
    void load(const std::array<CalendarDate, Size> &dates);

    // Files the current birth date under its display text newFile: a new text
    // goes on top (the oldest falls off a full list), a listed one moves to the
    // top, the top one stays where it is.
    void update(const std::string &newFile, const CalendarDate &birth);

    int count() const { return count_; }
    // Entry i, 0 the most recent; an empty entry outside 0..Size-1.
    const RecentEntry &entry(int i) const;
    // The menu text of entry i: "&1 March 5, 1960", the digit its mnemonic.
    std::string caption(int i) const;
    // The dates as the settings file stores them, unused entries all zero.
    std::array<CalendarDate, Size> dates() const;

private:
    std::array<RecentEntry, Size> entries_ {};
    int count_ = 0;
};

} // namespace kel
