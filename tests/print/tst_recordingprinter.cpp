// SPDX-License-Identifier: GPL-3.0-or-later
// The recording printer stands in for paper in the printout tests, so its
// placement rules must be those of the real printer (the same scripts run
// through the PDF printer in tst_printpdf).
#include "printscripts.h"
#include "support/recordingprinter.h"

#include <QtTest>

using kel::RecordingPrinter;

namespace {
// Turns the recorded std::string pages into Qt lists so that placement() can compare them with a
// script's expected pages. A page without lines still becomes an empty list, so the page count is
// kept.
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
} // namespace

class TestRecordingPrinter : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void endDocCanBeMadeToFail();
    void outputAfterEndDocStartsANewDocument();
    void recordsTheFontOfTheFirstLine();
};

// Each row carries only an index into printScripts(). placement() calls that function again and
// looks the script up, so the order must be the same on both calls.
void TestRecordingPrinter::placement_data()
{
    QTest::addColumn<int>("script");
    const auto scripts = printscripts::printScripts();
    for (int i = 0; i < static_cast<int>(scripts.size()); ++i)
        QTest::newRow(scripts[i].name) << i;
}

void TestRecordingPrinter::placement()
{
    QFETCH(int, script);
    const auto s = printscripts::printScripts()[script];
    RecordingPrinter printer;
    s.run(printer);
    // A script must leave its document open, because the test ends it here and checks that ended()
    // changes from false to true.
    QVERIFY(!printer.ended());
    QVERIFY(printer.endDocument());
    QVERIFY(printer.ended());
    QCOMPARE(pagesOf(printer), s.pages);
}

void TestRecordingPrinter::endDocCanBeMadeToFail()
{
    RecordingPrinter printer;
    printer.failOnEnd("paper jam");
    printer.printAt(10, "x");
    const kel::Result failed = printer.endDocument();
    QVERIFY(!failed);
    QCOMPARE(failed.error(), QStringLiteral("paper jam"));
    // A failed end still closes the document.
    QVERIFY(printer.ended());
    // What was printed is still there to look at.
    QCOMPARE(printer.lines(), std::vector<std::string> {"         x"});

    // The failure was for that one job.
    printer.printAt(1, "y");
    const kel::Result printed = printer.endDocument();
    QVERIFY(printed);
    QCOMPARE(printed.error(), QString());
    // Both ends count, the failed one and the good one.
    QCOMPARE(printer.endDocCount(), 2);
}

void TestRecordingPrinter::outputAfterEndDocStartsANewDocument()
{
    RecordingPrinter printer;
    printer.printAt(1, "first job");
    printer.newPage();
    printer.printAt(1, "page 2");
    QVERIFY(printer.endDocument());
    // Printing after the end opens a new document: ended() is false again and both pages of the
    // first job are gone from pages().
    printer.printAt(1, "second job");
    QVERIFY(!printer.ended());
    QCOMPARE(printer.pages(), (std::vector<std::vector<std::string>> {{"second job"}}));
}

void TestRecordingPrinter::recordsTheFontOfTheFirstLine()
{
    RecordingPrinter printer;
    printer.setFont("Courier New", 12);
    // An empty line is enough to fix the first line's font; the later setFont() changes only the
    // current one.
    printer.printEmpty();
    printer.setFont("Arial", 10);
    QCOMPARE(printer.firstLineFontFamily(), std::string("Courier New"));
    QCOMPARE(printer.firstLineFontPoints(), 12.0);
    QCOMPARE(printer.fontFamily(), std::string("Arial"));
    QCOMPARE(printer.fontPoints(), 10.0);
}

QTEST_GUILESS_MAIN(TestRecordingPrinter)
#include "tst_recordingprinter.moc"
