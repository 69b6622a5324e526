// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/infoprint.h"

#include <QLocale>

#include "files/messagelanguage.h"
#include "print/notice.h"
#include "print/printlanguage.h"

namespace kel {

// Splits the text that readDataFile returns in one pass, with start marking where the current line
// begins. After every failure the caller finds lines empty, never partly filled.
Result readInfoLines(const QString &path, std::vector<std::string> *lines)
{
    lines->clear();
    const DataFileText read = readDataFile(path, InformationPrintout);
    if (!read.result)
        return read.result;
    const QString &text = read.text;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Runs one step past the last character, so that a last line without a line end is still
    // stored.
    for (qsizetype i = 0; i <= n; ++i) {
        const bool end = i == n;
        if (!end && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
            continue;
        // For "a\n", start is already 2 when i reaches 2, so no extra empty line follows "a". An
        // empty text also leaves here, with nothing stored.
        if (end && start == n)
            break; // the last line end closes the last line
        // Tested before adding: exactly MaxInfoLines lines pass, and one more fails the whole
        // read.
        if (lines->size() == MaxInfoLines) {
            lines->clear();
            return Result::failed(dataFileFaultText(InformationPrintout, path,
                                                    DataFileFault::TooManyLines,
                                                    messageNumber(qint64(MaxInfoLines))));
        }
        lines->push_back(text.mid(start, i - start).toStdString());
        // CR LF is one line end; without this skip, its LF would add an empty line.
        if (!end && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A file holding a single line end passes, since it gives one empty line.
    if (lines->empty())
        return Result::failed(dataFileFaultText(InformationPrintout, path, DataFileFault::Empty));
    return Result::done();
}

std::string infoTitleLine(const QLocale &language)
{
    return std::string(ProductName) + ", " + publisherNotice(language).toStdString();
}

Result printInformation(TextPrinter &printer, const std::vector<std::string> &lines,
                        const QLocale &language)
{
    printer.setFont("Courier New", 12);
    const std::string title = infoTitleLine(language);
    //: The page number in the heading of every page of the printed information
    const QString pageText =
            printText(language, "kel::Printout", QT_TRANSLATE_NOOP("kel::Printout", "Page %1"));
    // Carries on across pages: 100 lines print as 46, 46 and 8.
    std::size_t next = 0;
    int page = 1;
    for (;;) {
        for (int i = 0; i < 4; ++i)
            printer.printEmpty();
        printer.printAt(InfoLeftColumn, title);
        printer.printAt(InfoLeftColumn, pageText.arg(page).toStdString());
        printer.printEmpty();
        printer.printEmpty();
        // With no lines the body is skipped and the check below ends the job after the heading.
        for (int body = 0; body < InfoLinesPerPage && next < lines.size(); ++body) {
            printer.printAt(InfoLeftColumn, lines[next++]);
        }
        // A full last page ends the job here rather than opening an empty one.
        if (next >= lines.size())
            break;
        printer.newPage();
        ++page;
    }
    return printer.endDocument();
}

} // namespace kel
