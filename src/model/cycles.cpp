// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycles.h"

#include <cmath>

namespace kel {

// Models each cycle as a sine wave of height 20, with days since birth as the phase.
// fillCycleTable gets a starting phase from firstTablePhase, then setCycleEntry stores unrounded
// values with their directions. tripleDay rounds them when it reads a row, while classifyDay
// expects a value already rounded.
const std::array<const char *, 4> CycleName = {"", "Physical", "Emotional", "Intellectual"};

double cycleValue(int period, double phase)
{
    return 20 * std::sin(2 * CyclePi * phase / period);
}

// The sign of the slope. CyclePi lies slightly above pi, so the 28-day cycle's peak at phase 7
// gives -1, not 0.
std::int16_t cycleDirection(int period, double phase)
{
    const double c = std::cos(2 * CyclePi * phase / period);
    return static_cast<std::int16_t>((c > 0) - (c < 0));
}

std::int16_t roundCycleValue(double value)
{
    return static_cast<std::int16_t>(std::nearbyint(value));
}

// The bands leave no gaps because v is whole. An r of 0 counts as dropping.
const char *classifyDay(int v, int r)
{
    if (v >= 16)
        return "High";
    if (v >= 5 && v <= 15)
        return r == 1 ? "Positive-Rising" : "Positive-Dropping";
    if (v >= -4 && v <= 4)
        return "Critical";
    if (v >= -15 && v <= -5)
        return r == 1 ? "Negative-Rising" : "Negative-Dropping";
    return "Low";
}

int firstTablePhase(DayNumber windowStart, DayNumber birthDay, int period)
{
    const long d0 = static_cast<long>(windowStart) - birthDay;
    // Rounding down keeps days before birth in range: d0 = -5 with period 23 gives q = -1 and
    // phase 17; truncation would give -6.
    const long q = static_cast<long>(std::floor(static_cast<double>(d0) / period));
    return static_cast<int>(d0 - period * q - 1);
}

void setCycleEntry(CycleTable &table, int k, int c, int t)
{
    const int p = CyclePeriod[c];
    table.value[k][c] = cycleValue(p, t);
    table.direction[k][c] = cycleDirection(p, t);
}

void fillCycleTable(CycleTable &table, DayNumber windowStart, DayNumber birthDay)
{
    for (int c = 1; c <= CycleCount; ++c) {
        int t = firstTablePhase(windowStart, birthDay, CyclePeriod[c]);
        // The phase may run past the period, as the sine repeats.
        for (int k = 0; k < CycleTableRows; ++k, ++t)
            setCycleEntry(table, k, c, t);
    }
}

TripleKind tripleDay(const CycleTable &table, int row)
{
    const int p = roundCycleValue(table.value[row][1]);
    const int e = roundCycleValue(table.value[row][2]);
    const int i = roundCycleValue(table.value[row][3]);
    if (p >= 16 && e >= 16 && i >= 16)
        return TripleKind::High;
    if (p <= -16 && e <= -16 && i <= -16)
        return TripleKind::Low;
    if (std::abs(p) <= 4 && std::abs(e) <= 4 && std::abs(i) <= 4)
        return TripleKind::Critical;
    return TripleKind::None;
}

} // namespace kel
