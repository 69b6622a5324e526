// SPDX-License-Identifier: GPL-3.0-or-later
// Dates written "m/d/y" in test tables.
#pragma once

#include "calendar/calendar.h"

#include <QString>
#include <QStringList>

namespace kel::test {

// Turns "m/d/y" text into a CalendarDate and back without checking the date, so that "13/5/1960"
// or "-1/5/1960" can serve as bad input; a part that is missing or not a number becomes 0.
inline CalendarDate dateFrom(const QString &mdy)
{
    const QStringList parts = mdy.split(QLatin1Char('/'));
    return CalendarDate {static_cast<std::int16_t>(parts.value(0).toInt()),
                         static_cast<std::int16_t>(parts.value(1).toInt()),
                         static_cast<std::int16_t>(parts.value(2).toInt())};
}

inline QString mdyText(const CalendarDate &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.month).arg(d.day).arg(d.year);
}

} // namespace kel::test
