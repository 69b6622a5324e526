// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's chart: the three cycle curves over a window of 51 days, the
// Start and End labels, the current-day marker with its day panel, and what
// the day bar and the life bar do to the window and the current day.
//
// Drawing goes to a Canvas in the window's logical units; the scroll bars and
// the day panel are reached through PlotControls, so the whole view logic runs
// without widgets in the tests.
#pragma once

#include "calendar/calendar.h"
#include "drawing/canvas.h"
#include "model/cycles.h"

#include <cstdint>
#include <string>

namespace kel {

// Horizontal position of day offset d (day - windowStart, -1..51): the 53
// table rows span the plot area x 37..467 edge to edge.
double chartX(double d);
// Vertical position of cycle value v: 0 at y 188, the curves stay within
// y 72..304 so that they keep clear of the current-day label strip.
double chartY(double v);

struct PlotState
{
    DayNumber birthDayNumber = 0, windowStart = 0, windowEnd = 0, currentDay = 0;
    CalendarDate windowStartDate;
    CycleTable table;
    std::int16_t markerX = 0;
    // The chart's own guard while drawChart runs: the bar handlers it sets
    // off erase no marker. No rule of when the window paints.
    bool redrawBusy = false;
    float daysPerUnit = 52.0f / 430.0f; // single precision, as the layout is defined
    int stepDirection = +1;
};

// The plot view's controls as the chart sees them. The window implements it
// with real scroll bars and labels: setting a bar's position to a new value
// runs the bar's change handler (Chart::dayBarChanged / lifeBarChanged)
// synchronously, and setting it to the value it has runs nothing.
class PlotControls
{
public:
    virtual ~PlotControls() = default;
    virtual void setDayBar(int position) = 0;
    virtual int dayBar() const = 0;
    virtual void setLifeBar(int position) = 0;
    virtual void setDayPanel(
            int item, const std::string &text) = 0; // item 0..4: weekday, date, the three cycles
};

// The day bar's fixed range: positions 1..51 are the window's days, 0 and 52
// step out of the window on either side.
constexpr int DayBarMinimum = -1;
constexpr int DayBarMaximum = 52;

class Chart
{
public:
    Chart(PlotState &state, Canvas &canvas, PlotControls &controls);

    // The full redraw: plot area, curves (filling the cycle table), labels,
    // bar positions, marker and day panel.
    void drawChart();
    // The marker, its date label and the day panel for currentDay.
    void showDayInfo();
    // Removes the marker of the present currentDay and repairs the curves under it.
    void eraseMarker();
    // Erases the Start and End labels under the frame before a full redraw.
    void clearLabelStrip();

    void dayBarChanged(int newPosition);  // change handler of dayScrollBar
    void lifeBarChanged(int newPosition); // change handler of lifeScrollBar

    // Enters the plot view's state: birthDayNumber, windowStart = currentDay =
    // the start day. The window, its end and the cycle table are made
    // consistent at once, so that a bar handler running before the first
    // paint sees a valid chart state.
    void enter(DayNumber birthDay, DayNumber startDay);

    // The life bar's upper limit: the layout's 32767, widened so that every
    // day up to LastDayNumber has a position even for a birth near 1600.
    int lifeBarMaximum() const;

private:
    // windowStartDate and windowEnd for the present windowStart, moving the
    // window back so that it never ends after LastDayNumber.
    void placeWindow();
    int currentRow() const { return state_.currentDay - state_.windowStart + 1; }
    // windowStart <= currentDay <= windowEnd: the rows the marker and its
    // erasing read (the current day's and the one on each side) then lie in
    // the cycle table. The program stops with a message when it fails.
    void requireCurrentDayInWindow() const;
    // Writes a Start/End label with its red box and returns the box's right edge.
    int drawDateLabel(double boxLeft, double column, const std::string &caption,
                      const CalendarDate &date);

    PlotState &state_;
    Canvas &canvas_;
    PlotControls &controls_;
};

} // namespace kel
