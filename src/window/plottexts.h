// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's words in the window's language: the drawn frame and chart
// texts, the day panel's five texts, and the words a row of the panel may
// ever show, which its font is measured on. Under English they are the
// program's own texts, as the drawing layer has them.
#pragma once

#include "drawing/chart.h"
#include "drawing/viewlayouts.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kel {

PlotFrameTexts localPlotFrameTexts(const CalendarDate &birth);
ChartTexts localChartTexts();
std::array<QString, DayPanelItems> localDayPanelTexts(const PlotState &state);
// Every text row `item` of the day panel can show in the window's language.
QStringList dayPanelSamples(int item);

} // namespace kel
