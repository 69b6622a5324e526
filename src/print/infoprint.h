// SPDX-License-Identifier: GPL-3.0-or-later
// The printed information text: info.prt, 46 lines a page under a heading
// with the product's title line and the page number.
#pragma once

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

#include "files/datafile.h"
#include "print/textprinter.h"

namespace kel {

constexpr int InfoLeftColumn = 10;
constexpr int InfoLinesPerPage = 46;
// About 217 pages: far more than any information text, far fewer than a file
// of nothing but line ends would make.
constexpr std::size_t MaxInfoLines = 10000;

// Reads the file into lines (CR LF, LF or CR line ends), in UTF-8. Empty lines
// are lines too; only a file without a line has nothing to print. The error
// names the file: missing, unreadable, not an ordinary file, beyond the size
// or line limits, or empty.
Result readInfoLines(const QString &path, std::vector<std::string> *lines);

// "KELVANE, " followed by the publisher's notice, in the window's language
// (QLocale::c(): the program's own English).
std::string infoTitleLine(const QLocale &language = QLocale::c());

// Prints the lines page by page in "Courier New" 12 and ends the job; returns
// what the printer's endDocument returns. No lines gives a page with the heading only.
// The heading's words are in `language`; the lines are printed as they are.
Result printInformation(TextPrinter &printer, const std::vector<std::string> &lines,
                        const QLocale &language = QLocale::c());

} // namespace kel
