// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/viewlayouts.h"

#include "drawing/textgrid.h"
#include "model/cycles.h"

#include <algorithm>
#include <iterator>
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
// The plot frame's left line.
constexpr double FrameLeft = 35;
// The right-hand panel's inner width, and the room of the bars' captions
// from column 61 to the bars at x 528.
constexpr double PlotPanelRoom = 629 - 474 - 6;
constexpr double BarCaptionRoom = 528 - cellX(61) - 2;

// Runs draw with the font made smaller where text is wider than room; the
// size is set back afterwards. Text that fits is drawn as it always was.
template<typename Draw> void fitted(Canvas &c, const std::string &text, double room, Draw draw)
{
    const double size = c.fontSize();
    const double width = c.textWidth(text);
    if (width > room && width > 0) {
        // Glyphs do not scale quite in proportion at small sizes; a few
        // steps more bring the text inside.
        c.setFontSize(size * room / width);
        for (int i = 0; i < 8 && c.textWidth(text) > room; ++i)
            c.setFontSize(c.fontSize() * 0.97);
    }
    draw();
    if (c.fontSize() != size)
        c.setFontSize(size);
}

void printCentredFitted(Canvas &c, PaletteColour colour, double row, double column,
                        const std::string &text, double room)
{
    fitted(c, text, room, [&] { printCentredAtCell(c, colour, row, column, text); });
}

void printFitted(Canvas &c, PaletteColour colour, double row, double column,
                 const std::string &text, double room)
{
    fitted(c, text, room, [&] { printAtCell(c, colour, row, column, text); });
}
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

PlotFrameTexts plotFrameTexts(const CalendarDate &birth)
{
    PlotFrameTexts t;
    t.birthWeekday = weekdayName(weekdayOf(birth));
    t.birthDate = dateText(birth);
    return t;
}

void paintPlotFrame(Canvas &c, const CalendarDate &birth, double baseFontSize)
{
    paintPlotFrame(c, baseFontSize, plotFrameTexts(birth));
}

namespace {

void paintLegend(Canvas &c, const PlotFrameTexts &texts)
{
    // Legend: each cycle's name beside a white swatch carrying its line. A
    // name has the room up to the next swatch, the last one up to the
    // legend's border.
    c.fillRect(36, 7, 468, 35, paletteColour(PaletteColour::Black));
    c.outlineRect(36, 7, 468, 35, paletteColour(PaletteColour::LightRed));
    constexpr double LegendColumns[3] = {15, 32, 49};
    constexpr double LegendEnds[3] = {194 - 4, 338 - 4, 468 - 2};
    for (std::size_t i = 0; i < texts.legend.size(); ++i)
        printFitted(c, PaletteColour::White, 2, LegendColumns[i], texts.legend[i],
                    LegendEnds[i] - cellX(LegendColumns[i]));
    c.fillRect(58, 12, 105, 29, paletteColour(PaletteColour::White));
    c.fillRect(194, 12, 241, 29, paletteColour(PaletteColour::White));
    c.fillRect(338, 12, 375, 29, paletteColour(PaletteColour::White));
    c.setLineWidth(2);
    c.line(60, 21, 103, 21, paletteColour(CycleColour[Cycle::Physical]));
    c.line(196, 21, 239, 21, paletteColour(CycleColour[Cycle::Emotional]));
    c.line(340, 21, 373, 21, paletteColour(CycleColour[Cycle::Intellectual]));
    c.setLineWidth(1);
}

void paintPanel(Canvas &c, const PlotFrameTexts &texts)
{
    // Right-hand panel, in four sections: birth date, current day, the three
    // cycle states, the bars.
    c.fillRect(474, 7, 629, 342, paletteColour(PaletteColour::Black));
    c.outlineRect(474, 7, 629, 342, paletteColour(PaletteColour::LightRed));
    for (double y : {63, 203, 301})
        c.line(474, y, 629, y, paletteColour(PaletteColour::LightRed));

    const std::pair<PaletteColour, const std::string *> panelTexts[] = {
            {PaletteColour::Yellow, &texts.birthHeading},
            {PaletteColour::White, &texts.birthWeekday},
            {PaletteColour::White, &texts.birthDate},
            {PaletteColour::Yellow, &texts.currentHeading},
            {PaletteColour::LightCyan, &texts.cycleHeadings[0]},
            {PaletteColour::LightCyan, &texts.cycleHeadings[1]},
            {PaletteColour::LightCyan, &texts.cycleHeadings[2]},
            {PaletteColour::Yellow, &texts.changeHeading}};
    constexpr double PanelRows[] = {2, 3, 4, 6, 9, 11, 13, 18};
    for (std::size_t i = 0; i < std::size(panelTexts); ++i)
        printCentredFitted(c, panelTexts[i].first, PanelRows[i], PlotPanelCentre,
                           *panelTexts[i].second, PlotPanelRoom);
}

void paintBarCaptions(Canvas &c, double baseFontSize, const PlotFrameTexts &texts)
{
    // The captions of the day bar and the life bar are squeezed into the
    // two rows each bar takes, hence the smaller font.
    c.setFontSize(0.75 * baseFontSize);
    const std::pair<double, const std::string *> captions[] = {{19.25, &texts.smallChange[0]},
                                                               {20, &texts.smallChange[1]},
                                                               {20.75, &texts.largeChange[0]},
                                                               {21.5, &texts.largeChange[1]}};
    for (const auto &[row, text] : captions)
        printFitted(c, PaletteColour::LightCyan, row, 61, *text, BarCaptionRoom);
    c.setFontSize(baseFontSize);
}

void paintAxisLabels(Canvas &c, const PlotFrameTexts &texts)
{
    // The axis labels end at the frame's column; where the font grows with
    // a 4:3 or 5:4 window, "High" is wider than the room left of it and
    // would start beyond the area's left edge, cut off there and in the
    // picture: it starts a unit inside the edge instead, and a word wider
    // still (another language's) is made smaller so that it ends before the
    // frame's line at x 35. The three are one scale: where one word is made
    // smaller, the others are drawn at its size too.
    constexpr double AxisRows[3] = {6, 14, 22};
    const auto widest = std::max_element(texts.axis.begin(), texts.axis.end(),
                                         [&c](const std::string &a, const std::string &b) {
                                             return c.textWidth(a) < c.textWidth(b);
                                         });
    fitted(c, *widest, FrameLeft - 2 * AxisLabelMargin, [&] {
        for (std::size_t i = 0; i < texts.axis.size(); ++i) {
            const std::string &text = texts.axis[i];
            if (c.textWidth(text) <= cellX(5) - AxisLabelMargin)
                printRightAtCell(c, PaletteColour::Black, AxisRows[i], 5, text);
            else
                printAtCell(c, PaletteColour::Black, AxisRows[i], 1 + AxisLabelMargin / 8, text);
        }
    });
}

void paintPlotOutline(Canvas &c)
{
    c.setLineWidth(2);
    c.outlineRect(35, 47, 469, 329, paletteColour(PaletteColour::Black));
    c.setLineWidth(1);
}

} // namespace

void paintPlotFrame(Canvas &c, double baseFontSize, const PlotFrameTexts &texts)
{
    paintLegend(c, texts);
    paintPanel(c, texts);
    paintBarCaptions(c, baseFontSize, texts);
    paintAxisLabels(c, texts);
    paintPlotOutline(c);
}

} // namespace kel
