// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search's work for one pass, free of timers: the window waits a
// little over 50 ms between passes, lets its events through, and stops
// calling when this returns false or when Stop was pressed.
#pragma once

#include "drawing/chart.h"

namespace kel {

// Steps the day bar by stepDirection, which runs the day bar's handler and so
// moves the current day (or the window), then tests the new current day's
// row of the cycle table. Returns whether the search goes on: false on a
// triple day (all high, all low or all critical), or once the current day
// has reached birthDayNumber or LastDayNumber.
bool tripleSearchStep(PlotState &state, PlotControls &controls);

} // namespace kel
