// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/triplesearch.h"

namespace kel {

bool TripleSearchStep(PlotState &state, PlotControls &controls)
{
    controls.setDayBar(controls.dayBar() + state.StepDirection);

    const int row = state.CurrentDay - state.WindowStart + 1;
    // The handlers keep the current day inside the window; should that ever
    // fail, ending the search beats reading outside the table.
    if (row < 0 || row >= CycleTableRows)
        return false;
    if (TripleDay(state.Table, row) != TripleKind::None)
        return false;
    return state.BirthDayNumber < state.CurrentDay && state.CurrentDay < LastDayNumber;
}

} // namespace kel
