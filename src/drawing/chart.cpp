// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/chart.h"

#include "drawing/textgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kel {

namespace {

constexpr int White = 15;

// A broken rule of the chart's own state is a fault of the program, not of
// anything the user did; the program stops with a message, in every build,
// rather than draw from memory beside the cycle table.
[[noreturn]] void ChartFault(const char *what, long value)
{
    std::fprintf(stderr, "Kelvane: internal fault in the chart: %s (%ld)\n", what, value);
    std::fflush(stderr);
    std::abort();
}

// Coordinates and box edges are whole units; halves go to the even
// neighbour, which is what the layout's numbers were worked out with.
int RoundToUnit(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

double ChartX(double d)
{
    return 430 * (d + 1) / 52 + 37;
}

double ChartY(double v)
{
    return 327 - 278 * (v + 24) / 48;
}

Chart::Chart(PlotState &state, Canvas &canvas, PlotControls &controls)
    : state_(state), canvas_(canvas), controls_(controls)
{ }

void Chart::Enter(DayNumber birthDay, DayNumber startDay)
{
    state_.BirthDayNumber = birthDay;
    // The date check keeps the start within the birth day and the last day;
    // a state that slipped past it must still give a drawable chart.
    state_.WindowStart = std::clamp(startDay, std::min(birthDay, LastDayNumber), LastDayNumber);
    state_.CurrentDay = state_.WindowStart;
    state_.RedrawBusy = false;
    PlaceWindow();
    FillCycleTable(state_.Table, state_.WindowStart, state_.BirthDayNumber);
}

int Chart::LifeBarMaximum() const
{
    return std::max<int>(32767, LastDayNumber - state_.BirthDayNumber + 1);
}

void Chart::PlaceWindow()
{
    state_.WindowStartDate = DayNumberToDate(state_.WindowStart);
    state_.WindowEnd = state_.WindowStart + 50;
    if (state_.WindowEnd > LastDayNumber) {
        // For a birth in the last 50 days of 2200 this puts the window's start
        // before the birth; those days are drawn as the cycle formula gives
        // them, and the current day is kept on or after the birth elsewhere.
        state_.WindowStart -= state_.WindowEnd - LastDayNumber;
        state_.WindowStartDate = DayNumberToDate(state_.WindowStart);
        state_.WindowEnd = LastDayNumber;
    }
}

int Chart::DrawDateLabel(double boxLeft, double column, const std::string &caption,
                         const CalendarDate &date)
{
    const std::string dateText = ShortDateText(date);
    const int right = RoundToUnit(boxLeft + canvas_.textWidth(caption + dateText) + 3);
    canvas_.fillRect(boxLeft, 333, right, 346, PaletteColour(4));
    PrintAtCell(canvas_, 14, 24.75, column, caption);
    canvas_.setTextColour(PaletteColour(White));
    canvas_.writeText(dateText);
    return right;
}

void Chart::DrawChart()
{
    state_.RedrawBusy = true;
    canvas_.setLineWidth(1);
    canvas_.setLineStyle(LineStyle::Solid);

    canvas_.fillRect(37, 49, 467, 327, PaletteColour(White));
    PlaceWindow();
    const CalendarDate endDate = DayNumberToDate(state_.WindowEnd);

    for (int c = 1; c <= CycleCount; ++c) {
        const int period = CyclePeriod[c];
        const Rgb colour = PaletteColour(CycleColour[c]);
        int t = FirstTablePhase(state_.WindowStart, state_.BirthDayNumber, period);
        // The point places the pen, so the first segment has zero length and
        // the polyline starts exactly at the day before the window.
        canvas_.setPoint(ChartX(-1), ChartY(CycleValue(period, t)), colour);
        for (int j = -1; j <= 51; ++j, ++t) {
            SetCycleEntry(state_.Table, j + 1, c, t);
            canvas_.lineTo(ChartX(j), ChartY(state_.Table.Value[j + 1][c]), colour);
        }
    }

    DrawDateLabel(61, 9, "Start: ", state_.WindowStartDate);
    const int endRight = DrawDateLabel(293, 38, "End: ", endDate);

    // The pointers start at the first and last day of the window, rounded as
    // the marker is, and end on the outer edges of the two boxes.
    const Rgb blue = PaletteColour(1);
    const float firstX = 1 / state_.DaysPerUnit + 37;
    const float lastX = 51 / state_.DaysPerUnit + 37;
    canvas_.line(RoundToUnit(firstX), 329, 61, 339, blue);
    canvas_.line(RoundToUnit(lastX), 329, endRight, 339, blue);

    // Both handlers run from here, see a zero change and do nothing;
    // RedrawBusy tells the day bar's handler that no marker is to be erased.
    controls_.setDayBar(CurrentRow());
    controls_.setLifeBar(state_.CurrentDay - state_.BirthDayNumber + 1);

    ShowDayInfo();
    state_.RedrawBusy = false;
}

void Chart::RequireCurrentDayInWindow() const
{
    if (state_.CurrentDay < state_.WindowStart || state_.CurrentDay > state_.WindowEnd)
        ChartFault("current day outside the window, at offset",
                   static_cast<long>(state_.CurrentDay) - state_.WindowStart);
}

void Chart::ShowDayInfo()
{
    RequireCurrentDayInWindow();
    const int row = CurrentRow();
    const CalendarDate date = DayNumberToDate(state_.CurrentDay);

    // Single precision as the layout was defined: the rounded positions of
    // the window's days must match the pointer lines of DrawChart.
    const float markerX = static_cast<float>(row) / state_.DaysPerUnit + 37;
    state_.MarkerX = static_cast<std::int16_t>(std::nearbyint(markerX));
    const int mx = state_.MarkerX;

    // The label goes left of the marker once it would run past the frame.
    int column = RoundToUnit(mx / 8.0 + 3);
    bool labelLeft = false;
    if (column > 46) {
        column -= 16;
        labelLeft = true;
    }

    const std::string label = ShortDateText(date);
    const int boxLeft = column * 8 - 11;
    const int boxRight = RoundToUnit(boxLeft + canvas_.textWidth(label) + 3);
    canvas_.fillRect(boxLeft, 308, boxRight, 321, PaletteColour(1));
    PrintAtCell(canvas_, White, 23, column, label);

    canvas_.line(mx, 315, labelLeft ? boxRight : boxLeft, 315, PaletteColour(0));

    // Erasing the previous marker cut a gap into the zero line, so it is
    // drawn whole every time.
    canvas_.setLineStyle(LineStyle::Dotted);
    canvas_.line(37, 188, 467, 188, PaletteColour(0));
    canvas_.line(mx, 51, mx, 325, PaletteColour(13));
    canvas_.setLineStyle(LineStyle::Solid);

    controls_.setDayPanel(0, WeekdayName[WeekdayOf(date)]);
    controls_.setDayPanel(1, DateText(date));
    for (int c = 1; c <= CycleCount; ++c)
        controls_.setDayPanel(c + 1,
                              ClassifyDay(RoundCycleValue(state_.Table.Value[row][c]),
                                          state_.Table.Direction[row][c]));
}

void Chart::EraseMarker()
{
    RequireCurrentDayInWindow();
    const int d = state_.CurrentDay - state_.WindowStart;
    canvas_.setLineStyle(LineStyle::Solid);
    canvas_.line(state_.MarkerX, 51, state_.MarkerX, 325, PaletteColour(White));
    // The label, its box and its connector all lie in this strip, which no curve reaches.
    canvas_.fillRect(37, 305, 467, 327, PaletteColour(White));
    // The white line cut through every curve; rows 0 and 52 of the table let
    // the two segments beside the marker be drawn again at both window edges.
    // Only the cut is drawn again: elsewhere the segments lie where later
    // curves crossed them, and must stay under those.
    canvas_.setClip(state_.MarkerX, 51, state_.MarkerX, 325);
    for (int c = 1; c <= CycleCount; ++c) {
        const Rgb colour = PaletteColour(CycleColour[c]);
        const auto &v = state_.Table.Value;
        canvas_.line(ChartX(d - 1), ChartY(v[d][c]), ChartX(d), ChartY(v[d + 1][c]), colour);
        canvas_.lineTo(ChartX(d + 1), ChartY(v[d + 2][c]), colour);
    }
    canvas_.clearClip();
}

void Chart::ClearLabelStrip()
{
    // From the frame's bottom edge down: the pointer lines start on that edge,
    // and a pointer to a box of another width would leave its first pixels
    // there. The edge is drawn again as the frame has it.
    canvas_.fillRect(37, 329, 467, 349, canvas_.background());
    canvas_.setLineWidth(2);
    canvas_.line(37, 329, 467, 329, PaletteColour(0));
    canvas_.setLineWidth(1);
}

void Chart::DayBarChanged(int newPosition)
{
    const int delta = newPosition - CurrentRow();
    // A position equal to the current day's row is the program putting the
    // bar back on the day it shows; erasing here would leave that day
    // without its marker.
    if (delta == 0)
        return;
    if (!state_.RedrawBusy)
        EraseMarker();

    if (delta > 0) {
        state_.StepDirection = +1;
        state_.CurrentDay += delta;
        if (state_.CurrentDay <= state_.WindowEnd) {
            ShowDayInfo();
            return;
        }
        if (state_.CurrentDay > LastDayNumber) {
            state_.CurrentDay = LastDayNumber;
            state_.StepDirection = -1;
            ShowDayInfo();
            // The bar stood past the last day; left there, the next click back
            // would only bring it onto the day it already shows, and a forward
            // search could not move it at all.
            controls_.setDayBar(CurrentRow());
            return;
        }
        // The overshoot is dropped: the old last day becomes the new first day.
        ClearLabelStrip();
        state_.WindowStart += 50;
        state_.CurrentDay = state_.WindowStart;
        DrawChart();
        return;
    }

    state_.StepDirection = -1;
    state_.CurrentDay += delta;
    // The birth test comes first: a window pinned to end on the last day can
    // start before a birth late in 2200, and a day inside it may still be
    // before the birth.
    if (state_.CurrentDay < state_.BirthDayNumber) {
        state_.CurrentDay = state_.BirthDayNumber;
        state_.StepDirection = +1;
        if (state_.CurrentDay < state_.WindowStart) {
            // A window that starts a day after the birth: the clamped day lies
            // before it, so the window now starts on the birth day.
            ClearLabelStrip();
            state_.WindowStart = state_.BirthDayNumber;
            DrawChart();
            return;
        }
        ShowDayInfo();
        // Back onto the birth day's row, so that the next click forward moves
        // the day and a backward search started here ends at once.
        controls_.setDayBar(CurrentRow());
        return;
    }
    if (state_.CurrentDay >= state_.WindowStart) {
        ShowDayInfo();
        return;
    }
    // The overshoot is dropped: the old first day becomes the new last day.
    ClearLabelStrip();
    state_.WindowStart = std::max(state_.WindowStart - 50, state_.BirthDayNumber);
    state_.CurrentDay = state_.WindowStart + 50;
    DrawChart();
}

void Chart::LifeBarChanged(int newPosition)
{
    // Measured from the current day, not from the bar's last position: the
    // bar lags behind day-bar moves inside the window.
    const int delta = newPosition - (state_.CurrentDay - state_.BirthDayNumber + 1);
    if (delta > 0) {
        state_.StepDirection = +1;
        state_.WindowStart += delta;
        if (state_.WindowStart + 50 > LastDayNumber)
            state_.WindowStart = LastDayNumber - 50;
        // A window pinned to end on the last day may start before a birth
        // late in 2200; the current day never goes before the birth.
        state_.CurrentDay = std::max(state_.WindowStart, state_.BirthDayNumber);
        ClearLabelStrip();
        DrawChart();
    } else if (delta < 0) {
        state_.StepDirection = -1;
        state_.WindowStart += delta;
        if (state_.WindowStart < state_.BirthDayNumber)
            state_.WindowStart = state_.BirthDayNumber;
        // A birth late in 2200 leaves fewer than 50 days after the window's
        // start; the window's last day is then the last day of all.
        state_.CurrentDay = std::min(state_.WindowStart + 50, LastDayNumber);
        ClearLabelStrip();
        DrawChart();
    }
}

} // namespace kel
