// SPDX-License-Identifier: GPL-3.0-or-later
// The three biorhythm cycles, their values, directions and day states, and
// the cycle table of a chart window.
#pragma once

#include "calendar/calendar.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kel {

// The stored value of pi that every cycle computation uses; the charts and
// printouts are defined with it, not with the full-precision constant.
constexpr double CyclePi = 3.14159265359;

// The three cycles, in the order in which the chart draws them and its key,
// the day panel and the printout list them.
enum class Cycle { Physical, Emotional, Intellectual };
constexpr int CycleCount = 3;
constexpr std::array<Cycle, CycleCount> Cycles {Cycle::Physical, Cycle::Emotional,
                                                Cycle::Intellectual};

// One value for each cycle, looked up by the cycle.
template<typename T> struct PerCycle
{
    std::array<T, CycleCount> values;

    constexpr T &operator[](Cycle c) { return values[static_cast<std::size_t>(c)]; }
    constexpr const T &operator[](Cycle c) const { return values[static_cast<std::size_t>(c)]; }
    bool operator==(const PerCycle &) const = default;
};

constexpr PerCycle<int> CyclePeriod {{23, 28, 33}};
constexpr PerCycle<char> CycleLetter {{'P', 'E', 'I'}};
extern const PerCycle<const char *> CycleName;

double cycleValue(int period, double phase);
std::int16_t cycleDirection(int period, double phase);
// Nearest integer, halves to the even neighbour.
std::int16_t roundCycleValue(double value);
// The day's state in a cycle, from its rounded value and its direction (1
// rising): one of "High", "Positive-Rising", "Positive-Dropping", "Critical",
// "Negative-Rising", "Negative-Dropping", "Low".
const char *dayStateName(int roundedValue, int direction);

// Rows 0..52 are the days windowStart - 1 .. windowStart + 51; each row holds
// the three cycles.
constexpr int CycleTableRows = 53;
struct CycleTable
{
    std::array<PerCycle<double>, CycleTableRows> value {};
    std::array<PerCycle<std::int16_t>, CycleTableRows> direction {};
};

// The phase of the day before the window, reduced once into -1 .. P - 2.
int firstTablePhase(DayNumber windowStart, DayNumber birthDay, int period);
// Stores the value and direction of one cycle on one row of the table, for
// the day at `phase` days into that cycle.
void storeCycleDay(CycleTable &table, int row, Cycle cycle, int phase);
void fillCycleTable(CycleTable &table, DayNumber windowStart, DayNumber birthDay);

enum class TripleKind { None, High, Low, Critical };
// Whether the three rounded values of a table row make a triple day.
TripleKind tripleDay(const CycleTable &table, int row);

} // namespace kel
