// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's chart: the three cycle curves over a window of 51 days, the
// Start and End labels and the current-day marker, drawn from the chart
// window's state (model/chartwindow.h).
//
// Drawing goes to a Canvas in the window's logical units; the scroll bars and
// the day panel are the window's: the chart only draws the state it is given,
// whole or as the marker moved from one day to another.
#pragma once

#include "calendar/calendar.h"
#include "drawing/canvas.h"
#include "model/chartwindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace kel {

// The plot view's pale yellow ground, around the white plot area.
constexpr Rgb ChartBackground {255, 255, 224};

// The tops of the day panel's rows (weekday, date, the three cycles) in
// logical units: the window's labels and the chart picture stand on them.
constexpr std::array<double, DayPanelItems> DayPanelRowTops {84, 98, 126, 154, 182};
// The day panel's labels span x DayPanelLeft to DayPanelLeft + DayPanelWidth,
// one row high.
constexpr double DayPanelLeft = 480;
constexpr double DayPanelWidth = 144;

// Horizontal position of day offset d (day - windowStart, -1..51): the 53
// table rows span the plot area x 37..467 edge to edge.
double chartX(double d);
// Vertical position of cycle value v: 0 at y 188, the curves stay within
// y 72..304 so that they keep clear of the current-day label strip.
double chartY(double v);

// The rounded position of the marker for a row of the cycle table (the
// current day's is currentDay - windowStart + 1).
int markerXOfRow(int row);
// The marker's position for the state's current day.
int markerX(const PlotState &state);

// The chart's own words: the captions of the Start and End labels and the
// dates in them and under the marker; English as the program has always
// drawn them unless the window gives its language's.
struct ChartTexts
{
    std::string start = "Start: ";
    std::string end = "End: ";
    std::function<std::string(const CalendarDate &)> shortDate = [](const CalendarDate &d) {
        return shortDateText(d);
    };
};

class Chart
{
public:
    explicit Chart(Canvas &canvas);

    void setTexts(ChartTexts texts) { texts_ = std::move(texts); }
    const ChartTexts &texts() const { return texts_; }

    // Draws what an operation of the chart window changed: nothing, the
    // marker moved from change.markerFrom to the current day, or the whole
    // window (the Start and End labels cleared first).
    void draw(const PlotState &state, const Change &change);

    // The full redraw: plot area, curves, labels and marker.
    void drawChart(const PlotState &state);
    // The marker and its date label for the current day.
    void showDayInfo(const PlotState &state);
    // Removes the marker of `day` (a day of the window) and repairs the
    // curves under it.
    void eraseMarker(const PlotState &state, DayNumber day);
    // Erases the Start and End labels under the frame before a full redraw.
    void clearLabelStrip();

private:
    // Writes a Start/End label with its red box and returns the box's right edge.
    int drawDateLabel(double boxLeft, double column, const std::string &caption,
                      const CalendarDate &date);

    Canvas &canvas_;
    ChartTexts texts_;
};

} // namespace kel
