// SPDX-License-Identifier: GPL-3.0-or-later
// The language the messages of the files and start-up layers are written in:
// the one the installed translation names, so that a number or a date in a
// sentence reads as the sentence does. These layers know no window; without
// a translation it is the program's own English.
#pragma once

#include <QLocale>
#include <QString>

namespace kel {

// QLocale::c() for English.
QLocale messageLanguage();

// A number in a message, grouped as the language groups it: "10,000" in
// English, "10.000" in German ("10,000" would be ten there).
QString messageNumber(qint64 value);

} // namespace kel
