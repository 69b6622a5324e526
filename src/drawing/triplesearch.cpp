// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/triplesearch.h"

namespace kel {

bool tripleSearchStep(PlotState &state, PlotControls &controls)
{
    controls.setDayBar(controls.dayBar() + state.stepDirection);

    const int row = state.currentDay - state.windowStart + 1;
    // The handlers keep the current day inside the window; should that ever
    // fail, ending the search beats reading outside the table.
    if (row < 0 || row >= CycleTableRows)
        return false;
    if (tripleDay(state.table, row) != TripleKind::None)
        return false;
    return state.birthDayNumber < state.currentDay && state.currentDay < LastDayNumber;
}

} // namespace kel
