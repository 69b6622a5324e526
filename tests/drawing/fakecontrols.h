// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's bars and day panel without widgets: like QScrollBar, a bar
// clamps a new position to its range and moves only when the position really
// changes; a move goes to the chart window, the chart draws what changed, and
// the bars and the panel are then set from the model, as the window does it.
#pragma once

#include "drawing/chart.h"
#include "model/chartwindow.h"

#include <algorithm>
#include <array>
#include <string>

namespace kel::test {

class FakeControls
{
public:
    ChartWindow *window = nullptr;
    Chart *chart = nullptr;
    int day = 1; // the bars' initial positions in the window's design
    int life = 0;
    int lifeMax = LifeBarLayoutMaximum;
    std::array<std::string, DayPanelItems> panel;

    void setDayBar(int position)
    {
        position = std::clamp(position, DayBarMinimum, DayBarMaximum);
        if (position == day)
            return;
        day = position;
        show(window->moveDayBar(position));
    }
    void setLifeBar(int position)
    {
        position = std::clamp(position, LifeBarMinimum, lifeMax);
        if (position == life)
            return;
        life = position;
        show(window->moveLifeBar(position));
    }
    // One pass of the triple search; whether it goes on.
    bool searchStep()
    {
        const SearchStep step = window->searchStep();
        show(step.change);
        return step.goesOn;
    }
    // The bars and the panel from the model.
    void sync()
    {
        lifeMax = window->lifeBarMaximum();
        day = window->dayBarPosition();
        life = window->lifeBarPosition();
        panel = dayPanelTexts(window->state());
    }

private:
    void show(const Change &change)
    {
        chart->draw(window->state(), change);
        sync();
    }
};

inline DayNumber dayNumberOf(int m, int d, int y)
{
    return dateToDayNumber(m, d, y);
}

} // namespace kel::test
