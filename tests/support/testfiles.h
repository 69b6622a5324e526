// SPDX-License-Identifier: GPL-3.0-or-later
// Files as the tests make and read them: a file written whole, a file read
// whole, and the text of a settings file (kel.ini) for given dates.
#pragma once

#include "calendar/calendar.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <initializer_list>

namespace kel::test {

// Writes bytes as the whole of the file at path, made or emptied first; false
// when the file cannot be opened or not every byte is written.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The whole of the file at path; empty when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// kel.ini's five lines, each "month,day,year" and CR LF: the birth date, then
// the recent birth dates given and 0,0,0 for the rest.
inline QByteArray settingsText(const char *birth, std::initializer_list<const char *> recent = {})
{
    QByteArray text = QByteArray(birth) + "\r\n";
    int lines = 1;
    for (const char *r : recent) {
        text += QByteArray(r) + "\r\n";
        ++lines;
    }
    for (; lines < 5; ++lines)
        text += "0,0,0\r\n";
    return text;
}

// The same for dates: an empty date (0,0,0) stands for an unused recent line.
inline QByteArray settingsText(const CalendarDate &birth, const QList<CalendarDate> &recent = {})
{
    QByteArray text;
    const auto line = [&text](const CalendarDate &d) {
        text += QByteArray::number(d.month) + ',' + QByteArray::number(d.day) + ','
                + QByteArray::number(d.year) + "\r\n";
    };
    line(birth);
    for (int i = 0; i < 4; ++i)
        line(i < recent.size() ? recent[i] : CalendarDate {});
    return text;
}

inline QByteArray settingsText(const QDate &birth)
{
    return settingsText(CalendarDate {static_cast<std::int16_t>(birth.month()),
                                      static_cast<std::int16_t>(birth.day()),
                                      static_cast<std::int16_t>(birth.year())});
}

} // namespace kel::test
