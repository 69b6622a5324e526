// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/viewlayouts.h"

#include "drawing/textgrid.h"
#include "model/cycles.h"

#include <utility>

namespace kel {

namespace {
// The date-changing view's panel is 19 columns wide from column 31, so its
// headings are centred on the panel's middle, half a column in.
constexpr double DateViewCentre = 31 + 19 / 2.0;
// The right-hand panel of the plot view runs from x 474 to 629; column 70
// (x 552) is close enough to its middle for the centred headings.
constexpr double PlotPanelCentre = 70;
// The room the axis labels keep from the area's left edge, in units.
constexpr double AxisLabelMargin = 1;
} // namespace

void paintIdleView(Canvas &c)
{
    clearTextArea(c, 1, 5, 25, 70);
}

void paintInformationView(Canvas &c)
{
    drawPanel(c, PaletteColour::LightRed, PaletteColour::Blue, 3, 10, 21, 62);
}

void paintDateView(Canvas &c)
{
    paintDateView(c, DateViewTexts {});
}

void paintDateView(Canvas &c, const DateViewTexts &texts)
{
    drawPanel(c, PaletteColour::LightRed, PaletteColour::Blue, 7, 31, 11, 19);
    // Bold before centring, so that the heading is measured as it is drawn.
    c.setBold(true);
    printCentredAtCell(c, PaletteColour::Yellow, 7.75, DateViewCentre, texts.heading);
    c.setBold(false);
    printCentredAtCell(c, PaletteColour::LightCyan, 9, DateViewCentre, texts.birth);
    printCentredAtCell(c, PaletteColour::LightCyan, 11, DateViewCentre, texts.start);
    printCentredAtCell(c, PaletteColour::Yellow, 13.5, DateViewCentre, texts.change);
    // The month, day and year themselves are labels on rows 10 and 12.
    printAtCell(c, PaletteColour::White, 10, 41.5, texts.dayYearSeparator);
    printAtCell(c, PaletteColour::White, 12, 41.5, texts.dayYearSeparator);
}

void drawDateErrorBox(Canvas &c)
{
    drawDateErrorBox(c, DateErrorTexts {});
}

void drawDateErrorBox(Canvas &c, const DateErrorTexts &texts)
{
    drawPanel(c, PaletteColour::Red, PaletteColour::Yellow, 8, 55, 9, 19);
    for (std::size_t i = 0; i < texts.message.size(); ++i)
        printAtCell(c, PaletteColour::Blue, 9 + static_cast<double>(i), 58, texts.message[i]);
    // The request stands half a row apart from the three lines of the message.
    printAtCell(c, PaletteColour::Blue, 12.5, 58, texts.request);
}

void eraseDateErrorBox(Canvas &c)
{
    clearTextArea(c, 8, 55, 13, 19);
}

void paintPlotFrame(Canvas &c, const CalendarDate &birth, double baseFontSize)
{
    // Legend: each cycle's name beside a white swatch carrying its line.
    c.fillRect(36, 7, 468, 35, paletteColour(PaletteColour::Black));
    c.outlineRect(36, 7, 468, 35, paletteColour(PaletteColour::LightRed));
    printAtCell(c, PaletteColour::White, 2, 15, "Physical");
    printAtCell(c, PaletteColour::White, 2, 32, "Emotional");
    printAtCell(c, PaletteColour::White, 2, 49, "Intellectual");
    c.fillRect(58, 12, 105, 29, paletteColour(PaletteColour::White));
    c.fillRect(194, 12, 241, 29, paletteColour(PaletteColour::White));
    c.fillRect(338, 12, 375, 29, paletteColour(PaletteColour::White));
    c.setLineWidth(2);
    c.line(60, 21, 103, 21, paletteColour(CycleColour[Cycle::Physical]));
    c.line(196, 21, 239, 21, paletteColour(CycleColour[Cycle::Emotional]));
    c.line(340, 21, 373, 21, paletteColour(CycleColour[Cycle::Intellectual]));
    c.setLineWidth(1);

    // Right-hand panel, in four sections: birth date, current day, the three
    // cycle states, the bars.
    c.fillRect(474, 7, 629, 342, paletteColour(PaletteColour::Black));
    c.outlineRect(474, 7, 629, 342, paletteColour(PaletteColour::LightRed));
    for (double y : {63, 203, 301})
        c.line(474, y, 629, y, paletteColour(PaletteColour::LightRed));

    printCentredAtCell(c, PaletteColour::Yellow, 2, PlotPanelCentre, "Birth Date:");
    printCentredAtCell(c, PaletteColour::White, 3, PlotPanelCentre, WeekdayName[weekdayOf(birth)]);
    printCentredAtCell(c, PaletteColour::White, 4, PlotPanelCentre, dateText(birth));
    printCentredAtCell(c, PaletteColour::Yellow, 6, PlotPanelCentre, "Current Date:");
    printCentredAtCell(c, PaletteColour::LightCyan, 9, PlotPanelCentre, "Physical Cycle");
    printCentredAtCell(c, PaletteColour::LightCyan, 11, PlotPanelCentre, "Emotional Cycle");
    printCentredAtCell(c, PaletteColour::LightCyan, 13, PlotPanelCentre, "Intellectual Cycle");
    printCentredAtCell(c, PaletteColour::Yellow, 18, PlotPanelCentre, "Change Date");

    // The captions of the day bar and the life bar are squeezed into the
    // two rows each bar takes, hence the smaller font.
    c.setFontSize(0.75 * baseFontSize);
    printAtCell(c, PaletteColour::LightCyan, 19.25, 61, "Small");
    printAtCell(c, PaletteColour::LightCyan, 20, 61, "Change");
    printAtCell(c, PaletteColour::LightCyan, 20.75, 61, "Large");
    printAtCell(c, PaletteColour::LightCyan, 21.5, 61, "Change");
    c.setFontSize(baseFontSize);

    // The axis labels end at the frame's column; where the font grows with
    // a 4:3 or 5:4 window, "High" is wider than the room left of it and
    // would start beyond the area's left edge, cut off there and in the
    // picture: it starts a unit inside the edge instead.
    for (const auto &[row, text] : {std::pair {6, "High"}, {14, "Crit"}, {22, "Low"}}) {
        if (c.textWidth(text) <= cellX(5) - AxisLabelMargin)
            printRightAtCell(c, PaletteColour::Black, row, 5, text);
        else
            printAtCell(c, PaletteColour::Black, row, 1 + AxisLabelMargin / 8, text);
    }

    c.setLineWidth(2);
    c.outlineRect(35, 47, 469, 329, paletteColour(PaletteColour::Black));
    c.setLineWidth(1);
}

} // namespace kel
