// SPDX-License-Identifier: GPL-3.0-or-later
// The window's logical space. The client area spans x 0..639 to the right and
// y 0..349 downwards whatever its size in pixels: unit 0 lies on the area's
// first pixel and unit 639 (349) on its last edge, so a width of w pixels
// holds w / 639 pixels per unit. The canvas draws in it, the client area
// places its controls in it, and the tests measure in it. Sizes given in
// twips (1/1440 of an inch) become pixels at the screen's logical DPI.
#pragma once

#include <cmath>

namespace kel {

// The last unit across and down: the area's right and bottom edges.
inline constexpr int LogicalRight = 639;
inline constexpr int LogicalBottom = 349;
// The number of units across and down, both edges counted: 640 x 350.
inline constexpr int LogicalWidth = LogicalRight + 1;
inline constexpr int LogicalHeight = LogicalBottom + 1;

// Pixels per logical unit for an area of this many pixels across or down.
constexpr double pixelsPerUnitX(double widthPixels)
{
    return widthPixels / LogicalRight;
}
constexpr double pixelsPerUnitY(double heightPixels)
{
    return heightPixels / LogicalBottom;
}

inline constexpr double TwipsPerInch = 1440;

// Twips at a logical DPI as whole pixels, rounded to the nearest.
inline int twipsToPixels(double twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}
// Pixels at a logical DPI as twips.
constexpr double pixelsToTwips(double pixels, double dpi)
{
    return pixels * TwipsPerInch / dpi;
}

} // namespace kel
