// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bars and labels of the plot view as the window provides them:
// like QScrollBar, a bar clamps a new position to its range and runs its
// change handler only when the position really changes.
#pragma once

#include "drawing/chart.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kel::test {

class FakeControls : public PlotControls
{
public:
    Chart *chart = nullptr;
    const PlotState *state = nullptr; // when set, redrawBusy is recorded at each change
    int day = 1;                      // the bars' initial positions in the window's design
    int life = 0;
    int lifeMax = 32767;
    std::array<std::string, 5> panel;
    std::vector<bool> busyAtChange; // redrawBusy as each handler was entered

    void setDayBar(int position) override
    {
        position = std::clamp(position, DayBarMinimum, DayBarMaximum);
        if (position == day)
            return;
        day = position;
        if (state)
            busyAtChange.push_back(state->redrawBusy);
        chart->dayBarChanged(position);
    }
    int dayBar() const override { return day; }
    void setLifeBar(int position) override
    {
        position = std::clamp(position, 0, lifeMax);
        if (position == life)
            return;
        life = position;
        if (state)
            busyAtChange.push_back(state->redrawBusy);
        chart->lifeBarChanged(position);
    }
    void setDayPanel(int item, const std::string &text) override
    {
        panel.at(static_cast<std::size_t>(item)) = text;
    }
};

inline DayNumber Day(int m, int d, int y)
{
    return dateToDayNumber(m, d, y);
}

} // namespace kel::test
