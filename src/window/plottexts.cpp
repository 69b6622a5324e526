// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plottexts.h"

#include "window/language.h"

#include <QCoreApplication>

namespace kel {

namespace {

std::string utf8(const QString &s)
{
    return s.toStdString();
}

} // namespace

PlotFrameTexts localPlotFrameTexts(const CalendarDate &birth)
{
    PlotFrameTexts t = plotFrameTexts(birth);
    if (englishTexts())
        return t;
    for (std::size_t i = 0; i < t.legend.size(); ++i)
        t.legend[i] = utf8(cycleNameText(t.legend[i].c_str()));
    t.birthWeekday = utf8(weekdayNameText(weekdayOf(birth)));
    t.birthDate = utf8(localDateText(birth));
    //: The plot view's heading above the birth's weekday and date
    t.birthHeading = utf8(QCoreApplication::translate("kel::PlotView", "Birth Date:"));
    //: The heading above the weekday and date of the chart's current day
    //: (the day the marker stands on, not today)
    t.currentHeading = utf8(QCoreApplication::translate("kel::PlotView", "Current Date:"));
    //: Headings above each cycle's state on the current day
    t.cycleHeadings = {utf8(QCoreApplication::translate("kel::PlotView", "Physical Cycle")),
                       utf8(QCoreApplication::translate("kel::PlotView", "Emotional Cycle")),
                       utf8(QCoreApplication::translate("kel::PlotView", "Intellectual Cycle"))};
    //: The heading above the two bars that move the current day and the chart
    t.changeHeading = utf8(QCoreApplication::translate("kel::PlotView", "Change Date"));
    //: First line of the day bar's caption: it moves the current day by days
    //: (two short lines beside a narrow bar, about 7 characters each)
    t.smallChange[0] = utf8(QCoreApplication::translate("kel::PlotView", "Small"));
    //: Second line of the day bar's caption
    t.smallChange[1] = utf8(QCoreApplication::translate("kel::PlotView", "Change", "small change"));
    //: First line of the life bar's caption: it moves the chart through the life
    t.largeChange[0] = utf8(QCoreApplication::translate("kel::PlotView", "Large"));
    //: Second line of the life bar's caption
    t.largeChange[1] = utf8(QCoreApplication::translate("kel::PlotView", "Change", "large change"));
    //: The chart's vertical axis at the top: the cycles' peak (about 4 characters)
    t.axis[0] = utf8(QCoreApplication::translate("kel::PlotView", "High"));
    //: The chart's vertical axis at the middle: critical, where a cycle crosses
    //: (abbreviated, about 4 characters)
    t.axis[1] = utf8(QCoreApplication::translate("kel::PlotView", "Crit"));
    //: The chart's vertical axis at the bottom: the cycles' trough (about 4 characters)
    t.axis[2] = utf8(QCoreApplication::translate("kel::PlotView", "Low"));
    return t;
}

ChartTexts localChartTexts()
{
    ChartTexts t;
    if (englishTexts())
        return t;
    //: Caption of the label under the chart's first day, before its date
    t.start = utf8(QCoreApplication::translate("kel::PlotView", "Start: "));
    //: Caption of the label under the chart's last day, before its date
    t.end = utf8(QCoreApplication::translate("kel::PlotView", "End: "));
    t.shortDate = [](const CalendarDate &d) { return utf8(localShortDateText(d)); };
    return t;
}

std::array<QString, DayPanelItems> localDayPanelTexts(const PlotState &state)
{
    const DayPanelDay day = dayPanelDay(state);
    std::array<QString, DayPanelItems> texts;
    texts[static_cast<std::size_t>(DayPanelItem::Weekday)] = weekdayNameText(day.weekday);
    texts[static_cast<std::size_t>(DayPanelItem::Date)] = localDateText(day.date);
    for (const Cycle c : Cycles)
        if (day.states[c])
            texts[static_cast<std::size_t>(DayPanelItem::Physical) + static_cast<std::size_t>(c)] =
                    cycleStateText(day.states[c]);
    return texts;
}

QStringList dayPanelSamples(int item)
{
    QStringList samples;
    switch (static_cast<DayPanelItem>(item)) {
    case DayPanelItem::Weekday:
        for (int d = 1; d <= 7; ++d)
            samples << weekdayNameText(d);
        break;
    case DayPanelItem::Date:
        // The widest day and year with each month's name; the digits are
        // of one width in the window's font.
        for (int m = 1; m <= 12; ++m)
            samples << localDateText({static_cast<std::int16_t>(m), 30, 2200});
        break;
    case DayPanelItem::Physical:
    case DayPanelItem::Emotional:
    case DayPanelItem::Intellectual:
        samples = cycleStateTexts();
        break;
    }
    return samples;
}

} // namespace kel
