// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chartwindow.h"

#include <algorithm>

namespace kel {

Change ChartWindow::enter(DayNumber birthDay, DayNumber startDay)
{
    s_.birthDayNumber = birthDay;
    // The date check keeps the start within the birth day and the last day;
    // a state that slipped past it must still give a drawable chart.
    s_.windowStart = std::clamp(startDay, std::min(birthDay, LastDayNumber), LastDayNumber);
    s_.currentDay = s_.windowStart;
    return windowMoved();
}

int ChartWindow::lifeBarMaximum() const
{
    return std::max<int>(LifeBarLayoutMaximum, LastDayNumber - s_.birthDayNumber + 1);
}

Change ChartWindow::windowMoved()
{
    s_.windowEnd = s_.windowStart + 50;
    if (s_.windowEnd > LastDayNumber) {
        // For a birth in the last 50 days of 2200 this puts the window's start
        // before the birth; those days are drawn as the cycle formula gives
        // them, and the current day is kept on or after the birth elsewhere.
        s_.windowStart -= s_.windowEnd - LastDayNumber;
        s_.windowEnd = LastDayNumber;
    }
    s_.windowStartDate = dayNumberToDate(s_.windowStart);
    fillCycleTable(s_.table, s_.windowStart, s_.birthDayNumber);
    lifeBar_ = std::clamp(currentLifePosition(), LifeBarMinimum, lifeBarMaximum());
    return {Redraw::Window, 0};
}

Change ChartWindow::moveDayBar(int position)
{
    position = std::clamp(position, DayBarMinimum, DayBarMaximum);
    const int delta = position - dayBarPosition();
    if (delta == 0)
        return {};
    const DayNumber from = s_.currentDay;

    if (delta > 0) {
        s_.stepDirection = +1;
        s_.currentDay += delta;
        if (s_.currentDay <= s_.windowEnd)
            return markerMoved(from);
        if (s_.currentDay > LastDayNumber) {
            // The bar goes back onto the last day's row with the marker, so
            // that a forward search started here ends at once.
            s_.currentDay = LastDayNumber;
            s_.stepDirection = -1;
            return markerMoved(from);
        }
        // The overshoot is dropped: the old last day becomes the new first day.
        s_.windowStart += 50;
        s_.currentDay = s_.windowStart;
        return windowMoved();
    }

    s_.stepDirection = -1;
    s_.currentDay += delta;
    // The birth test comes first: a window pinned to end on the last day can
    // start before a birth late in 2200, and a day inside it may still be
    // before the birth.
    if (s_.currentDay < s_.birthDayNumber) {
        s_.currentDay = s_.birthDayNumber;
        s_.stepDirection = +1;
        if (s_.currentDay < s_.windowStart) {
            // A window that starts a day after the birth: the clamped day lies
            // before it, so the window now starts on the birth day.
            s_.windowStart = s_.birthDayNumber;
            return windowMoved();
        }
        return markerMoved(from);
    }
    if (s_.currentDay >= s_.windowStart)
        return markerMoved(from);
    // The overshoot is dropped: the old first day becomes the new last day,
    // unless the birth comes first.
    s_.windowStart = std::max(s_.windowStart - 50, s_.birthDayNumber);
    s_.currentDay = s_.windowStart + 50;
    return windowMoved();
}

Change ChartWindow::moveLifeBar(int position)
{
    position = std::clamp(position, LifeBarMinimum, lifeBarMaximum());
    if (position == lifeBar_)
        return {};
    lifeBar_ = position;
    const int delta = position - currentLifePosition();
    if (delta > 0) {
        s_.stepDirection = +1;
        s_.windowStart += delta;
        if (s_.windowStart + 50 > LastDayNumber)
            s_.windowStart = LastDayNumber - 50;
        // A window pinned to end on the last day may start before a birth
        // late in 2200; the current day never goes before the birth.
        s_.currentDay = std::max(s_.windowStart, s_.birthDayNumber);
        return windowMoved();
    }
    if (delta < 0) {
        s_.stepDirection = -1;
        s_.windowStart = std::max(s_.windowStart + delta, s_.birthDayNumber);
        // A birth late in 2200 leaves fewer than 50 days after the window's
        // start; the window's last day is then the last day of all.
        s_.currentDay = std::min(s_.windowStart + 50, LastDayNumber);
        return windowMoved();
    }
    // The bar, lagging behind, was put onto the current day.
    return {};
}

TripleKind ChartWindow::currentTriple() const
{
    return tripleDay(s_.table, dayBarPosition());
}

bool ChartWindow::searchGoesOn() const
{
    return currentTriple() == TripleKind::None && s_.birthDayNumber < s_.currentDay
            && s_.currentDay < LastDayNumber;
}

SearchStep ChartWindow::searchStep()
{
    SearchStep step;
    step.change = moveDayBar(searchStepPosition());
    step.goesOn = searchGoesOn();
    return step;
}

DayPanelDay dayPanelDay(const PlotState &state)
{
    DayPanelDay day;
    const int row = state.currentDay - state.windowStart + 1;
    day.date = dayNumberToDate(state.currentDay);
    day.weekday = weekdayOf(day.date);
    if (row < 0 || row >= CycleTableRows)
        return day;
    for (const Cycle c : Cycles)
        day.states[c] = dayStateName(roundCycleValue(state.table.value[row][c]),
                                     state.table.direction[row][c]);
    return day;
}

std::array<std::string, DayPanelItems> dayPanelTexts(const PlotState &state)
{
    const DayPanelDay day = dayPanelDay(state);
    std::array<std::string, DayPanelItems> texts;
    texts[static_cast<std::size_t>(DayPanelItem::Weekday)] = weekdayName(day.weekday);
    texts[static_cast<std::size_t>(DayPanelItem::Date)] = dateText(day.date);
    for (const Cycle c : Cycles)
        if (day.states[c])
            texts[static_cast<std::size_t>(DayPanelItem::Physical) + static_cast<std::size_t>(c)] =
                    day.states[c];
    return texts;
}

} // namespace kel
