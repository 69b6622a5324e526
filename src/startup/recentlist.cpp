// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/recentlist.h"

namespace kel {

void RecentList::load(const std::array<CalendarDate, Size> &dates)
{
    entries_ = {};
    count_ = 0;
    for (const CalendarDate &d : dates) {
        if (!isValidDate(d))
            continue;
        entries_[count_++] = RecentEntry {dateText(d), d};
    }
}

void RecentList::update(const std::string &newFile, const CalendarDate &birth)
{
    int k = -1;
    for (int i = 0; i < count_; ++i) {
        if (entries_[i].text == newFile) {
            k = i;
            break;
        }
    }
    if (k == 0)
        return;
    if (k < 0) {
        // A new date: with a full list the shift below drops the oldest entry.
        if (count_ < Size)
            ++count_;
        for (int i = count_ - 1; i >= 1; --i)
            entries_[i] = entries_[i - 1];
    } else {
        for (int j = k - 1; j >= 0; --j)
            entries_[j + 1] = entries_[j];
    }
    // The date filed is the birth date itself, never a parse of the text.
    entries_[0] = RecentEntry {newFile, birth};
}

const RecentEntry &RecentList::entry(int i) const
{
    static const RecentEntry None {};
    if (i < 0 || i >= Size)
        return None;
    return entries_[i];
}

std::string RecentList::caption(int i) const
{
    if (i < 0 || i >= Size)
        return {};
    return "&" + std::to_string(i + 1) + " " + entries_[i].text;
}

std::array<CalendarDate, RecentList::Size> RecentList::dates() const
{
    std::array<CalendarDate, Size> dates {};
    for (int i = 0; i < count_; ++i)
        dates[i] = entries_[i].date;
    return dates;
}

} // namespace kel
