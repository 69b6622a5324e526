// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/chart.h"

#include "drawing/textgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kel {

namespace {

// A broken rule of the chart's own state is a fault of the program, not of
// anything the user did; the program stops with a message, in every build,
// rather than draw from memory beside the cycle table.
[[noreturn]] void chartFault(const char *what, long value)
{
    std::fprintf(stderr, "Kelvane: internal fault in the chart: %s (%ld)\n", what, value);
    std::fflush(stderr);
    std::abort();
}

// Coordinates and box edges are whole units; halves go to the even
// neighbour, which is what the layout's numbers were worked out with.
int roundToUnit(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

double chartX(double d)
{
    return 430 * (d + 1) / 52 + 37;
}

double chartY(double v)
{
    return 327 - 278 * (v + 24) / 48;
}

Chart::Chart(PlotState &state, Canvas &canvas, PlotControls &controls)
    : state_(state), canvas_(canvas), controls_(controls)
{ }

void Chart::enter(DayNumber birthDay, DayNumber startDay)
{
    state_.birthDayNumber = birthDay;
    // The date check keeps the start within the birth day and the last day;
    // a state that slipped past it must still give a drawable chart.
    state_.windowStart = std::clamp(startDay, std::min(birthDay, LastDayNumber), LastDayNumber);
    state_.currentDay = state_.windowStart;
    state_.redrawBusy = false;
    placeWindow();
    fillCycleTable(state_.table, state_.windowStart, state_.birthDayNumber);
}

int Chart::lifeBarMaximum() const
{
    return std::max<int>(32767, LastDayNumber - state_.birthDayNumber + 1);
}

void Chart::placeWindow()
{
    state_.windowStartDate = dayNumberToDate(state_.windowStart);
    state_.windowEnd = state_.windowStart + 50;
    if (state_.windowEnd > LastDayNumber) {
        // For a birth in the last 50 days of 2200 this puts the window's start
        // before the birth; those days are drawn as the cycle formula gives
        // them, and the current day is kept on or after the birth elsewhere.
        state_.windowStart -= state_.windowEnd - LastDayNumber;
        state_.windowStartDate = dayNumberToDate(state_.windowStart);
        state_.windowEnd = LastDayNumber;
    }
}

int Chart::drawDateLabel(double boxLeft, double column, const std::string &caption,
                         const CalendarDate &date)
{
    const std::string dateText = shortDateText(date);
    const int right = roundToUnit(boxLeft + canvas_.textWidth(caption + dateText) + 3);
    canvas_.fillRect(boxLeft, 333, right, 346, paletteColour(PaletteColour::Red));
    printAtCell(canvas_, PaletteColour::Yellow, 24.75, column, caption);
    canvas_.setTextColour(paletteColour(PaletteColour::White));
    canvas_.writeText(dateText);
    return right;
}

void Chart::drawChart()
{
    state_.redrawBusy = true;
    canvas_.setLineWidth(1);
    canvas_.setLineStyle(LineStyle::Solid);

    canvas_.fillRect(37, 49, 467, 327, paletteColour(PaletteColour::White));
    placeWindow();
    const CalendarDate endDate = dayNumberToDate(state_.windowEnd);

    for (int c = 1; c <= CycleCount; ++c) {
        const int period = CyclePeriod[c];
        const Rgb colour = paletteColour(CycleColour[c]);
        int t = firstTablePhase(state_.windowStart, state_.birthDayNumber, period);
        // The point places the pen, so the first segment has zero length and
        // the polyline starts exactly at the day before the window.
        canvas_.setPoint(chartX(-1), chartY(cycleValue(period, t)), colour);
        for (int j = -1; j <= 51; ++j, ++t) {
            setCycleEntry(state_.table, j + 1, c, t);
            canvas_.lineTo(chartX(j), chartY(state_.table.value[j + 1][c]), colour);
        }
    }

    drawDateLabel(61, 9, "Start: ", state_.windowStartDate);
    const int endRight = drawDateLabel(293, 38, "End: ", endDate);

    // The pointers start at the first and last day of the window, rounded as
    // the marker is, and end on the outer edges of the two boxes.
    const Rgb blue = paletteColour(PaletteColour::Blue);
    const float firstX = 1 / state_.daysPerUnit + 37;
    const float lastX = 51 / state_.daysPerUnit + 37;
    canvas_.line(roundToUnit(firstX), 329, 61, 339, blue);
    canvas_.line(roundToUnit(lastX), 329, endRight, 339, blue);

    // Both handlers run from here, see a zero change and do nothing;
    // redrawBusy tells the day bar's handler that no marker is to be erased.
    controls_.setDayBar(currentRow());
    controls_.setLifeBar(state_.currentDay - state_.birthDayNumber + 1);

    showDayInfo();
    state_.redrawBusy = false;
}

void Chart::requireCurrentDayInWindow() const
{
    if (state_.currentDay < state_.windowStart || state_.currentDay > state_.windowEnd)
        chartFault("current day outside the window, at offset",
                   static_cast<long>(state_.currentDay) - state_.windowStart);
}

void Chart::showDayInfo()
{
    requireCurrentDayInWindow();
    const int row = currentRow();
    const CalendarDate date = dayNumberToDate(state_.currentDay);

    // Single precision as the layout was defined: the rounded positions of
    // the window's days must match the pointer lines of drawChart.
    const float markerX = static_cast<float>(row) / state_.daysPerUnit + 37;
    state_.markerX = static_cast<std::int16_t>(std::nearbyint(markerX));
    const int mx = state_.markerX;

    // The label goes left of the marker once it would run past the frame.
    int column = roundToUnit(mx / 8.0 + 3);
    bool labelLeft = false;
    if (column > 46) {
        column -= 16;
        labelLeft = true;
    }

    const std::string label = shortDateText(date);
    const int boxLeft = column * 8 - 11;
    const int boxRight = roundToUnit(boxLeft + canvas_.textWidth(label) + 3);
    canvas_.fillRect(boxLeft, 308, boxRight, 321, paletteColour(PaletteColour::Blue));
    // The label is kept to the strip eraseMarker() clears, so that the
    // clearing fill covers all the label may touch, and a retained drawing
    // list drops the old label instead of keeping it under the fill.
    canvas_.setClip(37, 305, 467, 327);
    printAtCell(canvas_, PaletteColour::White, 23, column, label);
    canvas_.clearClip();

    canvas_.line(mx, 315, labelLeft ? boxRight : boxLeft, 315, paletteColour(PaletteColour::Black));

    // Erasing the previous marker cut a gap into the zero line, so it is
    // drawn whole every time.
    canvas_.setLineStyle(LineStyle::Dotted);
    canvas_.line(37, 188, 467, 188, paletteColour(PaletteColour::Black));
    canvas_.line(mx, 51, mx, 325, paletteColour(PaletteColour::LightMagenta));
    canvas_.setLineStyle(LineStyle::Solid);

    controls_.setDayPanel(0, WeekdayName[weekdayOf(date)]);
    controls_.setDayPanel(1, dateText(date));
    for (int c = 1; c <= CycleCount; ++c)
        controls_.setDayPanel(c + 1,
                              classifyDay(roundCycleValue(state_.table.value[row][c]),
                                          state_.table.direction[row][c]));
}

void Chart::eraseMarker()
{
    requireCurrentDayInWindow();
    const int d = state_.currentDay - state_.windowStart;
    canvas_.setLineStyle(LineStyle::Solid);
    canvas_.line(state_.markerX, 51, state_.markerX, 325, paletteColour(PaletteColour::White));
    // The label, its box and its connector all lie in this strip, which no curve reaches.
    canvas_.fillRect(37, 305, 467, 327, paletteColour(PaletteColour::White));
    // The white line cut through every curve; rows 0 and 52 of the table let
    // the two segments beside the marker be drawn again at both window edges.
    // Only the cut is drawn again: elsewhere the segments lie where later
    // curves crossed them, and must stay under those.
    canvas_.setClip(state_.markerX, 51, state_.markerX, 325);
    for (int c = 1; c <= CycleCount; ++c) {
        const Rgb colour = paletteColour(CycleColour[c]);
        const auto &v = state_.table.value;
        canvas_.line(chartX(d - 1), chartY(v[d][c]), chartX(d), chartY(v[d + 1][c]), colour);
        canvas_.lineTo(chartX(d + 1), chartY(v[d + 2][c]), colour);
    }
    canvas_.clearClip();
}

void Chart::clearLabelStrip()
{
    // From the frame's bottom edge down: the pointer lines start on that edge,
    // and a pointer to a box of another width would leave its first pixels
    // there. The edge is drawn again as the frame has it.
    canvas_.fillRect(37, 329, 467, 349, canvas_.background());
    canvas_.setLineWidth(2);
    canvas_.line(37, 329, 467, 329, paletteColour(PaletteColour::Black));
    canvas_.setLineWidth(1);
}

void Chart::dayBarChanged(int newPosition)
{
    const int delta = newPosition - currentRow();
    // A position equal to the current day's row is the program putting the
    // bar back on the day it shows; erasing here would leave that day
    // without its marker.
    if (delta == 0)
        return;
    if (!state_.redrawBusy)
        eraseMarker();

    if (delta > 0) {
        state_.stepDirection = +1;
        state_.currentDay += delta;
        if (state_.currentDay <= state_.windowEnd) {
            showDayInfo();
            return;
        }
        if (state_.currentDay > LastDayNumber) {
            state_.currentDay = LastDayNumber;
            state_.stepDirection = -1;
            showDayInfo();
            // The bar stood past the last day; left there, the next click back
            // would only bring it onto the day it already shows, and a forward
            // search could not move it at all.
            controls_.setDayBar(currentRow());
            return;
        }
        // The overshoot is dropped: the old last day becomes the new first day.
        clearLabelStrip();
        state_.windowStart += 50;
        state_.currentDay = state_.windowStart;
        drawChart();
        return;
    }

    state_.stepDirection = -1;
    state_.currentDay += delta;
    // The birth test comes first: a window pinned to end on the last day can
    // start before a birth late in 2200, and a day inside it may still be
    // before the birth.
    if (state_.currentDay < state_.birthDayNumber) {
        state_.currentDay = state_.birthDayNumber;
        state_.stepDirection = +1;
        if (state_.currentDay < state_.windowStart) {
            // A window that starts a day after the birth: the clamped day lies
            // before it, so the window now starts on the birth day.
            clearLabelStrip();
            state_.windowStart = state_.birthDayNumber;
            drawChart();
            return;
        }
        showDayInfo();
        // Back onto the birth day's row, so that the next click forward moves
        // the day and a backward search started here ends at once.
        controls_.setDayBar(currentRow());
        return;
    }
    if (state_.currentDay >= state_.windowStart) {
        showDayInfo();
        return;
    }
    // The overshoot is dropped: the old first day becomes the new last day.
    clearLabelStrip();
    state_.windowStart = std::max(state_.windowStart - 50, state_.birthDayNumber);
    state_.currentDay = state_.windowStart + 50;
    drawChart();
}

void Chart::lifeBarChanged(int newPosition)
{
    // Measured from the current day, not from the bar's last position: the
    // bar lags behind day-bar moves inside the window.
    const int delta = newPosition - (state_.currentDay - state_.birthDayNumber + 1);
    if (delta > 0) {
        state_.stepDirection = +1;
        state_.windowStart += delta;
        if (state_.windowStart + 50 > LastDayNumber)
            state_.windowStart = LastDayNumber - 50;
        // A window pinned to end on the last day may start before a birth
        // late in 2200; the current day never goes before the birth.
        state_.currentDay = std::max(state_.windowStart, state_.birthDayNumber);
        clearLabelStrip();
        drawChart();
    } else if (delta < 0) {
        state_.stepDirection = -1;
        state_.windowStart += delta;
        if (state_.windowStart < state_.birthDayNumber)
            state_.windowStart = state_.birthDayNumber;
        // A birth late in 2200 leaves fewer than 50 days after the window's
        // start; the window's last day is then the last day of all.
        state_.currentDay = std::min(state_.windowStart + 50, LastDayNumber);
        clearLabelStrip();
        drawChart();
    }
}

} // namespace kel
