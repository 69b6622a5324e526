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

// Everything of the plot view except the chart itself: legend, right-hand
// panel with the birth date and headings, the bars' captions, axis labels
// and the plot frame. The canvas is expected at baseFontSize and is left
// there, with line width 1.
void paintPlotFrame(Canvas &c, const CalendarDate &birth, double baseFontSize);

} // namespace kel
