// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt printer end to end: jobs go into PDF files that poppler's pdftotext
// reads back, word by word with positions, so that the grid (10 characters
// and 6 lines per inch), the page breaks and the text are all checked.
#include "print/notice.h"
#include "print/qttextprinter.h"

#include "calendar/calendar.h"
#include "fulldisk.h"
#include "model/cycles.h"
#include "print/chartprintout.h"
#include "print/infoprint.h"
#include "printscripts.h"
#include "support/recordingprinter.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

#include <cmath>

using namespace kel;

namespace {
// At 72 points to the inch, 10 characters per inch give 72 / 10 = 7.2 points and 6 lines per inch
// give 72 / 6 = 12. placedWords() divides by both, so a job whose font is not on this pitch is
// reported as off the grid.
constexpr double Advance = 7.2;   // points per column at 12 points
constexpr double LineHeight = 12; // points per line

// A word as placed on a page: "row:column:text", rows and columns from the
// page's printable area (row 0, column 1 at its top left).
using PlacedWords = QStringList;

// The row is the index in the list, so empty lines must stay in it to keep later rows right.
// capturedStart() counts from 0, hence the + 1: "    second" as first line gives "0:5:second". The
// sort is by text ("10:..." comes before "2:..."), which is enough because placedWords() sorts its
// words the same way.
PlacedWords wordsOfLines(const QStringList &lines)
{
    PlacedWords words;
    for (int row = 0; row < lines.size(); ++row) {
        static const QRegularExpression Word(QStringLiteral("\\S+"));
        for (auto it = Word.globalMatch(lines[row]); it.hasNext();) {
            const auto m = it.next();
            words << QString("%1:%2:%3").arg(row).arg(m.capturedStart() + 1).arg(m.captured());
        }
    }
    words.sort();
    return words;
}

// Keeps blank lines, since wordsOfLines() takes a line's index as its row.
QList<QStringList> pagesOf(const RecordingPrinter &printer)
{
    QList<QStringList> pages;
    for (const auto &page : printer.pages()) {
        QStringList lines;
        for (const auto &line : page)
            lines << QString::fromStdString(line);
        pages << lines;
    }
    return pages;
}

// Trims the line and turns each run of blanks into one space, so that comparisons do not depend on
// how many blanks pdftotext puts between columns.
QString collapsed(QString line)
{
    return line.simplified();
}

// placedWords() fills this as an aggregate, so the order of the fields matters there. Width and
// height are in points.
struct PdfPage
{
    double width = 0, height = 0;
    PlacedWords words;
    QString offGrid; // words that are not on a character cell, for the message
};

// Owns the temporary folder the jobs write into, which goes away with the fixture, and reads the
// PDFs back in two ways: layoutText() for wording and line order, placedWords() for exact
// positions.
class PdfFixture
{
public:
    bool ready() const { return !pdftotext_.isEmpty() && dir_.isValid(); }
    QString path(const QString &name) const { return dir_.filePath(name); }

    // Runs pdftotext; empty when it fails.
    QByteArray run(const QStringList &args) const
    {
        QProcess p;
        p.start(pdftotext_, args);
        // waitForFinished() is also false when the program could not be started, so a failed
        // start, a timeout, a crash and an error exit all end in the same empty result.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return {};
        return p.readAllStandardOutput();
    }

    // The lines of each page as pdftotext lays them out, blanks collapsed.
    QList<QStringList> layoutText(const QString &pdf) const
    {
        const QString text = QString::fromUtf8(run({"-layout", pdf, "-"}));
        // Two pages split into three pieces, the last one empty. Output that is empty because
        // run() failed splits into one empty piece, and dropping it leaves no pages, so the
        // callers' page counts do not match.
        QStringList pages = text.split(QChar('\f'));
        pages.removeLast(); // every page ends with a form feed
        QList<QStringList> result;
        for (const QString &page : pages) {
            QStringList lines;
            for (const QString &line : page.split('\n'))
                if (!collapsed(line).isEmpty())
                    lines << collapsed(line);
            // A page without text is still added, as an empty list, so that the size of the result
            // is the page count.
            result << lines;
        }
        return result;
    }

    // The words of each page with their cells, from the word boxes.
    QList<PdfPage> placedWords(const QString &pdf, const QRectF &printable) const
    {
        const QString html = QString::fromUtf8(run({"-bbox", pdf, "-"}));
        // One pattern for both kinds of tag, so that matches come in document order: groups 1 and
        // 2 are set for a page, 3 to 6 for a word. A word therefore belongs to the page tag
        // matched last before it.
        static const QRegularExpression Tag(
                QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                               "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                               "yMax=\"[\\d.]+\">([^<]*)</word>"));
        QList<PdfPage> pages;
        for (auto it = Tag.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                pages.append({m.captured(1).toDouble(), m.captured(2).toDouble(), {}, {}});
                continue;
            }
            if (pages.isEmpty())
                continue;
            const double x = m.captured(3).toDouble(), y = m.captured(4).toDouble(),
                         xMax = m.captured(5).toDouble();
            // Turns entities back into characters: "&amp;" has to count as one cell, not five, in
            // the width check below.
            const QString text = QTextDocumentFragment::fromHtml(m.captured(6)).toPlainText();
            // The reverse of placing text: a word starting 50.4 points right of the printable
            // area's edge is in column 50.4 / 7.2 + 1 = 8, and one 24 points below its top is in
            // row 2.
            const double column = (x - printable.left()) / Advance + 1;
            const double row = (y - printable.top()) / LineHeight;
            // A five-letter word should be 36 points wide, five cells. The tolerances below are
            // fractions of a cell: 0.1 is 0.72 points across and 1.2 points down, and 0.05 in
            // width is 0.36 points over the whole word.
            const double cells = (xMax - x) / Advance;
            // Off the grid, or not as wide as a fixed-pitch face makes it.
            if (std::abs(column - std::round(column)) > 0.1 || std::abs(row - std::round(row)) > 0.1
                || std::abs(cells - text.size()) > 0.05)
                pages.last().offGrid += QString(" %1 at column %2, row %3, %4 cells;")
                                                .arg(text)
                                                .arg(column)
                                                .arg(row)
                                                .arg(cells);
            // An off-grid word is stored too, rounded to the nearest cell, so the list alone does
            // not show the deviation; comparePages() looks at offGrid first.
            pages.last().words
                    << QString("%1:%2:%3").arg(std::lround(row)).arg(std::lround(column)).arg(text);
        }
        for (auto &page : pages)
            page.words.sort();
        return pages;
    }

private:
    QString pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir dir_;
};

// pdfinfo's report on a PDF (poppler-utils, beside pdftotext); empty without it.
QString pdfInfo(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // An empty report lets documentInMemory() leave out its title check where pdfinfo is not
    // installed.
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The area inside the margins, in points from the page's top left corner, the same origin as the
// word boxes. It has to come from the printer that wrote the PDF, with the layout it used.
QRectF printable(QtTextPrinter &printer)
{
    return printer.device().pageLayout().paintRect(QPageLayout::Point);
}

// Compares the pages of a PDF with what the recording printer got from the
// same job: the same words in the same cells, page by page.
void comparePages(const PdfFixture &pdf, const QString &file, QtTextPrinter &printer,
                  const QList<QStringList> &expected)
{
    const QList<PdfPage> pages = pdf.placedWords(file, printable(printer));
    // Must come before the loop, which indexes both lists with the same i. A failing check returns
    // from this function, not from the test that called it; the test is marked as failed but goes
    // on.
    QCOMPARE(pages.size(), expected.size());
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages[i].offGrid.isEmpty(),
                 qPrintable(QString("page %1:%2").arg(i + 1).arg(pages[i].offGrid)));
        QCOMPARE(pages[i].words, wordsOfLines(expected[i]));
    }
}

// A fixed chart job, so that the recording printer and the PDF printer can be given identical
// input. The table is computed from the two dates on construction.
struct ChartJob
{
    CalendarDate birth {6, 15, 1960};
    CalendarDate start {1, 5, 1999};
    CycleTable table;
    ChartJob() { fillCycleTable(table, dateToDayNumber(start), dateToDayNumber(birth)); }
    // The result points to this object's table, so the ChartJob must outlive its use.
    ChartPrintData data() const { return {birth, start, dateToDayNumber(start), &table}; }
};
} // namespace

// The tests share one temporary folder, so each uses file names of its own; the rows of a
// data-driven test may write the same file again.
class TestPrintPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageLayoutFitsThePrintouts();
    void chartPrintout();
    void placement_data();
    void placement();
    void fullPageBreaksByItself();
    void eightBitText_data();
    void eightBitText();
    void secondJobReplacesTheFile();
    void unwritableOutput_data();
    void unwritableOutput();
    void documentInMemory();
    void fullDisk_data();
    void fullDisk();
    void informationPrintout_data();
    void informationPrintout();

private:
    PdfFixture pdf_;
};

void TestPrintPdf::initTestCase()
{
    // Skipping here skips the whole test class. The tool is looked up separately from ready() so
    // that a missing tool is a skip, while an unusable temporary folder is a failure.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF output cannot be read back");
    QVERIFY(pdf_.ready());
}

void TestPrintPdf::pageLayoutFitsThePrintouts()
{
    auto printer = QtTextPrinter::toPdfFile(pdf_.path("layout.pdf"));
    // The widest lines are the title lines, to print column 78; the chart is 57 lines.
    QVERIFY2(printer->columnsPerPage() >= 78,
             qPrintable(QString::number(printer->columnsPerPage())));
    // In points, 57 lines need 57 * 12 = 684 and 78 columns need 78 * 7.2 = 561.6, which the
    // default page must hold inside its margins.
    QVERIFY2(printer->linesPerPage() >= 57, qPrintable(QString::number(printer->linesPerPage())));
    const QPageLayout layout = printer->device().pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
}

void TestPrintPdf::chartPrintout()
{
    const ChartJob job;
    // The recorder receives the same job as the PDF printer, and its pages serve as the expected
    // grid at the end.
    RecordingPrinter recorded;
    QVERIFY(printChart(recorded, job.data()));

    const QString file = pdf_.path("chart.pdf");
    auto printer = QtTextPrinter::toPdfFile(file);
    const Result printed = printChart(*printer, job.data());
    QVERIFY2(printed, qPrintable(printed.error()));
    QCOMPARE(printed.error(), QString());
    QVERIFY(QFileInfo(file).size() > 0);

    const QList<QStringList> text = pdf_.layoutText(file);
    QCOMPARE(text.size(), 1);
    const QStringList &lines = text[0];
    QCOMPARE(lines.size(), 55); // the two empty lines leave no text
    QCOMPARE(lines[0], QString("KELVANE ") + QString::fromLatin1(kel::PublisherNotice));
    QCOMPARE(lines[1], QString("Birth Date: June 15, 1960 Start Date: January 5, 1999"));
    QCOMPARE(lines[2], QString("Date P E I Low 0 High"));
    // The first day's line. Index 4 counts non-empty lines, and the expected line is collapsed
    // because layoutText() collapses what it reads.
    QCOMPARE(lines[4],
             collapsed(QString::fromStdString(
                     chartDayLine(dateToDayNumber(job.start), job.table, 1))));
    QCOMPARE(lines[54], QString("P-Physical E-Emotional I-Intellectual"));

    comparePages(pdf_, file, *printer, pagesOf(recorded));
}

void TestPrintPdf::placement_data()
{
    QTest::addColumn<int>("script");
    const auto scripts = printscripts::printScripts();
    // A row carries only the script's index; the test fetches the list again and picks the entry.
    for (int i = 0; i < static_cast<int>(scripts.size()); ++i)
        QTest::newRow(scripts[i].name) << i;
}

void TestPrintPdf::placement()
{
    QFETCH(int, script);
    const auto s = printscripts::printScripts()[script];
    const QString file = pdf_.path(QString("script%1.pdf").arg(script));
    auto printer = QtTextPrinter::toPdfFile(file);
    // The 12-point fixed-pitch font that the grid constants stand for.
    printer->setFont("Courier New", 12);
    s.run(*printer);
    const Result printed = printer->endDocument();
    QVERIFY2(printed, qPrintable(printed.error()));
    comparePages(pdf_, file, *printer, s.pages);
}

void TestPrintPdf::fullPageBreaksByItself()
{
    const QString file = pdf_.path("long.pdf");
    auto printer = QtTextPrinter::toPdfFile(file);
    printer->setFont("Courier New", 12);
    const int perPage = printer->linesPerPage();
    QList<QStringList> expected(2);
    for (int n = 1; n <= perPage + 1; ++n) {
        const QString line = QString("line %1").arg(n);
        printer->printAt(1, line.toStdString());
        expected[n <= perPage ? 0 : 1] << line;
    }
    QVERIFY(printer->endDocument());
    comparePages(pdf_, file, *printer, expected);
}

void TestPrintPdf::eightBitText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("caf\xc3\xa9 x");
    // The byte E9 followed by a space is not valid UTF-8, so it is read as the single character
    // U+00E9. Both rows must therefore print the same text.
    QTest::newRow("other 8-bit text is read one character per byte") << QByteArray("caf\xe9 x");
}

void TestPrintPdf::eightBitText()
{
    QFETCH(QByteArray, bytes);
    const QString file = pdf_.path("text.pdf");
    auto printer = QtTextPrinter::toPdfFile(file);
    printer->setFont("Courier New", 12);
    // From column 3 the four letters take columns 3 to 6 and the blank column 7. Counting the two
    // UTF-8 bytes as two cells would push "x" to column 9.
    printer->printAt(3, bytes.toStdString());
    QVERIFY(printer->endDocument());
    // "x" stays in column 8: the accented letter takes one cell.
    comparePages(pdf_, file, *printer, {{QString::fromUtf8("  caf\xc3\xa9 x")}});
}

void TestPrintPdf::secondJobReplacesTheFile()
{
    const QString file = pdf_.path("again.pdf");
    auto printer = QtTextPrinter::toPdfFile(file);
    printer->printAt(1, "first");
    printer->newPage();
    printer->printAt(1, "first, page 2");
    QVERIFY(printer->endDocument());
    // The same printer starts a new job after endDocument(). The first job had two pages and this
    // one has one, so anything left of the first would show in the page count or the words.
    printer->printAt(5, "second");
    QVERIFY(printer->endDocument());
    comparePages(pdf_, file, *printer, {{"    second"}});
}

void TestPrintPdf::unwritableOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("a folder") << pdf_.path("folder");
    QTest::newRow("a file in a missing folder") << pdf_.path("missing/chart.pdf");
}

void TestPrintPdf::unwritableOutput()
{
    QFETCH(QString, file);
    // Creates the folder that the first row uses as its output file. The "missing" folder is
    // deliberately not created, and the check below makes sure that printing does not create it
    // either.
    QDir().mkpath(pdf_.path("folder"));
    const ChartJob job;
    auto printer = QtTextPrinter::toPdfFile(file);
    const Result failed = printChart(*printer, job.data());
    QVERIFY(!failed);
    const QString error = failed.error();
    QVERIFY2(error.contains(file), qPrintable(error));
    QVERIFY(!QFileInfo(pdf_.path("missing")).exists());

    // The printer stays usable: the next job fails the same orderly way.
    printer->printAt(1, "again");
    const Result again = printer->endDocument();
    QVERIFY(!again);
    QCOMPARE(again.error(), error);
}

// The document that is handed to the print system: the same pages as the
// recording printer's, under the job's title.
void TestPrintPdf::documentInMemory()
{
    const ChartJob job;
    RecordingPrinter recorded;
    QVERIFY(printChart(recorded, job.data()));
    auto printer = QtTextPrinter::toPdfInMemory();
    printer->setTitle(QStringLiteral("Kelvane chart, June 15, 1960"));
    const Result printed = printChart(*printer, job.data());
    QVERIFY2(printed, qPrintable(printed.error()));
    const QByteArray pdf = printer->pdf();
    // A complete document has both the header and the end marker; trimmed() allows for a line end
    // after the marker. On failure the first 16 bytes are shown.
    QVERIFY2(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"), pdf.left(16).constData());
    QCOMPARE(printer->destinationName(), QString());

    const QString file = pdf_.path("memory.pdf");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
    // Closing flushes the file before pdftotext, a separate process, reads it.
    out.close();
    comparePages(pdf_, file, *printer, pagesOf(recorded));
    const QString info = pdfInfo(file);
    if (!info.isEmpty())
        QVERIFY2(info.contains(QStringLiteral("Title:           Kelvane chart, June 15, 1960")),
                 qPrintable(info));
}

void TestPrintPdf::fullDisk_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a new file") << false;
    QTest::newRow("replacing an older file") << true;
}

// A really full file system: the save fails, says why, leaves no cut-off
// file and keeps an older file whole; with room again the same printer saves.
void TestPrintPdf::fullDisk()
{
    QFETCH(bool, replacing);
    const QString folder = test::fullDiskFolder();
    // With no small disk at hand the row is passed on by function name and data tag, and nothing
    // below runs in this process.
    if (folder.isEmpty()) {
        test::runAgainOnSmallDisk("fullDisk", QTest::currentDataTag());
        return;
    }
    // Has to come before the filling below, so that no ordinary file system is filled up.
    QVERIFY2(test::isSmallTmpfs(folder), qPrintable(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("chart.pdf"));
    const QByteArray older = "%PDF-1.4 an older chart\n%%EOF\n";
    // The older file is written while there is still room, before the disk is filled.
    if (replacing) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
    }
    // Room for the start of the document only (a chart is some 11 KB).
    QVERIFY(test::fillSmallDisk(folder, 4 * 1024));
    // At most 8 KB free is still less than the chart needs, so the save must fail even if somewhat
    // more than the requested 4 KB is left.
    QVERIFY2(test::freeBytes(folder) <= 8 * 1024,
             qPrintable(QString::number(test::freeBytes(folder))));

    const ChartJob job;
    auto printer = QtTextPrinter::toPdfFile(file);
    const Result failed = printChart(*printer, job.data());
    QVERIFY(!failed);
    const QString error = failed.error();
    QVERIFY2(error.contains(file) && error.contains(QStringLiteral("No space left on device")),
             qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("nothing was saved")), qPrintable(error));
    // Hidden and system entries are listed too, so that a leftover temporary file would be
    // noticed.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, replacing ? QStringList({"chart.pdf", "filler"}) : QStringList({"filler"}));
    if (replacing) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), older);
    }

    // Removing the filler gives the room back; the printer that just failed is then used again,
    // without being set up anew.
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))));
    const Result printed = printChart(*printer, job.data());
    QVERIFY2(printed, qPrintable(printed.error()));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray whole = saved.readAll();
    QVERIFY(whole.startsWith("%PDF-") && whole.trimmed().endsWith("%%EOF"));
    QCOMPARE(pdf_.layoutText(file).size(), 1);
}

void TestPrintPdf::informationPrintout_data()
{
    QTest::addColumn<int>("bodyLines");
    QTest::addColumn<int>("pages");
    // 46 body lines go on a page: 47 make 46 + 1, and 92 = 2 * 46 end exactly at the foot of page
    // 2, where a break made too early would add an empty page.
    QTest::newRow("46 lines fill one page") << 46 << 1;
    QTest::newRow("47 lines put one on page 2") << 47 << 2;
    QTest::newRow("92 lines give no empty third page") << 92 << 2;
}

void TestPrintPdf::informationPrintout()
{
    QFETCH(int, bodyLines);
    QFETCH(int, pages);
    std::vector<std::string> lines;
    for (int n = 1; n <= bodyLines; ++n)
        lines.push_back("Body line " + std::to_string(n));

    RecordingPrinter recorded;
    QVERIFY(printInformation(recorded, lines));
    const QString file = pdf_.path("info.pdf");
    auto printer = QtTextPrinter::toPdfFile(file);
    const Result printed = printInformation(*printer, lines);
    QVERIFY2(printed, qPrintable(printed.error()));

    const QList<QStringList> text = pdf_.layoutText(file);
    QCOMPARE(text.size(), pages);
    for (int p = 0; p < pages; ++p) {
        // value() gives an empty string when the page has too few lines, so the comparison fails
        // instead of the index running out of range.
        QCOMPARE(text[p].value(0), QString("KELVANE, ") + QString::fromLatin1(kel::PublisherNotice));
        QCOMPARE(text[p].value(1), QString("Page %1").arg(p + 1));
    }
    QCOMPARE(text.last().last(), QString("Body line %1").arg(bodyLines));
    comparePages(pdf_, file, *printer, pagesOf(recorded));
}

// Sets up the Qt application object that fonts and painting need, then runs the tests.
QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
