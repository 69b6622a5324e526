// SPDX-License-Identifier: GPL-3.0-or-later
// The paper a printout is laid out on: a printer's default medium by the
// name the print service gives it, the locale's paper for PDF files, and the
// locale's paper again where the printout's pages would not fit on the
// printer's medium as they are. Every PDF is read back (pdfinfo, pdftotext):
// its page size and orientation, how many pages, and which lines each holds.
#include "print/infoprint.h"
#include "print/qttextprinter.h"
#include "print/recordedprintout.h"

#include <QtTest>

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kel;

namespace {

// What pdfinfo says of a PDF: its pages and the first page's size in points
// and rotation.
struct PdfInfo
{
    int pages = 0;
    QSizeF size;
    int rotation = -1;
    QString error;
};

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

PdfInfo pdfInfo(const QString &file)
{
    PdfInfo info;
    QProcess p;
    p.start(tool("pdfinfo"), {file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        info.error = QString::fromLocal8Bit(p.readAllStandardError());
        return info;
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto field = [&out](const char *name) {
        const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(name)),
                                    QRegularExpression::MultilineOption);
        return re.match(out).captured(1).trimmed();
    };
    info.pages = field("Pages").toInt();
    const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts")).match(field("Page size"));
    info.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    info.rotation = field("Page rot").toInt();
    return info;
}

// The non-empty lines of one page, blanks collapsed.
QStringList pageLines(const QString &file, int page)
{
    QProcess p;
    p.start(tool("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList lines;
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            lines << l.simplified();
    return lines;
}

std::vector<std::string> numberedLines(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back(QStringLiteral("line %1").arg(i, 3, 10, QLatin1Char('0')).toStdString());
    return lines;
}

// The locale in effect for as long as it lives.
class LocaleFor
{
public:
    explicit LocaleFor(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleFor() { QLocale::setDefault(old_); }
    LocaleFor(const LocaleFor &) = delete;
    LocaleFor &operator=(const LocaleFor &) = delete;

private:
    QLocale old_;
};

constexpr double PointsPerMm = 72.0 / 25.4;
const QSizeF A4Points(210 * PointsPerMm, 297 * PointsPerMm);
const QSizeF LetterPoints(612, 792);

bool near(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) < 1.0 && std::abs(a.height() - b.height()) < 1.0;
}

} // namespace

class TestPrintPaper : public QObject
{
    Q_OBJECT
private slots:
    void mediaNames_data();
    void mediaNames();
    void localePaper_data();
    void localePaper();
    void pagesOnTheChosenPaper_data();
    void pagesOnTheChosenPaper();
    void lineAtTheLastColumn_data();
    void lineAtTheLastColumn();
};

void TestPrintPaper::mediaNames_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<QSizeF>("points"); // empty: no paper from this name
    QTest::newRow("A4") << "iso_a4_210x297mm" << A4Points;
    QTest::newRow("Letter") << "na_letter_8.5x11in" << LetterPoints;
    QTest::newRow("A4 named sideways: upright") << "iso_a4_297x210mm" << A4Points;
    QTest::newRow("A5") << "iso_a5_148x210mm" << QSizeF(148 * PointsPerMm, 210 * PointsPerMm);
    QTest::newRow("200 inches a side: the largest PDF page")
            << "custom_max_200x200in" << QSizeF(14400, 14400);
    QTest::newRow("one past 200 inches") << "custom_max_200.01x200in" << QSizeF();
    QTest::newRow("one past 200 inches in height") << "custom_max_200x200.01in" << QSizeF();
    QTest::newRow("no width") << "custom_none_0x297mm" << QSizeF();
    QTest::newRow("no height") << "custom_none_210x0mm" << QSizeF();
    QTest::newRow("no size in the name") << "om_photo" << QSizeF();
    QTest::newRow("no name") << "" << QSizeF();
    QTest::newRow("an unknown unit") << "custom_x_210x297cm" << QSizeF();
}

void TestPrintPaper::mediaNames()
{
    QFETCH(QString, media);
    QFETCH(QSizeF, points);
    const QPageSize paper = paperOfMedia(media);
    QCOMPARE(paper.isValid(), !points.isEmpty());
    if (points.isEmpty())
        return;
    const QSizeF got = paper.size(QPageSize::Point);
    QVERIFY2(near(got, points),
             qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
}

void TestPrintPaper::localePaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("United States: inches, Letter") << "en_US" << LetterPoints;
    QTest::newRow("United Kingdom: imperial measures, A4 paper") << "en_GB" << A4Points;
    QTest::newRow("Germany: A4") << "de_DE" << A4Points;
    QTest::newRow("the C locale: A4") << "C" << A4Points;
}

void TestPrintPaper::localePaper()
{
    QFETCH(QString, locale);
    QFETCH(QSizeF, points);
    const LocaleFor use(locale);
    QVERIFY(near(kel::localePaper().size(QPageSize::Point), points));
    // A printer that names no medium is given the same.
    QVERIFY(near(paperFor(RecordedPrintout(), QString()).size(QPageSize::Point), points));
}

void TestPrintPaper::pagesOnTheChosenPaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("media"); // the printer's default; empty for a PDF file
    QTest::addColumn<int>("lines");     // of the information text
    QTest::addColumn<QSizeF>("points"); // the page expected
    QTest::addColumn<int>("pages");
    // A page of the information printout is 8 heading lines and 46 of text:
    // 54 lines of 1/6 inch, 9 inches, plus 12 mm margins above and below.
    QTest::newRow("PDF file, United States: Letter") << "en_US"
                                                     << "" << 47 << LetterPoints << 2;
    QTest::newRow("PDF file, Germany: A4") << "de_DE"
                                           << "" << 47 << A4Points << 2;
    QTest::newRow("Letter printer in Germany: Letter")
            << "de_DE"
            << "na_letter_8.5x11in" << 47 << LetterPoints << 2;
    QTest::newRow("A4 printer in the United States: A4")
            << "en_US"
            << "iso_a4_210x297mm" << 47 << A4Points << 2;
    QTest::newRow("A4 named sideways: upright A4") << "en_US"
                                                   << "iso_a4_297x210mm" << 46 << A4Points << 1;
    QTest::newRow("46 lines on Letter: one page")
            << "de_DE"
            << "na_letter_8.5x11in" << 46 << LetterPoints << 1;
    QTest::newRow("92 lines on Letter: two full pages")
            << "de_DE"
            << "na_letter_8.5x11in" << 92 << LetterPoints << 2;
    QTest::newRow("A5 holds too few lines: the locale's paper")
            << "en_US"
            << "iso_a5_148x210mm" << 47 << LetterPoints << 2;
    // 54 lines need 648 + 68.03 points; a page is a whole number of points.
    QTest::newRow("717 points high: just tall enough for 54 lines")
            << "de_DE"
            << "custom_tall_8.27x9.96in" << 47 << QSizeF(595, 717) << 2;
    QTest::newRow("716 points high: one line short, the locale's paper")
            << "de_DE"
            << "custom_short_8.27x9.94in" << 47 << A4Points << 2;
    QTest::newRow("a page too narrow for the title line: the locale's paper")
            << "de_DE"
            << "custom_narrow_150x297mm" << 47 << A4Points << 2;
}

// The lines and page breaks are the printout's own on every paper: 46 lines
// of text a page under its heading, and only the paper changes.
void TestPrintPaper::pagesOnTheChosenPaper()
{
    QFETCH(QString, locale);
    QFETCH(QString, media);
    QFETCH(int, lines);
    QFETCH(QSizeF, points);
    QFETCH(int, pages);
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    const LocaleFor use(locale);
    const std::vector<std::string> text = numberedLines(lines);
    RecordedPrintout printout;
    QVERIFY(printInformation(printout, text));
    QCOMPARE(printout.linesPerPage(), 8 + std::min(lines, 46));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    const auto pdf = QtTextPrinter::toPdfFile(file);
    pdf->setPageSize(paperFor(printout, media));
    const Result laidOut = printout.playOnto(*pdf);
    QVERIFY2(laidOut, qPrintable(laidOut.error()));

    const PdfInfo info = pdfInfo(file);
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QVERIFY2(near(info.size, points),
             qPrintable(QStringLiteral("%1 x %2").arg(info.size.width()).arg(info.size.height())));
    QCOMPARE(info.rotation, 0); // upright: taller than wide, not turned
    QVERIFY(info.size.height() > info.size.width());
    QCOMPARE(info.pages, pages);
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        const QStringList got = pageLines(file, page);
        QVERIFY2(got.size() >= 2, qPrintable(got.join(QLatin1Char('|'))));
        QCOMPARE(got[1], QStringLiteral("Page %1").arg(page));
        const int body = std::min(46, lines - next + 1);
        QCOMPARE(got.size(), 2 + body);
        for (int i = 0; i < body; ++i, ++next)
            QCOMPARE(got[2 + i], QString::fromStdString(text[size_t(next - 1)]));
    }
}

void TestPrintPaper::lineAtTheLastColumn_data()
{
    QTest::addColumn<int>("length"); // of a line printed from column 10
    QTest::addColumn<QSizeF>("points");
    // A4 holds 78 columns between its margins, Letter more.
    QTest::newRow("last character in column 78: A4 holds it") << 69 << A4Points;
    QTest::newRow("last character in column 79: Letter instead") << 70 << LetterPoints;
}

// An A4 printer in the United States: its paper as long as the widest line
// fits, the locale's Letter once a line reaches one column past it; the
// line is printed whole either way.
void TestPrintPaper::lineAtTheLastColumn()
{
    QFETCH(int, length);
    QFETCH(QSizeF, points);
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    const LocaleFor use(QStringLiteral("en_US"));
    std::string wide;
    for (int i = 0; i < length; ++i)
        wide += char('a' + i % 26);
    wide.back() = 'Z';
    RecordedPrintout printout;
    QVERIFY(printInformation(printout, {"first", wide, "last"}));
    QCOMPARE(printout.columns(), 9 + length);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wide.pdf"));
    const auto pdf = QtTextPrinter::toPdfFile(file);
    pdf->setPageSize(paperFor(printout, QStringLiteral("iso_a4_210x297mm")));
    const Result laidOut = printout.playOnto(*pdf);
    QVERIFY2(laidOut, qPrintable(laidOut.error()));
    const PdfInfo info = pdfInfo(file);
    QVERIFY2(near(info.size, points),
             qPrintable(QStringLiteral("%1 x %2").arg(info.size.width()).arg(info.size.height())));
    QVERIFY2(pageLines(file, 1).contains(QString::fromStdString(wide)),
             qPrintable(pageLines(file, 1).join(QLatin1Char('|'))));
}

QTEST_MAIN(TestPrintPaper)
#include "tst_printpaper.moc"
