// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts and the file messages in the window's language: the
// program's translations are installed for each row's locale the way the
// window installs them, and what is printed is read back line by line from
// the recording printer and, end to end, out of a PDF file. The window's
// own printout runs in a child process ("KEL_PRINTLANGUAGE_CHILD") under the
// row's LANG, with the locales made by localedef in a private LOCPATH, as a
// user's session would have them.
#include "files/datafile.h"
#include "files/wholefile.h"
#include "print/chartprintout.h"
#include "print/infoprint.h"
#include "print/printlanguage.h"
#include "print/qttextprinter.h"
#include "print/recordedprintout.h"
#include "startup/settingsfile.h"
#include "support/recordingprinter.h"
#include "window/helplimits.h"
#include "window/language.h"
#include "window/printflow.h"

#include "../support/languagechild.h"
#include "../window/kelfixture.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace kel;

// Lets the data tables carry a CalendarDate as a column, as datesLine_data() does. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(kel::CalendarDate)

namespace {

constexpr const char *TranslationsDir = KEL_QM_DIR;
const QString Tab(9, QLatin1Char(' ')); // print column 10
// French puts this blank before a colon or semicolon and inside its quotation marks, so the
// expected texts must hold it and not an ordinary blank.
constexpr QChar NoBreak(0x00a0);
constexpr QChar NarrowNoBreak(0x202f); // French groups thousands with it

// Month first, then day, then year, narrowed to the 16-bit fields: date(9, 28, 1999) is September
// 28, 1999.
CalendarDate date(int month, int day, int year)
{
    return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
            static_cast<std::int16_t>(year)};
}

// The window's language for a locale, as the window sets it up.
QLocale useLanguage(const QString &locale)
{
    // The translators stay installed until cleanup() removes them. The tests hand the returned
    // locale to the printing functions, so the words and the dates come from the same language.
    return installTranslations(QLatin1String(TranslationsDir), QLocale(locale)).locale;
}

// Values that put the three letters apart on every bar: +12, -5 and 0.
CycleTable spreadTable()
{
    CycleTable table;
    // All rows get the same values, so the numbers and the bar look the same whichever day is
    // printed, and only the date text differs.
    for (int k = 0; k < CycleTableRows; ++k) {
        table.value[k][Cycle::Physical] = 12;
        table.value[k][Cycle::Emotional] = -5;
        table.value[k][Cycle::Intellectual] = 0;
    }
    return table;
}

// Decodes the printer's UTF-8, so that sizes and positions in the tests count characters and not
// bytes: "März" is 4 long, not 5.
QStringList printedLines(const RecordingPrinter &printer)
{
    QStringList lines;
    for (const std::string &l : printer.lines())
        lines << QString::fromStdString(l);
    return lines;
}

// A translation of the cycles' letters only, to see what the printout makes
// of letters that would not tell the cycles apart.
class LetterTranslator : public QTranslator
{
public:
    explicit LetterTranslator(QStringList letters) : letters_(std::move(letters)) { }
    // A QTranslator without a loaded catalogue reports itself empty. This one takes its texts from
    // translate(), so it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "kel::ChartPrintout") != 0)
            return {};
        // The positions match the order in which the rows give their letters. Another text of the
        // same context, a column heading for instance, gives -1 and stays English.
        const int i = QStringList {"P", "E", "I"}.indexOf(QLatin1String(source));
        return i < 0 ? QString() : letters_[i];
    }

private:
    QStringList letters_;
};

// The child: the real window, its translators installed from the session's
// locale as the program installs them, prints its chart on a recording
// printer; the date line goes to standard output.
int printFromTheWindow()
{
    // No locale is passed here, unlike in useLanguage(): the child has to find the language from
    // the environment its parent gave it.
    installTranslations(QLatin1String(TranslationsDir));
    // Static because a member function of a local class cannot use the ordinary variables of the
    // function around it. It also keeps the lines after the window's printer is gone.
    static QStringList printed;
    struct KeptPrinter : RecordingPrinter
    {
        // The lines are copied at the end of the document, when all of them are there and the
        // printer still exists. The base class then finishes as usual and its result is passed on.
        Result endDocument() override
        {
            for (const std::string &l : lines())
                printed << QString::fromStdString(l);
            return RecordingPrinter::endDocument();
        }
    };
    // Stays 1 unless the date line was really printed, so a chart that was not printed makes the
    // child's exit code fail the parent's test.
    int result = 1;
    {
        kel::test::KelFixture f;
        f.handlers.printerFactory = []() -> std::unique_ptr<TextPrinter> {
            return std::make_unique<KeptPrinter>();
        };
        MainWindow &w = f.start();
        w.openPlot();
        // Put in the queue before printChart(), which is the call that raises the prompt.
        f.answers.push_back(MessageAnswer::Ok); // the printer prompt
        w.printChart();
        // Index 1 is the title and index 2 the date line, as chartPrintout() checks as well. It is
        // written without a line end because the parent compares the whole output with it.
        if (printed.size() > 2) {
            std::fputs(printed[2].toUtf8().constData(), stdout);
            result = 0;
        }
    }
    return result;
}
} // namespace

class TestPrintLanguage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, and after a failed one too, so that no row inherits the
    // language of the row before.
    void cleanup() { removeTranslations(); }

    // The whole chart printout in each language: the dates in the locale's
    // words and order, the headings and letters translated, the columns
    // moved over by what the widest date needs, and every line on the page.
    void chartPrintout_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("firstDay");
        QTest::addColumn<QString>("legend");
        const QString header(" Date    P   E   I    Low                 0                High");
        const QString rule("------  --- --- ---   -----------------------------------------");
        const QString day("Sep 28  +12  -5   0                  E    I           P        ");
        // The legend starts under the first column of the bar: 6 for the date and 16 for what
        // stands between. The German date of 9 columns makes it 25 blanks, the French one of 8
        // makes it 24.
        const QString legend = QString(22, ' ') + "P-Physical   E-Emotional   I-Intellectual";
        const QStringList dates {"Birth Date: March 15, 1960     Start Date: September 28, 1999"};
        QTest::newRow("C: as ever") << "C" << dates << header << rule << day << legend;
        // Compared with the very same strings as the C row, so a date in another English form
        // would fail here.
        QTest::newRow("en_US: as ever, not Qt's English")
                << "en_US" << dates << header << rule << day << legend;
        QTest::newRow("de_DE: day first, the date three columns wider")
                << "de_DE"
                << QStringList {"Geburtsdatum: 15. März 1960     Startdatum: 28. September 1999"}
                << " Datum      K   S   G    Tief                0                Hoch"
                << "---------  --- --- ---   -----------------------------------------"
                << "28. Sept.  +12  -5   0                  S    G           K        "
                << QString(25, ' ') + "K-Körperlich   S-Seelisch   G-Geistig";
        // The two dates would reach column 79: one under the other.
        QTest::newRow("fr_FR: day first, the dates on two lines")
                << "fr_FR"
                << QStringList {QString("Date de naissance") + NoBreak + ": 15 mars 1960",
                                QString("Date de début") + NoBreak + ": 28 septembre 1999"}
                << " Date      P   E   I    Bas                 0                Haut"
                << "--------  --- --- ---   -----------------------------------------"
                << "28 sept.  +12  -5   0                  E    I           P        "
                << QString(24, ' ') + "P-Physique   E-Émotionnel   I-Intellectuel";
    }
    void chartPrintout()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, dates);
        const QLocale language = useLanguage(locale);
        // The print data holds only a pointer to the table, so the table has to live until both
        // printouts below are done.
        const CycleTable table = spreadTable();
        const CalendarDate start = date(9, 28, 1999);
        const ChartPrintData data {date(3, 15, 1960), start, dateToDayNumber(start), &table,
                                   language};
        RecordingPrinter printer;
        QVERIFY(printChart(printer, data));
        QCOMPARE(printer.pages().size(), std::size_t(1));
        const QStringList lines = printedLines(printer);
        // One or two date lines. All that follows them moves down by the same amount, so the
        // indexes below are counted from d.
        const int d = int(dates.size());
        // 57 lines with the dates on one line, 58 with two: the second date line is added to the
        // page and takes no chart line away.
        QCOMPARE(lines.size(), 56 + d);
        QCOMPARE(lines[1], Tab + "KELVANE " + publisherNotice(language));
        for (int i = 0; i < d; ++i)
            QCOMPARE(lines[2 + i], Tab + dates[i]);
        // One blank line has to follow the dates. Without this check a third date line would be
        // noticed only as a wrong header.
        QCOMPARE(lines[2 + d], QString());
        QFETCH(QString, header);
        QFETCH(QString, rule);
        QFETCH(QString, firstDay);
        QFETCH(QString, legend);
        QCOMPARE(lines[3 + d], Tab + header);
        QCOMPARE(lines[4 + d], Tab + rule);
        QCOMPARE(lines[5 + d], Tab + firstDay);
        QCOMPARE(lines.last(), Tab + legend);

        // Every line on the narrower paper, A4, as it is.
        RecordedPrintout recorded;
        // Printed a second time, into the recording that can tell its width, because the choice of
        // paper depends on how many columns the lines take.
        QVERIFY(printChart(recorded, data));
        QVERIFY2(recorded.columns() <= PrintableColumns,
                 qPrintable(QString::number(recorded.columns())));
        QCOMPARE(paperFor(recorded, QStringLiteral("iso_a4_210x297mm")).id(), QPageSize::A4);
    }

    // The two dates share a line as long as it ends at the page's last
    // column, 78.
    void datesLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<CalendarDate>("birth");
        QTest::addColumn<CalendarDate>("start");
        QTest::addColumn<int>("dateLines");
        // The left margin is 9, the birth date 32, the gap 5 and "Date de début : 28 novembre
        // 1999" 32: together 78, the last column allowed.
        QTest::newRow("fr: to column 78, one line")
                << "fr_FR" << date(3, 15, 1960) << date(11, 28, 1999) << 1;
        // "septembre" has one letter more than "novembre", which makes 79, so the start date goes
        // to a line of its own.
        QTest::newRow("fr: to column 79, two lines")
                << "fr_FR" << date(3, 15, 1960) << date(9, 28, 1999) << 2;
        // 9 for the margin, 30 for each of the two dates and 5 between them make 74, the size
        // checked at the end of datesLine().
        QTest::newRow("C: the longest English dates, one line")
                << "C" << date(9, 28, 1960) << date(9, 28, 1999) << 1;
    }
    void datesLine()
    {
        QFETCH(QString, locale);
        QFETCH(CalendarDate, start);
        QFETCH(CalendarDate, birth);
        QFETCH(int, dateLines);
        const QLocale language = useLanguage(locale);
        const CycleTable table = spreadTable();
        RecordingPrinter printer;
        QVERIFY(printChart(printer, {birth, start, dateToDayNumber(start), &table, language}));
        const QStringList lines = printedLines(printer);
        const QString both = lines[2];
        QVERIFY(both.contains(printDateText(language, birth)));
        // With one date line this is the line that holds the birth date too; with two it is the
        // next one, which has to end with the start date.
        QCOMPARE(lines[2 + dateLines - 1].endsWith(printDateText(language, start)), true);
        QCOMPARE(lines[2 + dateLines], QString());
        for (int i = 0; i < dateLines; ++i)
            QVERIFY2(lines[2 + i].size() <= PrintableColumns, qPrintable(lines[2 + i]));
        // The exact length is checked as well, so that a change of the margin or of the gap cannot
        // move the rows away from the limit unnoticed.
        if (dateLines == 1)
            QCOMPARE(both.size(), locale == "C" ? 74 : PrintableColumns);
    }

    // The date column holds every month's longest day, whole, and the values
    // stay in their columns under the letters of the header.
    void everyMonthFits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("dateWidth");
        // The width is that of the longest short date: "Sep 28" takes 6 characters, "28. Sept." 9
        // and "28 janv." 8.
        QTest::newRow("C") << "C" << 6;
        QTest::newRow("de_DE: \"28. Sept.\"") << "de_DE" << 9;
        QTest::newRow("fr_FR: \"28 janv.\"") << "fr_FR" << 8;
    }
    void everyMonthFits()
    {
        QFETCH(QString, locale);
        QFETCH(int, dateWidth);
        const QLocale language = useLanguage(locale);
        const ChartPrintLayout layout = chartPrintLayout(language);
        QCOMPARE(layout.dateWidth, dateWidth);
        const QString header = QString::fromStdString(layout.header());
        const CycleTable table = spreadTable();
        for (int month = 1; month <= 12; ++month) {
            // A day of one digit and one of two; 28 is a date that February has in any year. The
            // first shows the padding, the second the full width.
            for (int day : {1, 28}) {
                const QString line = QString::fromStdString(
                        chartDayLine(dateToDayNumber(date(month, day, 2000)), table, 1, layout));
                const QString shown = printDayText(language, month, day);
                // The date is padded to the column's width and the two blanks behind it: in
                // English "Mar 1" becomes 8 characters. leftJustified() does not cut, so a date
                // wider than its column fails here.
                QVERIFY2(line.startsWith(shown.leftJustified(dateWidth + 2)), qPrintable(line));
                // A line longer than the header would mean that a date pushed the values and the
                // bar to the right.
                QCOMPARE(line.size(), header.size());
                // The last digit of each value under its letter's column + 1.
                for (const Cycle c : Cycles) {
                    // A value field is 3 wide with one blank between, and its letter stands over
                    // the middle. With a date of 6 the letters are at 9, 13 and 17, and the last
                    // digits of "+12", " -5" and "  0" at 10, 14 and 18.
                    const int letterAt = dateWidth + 3 + 4 * static_cast<int>(c);
                    QVERIFY2(header[letterAt] == layout.letter[c], qPrintable(header));
                    QVERIFY2(line[letterAt + 1].isDigit(), qPrintable(line));
                }
            }
        }
    }

    // Letters that would not tell the cycles apart on the bar are not taken.
    void cycleLetters_data()
    {
        QTest::addColumn<QStringList>("translated");
        QTest::addColumn<QString>("letters");
        QTest::newRow("three letters of their own") << QStringList {"K", "S", "G"} << "KSG";
        QTest::newRow("two the same: English") << QStringList {"K", "K", "G"} << "PEI";
        // The equal letters are not neighbours here, so comparing each letter only with the next
        // one would miss them.
        QTest::newRow("the first and the last the same: English")
                << QStringList {"G", "S", "G"} << "PEI";
        QTest::newRow("a mark of the bar: English") << QStringList {"*", "S", "G"} << "PEI";
        QTest::newRow("two characters: English") << QStringList {"K", "Se", "G"} << "PEI";
        // The empty string is not a null one, so it counts as a translation and reaches the layout
        // as a missing letter.
        QTest::newRow("none: English") << QStringList {"K", "S", ""} << "PEI";
    }
    void cycleLetters()
    {
        QFETCH(QStringList, translated);
        QFETCH(QString, letters);
        LetterTranslator translator(translated);
        QCoreApplication::installTranslator(&translator);
        // The locale is given directly and useLanguage() is not called, so the program's own
        // German texts are not installed and the letters can come only from the translator above.
        const ChartPrintLayout layout =
                chartPrintLayout(QLocale(QLocale::German, QLocale::Germany));
        // Taken out before the comparison, because a failing QCOMPARE leaves the function at once.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(QString(layout.letter[Cycle::Physical]) + layout.letter[Cycle::Emotional]
                         + layout.letter[Cycle::Intellectual],
                 letters);
    }

    // End to end: the printout as a PDF file, read back by pdftotext; the
    // words with letters beyond ASCII take one cell a character, as the
    // printer's fixed grid needs.
    void chartPdf_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("firstDay");
        // The expected lines have single blanks because the text read back goes through
        // simplified(). That also turns the French no-break blank before a colon into an ordinary
        // one.
        QTest::newRow("C") << "C"
                           << "Birth Date: March 15, 1960 Start Date: March 1, 1999"
                           << "Mar 1 +12 -5 0 E I P";
        QTest::newRow("en_US") << "en_US"
                               << "Birth Date: March 15, 1960 Start Date: March 1, 1999"
                               << "Mar 1 +12 -5 0 E I P";
        QTest::newRow("de_DE: März") << "de_DE"
                                     << "Geburtsdatum: 15. März 1960 Startdatum: 1. März 1999"
                                     << "1. März +12 -5 0 S G K";
        QTest::newRow("fr_FR: mars")
                << "fr_FR"
                << "Date de naissance : 15 mars 1960 Date de début : 1 mars 1999"
                << "1 mars +12 -5 0 E I P";
    }
    void chartPdf()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dates);
        QFETCH(QString, firstDay);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
        const QLocale language = useLanguage(locale);
        const CycleTable table = spreadTable();
        // The first of March puts "März" both in the date line and in the first day of the chart,
        // so a letter beyond ASCII is read back from two places.
        const CalendarDate start = date(3, 1, 1999);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("chart.pdf"));
        auto printer = QtTextPrinter::toPdfFile(file);
        const Result printed = printChart(
                *printer, {date(3, 15, 1960), start, dateToDayNumber(start), &table, language});
        // Shows the printer's own error if the file could not be written, before pdftotext is
        // asked to read it.
        QVERIFY2(printed, qPrintable(printed.error()));

        // Gives an empty text when the program does not start, takes longer than a minute or ends
        // with an error, so such a run fails the checks on the text below.
        const auto run = [&pdftotext](const QStringList &args) {
            QProcess p;
            p.start(pdftotext, args);
            return p.waitForFinished(60000) && p.exitCode() == 0
                    ? QString::fromUtf8(p.readAllStandardOutput())
                    : QString();
        };
        QStringList lines;
        // Blank lines are dropped, which changes the numbering: 0 is the title, 1 the dates, 2 the
        // header, 3 the rule and 4 the first day. The "-layout" option keeps the words of a
        // printed line together on one line.
        for (const QString &l : run({"-layout", file, "-"}).split('\n'))
            if (!l.simplified().isEmpty())
                lines << l.simplified();
        QVERIFY2(lines.size() > 3, qPrintable(lines.join('\n')));
        QCOMPARE(lines[1], dates);
        QCOMPARE(lines[4], firstDay);

        // This output gives each word with its box in points, from which its width on the page can
        // be worked out.
        const QString boxes = run({"-bbox", file, "-"});
        // The captures are the left edge, the right edge and the word itself; the vertical edges
        // must be there but are not kept.
        static const QRegularExpression Word(
                QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" "
                               "yMax=\"[\\d.]+\">([^<]*)</word>"));
        int wide = 0;
        for (auto it = Word.globalMatch(boxes); it.hasNext();) {
            const auto m = it.next();
            // The word is written as HTML, with entities for some characters. It is decoded first,
            // since an entity left as it is would count as several characters.
            const QString word = QTextDocumentFragment::fromHtml(m.captured(3)).toPlainText();
            const bool ascii = std::all_of(word.begin(), word.end(),
                                           [](QChar c) { return c.unicode() < 128; });
            // Plain ASCII words are passed over; the question is whether the other letters keep to
            // the grid.
            if (ascii)
                continue;
            ++wide;
            // 12-point text of the fixed-pitch face: 7.2 points a character.
            const double cells = (m.captured(2).toDouble() - m.captured(1).toDouble()) / 7.2;
            // "März" should be 28.8 points wide, which is 4 cells. A letter taken from a face of
            // another width would move the result away from a whole number of cells; 0.05 allows
            // for rounding in the output.
            QVERIFY2(std::abs(cells - word.size()) < 0.05,
                     qPrintable(QString("%1: %2 cells").arg(word).arg(cells)));
        }
        // Without this the loop could pass because it measured nothing. German and French must
        // have at least one such word, and the English rows must have none.
        QCOMPARE(wide > 0, locale.startsWith("de") || locale.startsWith("fr"));
    }

    // The information printout's heading on every page.
    void informationHeading_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("secondPage");
        QTest::newRow("C") << "C"
                           << "KELVANE, Biorhythm charts - (c) 2026 The Kelvane developers"
                           << "Page 2";
        QTest::newRow("en_US") << "en_US"
                               << "KELVANE, Biorhythm charts - (c) 2026 The Kelvane developers"
                               << "Page 2";
        QTest::newRow("de_DE") << "de_DE"
                               << "KELVANE, Biorhythmus-Diagramme - (c) 2026 Die Kelvane-Entwickler"
                               << "Seite 2";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "KELVANE, Biorythmes - (c) 2026 Les développeurs de Kelvane"
                               << "Page 2";
    }
    void informationHeading()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, secondPage);
        const QLocale language = useLanguage(locale);
        // One line past a full page: a second page with its heading.
        std::vector<std::string> text(std::size_t(InfoLinesPerPage) + 1, "März, mars");
        RecordedPrintout recorded;
        QVERIFY(printInformation(recorded, text, language));
        QVERIFY(recorded.columns() <= PrintableColumns);
        RecordingPrinter printer;
        QVERIFY(printInformation(printer, text, language));
        const auto pages = printer.pages();
        QCOMPARE(pages.size(), std::size_t(2));
        // The heading is laid out as on the first page: four blank lines, the title at index 4,
        // the page number at 5, two blank lines, and the text from index 8.
        QCOMPARE(QString::fromStdString(pages[1][4]), Tab + title);
        QCOMPARE(QString::fromStdString(pages[1][5]), Tab + secondPage);
        // The text is printed as it stands.
        QCOMPARE(QString::fromStdString(pages[1][8]), Tab + QStringLiteral("März, mars"));
    }

    // A file error in each language: one sentence, the file's name in it.
    void fileErrors_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        // The fault goes through the table as an int and is cast back in fileErrors(), so the enum
        // needs no registration as a table type.
        const int notFound = int(DataFileFault::NotFound);
        const int tooLarge = int(DataFileFault::TooLarge);
        const int empty = int(DataFileFault::Empty);
        QTest::newRow("C: not found")
                << "C" << notFound << "The help file /d/%2.hlp was not found.";
        QTest::newRow("en_US: too large")
                << "en_US" << tooLarge
                << "The help file /d/%2.hlp is larger than 4 MB, far more than any help file "
                   "holds; it was not read.";
        QTest::newRow("de_DE: not found")
                << "de_DE" << notFound << "Die Hilfedatei /d/%2.hlp wurde nicht gefunden.";
        QTest::newRow("de_DE: too large")
                << "de_DE" << tooLarge
                << "Die Hilfedatei /d/%2.hlp ist größer als 4 MB, weit mehr, als eine Hilfedatei "
                   "je enthält; nichts davon wurde gelesen.";
        QTest::newRow("fr_FR: not found")
                << "fr_FR" << notFound << "Le fichier d’aide /d/%2.hlp est introuvable.";
        QTest::newRow("fr_FR: empty") << "fr_FR" << empty
                                      << QString("Le fichier d’aide /d/%2.hlp est vide") + NoBreak
                        + "; il n’y a rien à afficher.";
    }
    void fileErrors()
    {
        QFETCH(QString, locale);
        QFETCH(int, fault);
        useLanguage(locale);
        // A "%2" in the name stays as it is.
        QTEST(dataFileFaultText(HelpFile, QStringLiteral("/d/%2.hlp"), DataFileFault(fault)),
              "message");
    }

    // The line limit in the message is written as the language writes
    // numbers: "10,000" would read as ten in German and French. A file at
    // the limit is read; one line past it is refused.
    void lineLimitInMessage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("limit");
        QTest::newRow("C") << "C"
                           << "10,000";
        QTest::newRow("en_US") << "en_US"
                               << "10,000";
        QTest::newRow("de_DE") << "de_DE"
                               << "10.000";
        QTest::newRow("fr_FR") << "fr_FR" << QString("10") + NarrowNoBreak + "000";
    }
    void lineLimitInMessage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, limit);
        useLanguage(locale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("info.txt"));
        // Opening for writing empties the file, so the second call replaces the first text. The
        // file is closed when the lambda returns, before it is read.
        const auto write = [&path](qsizetype lines) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(QByteArray("x\n").repeated(lines)) > 0;
        };
        // Exactly at the limit the file must still be read, so the refusal below comes from the
        // single line added to it.
        QVERIFY(write(MaxTextLines));
        QVERIFY(readDataFile(path, InformationText).result.ok());
        QVERIFY(write(MaxTextLines + 1));
        const DataFileText read = readDataFile(path, InformationText);
        QCOMPARE(read.fault, DataFileFault::TooManyLines);
        // The blanks on both sides make sure that the whole number is found, and not the end of a
        // longer one such as "110,000".
        QVERIFY2(read.result.error().contains(QLatin1Char(' ') + limit + QLatin1Char(' ')),
                 qPrintable(read.result.error()));
    }

    // The save error of a PDF file: the sentence and its reason in one language.
    void saveError_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("C")
                << "C"
                << "The PDF file \"%1\" could not be written: it is a folder, not a file.";
        QTest::newRow("de_DE")
                << "de_DE"
                << "Die PDF-Datei „%1“ konnte nicht geschrieben werden: es ist ein Ordner, keine "
                   "Datei.";
        QTest::newRow("fr_FR") << "fr_FR"
                               << QString("Impossible d’écrire le fichier PDF «") + NoBreak + "%1"
                        + NoBreak + "»" + NoBreak + ": c’est un dossier, pas un fichier.";
    }
    void saveError()
    {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        useLanguage(locale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("taken.pdf"));
        // A folder already stands where the PDF file should go, so writing must fail, even for
        // root.
        QVERIFY(QDir().mkdir(folder));
        auto printer = QtTextPrinter::toPdfFile(folder);
        // printAt() returns nothing, so a failure can be seen only in the result of endDocument().
        printer->printAt(1, "x");
        const Result printed = printer->endDocument();
        QVERIFY(!printed);
        // The folder's name is put in only here, so the row's text can be written without knowing
        // the temporary path.
        QCOMPARE(printed.error(), message.arg(folder));
    }

    // A settings-file notice in each language, the date in it as well: a
    // folder where kel.ini should be, so the dates go to the user's folder.
    void settingsNotice_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message"); // %1 the program folder, %2 the user's
        const QString english(
                "The settings file %1/kel.ini is a folder, not a file. January 1, 1970 is used as "
                "the birth date, and the recent list is empty.\n%1/kel.ini is a folder, not an "
                "ordinary file, and is left untouched. Your dates are saved to %2/kel.ini "
                "instead.");
        QTest::newRow("C") << "C" << english;
        QTest::newRow("en_US") << "en_US" << english;
        QTest::newRow("de_DE")
                << "de_DE"
                << "Die Einstellungsdatei %1/kel.ini ist ein Ordner, keine Datei. 1. Januar 1970 "
                   "wird als Geburtsdatum verwendet, und die Liste der letzten Geburtsdaten ist "
                   "leer.\n%1/kel.ini ist ein Ordner, keine gewöhnliche Datei, und bleibt "
                   "unberührt. Ihre Daten werden stattdessen in %2/kel.ini gespeichert.";
        QTest::newRow("fr_FR")
                << "fr_FR"
                << "Le fichier de réglages %1/kel.ini est un dossier, pas un fichier. 1 janvier "
                   "1970 est pris comme date de naissance, et la liste des dernières dates est "
                   "vide.\n%1/kel.ini est un dossier, pas un fichier ordinaire, et reste intact. "
                   "Vos dates sont enregistrées dans %2/kel.ini à la place.";
    }
    void settingsNotice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        useLanguage(locale);
        QTemporaryDir program;
        QTemporaryDir user;
        QVERIFY(program.isValid() && user.isValid());
        // The folder takes the name of the settings file, so the file can be neither read nor
        // replaced in the program's folder.
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("kel.ini")));
        SettingsFile settings(program.path(), user.path());
        // arg() with two values fills in both in one pass: %1 is replaced at both its places, and
        // a percent sign inside a path is left alone.
        QCOMPARE(settings.load().message, message.arg(program.path(), user.path()));
    }

    // The help's notes on a page it had to change, in each language.
    void helpNotes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("notes");
        // The order matters, since the lists are compared as a whole: first the note on sizes,
        // then the one on words.
        const QStringList english {
                "Sizes larger than the help lays out were made smaller: width 90000px as 4096.",
                "A word of 1,001 characters was broken into lines of 1,000 characters."};
        QTest::newRow("C") << "C" << english;
        QTest::newRow("en_US") << "en_US" << english;
        QTest::newRow("de_DE") << "de_DE"
                               << QStringList {
                                          "Zu große Größenangaben, die die Hilfe nicht "
                                          "darstellt, wurden verkleinert: width 90000px als "
                                          "4096.",
                                          "Ein Wort aus 1.001 Zeichen wurde in Zeilen zu 1.000 "
                                          "Zeichen umbrochen."};
        QTest::newRow("fr_FR")
                << "fr_FR"
                << QStringList {
                           QString("Des tailles plus grandes que ce que l’aide met en page ont "
                                   "été réduites")
                                   + NoBreak + ": width 90000px ramené à 4096.",
                           QString("Un mot de 1") + NarrowNoBreak
                                   + "001 caractères a été coupé en lignes de 1" + NarrowNoBreak
                                   + "000 caractères."};
    }
    void helpNotes()
    {
        QFETCH(QString, locale);
        useLanguage(locale);
        // One page with both faults: a width beyond the limit of 4096 and a word one character
        // past MaxHelpWord, which the notes show as 1,001 against 1,000.
        const QString page = QStringLiteral("<p><img width=\"90000px\" src=\"a.png\"></p><p>")
                + QString(MaxHelpWord + 1, QLatin1Char('x')) + QStringLiteral("</p>");
        QTEST(boundHelpPage(page).notes, "notes");
    }

    // The window's own printout under the session's locale.
    void fromTheWindow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("dates");
        const QString english("Birth Date: March 15, 1960     Start Date: December 22, 2026");
        QTest::newRow("C") << "C" << english;
        QTest::newRow("en_US") << "en_US.UTF-8" << english;
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "Geburtsdatum: 15. März 1960     Startdatum: 22. Dezember 2026";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8"
                               << QString("Date de naissance") + NoBreak + ": 15 mars 1960     "
                        + "Date de début" + NoBreak + ": 22 décembre 2026";
    }
    void fromTheWindow()
    {
        QFETCH(QString, lang);
        QFETCH(QString, dates);
        // A machine without the tool skips the row; once the tool is there, a locale that cannot
        // be made is a failure.
        if (!locales_.canMake())
            QSKIP("localedef is missing (Debian: libc-bin, with the locale sources in "
                  "\"locales\"): the row's locale cannot be made");
        QVERIFY(locales_.isValid());
        // Returns the reason as text, and an empty string when the locale was made.
        const QString why = locales_.make(lang);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // Starts from a copy of this process's environment, so the child keeps what it needs to
        // run, and only the language and the child's mark are changed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        kel::test::setLanguage(env, lang, locales_.path());
        env.insert(QStringLiteral("KEL_PRINTLANGUAGE_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        // The same program is started again; main() sees the variable and prints from the window
        // instead of running the tests.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(120000);
        // A child that hangs is stopped, but ended stays false, so the check below still fails and
        // shows what it wrote to standard error.
        if (!ended)
            child.kill();
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(err));
        // Compared as a whole, so anything else the child writes to standard output fails the row.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), Tab + dates);
    }

    // lrelease itself finds every text translated.
    void lreleaseFindsNothingUnfinished_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << QStringLiteral(KEL_TS_DIR "/kelvane_de.ts");
        QTest::newRow("French") << QStringLiteral(KEL_TS_DIR "/kelvane_fr.ts");
    }
    void lreleaseFindsNothingUnfinished()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess p;
        // Both channels are read as one, so the summary is found whichever of them it is written
        // to.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // The result goes to the temporary folder, so the run leaves nothing beside the source
        // texts.
        p.start(QStringLiteral(KEL_LRELEASE), {file, "-qm", dir.filePath("out.qm")});
        QVERIFY(p.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(p.readAll());
        QCOMPARE(p.exitCode(), 0);
        // Matches a line such as "Generated 120 translation(s) (120 finished and 0 unfinished)". A
        // single unfinished text breaks the match, and the two captured numbers have to agree.
        static const QRegularExpression Finished(QStringLiteral(
                "Generated (\\d+) translation\\(s\\) \\((\\d+) finished and 0 unfinished\\)"));
        const auto m = Finished.match(said);
        QVERIFY2(m.hasMatch() && m.captured(1) == m.captured(2), qPrintable(said));
        // Texts without any translation are reported by lrelease in a line of their own and not in
        // the summary, so they are looked for separately.
        QVERIFY2(!said.contains(QLatin1String("untranslated")), qPrintable(said));
    }

private:
    // Belongs to the test object, so the folder with the locales is still there while a child
    // process reads from it.
    kel::test::PrivateLocales locales_;
};

int main(int argc, char *argv[])
{
    // Created before the two ways part, because the child needs it as well: it opens the real
    // window.
    QApplication app(argc, argv);
    // Has to come before qExec(). A child that ran the tests would reach fromTheWindow() and start
    // further children.
    if (qEnvironmentVariableIsSet("KEL_PRINTLANGUAGE_CHILD"))
        return printFromTheWindow();
    TestPrintLanguage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_printlanguage.moc"
