// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search's walk worked out on day numbers alone, without the
// chart: where a search from a day stops, and after how many steps.
#pragma once

#include "calendar/calendar.h"

#include <algorithm>

namespace kel::test {

struct WalkEnd
{
    DayNumber day = 0;
    int steps = 0;
};

// The day moves one at a time in the window [windowStart, windowStart + 50].
// A step out of the window moves the window by 50 days and leaves the day on
// the new window's edge, so that day is tested again; backwards near the
// birth the window starts on the birth day and the day goes to birth + 50.
// The walk stops on a day isTriple accepts, or on the birth day or the last day.
template<class IsTriple>
WalkEnd walkSearch(DayNumber birth, DayNumber current, DayNumber windowStart, int direction,
                   IsTriple isTriple)
{
    DayNumber c = current, w = windowStart;
    for (int steps = 1;; ++steps) {
        if (direction > 0) {
            if (c + 1 <= std::min(w + 50, LastDayNumber)) {
                ++c;
            } else if (c + 1 > LastDayNumber) {
                c = LastDayNumber;
            } else {
                w += 50;
                c = w;
                if (w + 50 > LastDayNumber)
                    w = LastDayNumber - 50;
            }
        } else {
            if (c - 1 < birth) {
                c = birth;
            } else if (c - 1 >= w) {
                --c;
            } else {
                w = std::max(w - 50, birth);
                c = w + 50;
            }
        }
        if (c <= birth || c >= LastDayNumber || isTriple(c))
            return {c, steps};
    }
}

} // namespace kel::test
