// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/textgrid.h"

namespace kel {

// Turns character-grid positions into canvas coordinates and draws there: three text routines, a
// clearing routine and a panel routine, each complete in itself. The text routines differ only in
// how far they shift x to the left of the column's edge: by nothing, by half the measured width,
// or by all of it. They leave their text colour set on the canvas.
void printAtCell(Canvas &canvas, PaletteColour colour, double row, double column,
                 const std::string &text)
{
    canvas.setPosition(cellX(column), cellY(row));
    canvas.setTextColour(paletteColour(colour));
    canvas.writeText(text);
}

void printCentredAtCell(Canvas &canvas, PaletteColour colour, double row, double column,
                        const std::string &text)
{
    const double w = canvas.textWidth(text);
    canvas.setPosition(cellX(column) - w / 2, cellY(row));
    canvas.setTextColour(paletteColour(colour));
    canvas.writeText(text);
}

void printRightAtCell(Canvas &canvas, PaletteColour colour, double row, double column,
                      const std::string &text)
{
    const double w = canvas.textWidth(text);
    canvas.setPosition(cellX(column) - w, cellY(row));
    canvas.setTextColour(paletteColour(colour));
    canvas.writeText(text);
}

void clearTextArea(Canvas &canvas, double row, double column, double rows, double columns)
{
    // Row 8, column 55, 13 rows and 19 columns clear from (430, 96) to (602, 310).
    canvas.fillRect((column - 1) * 8 - 2, (row - 1) * 14 - 2, (column + columns + 1) * 8 + 2,
                    (row + rows + 1) * 14 + 2, canvas.background());
}

void drawPanel(Canvas &canvas, PaletteColour border, PaletteColour fill, int row, int column,
               int height, int width)
{
    const double x0 = (column - 1) * 8;
    const double y0 = (row - 1) * 14;
    const double x1 = (column + width - 1) * 8;
    const double y1 = (row + height - 1) * 14;
    canvas.fillRect(x0 + 8, y0 + 14, x1 + 8, y1 + 14, paletteColour(PaletteColour::DarkGrey));
    // Covers the shadow except for a strip at the right and bottom, so the shadow has to be drawn
    // first.
    canvas.fillRect(x0, y0, x1, y1, paletteColour(fill));
    canvas.setLineWidth(2);
    canvas.outlineRect(x0, y0, x1, y1, paletteColour(border));
    canvas.setLineWidth(1);
}

} // namespace kel
