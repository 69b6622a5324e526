// SPDX-License-Identifier: GPL-3.0-or-later
// The information printout: reading info.prt and laying it out in pages.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "print/infoprint.h"
#include "print/notice.h"
#include "print/textprinter.h"

using namespace kel;

namespace {

// The defaulted comparison covers column and text, so QCOMPARE can check a whole heading at once.
// A default-built line, column 1 with no text, stands for a blank line.
struct PrintedLine
{
    int column = 1;
    std::string text;
    friend bool operator==(const PrintedLine &, const PrintedLine &) = default;
};

// Keeps the pages of lines a job would print, and the order of the calls.
class FakePrinter : public TextPrinter
{
public:
    void setFont(const std::string &family, double points) override
    {
        // The size is cut to a whole number, so 12.0 points is recorded as "font Courier New 12",
        // the text the font test looks for.
        calls.push_back("font " + family + " " + std::to_string(static_cast<int>(points)));
    }
    // Starts a new entry even if the line before was left open. With endLine false the entry stays
    // open for continueLine() to add to.
    void printAt(int column, const std::string &text, bool endLine = true) override
    {
        calls.push_back("line");
        pages.back().push_back(PrintedLine {column, text});
        open = !endLine;
    }
    void continueLine(const std::string &text, bool endLine = true) override
    {
        calls.push_back("line");
        // An open line is the last entry of the current page, so back() exists here: open is set
        // only after an entry was pushed, and newPage() clears it.
        if (open) {
            pages.back().back().text += text;
        } else {
            pages.back().push_back(PrintedLine {1, text});
        }
        open = !endLine;
    }
    void newPage() override
    {
        calls.push_back("newPage");
        pages.emplace_back();
        open = false;
    }
    Result endDocument() override
    {
        // Recorded before the result is chosen, so a failing end of the document counts as a call
        // too.
        calls.push_back("endDoc");
        return endDocResult ? Result::done() : Result::failed(QStringLiteral("out of paper"));
    }

    // One empty page exists from the start. A job therefore calls newPage() only between pages,
    // and pages.size() is the number of sheets.
    std::vector<std::vector<PrintedLine>> pages {1};
    std::vector<std::string> calls;
    bool open = false;
    bool endDocResult = true;
};

// The eight lines above the text: indexes 0 to 3 blank, 4 the title, 5 the page number, and 6 and
// 7 blank, filled in by the resize. The text of a page starts at index 8.
std::vector<PrintedLine> expectedHeading(int page)
{
    std::vector<PrintedLine> h(4);
    h.push_back({10, "KELVANE, " + std::string(PublisherNotice)});
    h.push_back({10, "Page " + std::to_string(page)});
    h.resize(8);
    return h;
}

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("Line " + std::to_string(i));
    return lines;
}

// Opened without the Text flag, so line ends reach the file exactly as given. The file is closed
// when f goes out of scope, before the caller reads it.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestInfoPrint : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void emptyLinesPrintAndCount();
    void linesPrintUnchanged();
    void fontBeforeAnythingElse();
    void endDocResultIsReturned();
    void readLines_data();
    void readLines();
    void readFailures_data();
    void readFailures();
    void readUnreadable();
    void installedTextFitsTheLine();
};

void TestInfoPrint::pages_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("lastPageBody");

    // The counts lie on both sides of the page limit of 46: 47 is 46 + 1, 92 is 2 x 46 and must
    // not open a third page, and 93 is 2 x 46 + 1.
    QTest::newRow("one line") << 1 << 1 << 1;
    QTest::newRow("46 lines fill one page") << 46 << 1 << 46;
    QTest::newRow("47 lines put one on page 2") << 47 << 2 << 1;
    QTest::newRow("92 lines: two full pages, no empty third") << 92 << 2 << 46;
    QTest::newRow("93 lines") << 93 << 3 << 1;
}

void TestInfoPrint::pages()
{
    QFETCH(int, lineCount);
    QFETCH(int, pageCount);
    QFETCH(int, lastPageBody);

    FakePrinter printer;
    const std::vector<std::string> lines = numberedLines(lineCount);
    QVERIFY(printInformation(printer, lines));
    QCOMPARE(static_cast<int>(printer.pages.size()), pageCount);
    QCOMPARE(printer.calls.back(), std::string("endDoc"));
    // Together with the check above, this says that the document is ended once and that nothing is
    // printed afterwards.
    QCOMPARE(std::count(printer.calls.begin(), printer.calls.end(), std::string("endDoc")), 1);

    // Runs on across the pages, so the text has to continue on page 2 where page 1 stopped. With
    // 47 lines, page 1 takes indexes 0 to 45 and page 2 takes 46.
    int next = 0;
    for (int p = 0; p < pageCount; ++p) {
        const std::vector<PrintedLine> &page = printer.pages[p];
        // The min keeps the end iterator inside a page shorter than a heading; the comparison then
        // fails instead of reading past the end. Once it has passed, body below cannot be
        // negative.
        const std::vector<PrintedLine> heading(
                page.begin(), page.begin() + std::min<std::size_t>(8, page.size()));
        QCOMPARE(heading, expectedHeading(p + 1));
        const int body = static_cast<int>(page.size()) - 8;
        QCOMPARE(body, p + 1 == pageCount ? lastPageBody : 46);
        for (int i = 0; i < body; ++i)
            QCOMPARE(page[8 + i], (PrintedLine {10, lines[next++]}));
    }
    QCOMPARE(next, lineCount);
}

void TestInfoPrint::emptyLinesPrintAndCount()
{
    std::vector<std::string> lines = numberedLines(47);
    for (int i = 0; i < 47; i += 3)
        lines[i].clear();
    FakePrinter printer;
    QVERIFY(printInformation(printer, lines));
    QCOMPARE(printer.pages.size(), std::size_t(2));
    QCOMPARE(printer.pages[0][8], (PrintedLine {10, ""}));
    QCOMPARE(printer.pages[1].back(), (PrintedLine {10, lines[46]}));
}

void TestInfoPrint::linesPrintUnchanged()
{
    // The last literal is split before the "e" because a hex escape takes in all the hex digits
    // that follow it: "\x9fe" would be read as a single escape.
    const std::vector<std::string> lines {"  indented", "trailing   ", "tab\there",
                                          "Gr\xc3\xb6\xc3\x9f"
                                          "e"};
    FakePrinter printer;
    QVERIFY(printInformation(printer, lines));
    for (std::size_t i = 0; i < lines.size(); ++i)
        QCOMPARE(printer.pages[0][8 + i], (PrintedLine {10, lines[i]}));
}

void TestInfoPrint::fontBeforeAnythingElse()
{
    FakePrinter printer;
    QVERIFY(printInformation(printer, numberedLines(3)));
    QCOMPARE(printer.calls.front(), std::string("font Courier New 12"));
    QCOMPARE(std::count(printer.calls.begin(), printer.calls.end(),
                        std::string("font Courier New 12")),
             1);
}

void TestInfoPrint::endDocResultIsReturned()
{
    FakePrinter printer;
    // All lines are still accepted; only the end of the document fails, so the failure has to come
    // through from there.
    printer.endDocResult = false;
    QVERIFY(!printInformation(printer, numberedLines(3)));
}

void TestInfoPrint::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList {"one", "two"};
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QStringList {"one", "two"};
    QTest::newRow("no line end at the end")
            << QByteArray("one\r\ntwo") << QStringList {"one", "two"};
    QTest::newRow("empty lines kept") << QByteArray("\r\none\r\n\r\n\r\ntwo\r\n\r\n")
                                      << QStringList {"", "one", "", "", "two", ""};
    QTest::newRow("lone CR ends a line")
            << QByteArray("one\rtwo\r\n") << QStringList {"one", "two"};
    QTest::newRow("blanks kept") << QByteArray("  one  \r\n\ttwo\r\n")
                                 << QStringList {"  one  ", "\ttwo"};
    QTest::newRow("UTF-8 kept") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                              "e\r\n")
                                << QStringList {"Gr\u00f6\u00dfe"};
    QTest::newRow("Latin-1 converted") << QByteArray("Gr\xf6\xdf"
                                                     "e \xa9\r\n")
                                       << QStringList {"Gr\u00f6\u00dfe \u00a9"};
    QTest::newRow("byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBFone\r\n") << QStringList {"one"};
    // Blank lines are printed like any other: only a file without a line has
    // nothing to print.
    QTest::newRow("only line ends and blanks print as lines")
            << QByteArray("\r\n  \r\n\r\n") << QStringList {"", "  ", ""};
    QTest::newRow("one line end is one empty line") << QByteArray("\r\n") << QStringList {""};
    // 9,000 is 4,000 + 4,000 + 1,000. The line after it checks that reading goes on normally
    // behind the broken one.
    QTest::newRow("a line of 9,000 characters is broken into lines of 4,000")
            << QByteArray(9000, 'x') + "\r\nend\r\n"
            << QStringList {QString(4000, 'x'), QString(4000, 'x'), QString(1000, 'x'), "end"};
    // The largest count accepted; readFailures() has the row with one line more.
    QTest::newRow("10,000 lines, the most that is printed")
            << QByteArray("x\n").repeated(10000) << QStringList(10000, QStringLiteral("x"));
}

void TestInfoPrint::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info.prt"));
    QVERIFY(writeBytes(path, bytes));
    // Filled beforehand to check that the lines read replace the old content and are not added to
    // it.
    std::vector<std::string> read {"left over"};
    const Result readBack = readInfoLines(path, &read);
    QVERIFY2(readBack, qPrintable(readBack.error()));
    QStringList got;
    for (const std::string &l : read)
        got << QString::fromStdString(l);
    QCOMPARE(got, lines);
}

void TestInfoPrint::readFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("told");
    QTest::newRow("missing") << "missing"
                             << "was not found";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not a file";
    // A setup that is no keyword is written as the file's content, so the empty string makes a
    // file of no bytes.
    QTest::newRow("empty file") << ""
                                << "is empty; there is nothing to print";
    QTest::newRow("a FIFO") << "fifo"
                            << "is not an ordinary file";
    QTest::newRow("larger than 1 MB") << "too large"
                                      << "is larger than 1 MB";
    QTest::newRow("more than 10,000 lines") << "too many lines"
                                            << "has more than 10,000 lines";
}

void TestInfoPrint::readFailures()
{
    QFETCH(QString, setup);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info.prt"));
    if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (setup == QLatin1String("fifo")) {
        // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever. The
        // reader has to recognise it and come back with an error.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (setup == QLatin1String("too large")) {
        // 17 bytes x 70,000 is 1,190,000 bytes. That is also far more than 10,000 lines, so the
        // row expects the size to be reported and not the line count.
        QVERIFY(writeBytes(path, QByteArray("A line of text.\r\n").repeated(70000))); // 1.1 MB
    } else if (setup == QLatin1String("too many lines")) {
        // Only 20,002 bytes, well below the size limit, so the number of lines is the one reason
        // to refuse it.
        QVERIFY(writeBytes(path, QByteArray("\r\n").repeated(10001)));
    } else if (setup != QLatin1String("missing")) {
        QVERIFY(writeBytes(path, setup.toLatin1()));
    }
    std::vector<std::string> lines {"left over"};
    const Result read = readInfoLines(path, &lines);
    QVERIFY(!read);
    // A failure must leave no lines behind, not even those the caller had in the vector before.
    QVERIFY(lines.empty());
    QVERIFY2(read.error().contains(told), qPrintable(read.error()));
    QVERIFY2(read.error().contains(QDir::toNativeSeparators(path)), qPrintable(read.error()));
}

void TestInfoPrint::readUnreadable()
{
    if (geteuid() == 0)
        QSKIP("root reads files whatever their permissions");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info.prt"));
    QVERIFY(writeBytes(path, "one\r\n"));
    // The owner may write but not read, so the file is found and is an ordinary one, and the
    // failure comes from reading it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    std::vector<std::string> lines;
    const Result read = readInfoLines(path, &lines);
    QVERIFY(!read);
    QVERIFY2(read.error().contains(QStringLiteral("could not be read")), qPrintable(read.error()));
}

void TestInfoPrint::installedTextFitsTheLine()
{
    // Lines are printed as they are, never wrapped: from column 10 on, an
    // 80-column line leaves 71 characters.
    const QString dataDir = qEnvironmentVariable("KEL_DATA_DIR");
    if (dataDir.isEmpty())
        QSKIP("KEL_DATA_DIR is not set");
    std::vector<std::string> lines;
    const Result read = readInfoLines(dataDir + QStringLiteral("/info.prt"), &lines);
    QVERIFY2(read, qPrintable(read.error()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Counted after decoding from UTF-8: an "ö" is two bytes in the string but one column on
        // paper.
        const qsizetype width = QString::fromStdString(lines[i]).size();
        QVERIFY2(width <= 80 - (InfoLeftColumn - 1),
                 qPrintable(QStringLiteral("line %1 has %2 characters").arg(i + 1).arg(width)));
    }
}

QTEST_GUILESS_MAIN(TestInfoPrint)
#include "tst_infoprint.moc"
