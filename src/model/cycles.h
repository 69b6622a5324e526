// SPDX-License-Identifier: GPL-3.0-or-later
// The three biorhythm cycles, their values, directions and day states, and
// the cycle table of a chart window.
#pragma once

#include "calendar/calendar.h"

#include <array>
#include <cstdint>

namespace kel {

// The stored value of pi that every cycle computation uses; the charts and
// printouts are defined with it, not with the full-precision constant.
constexpr double CyclePi = 3.14159265359;

constexpr int CycleCount = 3;
// Indexed 1..3: Physical, Emotional, Intellectual.
constexpr std::array<int, 4> CyclePeriod = {0, 23, 28, 33};
constexpr std::array<char, 4> CycleLetter = {' ', 'P', 'E', 'I'};
extern const std::array<const char *, 4> CycleName;

double cycleValue(int period, double phase);
std::int16_t cycleDirection(int period, double phase);
// Nearest integer, halves to the even neighbour.
std::int16_t roundCycleValue(double value);
// The day's state in a cycle, from its rounded value and its direction (1
// rising): one of "High", "Positive-Rising", "Positive-Dropping", "Critical",
// "Negative-Rising", "Negative-Dropping", "Low".
const char *dayStateName(int roundedValue, int direction);

// Rows 0..52 are the days windowStart - 1 .. windowStart + 51; columns 1..3 the cycles.
constexpr int CycleTableRows = 53;
struct CycleTable
{
    double value[CycleTableRows][4] = {};
    std::int16_t direction[CycleTableRows][4] = {};
};

// The phase of the day before the window, reduced once into -1 .. P - 2.
int firstTablePhase(DayNumber windowStart, DayNumber birthDay, int period);
// Stores the value and direction of one cycle on one row of the table, for
// the day at `phase` days into that cycle.
void storeCycleDay(CycleTable &table, int row, int cycle, int phase);
void fillCycleTable(CycleTable &table, DayNumber windowStart, DayNumber birthDay);

enum class TripleKind { None, High, Low, Critical };
// Whether the three rounded values of a table row make a triple day.
TripleKind tripleDay(const CycleTable &table, int row);

} // namespace kel
