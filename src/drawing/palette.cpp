// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/palette.h"

#include <array>

namespace kel {

Rgb paletteColour(PaletteColour colour)
{
    // The rows must stay in the order of the PaletteColour enumerators, whose values are the
    // indexes: Yellow is 14 and picks {255, 255, 0}.
    static constexpr std::array<Rgb, PaletteSize> Palette = {{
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
    // The remainder keeps a value cast from outside the enumeration within the table; 17 would
    // give Blue.
    return Palette[static_cast<std::size_t>(colour) % Palette.size()];
}

} // namespace kel
