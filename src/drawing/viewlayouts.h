// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn parts of the main window's views: panels, headings, captions,
// the date-error box and the plot view's frame. The controls standing on
// them (text box, labels, bars, buttons) belong to the window; these
// routines only draw, on the window's character grid.
#pragma once

#include "calendar/calendar.h"
#include "drawing/canvas.h"

#include <array>
#include <string>

namespace kel {

// Blanks the client area below the toolbar, panels and shadows included.
void paintIdleView(Canvas &c);

// The panel the information text box and its two buttons stand on.
void paintInformationView(Canvas &c);

// The date-changing view's panel, bold heading, captions and the commas
// between day and year. Selecting the field and redrawing the date-error box
// are the window's, since they touch its controls. The texts are the
// window's, in its language; English unless given.
struct DateViewTexts
{
    std::string heading = "CHANGE DATES";
    std::string birth = "Birth:";
    std::string start = "Start:";
    std::string change = "Change:";
    // Drawn between the day field and the year field, where English has
    // them; a translated view has its punctuation beside its fields, which
    // move with the words in use, and leaves this empty.
    std::string dayYearSeparator = ",";
};
void paintDateView(Canvas &c, const DateViewTexts &texts);
void paintDateView(Canvas &c);

// The message panel shown when the start date lies before the birth date:
// three lines of the message and the request below them.
struct DateErrorTexts
{
    // The trailing blanks belong to the texts as they were designed.
    std::array<std::string, 3> message = {"Start date is", "before birth ", "date."};
    std::string request = "Please adjust. ";
};
void drawDateErrorBox(Canvas &c, const DateErrorTexts &texts);
void drawDateErrorBox(Canvas &c);
// Erases the box with its border and shadow.
void eraseDateErrorBox(Canvas &c);

// The plot view's drawn texts; English as the program has always drawn them,
// the birth's weekday and date included (plotFrameTexts).
struct PlotFrameTexts
{
    // The legend's cycle names.
    std::array<std::string, 3> legend = {"Physical", "Emotional", "Intellectual"};
    std::string birthHeading = "Birth Date:";
    std::string birthWeekday;
    std::string birthDate;
    std::string currentHeading = "Current Date:";
    std::array<std::string, 3> cycleHeadings = {"Physical Cycle", "Emotional Cycle",
                                                "Intellectual Cycle"};
    std::string changeHeading = "Change Date";
    // The two bars' captions, two lines each.
    std::array<std::string, 2> smallChange = {"Small", "Change"};
    std::array<std::string, 2> largeChange = {"Large", "Change"};
    // The vertical axis: the peak, the crossing and the trough.
    std::array<std::string, 3> axis = {"High", "Crit", "Low"};
};
// The English texts for a birth.
PlotFrameTexts plotFrameTexts(const CalendarDate &birth);

// Everything of the plot view except the chart itself: legend, right-hand
// panel with the birth date and headings, the bars' captions, axis labels
// and the plot frame. The canvas is expected at baseFontSize and is left
// there, with line width 1. A text wider than its room (a longer word of
// another language) is drawn smaller, to fit.
void paintPlotFrame(Canvas &c, double baseFontSize, const PlotFrameTexts &texts);
void paintPlotFrame(Canvas &c, const CalendarDate &birth, double baseFontSize);

} // namespace kel
