// SPDX-License-Identifier: GPL-3.0-or-later
// Text and clearing on the window's character grid: cells 8 units wide and
// 14 high, row r and column c (from 1, possibly fractional) at
// ((c - 1) * 8, (r - 1) * 14).
#pragma once

#include "drawing/canvas.h"

#include <string>

namespace kel {

constexpr double cellX(double column)
{
    return (column - 1) * 8;
}
constexpr double cellY(double row)
{
    return (row - 1) * 14;
}

void printAtCell(Canvas &canvas, PaletteColour colour, double row, double column,
                 const std::string &text);
// Centred on the left edge of the column.
void printCentredAtCell(Canvas &canvas, PaletteColour colour, double row, double column,
                        const std::string &text);
// Ends at the left edge of the column.
void printRightAtCell(Canvas &canvas, PaletteColour colour, double row, double column,
                      const std::string &text);
// Fills the block of cells with the background colour, reaching 2 units
// beyond it at the top and left and two cells plus 2 units at the right and
// bottom, so that a shadowed panel of the same place and size goes with it.
void clearTextArea(Canvas &canvas, double row, double column, double rows, double columns);

// A filled panel of whole cells with a dark-grey drop shadow one cell right
// and one row down and a border 2 units wide. The line width is 1 afterwards.
void drawPanel(Canvas &canvas, PaletteColour border, PaletteColour fill, int row, int column,
               int height, int width);

} // namespace kel
