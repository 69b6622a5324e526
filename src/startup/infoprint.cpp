/*
 * Loads a text file as lines and prints them in numbered pages under a title. ReadInfoLines
 * checks, decodes and splits the file, and its UTF-8 lines are in the form PrintInformation takes.
 * Reading reports trouble through its message, printing through the result of endDoc.
 * PrintInformation sets the font itself and ends the job, so the printer should come to it with no
 * document under way.
 */
#include "startup/infoprint.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

#include "print/eightbittext.h"
#include "print/notice.h"

namespace kel {

namespace {

// Far more than any information text; a larger file is something else, and
// printing it would waste a forest.
constexpr qint64 MaxInfoSize = 4 * 1024 * 1024;


}  // namespace

// On failure lines is left empty. error may be null, but lines may not.
bool ReadInfoLines(const QString& path, std::vector<std::string>* lines, QString* error)
{
    lines->clear();
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("The information file %1 was not found.").arg(shown));
    if (info.isDir()) return fail(QStringLiteral("The information file %1 is a folder, not a file.").arg(shown));
    // Pipes and devices are turned away before the open, which could otherwise block.
    if (!info.isFile()) return fail(QStringLiteral("The information file %1 is not an ordinary file.").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The information file %1 could not be read (%2).").arg(shown, file.errorString()));
    // One byte beyond the limit is enough to show that the file is too large, without reading the
    // rest.
    const QByteArray bytes = file.read(MaxInfoSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("The information file %1 could not be read (%2).").arg(shown, file.errorString()));
    if (bytes.size() > MaxInfoSize)
        return fail(QStringLiteral("The information file %1 is too large to be printed.").arg(shown));

    const QString text = DecodeEightBitText(bytes);
    bool anythingToPrint = false;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Runs one step past the text so that a last line without a line end is kept. "a\r\n\r\nb"
    // gives "a", an empty line and "b".
    for (qsizetype i = 0; i <= n; ++i) {
        const bool end = i == n;
        if (!end && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r')) continue;
        if (end && start == n) break;  // the last line end closes the last line
        const QString line = text.mid(start, i - start);
        if (!line.trimmed().isEmpty()) anythingToPrint = true;
        lines->push_back(line.toStdString());
        if (!end && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (!anythingToPrint) {
        lines->clear();
        return fail(QStringLiteral("The information file %1 is empty; there is nothing to print.").arg(shown));
    }
    return true;
}

std::string InfoTitleLine() { return std::string(ProductName) + ", " + PublisherNotice; }

bool PrintInformation(TextPrinter& printer, const std::vector<std::string>& lines)
{
    printer.setFont("Courier New", 12);
    const std::string title = InfoTitleLine();
    std::size_t next = 0;
    int page = 1;
    for (;;) {
        // Four blank lines, two of heading, two more blank and up to 46 of text make at most 54
        // rows a page. 92 lines fill two pages; a 93rd opens a third.
        for (int i = 0; i < 4; ++i) printer.printEmpty();
        printer.printAt(InfoLeftColumn, title);
        printer.printAt(InfoLeftColumn, "Page " + std::to_string(page));
        printer.printEmpty();
        printer.printEmpty();
        for (int body = 0; body < InfoLinesPerPage && next < lines.size(); ++body) {
            printer.printAt(InfoLeftColumn, lines[next++]);
        }
        // A full last page ends the job here rather than opening an empty one.
        if (next >= lines.size()) break;
        printer.newPage();
        ++page;
    }
    return printer.endDoc();
}

}  // namespace kel
