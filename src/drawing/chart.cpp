// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/chart.h"

#include "drawing/textgrid.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Coordinates and box edges are whole units; halves go to the even
// neighbour, which is what the layout's numbers were worked out with.
int roundToUnit(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// The plot area's left and right edges; the frame, the zero line and the
// label strip all span them.
constexpr int PlotLeft = 37;
constexpr int PlotRight = 467;
// Its top and bottom edges: a value of +24 lies on the top, -24 on the
// bottom, 0 on the dotted zero line halfway.
constexpr int PlotTop = 49;
constexpr int PlotBottom = 327;
constexpr int ZeroLineY = (PlotTop + PlotBottom) / 2;
// The day marker stops a unit short of both edges.
constexpr int MarkerTop = PlotTop + 2;
constexpr int MarkerBottom = PlotBottom - 2;
// The strip at the bottom of the plot area that holds the current day's
// label; no curve reaches it.
constexpr int LabelStripTop = 305;

// The curves run from the cycle table's first row on the left edge to its
// last on the right one.
constexpr int RowSteps = CycleTableRows - 1;

// Days per horizontal unit, in single precision as the layout is defined: the
// rounded positions of the window's days must match the pointer lines.
constexpr float DaysPerUnit =
        static_cast<float>(RowSteps) / static_cast<float>(PlotRight - PlotLeft);

// The first and last rows of the cycle table that are days of the window;
// the rows before and after them let a marker's neighbours be drawn.
constexpr int FirstDayRow = 1;
constexpr int LastDayRow = CycleTableRows - 2;

// The table row of a day the chart marks. The chart window keeps its current
// day inside the window, so this is the day's own row; it is held to the
// window's rows all the same, so that the marker and its erasing (the day's
// row and the one on each side) read the cycle table and nothing beside it,
// whatever state they are given.
int markedRow(const PlotState &state, DayNumber day)
{
    return static_cast<int>(std::clamp<long>(static_cast<long>(day) - state.windowStart + 1,
                                             FirstDayRow, LastDayRow));
}

} // namespace

double chartX(double d)
{
    return (PlotRight - PlotLeft) * (d + 1) / RowSteps + PlotLeft;
}

double chartY(double v)
{
    return PlotBottom - (PlotBottom - PlotTop) * (v + 24) / 48;
}

int markerXOfRow(int row)
{
    return static_cast<std::int16_t>(
            std::nearbyint(static_cast<float>(row) / DaysPerUnit + PlotLeft));
}

int markerX(const PlotState &state)
{
    return markerXOfRow(markedRow(state, state.currentDay));
}

Chart::Chart(Canvas &canvas) : canvas_(canvas) { }

void Chart::draw(const PlotState &state, const Change &change)
{
    switch (change.redraw) {
    case Redraw::Nothing:
        return;
    case Redraw::Marker:
        eraseMarker(state, change.markerFrom);
        showDayInfo(state);
        return;
    case Redraw::Window:
        clearLabelStrip();
        drawChart(state);
        return;
    }
}

int Chart::drawDateLabel(double boxLeft, double column, const std::string &caption,
                         const CalendarDate &date)
{
    // The box is measured on the caption and date of the window's language.
    const std::string dateText = texts_.shortDate(date);
    const int right = roundToUnit(boxLeft + canvas_.textWidth(caption + dateText) + 3);
    canvas_.fillRect(boxLeft, 333, right, 346, paletteColour(PaletteColour::Red));
    printAtCell(canvas_, PaletteColour::Yellow, 24.75, column, caption);
    canvas_.setTextColour(paletteColour(PaletteColour::White));
    canvas_.writeText(dateText);
    return right;
}

void Chart::drawChart(const PlotState &state)
{
    canvas_.setLineWidth(1);
    canvas_.setLineStyle(LineStyle::Solid);

    canvas_.fillRect(PlotLeft, PlotTop, PlotRight, PlotBottom, paletteColour(PaletteColour::White));
    const CalendarDate endDate = dayNumberToDate(state.windowEnd);

    for (const Cycle c : Cycles) {
        const Rgb colour = paletteColour(CycleColour[c]);
        // The point places the pen, so the first segment has zero length and
        // the polyline starts exactly at the day before the window.
        canvas_.setPoint(chartX(-1), chartY(state.table.value[0][c]), colour);
        for (int row = 0; row < CycleTableRows; ++row)
            canvas_.lineTo(chartX(row - 1), chartY(state.table.value[row][c]), colour);
    }

    drawDateLabel(61, 9, texts_.start, state.windowStartDate);
    const int endRight = drawDateLabel(293, 38, texts_.end, endDate);

    // The pointers start at the first and last day of the window, rounded as
    // the marker is, and end on the outer edges of the two boxes.
    const Rgb blue = paletteColour(PaletteColour::Blue);
    const float firstX = FirstDayRow / DaysPerUnit + PlotLeft;
    const float lastX = LastDayRow / DaysPerUnit + PlotLeft;
    canvas_.line(roundToUnit(firstX), 329, 61, 339, blue);
    canvas_.line(roundToUnit(lastX), 329, endRight, 339, blue);

    showDayInfo(state);
}

void Chart::showDayInfo(const PlotState &state)
{
    const CalendarDate date = dayNumberToDate(state.currentDay);
    const int mx = markerX(state);

    // The label goes left of the marker once it would run past the frame.
    int column = roundToUnit(mx / 8.0 + 3);
    bool labelLeft = false;
    if (column > 46) {
        column -= 16;
        labelLeft = true;
    }

    const std::string label = texts_.shortDate(date);
    const int boxLeft = column * 8 - 11;
    const int boxRight = roundToUnit(boxLeft + canvas_.textWidth(label) + 3);
    canvas_.fillRect(boxLeft, 308, boxRight, 321, paletteColour(PaletteColour::Blue));
    // The label is kept to the strip eraseMarker() clears, so that the
    // clearing fill covers all the label may touch, and a retained drawing
    // list drops the old label instead of keeping it under the fill.
    canvas_.setClip(PlotLeft, LabelStripTop, PlotRight, PlotBottom);
    printAtCell(canvas_, PaletteColour::White, 23, column, label);
    canvas_.clearClip();

    canvas_.line(mx, 315, labelLeft ? boxRight : boxLeft, 315, paletteColour(PaletteColour::Black));

    // Erasing the previous marker cut a gap into the zero line, so it is
    // drawn whole every time.
    canvas_.setLineStyle(LineStyle::Dotted);
    canvas_.line(PlotLeft, ZeroLineY, PlotRight, ZeroLineY, paletteColour(PaletteColour::Black));
    canvas_.line(mx, MarkerTop, mx, MarkerBottom, paletteColour(PaletteColour::LightMagenta));
    canvas_.setLineStyle(LineStyle::Solid);
}

void Chart::eraseMarker(const PlotState &state, DayNumber day)
{
    const int row = markedRow(state, day);
    const int d = row - 1;
    const int mx = markerXOfRow(row);
    canvas_.setLineStyle(LineStyle::Solid);
    canvas_.line(mx, MarkerTop, mx, MarkerBottom, paletteColour(PaletteColour::White));
    // The label, its box and its connector all lie in this strip, which no curve reaches.
    canvas_.fillRect(PlotLeft, LabelStripTop, PlotRight, PlotBottom,
                     paletteColour(PaletteColour::White));
    // The white line cut through every curve; rows 0 and 52 of the table let
    // the two segments beside the marker be drawn again at both window edges.
    // Only the cut is drawn again: elsewhere the segments lie where later
    // curves crossed them, and must stay under those.
    canvas_.setClip(mx, MarkerTop, mx, MarkerBottom);
    for (const Cycle c : Cycles) {
        const Rgb colour = paletteColour(CycleColour[c]);
        const auto &v = state.table.value;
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
    canvas_.fillRect(PlotLeft, 329, PlotRight, 349, canvas_.background());
    canvas_.setLineWidth(2);
    canvas_.line(PlotLeft, 329, PlotRight, 329, paletteColour(PaletteColour::Black));
    canvas_.setLineWidth(1);
}

} // namespace kel
