// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycles.h"

#include <cmath>

namespace kel {

// Turns a day's distance from birth into a sine value and a direction for each cycle.
// fillCycleTable gets a starting phase from firstTablePhase and hands successive phases to
// storeCycleDay. tripleDay rounds the stored values, so its row must be filled first.
const PerCycle<const char *> CycleName {{"Physical", "Emotional", "Intellectual"}};

double cycleValue(int period, double phase)
{
    return 20 * std::sin(2 * CyclePi * phase / period);
}

std::int16_t cycleDirection(int period, double phase)
{
    const double c = std::cos(2 * CyclePi * phase / period);
    return static_cast<std::int16_t>((c > 0) - (c < 0));
}

std::int16_t roundCycleValue(double value)
{
    // In the default rounding mode 4.5 becomes 4, still Critical, while 15.5 becomes 16, already
    // High.
    return static_cast<std::int16_t>(std::nearbyint(value));
}

const char *dayStateName(int roundedValue, int direction)
{
    const int v = roundedValue;
    // A direction of 0 counts as dropping.
    const bool rising = direction == 1;
    if (v >= 16)
        return "High";
    if (v >= 5 && v <= 15)
        return rising ? "Positive-Rising" : "Positive-Dropping";
    if (v >= -4 && v <= 4)
        return "Critical";
    if (v >= -15 && v <= -5)
        return rising ? "Negative-Rising" : "Negative-Dropping";
    return "Low";
}

int firstTablePhase(DayNumber windowStart, DayNumber birthDay, int period)
{
    const long d0 = static_cast<long>(windowStart) - birthDay;
    // Floor, because integer division would truncate toward zero: a window one day before birth
    // has d0 = -1, so q = -1 and period 23 gives phase 21.
    const long q = static_cast<long>(std::floor(static_cast<double>(d0) / period));
    // The final 1 steps back to row 0's day: d0 = 30 with period 23 gives 6.
    return static_cast<int>(d0 - period * q - 1);
}

void storeCycleDay(CycleTable &table, int row, Cycle cycle, int phase)
{
    const int period = CyclePeriod[cycle];
    table.value[row][cycle] = cycleValue(period, phase);
    table.direction[row][cycle] = cycleDirection(period, phase);
}

void fillCycleTable(CycleTable &table, DayNumber windowStart, DayNumber birthDay)
{
    for (const Cycle c : Cycles) {
        int t = firstTablePhase(windowStart, birthDay, CyclePeriod[c]);
        // The phase may run past the period, since sine and cosine repeat.
        for (int row = 0; row < CycleTableRows; ++row, ++t)
            storeCycleDay(table, row, c, t);
    }
}

TripleKind tripleDay(const CycleTable &table, int row)
{
    const int p = roundCycleValue(table.value[row][Cycle::Physical]);
    const int e = roundCycleValue(table.value[row][Cycle::Emotional]);
    const int i = roundCycleValue(table.value[row][Cycle::Intellectual]);
    if (p >= 16 && e >= 16 && i >= 16)
        return TripleKind::High;
    if (p <= -16 && e <= -16 && i <= -16)
        return TripleKind::Low;
    if (std::abs(p) <= 4 && std::abs(e) <= 4 && std::abs(i) <= 4)
        return TripleKind::Critical;
    return TripleKind::None;
}

} // namespace kel
