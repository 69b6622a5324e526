// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/canvas.h"

#include <array>

namespace kel {

Rgb paletteColour(int n)
{
    static constexpr std::array<Rgb, 16> Palette = {{
            {0, 0, 0},
            {0, 0, 128},
            {0, 128, 0},
            {0, 128, 128},
            {128, 0, 0},
            {128, 0, 128},
            {128, 128, 0},
            {192, 192, 192},
            {128, 128, 128},
            {0, 0, 255},
            {0, 255, 0},
            {0, 255, 255},
            {255, 0, 0},
            {255, 0, 255},
            {255, 255, 0},
            {255, 255, 255},
    }};
    // The mask keeps the low four bits, so any int lands inside the table: 16 wraps to entry 0
    // (black) and -1 to entry 15 (white).
    return Palette[static_cast<std::size_t>(n & 15)];
}

} // namespace kel
