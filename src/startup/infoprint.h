// The printed information text: info.prt, 46 lines a page under a heading
// with the product's title line and the page number.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "print/textprinter.h"

namespace kel {

constexpr int InfoLeftColumn = 10;
constexpr int InfoLinesPerPage = 46;

// Reads the file into lines (CR LF, LF or CR line ends). Valid UTF-8 is kept;
// any other 8-bit text is taken as Latin-1 and converted to UTF-8. False, with a
// message naming the file, when it is missing, unreadable, a folder, or has
// nothing to print.
bool ReadInfoLines(const QString& path, std::vector<std::string>* lines, QString* error);

// "KELVANE, " followed by the publisher's notice.
std::string InfoTitleLine();

// Prints the lines page by page in "Courier New" 12 and ends the job; returns
// what the printer's endDoc returns. No lines gives a page with the heading only.
bool PrintInformation(TextPrinter& printer, const std::vector<std::string>& lines);

}  // namespace kel
