// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 colours everything in the program is drawn in: the standard PC
// palette, by name, and the colours of the three cycles.
#pragma once

#include "model/cycles.h"

#include <array>
#include <cstdint>

namespace kel {

struct Rgb
{
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The palette in its usual order; the dark colours are at half intensity
// (Blue is 0, 0, 128), the light ones at full (LightBlue is 0, 0, 255), and
// Brown is the dark yellow 128, 128, 0.
enum class PaletteColour : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};
constexpr int PaletteSize = 16;

Rgb paletteColour(PaletteColour colour);

// The colour each cycle is drawn in, in the chart, its key and the program's
// pictures.
constexpr PerCycle<PaletteColour> CycleColour {
        {PaletteColour::LightRed, PaletteColour::Green, PaletteColour::LightBlue}};

} // namespace kel
