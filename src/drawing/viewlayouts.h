// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn parts of the main window's views: panels, headings, captions,
// the date-error box and the plot view's frame. The controls standing on
// them (text box, labels, bars, buttons) belong to the window; these
// routines only draw, on the window's character grid.
#pragma once

#include "calendar/calendar.h"
#include "drawing/canvas.h"

namespace kel {

// Blanks the client area below the toolbar, panels and shadows included.
void paintIdleView(Canvas &c);

// The panel the information text box and its two buttons stand on.
void paintInformationView(Canvas &c);

// The date-changing view's panel, bold heading, captions and the commas
// between day and year. Selecting the field and redrawing the date-error box
// are the window's, since they touch its controls.
void paintDateView(Canvas &c);

// The message panel shown when the start date lies before the birth date.
void drawDateErrorBox(Canvas &c);
// Erases the box with its border and shadow.
void eraseDateErrorBox(Canvas &c);

// Everything of the plot view except the chart itself: legend, right-hand
// panel with the birth date and headings, the bars' captions, axis labels
// and the plot frame. The canvas is expected at baseFontSize and is left
// there, with line width 1.
void paintPlotFrame(Canvas &c, const CalendarDate &birth, double baseFontSize);

} // namespace kel
