// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's chart window as a model: the birth day, the window of 51
// days, the current day, the two scroll bars' positions and the rules by
// which a move of either bar, or a step of the triple search, changes them.
// Each operation says what changed, so that whoever shows the chart redraws
// just that: nothing, the marker, or the whole window.
#pragma once

#include "calendar/calendar.h"
#include "model/cycles.h"

#include <array>
#include <string>

namespace kel {

// What the chart shows: read by the drawing, the printout and the picture,
// written only by ChartWindow.
struct PlotState
{
    DayNumber birthDayNumber = 0, windowStart = 0, windowEnd = 0, currentDay = 0;
    CalendarDate windowStartDate;
    CycleTable table;
    int stepDirection = +1; // the way the current day last moved: +1 or -1
};

// The day bar's fixed range: positions 1..51 are the window's days; 52 steps
// out of the window after it, and 0 and -1 (the range starts one below the
// day before the window, as the layout has it) step out before it.
constexpr int DayBarMinimum = -1;
constexpr int DayBarMaximum = 52;
constexpr int DayBarArrow = 1;
constexpr int DayBarPage = 10;
// The life bar: position n is the n-th day of the life, 1 the birth day.
constexpr int LifeBarMinimum = 0;
constexpr int LifeBarLayoutMaximum = 32767;
constexpr int LifeBarArrow = 50;
constexpr int LifeBarPage = 365;

// What an operation changed on the chart.
enum class Redraw {
    Nothing, // no move: the bars stand where they stood
    Marker,  // the current day moved inside the window (or was put back on its day)
    Window,  // the window moved: the whole chart is drawn anew
};

struct Change
{
    Redraw redraw = Redraw::Nothing;
    // For Redraw::Marker: the day whose marker is to be taken away.
    DayNumber markerFrom = 0;

    bool operator==(const Change &) const = default;
};

struct SearchStep
{
    Change change;
    // False on a triple day, or once the birth day or the last day is reached.
    bool goesOn = false;
};

class ChartWindow
{
public:
    // The direction the current day moves in before any move was made: +1
    // when the program starts.
    explicit ChartWindow(int stepDirection = +1) { s_.stepDirection = stepDirection < 0 ? -1 : +1; }

    // Entering the plot view: the window and the current day on the start
    // day (kept within the birth day and the last day), the direction kept.
    Change enter(DayNumber birthDay, DayNumber startDay);
    // The day bar put on a position (clamped to its range, as a scroll bar
    // clamps it); the current day moves by the difference from its own row.
    Change moveDayBar(int position);
    // The life bar put on a position (clamped to its range). The difference
    // is measured from the current day, not from where the bar stood.
    Change moveLifeBar(int position);
    // One step of the triple search: the day bar moved by stepDirection
    // (to searchStepPosition()), then the new current day tested
    // (searchGoesOn()).
    SearchStep searchStep();
    int searchStepPosition() const { return dayBarPosition() + s_.stepDirection; }
    // Whether a search that has just stepped onto the current day goes on:
    // not on a triple day, and not once the birth day or the last day is reached.
    bool searchGoesOn() const;

    // The life bar stands where a move inside the window left it, behind the
    // current day, until the next full redraw brings it onto the current day.
    bool lifeBarLags() const { return lifeBar_ != currentLifePosition(); }
    void catchUpLifeBar() { lifeBar_ = currentLifePosition(); }

    const PlotState &state() const { return s_; }
    int dayBarPosition() const { return s_.currentDay - s_.windowStart + 1; }
    int lifeBarPosition() const { return lifeBar_; }
    // The layout's 32767, widened so that every day up to LastDayNumber has
    // a position even for a birth near 1600.
    int lifeBarMaximum() const;
    // Which triple, if any, the current day is.
    TripleKind currentTriple() const;

private:
    int currentLifePosition() const { return s_.currentDay - s_.birthDayNumber + 1; }
    // The window placed anew from windowStart: its end, its start date, its
    // cycle table, and both bars on the current day.
    Change windowMoved();
    Change markerMoved(DayNumber from) const { return {Redraw::Marker, from}; }

    PlotState s_;
    int lifeBar_ = 0;
};

// The day panel's five texts for the current day: weekday, long date, and
// the state of each cycle.
enum class DayPanelItem { Weekday, Date, Physical, Emotional, Intellectual };
constexpr int DayPanelItems = 5;
std::array<std::string, DayPanelItems> dayPanelTexts(const PlotState &state);

// What the day panel says of the current day, before it is put into words of
// a language: the weekday (1 = Sunday), the date, and each cycle's state as
// the model names it (nullptr for a day outside the cycle table).
struct DayPanelDay
{
    int weekday = 0;
    CalendarDate date;
    PerCycle<const char *> states {};
};
DayPanelDay dayPanelDay(const PlotState &state);

} // namespace kel
