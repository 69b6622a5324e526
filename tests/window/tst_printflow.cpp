// SPDX-License-Identifier: GPL-3.0-or-later
// The two print commands from the user's side, on the real window: the
// printer confirmation, the busy pointer, what is printed, the PDF offer when
// no printer is installed, the choice of printer where there is no usable
// default, the job handed to the print system (a fake one that accepts,
// refuses, cannot be reached or hangs, and once a real private print
// service), and the reports when a job cannot be done.
//
// The expected chart lines are worked out here from scratch (QDate's own day
// numbers, the sine formula, the bar layout), not with the program's routines.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "viewcontrols.h"

#include "../print/fakeprintsystem.h"
#include "../print/privatecupsd.h"

#include "files/datafile.h"
#include "print/cupsprintsystem.h"
#include "support/recordingprinter.h"
#include "window/plotview.h"
#include "window/printflow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

using namespace kel;
using kel::test::FakePrintSystem;
using kel::test::informationOkButton;
using kel::test::informationPrintButton;
using kel::test::informationText;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;

namespace {

// The two print commands: the plot view's Print and the information view's.
enum class PrintCommand { Chart, Information };

} // namespace

// The macro has to stand in the global namespace, so the unnamed one closes before it and opens
// again after it. It lets a PrintCommand travel in a QVariant, which is how the test data rows
// store it and QFETCH reads it back.
Q_DECLARE_METATYPE(PrintCommand)

namespace {

// Entry 0 is a filler, so that QDate::month(), which counts from 1, is the index as it stands:
// month 3 gives "March".
const char *const MonthNames[13] = {"",        "January",  "February", "March",  "April",
                                    "May",     "June",     "July",     "August", "September",
                                    "October", "November", "December"};

// The day is written without a leading zero, as in "March 5, 1960". Both the page heading and the
// job title compare against this form.
QString longDate(const QDate &d)
{
    return QStringLiteral("%1 %2, %3").arg(MonthNames[d.month()]).arg(d.day()).arg(d.year());
}

// The rhythm's height on a day, from -20 to 20. Day 6 of the 23-day period: 20 * sin(2 * pi * 6 /
// 23) is about 19.95, which gives 20.
int printedValue(const QDate &day, const QDate &birth, int period)
{
    const double pi = 3.14159265359;
    const double v = 20 * std::sin(2 * pi * double(birth.daysTo(day)) / period);
    // floor(v + 0.5) differs from std::round on negative halves: -2.5 becomes -2 here, where
    // std::round would give -3.
    return int(std::floor(v + 0.5)); // halves up on paper
}

// The 63 columns of a day line.
QString expectedDayLine(const QDate &day, const QDate &birth)
{
    // The columns count from 0 to 62. The bar has its middle at column 42 and reaches 20 to either
    // side, so it runs from 22 to 62, and a value of +20 lands on the last character of the line.
    QString line(63, QLatin1Char(' '));
    // The axis goes in before the letters, because a letter drawn at value 0 replaces it.
    line[42] = QLatin1Char('|');
    // Three letters of the month, a blank and the day, such as "Mar 15": at most six characters,
    // which leaves columns 6 and 7 blank before the first number.
    const QString label = QString::fromLatin1(MonthNames[day.month()]).left(3) + QLatin1Char(' ')
            + QString::number(day.day());
    line.replace(0, label.size(), label);
    const int periods[3] = {23, 28, 33};
    const char letters[3] = {'P', 'E', 'I'};
    for (int c = 0; c < 3; ++c) {
        const int v = printedValue(day, birth, periods[c]);
        // Positive values carry a plus sign, negative ones bring their own minus, and zero has no
        // sign. The longest results, "+20" and "-20", just fill the three columns.
        const QString text = (v > 0 ? QStringLiteral("+") : QString()) + QString::number(v);
        // The three numbers start at columns 8, 12 and 16 and are set flush right. Replacing
        // exactly three characters keeps the line at 63 columns.
        line.replace(8 + 4 * c, 3, text.rightJustified(3));
        QChar &mark = line[42 + v];
        mark = (mark == QLatin1Char(' ') || mark == QLatin1Char('|')) ? QLatin1Char(letters[c])
                                                                      : QLatin1Char('*');
    }
    // Blanks at the end stay in, since the recorded page is compared character by character. Tests
    // that read a PDF back simplify this line first.
    return line;
}

const QString Tab(9, QLatin1Char(' ')); // text starts in print column 10

// Builds the 57 lines of a chart page: six lines of heading, 50 days and the legend. The second
// entry is a placeholder, which chartPrintsTheWindowShown skips and checks on its own.
QStringList expectedChartPage(const QDate &birth, const QDate &windowStart)
{
    QStringList page;
    page << QString() << QStringLiteral("<title>")
         << Tab + QStringLiteral("Birth Date: ") + longDate(birth)
                    + QStringLiteral("     Start Date: ") + longDate(windowStart)
         << QString()
         << Tab + QStringLiteral(" Date    P   E   I    Low                 0                High")
         << Tab + QStringLiteral("------  --- --- ---   -----------------------------------------");
    // Day k is entry 6 + k of the page, so the first day is entry 6 and the last, k = 49, is entry
    // 55.
    for (int k = 0; k < 50; ++k)
        page << Tab + expectedDayLine(windowStart.addDays(k), birth);
    // The 31 blanks are the nine of the margin and the 22 before the bar, so the legend begins
    // under the bar's lowest column.
    page << QString(31, QLatin1Char(' '))
                    + QStringLiteral("P-Physical   E-Emotional   I-Intellectual");
    return page;
}

// Turns the recorder's lines into a QStringList without dropping blank ones, because the tests
// address lines by their position on the page.
QStringList lines(const std::vector<std::string> &lines)
{
    QStringList result;
    for (const auto &l : lines)
        result << QString::fromStdString(l);
    return result;
}

// The lines of info.prt as the tests expect them in print, read from the source data folder and
// not through the program. The list is empty when the file cannot be opened.
QStringList installedInfoLines()
{
    QFile file(QDir(kel::test::sourceDataDir()).filePath(QStringLiteral("info.prt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so no byte can fail to decode or change the length
    // of a line.
    QString text = QString::fromLatin1(file.readAll());
    // Line ends are made uniform before the split; otherwise a carriage return would stay at the
    // end of each line taken from a CR LF file.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One final newline ends the last line and does not start another: "a\nb\n" gives two lines,
    // not three. Further blank lines at the end are kept, since they are printed too.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The shape of the application's override pointer, or -1 when none is set. No Qt shape has a
// negative number, so -1 cannot be mistaken for one; the plain arrow is 0.
int overrideShape()
{
    const QCursor *c = QApplication::overrideCursor();
    return c ? int(c->shape()) : -1;
}

// What the window's printer saw: the pages (kept after the job has ended and
// the window dropped its printer) and the pointer at every call.
struct PrintProbe
{
    RecordingPrinter pages;
    // Counts the calls of the printer factory, so it tells a command that asked for no printer
    // from one that got a printer and wrote nothing to it.
    int printersMade = 0;
    // One entry for each text call and each end of a document, in the order of the calls. Font
    // changes and new pages add none.
    std::vector<int> shapesWhilePrinting;
};

// Passes each call on to the recorder in the probe and notes the pointer beside it. It holds only
// a reference, so the record survives when the window destroys its printer, and the probe has to
// outlive the printer.
class ProbePrinter : public TextPrinter
{
public:
    explicit ProbePrinter(PrintProbe &probe) : p_(probe) { }
    void setFont(const std::string &family, double points) override
    {
        p_.pages.setFont(family, points);
    }
    void printAt(int column, const std::string &text, bool endLine) override
    {
        note();
        p_.pages.printAt(column, text, endLine);
    }
    void continueLine(const std::string &text, bool endLine) override
    {
        note();
        p_.pages.continueLine(text, endLine);
    }
    void newPage() override { p_.pages.newPage(); }
    // The pointer is noted before the document ends, so the busy pointer must still be up at this
    // last step. The recorder's result goes back unchanged, which is how a failure set with
    // failOnEnd reaches the window.
    Result endDocument() override
    {
        note();
        return p_.pages.endDocument();
    }

private:
    void note() { p_.shapesWhilePrinting.push_back(overrideShape()); }
    PrintProbe &p_;
};

// The main window with the test's printer in place of the system's. Every
// message box is answered as KelFixture does, and the pointer at the time of
// each box is kept.
class PrintFixture : public KelFixture
{
public:
    // The first line of the settings is the birth date as month, day, year: March 15, 1960, which
    // the expected titles and charts rely on. With usePrinter false the factory stays unset, and
    // the job goes through the print system instead.
    explicit PrintFixture(const char *kelIni = "3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
                          bool usePrinter = true)
        : KelFixture(kelIni)
    {
        // Takes the place of the message handler so that the pointer is noted before the box is
        // answered. The answer itself still comes from KelFixture.
        handlers.message = [this](const Message &m) {
            shapesAtMessages.push_back(overrideShape());
            return answer(m);
        };
        if (usePrinter) {
            // Each job gets a printer of its own, but they all write to the one probe, so its
            // records run on over several jobs of a test.
            handlers.printerFactory = [this]() -> std::unique_ptr<TextPrinter> {
                ++probe.printersMade;
                return std::make_unique<ProbePrinter>(probe);
            };
        }
        // Never the machine's own print system: by default one that answers
        // and has no printer.
        handlers.printSystem = system;
        // Stands in for the printer list. The answer is read when the list is offered, so a test
        // may set choose after the fixture is built and change it between two jobs.
        handlers.printerChoice = [this](const PrinterChoice &c) {
            choices.push_back(c);
            // The list adds to the same record as the message boxes. Once a list has been offered,
            // an index into shapesAtMessages no longer matches the same index into messages.
            shapesAtMessages.push_back(overrideShape());
            return choose;
        };
    }
    // Lets go a call that still hangs in the fake system. A test may end with one, as
    // secondPrintWhileOneIsSent does, or may leave early at a failed check.
    ~PrintFixture() { system->release(); }

    // Opens the view of a print command.
    void open(PrintCommand command)
    {
        if (command == PrintCommand::Chart)
            window->openPlot();
        else
            window->openInformation();
        // Handles the events that opening the view has queued, so that the controls are laid out
        // and shown before the test reads or clicks them.
        QCoreApplication::processEvents();
    }
    // Looked up at each call and not kept, because the controls of the information view are there
    // only after that view has been opened. Call open() first.
    QPushButton *printButton(PrintCommand command) const
    {
        return command == PrintCommand::Chart ? plotWidgets(*window).printButton
                                              : informationPrintButton(*window);
    }
    // A real click on the button, so the test goes the user's way through it. The print command
    // runs to its end inside this call, boxes and waiting included, and the tests can check the
    // outcome on the next line.
    void clickPrint(PrintCommand command)
    {
        QTest::mouseClick(printButton(command), Qt::LeftButton);
    }

    // Used where a job should succeed: a failed one is reported with the critical icon, while the
    // prompt before it has the warning icon.
    bool anyCritical() const
    {
        for (const Message &m : messages)
            if (m.icon == MessageIcon::Critical)
                return true;
        return false;
    }

    PrintProbe probe;
    // The pointer at each box and at each printer list, in the order they came; -1 means that no
    // busy pointer was up.
    std::vector<int> shapesAtMessages;
    // Shared with the handlers, so the test can change the fake system's behaviour while the
    // window uses it. As a member with an initializer it is ready before the constructor's body
    // hands it over.
    std::shared_ptr<FakePrintSystem> system = std::make_shared<FakePrintSystem>();
    std::vector<PrinterChoice> choices; // every printer list offered
    // An index into the entries offered: the printers in their order, then "Save as PDF". With two
    // printers, 0 and 1 print and 2 saves the file.
    int choose = -1;                    // the answer to it: Cancel unless set
};

// All the window state a print command could disturb.
QString stateOf(const MainWindow &w)
{
    // The state is put together as text, one fact to a line, so that a failed comparison of before
    // and after shows what changed.
    const PlotView &p = *w.plotView();
    const PlotWidgets ui = plotWidgets(w);
    QStringList s;
    s << QStringLiteral("view %1, title %2")
                    .arg(QLatin1String(kel::test::viewName(w.currentView())))
                    .arg(w.windowTitle());
    s << QStringLiteral("window %1, current %2, step %3, day bar %4, life bar %5")
                    .arg(p.state().windowStart)
                    .arg(p.state().currentDay)
                    .arg(p.state().stepDirection)
                    .arg(ui.dayScrollBar->value())
                    .arg(ui.lifeScrollBar->value());
    // The information view's controls are there once the view has opened.
    QList<const QWidget *> controls;
    // A control that does not exist yet gets a line of its own. A print command that made it on
    // the way would therefore show up as a difference.
    for (const char *name : {"informationText", "informationOkButton", "informationPrintButton"}) {
        if (const QWidget *c = w.findChild<QWidget *>(QLatin1String(name)))
            controls << c;
        else
            s << QStringLiteral("%1 not made").arg(QLatin1String(name));
    }
    controls << ui.printButton << ui.okButton << ui.searchButton;
    // A control without an object name is listed by its class name, so it still has a readable
    // line. Shown and enabled are kept apart, because a command might change one and not the
    // other.
    for (const QWidget *c : controls)
        s << QStringLiteral("%1 %2 %3")
                        .arg(c->objectName().isEmpty()
                                     ? QString::fromLatin1(c->metaObject()->className())
                                     : c->objectName())
                        .arg(c->isVisible() ? "shown" : "hidden")
                        .arg(c->isEnabled() ? "enabled" : "disabled");
    // With the pointer in the text, comparing the states before and after a job also shows that
    // the busy pointer has been taken away again.
    s << QStringLiteral("pointer %1").arg(overrideShape());
    return s.join(QLatin1Char('\n'));
}

// The rows for the tests that run alike for both commands and need no other column.
void addCommandRows()
{
    QTest::addColumn<PrintCommand>("command");
    QTest::newRow("chart (plot view)") << PrintCommand::Chart;
    QTest::newRow("information (information view)") << PrintCommand::Information;
}

// The full path of the tool that reads PDFs back, or an empty string when it is not on the search
// path. The tests that depend on it skip themselves in that case.
QString pdftotext()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// The PDF's text, one line per printed line, blanks collapsed.
QStringList pdfLines(const QString &pdf)
{
    QProcess p;
    // With -layout the words that stand side by side on paper come out on one line, so a chart
    // line stays whole. The last argument, "-", sends the text to standard output.
    p.start(pdftotext(), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A tool that does not start, runs longer than a minute or reports an error gives an empty
    // list, which the callers' checks then refuse.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList lines;
    // simplified() trims the ends and makes one blank of each run of white space, the form feed
    // between pages included. Expected lines must go through it too before they are compared.
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            lines << l.simplified();
    return lines;
}

// The text of a PDF document held in memory.
QStringList pdfBytesLines(const QByteArray &pdf)
{
    // The folder and the file in it vanish when the function returns, so the text is read out
    // before that.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    QFile out(file);
    // A write that stores fewer bytes than the document has counts as a failure, so that a cut-off
    // PDF is not read as if it were the job.
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return {};
    // Closing writes out what is still buffered; the other process would otherwise read an
    // incomplete file.
    out.close();
    return pdfLines(file);
}

// Whether the text of a PDF is the chart of these dates or the installed
// information text.
bool isThePrintout(const QStringList &text, PrintCommand command, const QDate &birth,
                   const QDate &start, QString *why)
{
    // The title must be the first line that is not blank. On a mismatch the whole text goes into
    // why, which is written only when the function returns false.
    if (text.isEmpty() || !text[0].startsWith(QStringLiteral("KELVANE"))) {
        *why = QStringLiteral("no KELVANE title: ") + text.join(QLatin1Char('|'));
        return false;
    }
    QStringList wanted;
    // The dates matter only here. For the information text they are not looked at, and
    // realPrintService passes invalid ones.
    if (command == PrintCommand::Chart) {
        wanted << QStringLiteral("Birth Date: %1 Start Date: %2")
                          .arg(longDate(birth), longDate(start));
        for (int k = 0; k < 50; ++k)
            wanted << expectedDayLine(start.addDays(k), birth).simplified();
    } else {
        // Blank lines are left out of the wanted list because pdfLines has dropped them from the
        // text as well.
        for (const QString &line : installedInfoLines())
            if (!line.simplified().isEmpty())
                wanted << line.simplified();
        // The page number of the second sheet shows that the text was carried on past the first
        // page.
        wanted << QStringLiteral("Page 2");
    }
    // Each wanted line must match a whole line of the text, wherever it stands. The order of the
    // lines and any extra ones are not checked here; the tests with the recording printer compare
    // the lines in order.
    for (const QString &line : wanted)
        if (!text.contains(line)) {
            *why = QStringLiteral("missing: ") + line;
            return false;
        }
    return true;
}

// The titles the print system should receive. The chart's title names the birth date from the
// fixture's default settings, so it fits only tests that keep them.
QString jobTitle(PrintCommand command)
{
    return command == PrintCommand::Chart ? QStringLiteral("Kelvane chart, March 15, 1960")
                                          : QStringLiteral("Kelvane information");
}

// Watches the window while a print command waits for the print system: that
// it repaints when asked, that the busy pointer is up, and that nothing has
// been said yet.
class WaitWatch : public QObject
{
public:
    // Keeps references to all three, so the watch has to be declared after the fixture and is then
    // destroyed before it.
    explicit WaitWatch(MainWindow &window, const FakePrintSystem &system,
                       const std::vector<Message> &messages)
        : window_(window), system_(system), messages_(messages)
    {
        // Installed on the application, the filter sees the events of the window and of all its
        // child widgets without being put on each of them.
        qApp->installEventFilter(this);
        // The ticks arrive only if the window's thread goes on handling events during the wait. A
        // command that blocked the thread would leave asked false and the shapes empty.
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }
    // Removed here, while the members are still alive, and not left to the base class, whose
    // destructor runs after they are gone.
    ~WaitWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A paint counts only after the watch has asked for one and while a call hangs, so
        // painting left over from the opening of the view is not taken for an answer.
        if (e->type() == QEvent::Paint && asked && system_.hanging() > 0) {
            auto *w = qobject_cast<QWidget *>(o);
            // Paints of other top-level windows do not count: the widget must be the window itself
            // or lie inside it.
            if (w && (w == &window_ || window_.isAncestorOf(w)))
                ++paintsWhileWaiting;
        }
        // Returning false lets the event go on to its receiver; the filter only looks.
        return false;
    }

    // Whenever a call hangs: what the user sees, and a repaint asked for.
    std::function<void()> onWait;
    // Set at the first tick of a wait and not cleared again, so the repaint and onWait happen once
    // for each watch.
    bool asked = false;
    int paintsWhileWaiting = 0;
    std::vector<int> shapes;
    // The number of boxes as of the latest tick during a wait. The value 1 means that only the
    // prompt had been shown by then.
    std::size_t messagesWhileWaiting = 0;

private:
    void tick()
    {
        if (system_.hanging() == 0)
            return;
        shapes.push_back(overrideShape());
        // Overwritten at each tick, so what remains is the count from shortly before the wait ran
        // out, not the one from its beginning.
        messagesWhileWaiting = messages_.size();
        // The flag is set before onWait runs. onWait may click Print again, and a tick that came
        // during that click must not start another.
        if (!asked) {
            asked = true;
            // update() does not paint, it only asks for a paint event. That event is delivered
            // when the window's thread handles events again, which is what the paint count goes on
            // to show.
            for (QWidget *w : window_.findChildren<QWidget *>())
                w->update();
            window_.update();
            if (onWait)
                onWait();
        }
    }

    MainWindow &window_;
    const FakePrintSystem &system_;
    const std::vector<Message> &messages_;
    QTimer timer_;
};
} // namespace

// QtTest runs each slot once for every row of the slot of the same name ending in _data, or once
// if there is none. Each run builds its own PrintFixture, so no window, answer or fake printer
// carries over, and the tests can run in any order or alone.
class TestPrintFlow : public QObject
{
    Q_OBJECT
private slots:
    void confirmationIsAWarningBox_data();
    void confirmationIsAWarningBox();
    void cancelPrintsNothingAndChangesNothing_data();
    void cancelPrintsNothingAndChangesNothing();
    void chartPrintsTheWindowShown_data();
    void chartPrintsTheWindowShown();
    void busyPointerOnlyWhileTheJobRuns_data();
    void busyPointerOnlyWhileTheJobRuns();
    void informationPrintsTheInstalledFile();
    void badInformationFileIsReportedNotPrinted_data();
    void badInformationFileIsReportedNotPrinted();
    void blankLinesArePrinted();
    void failedJobIsReportedAndProgramGoesOn_data();
    void failedJobIsReportedAndProgramGoesOn();
    void noPrinterOffersPdf_data();
    void noPrinterOffersPdf();
    void declinedPdfOfferDoesNothing_data();
    void declinedPdfOfferDoesNothing();
    void unwritablePdfIsReportedAndProgramGoesOn();
    void printDisabledDuringTripleSearch();
    void virtualPdfPrinterTakesTheJob_data();
    void virtualPdfPrinterTakesTheJob();
    void defaultPrinterTakesTheJob_data();
    void defaultPrinterTakesTheJob();
    void jobNotTakenIsReportedWithThePdf_data();
    void jobNotTakenIsReportedWithThePdf();
    void clientLibraryMissingIsReportedWithThePdf_data();
    void clientLibraryMissingIsReportedWithThePdf();
    void printerListWhereNoUsableDefault_data();
    void printerListWhereNoUsableDefault();
    void printerListByKeyboard_data();
    void printerListByKeyboard();
    void secondPrintWhileOneIsSent();
    void realPrintService();
};

void TestPrintFlow::confirmationIsAWarningBox_data()
{
    QTest::addColumn<PrintCommand>("command");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("printed");
    // Two commands and three ways of closing the box make six rows. Escape has a row of its own
    // because it reaches the box as a key and not through a button.
    for (PrintCommand command : {PrintCommand::Chart, PrintCommand::Information}) {
        const char *name = command == PrintCommand::Chart ? "chart" : "information";
        QTest::addRow("%s: OK prints", name) << command << "ok" << true;
        QTest::addRow("%s: Cancel prints nothing", name) << command << "cancel" << false;
        QTest::addRow("%s: Escape is Cancel", name) << command << "escape" << false;
    }
}

// The real message box, not the test's answer: its title, text, icon and
// buttons, and what each way of closing it does.
void TestPrintFlow::confirmationIsAWarningBox()
{
    QFETCH(PrintCommand, command);
    QFETCH(QString, press);
    QFETCH(bool, printed);
    PrintFixture f;
    f.start(QDate(2011, 8, 9));
    f.open(command);
    // Without the handler the window shows its real box. It is cleared after the view has opened,
    // so only the print command meets the change.
    f.handlers.message = {};

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int boxes = 0;
    // The click on Print does not return while the box is open. The timer fires inside the box's
    // own event loop, and that is the only place from which the test can answer it.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        // There is no modal widget before the box appears or after it has closed, and those ticks
        // do nothing.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Counts the boxes met, so a second one, such as an error report, would make the check for
        // one box fail even though it was answered.
        ++boxes;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        if (press == QLatin1String("ok"))
            box->button(QMessageBox::Ok)->click();
        else if (press == QLatin1String("cancel"))
            box->button(QMessageBox::Cancel)->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    answer.start();
    f.clickPrint(command);
    answer.stop();

    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("Print"));
    QCOMPARE(text, QStringLiteral("Make sure printer is on-line and ready."));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(f.probe.printersMade, printed ? 1 : 0);
    QCOMPARE(f.probe.pages.endDocCount(), printed ? 1 : 0);
}

void TestPrintFlow::cancelPrintsNothingAndChangesNothing_data()
{
    addCommandRows();
}

void TestPrintFlow::cancelPrintsNothingAndChangesNothing()
{
    QFETCH(PrintCommand, command);
    PrintFixture f;
    MainWindow &w = f.start(QDate(2003, 6, 30));
    const PlotWidgets ui = plotWidgets(w);
    f.open(command);
    // Only the chart has scroll bars that can be moved away from where the view opened.
    if (command == PrintCommand::Chart) {
        // Away from the start day, so that a reset of the window would show.
        ui.lifeScrollBar->setValue(ui.lifeScrollBar->value() + 365);
        ui.dayScrollBar->setValue(17);
    }
    // Taken after the scroll bars have been moved, so the comparison at the end would notice a
    // window that jumped back to the start day.
    const QString before = stateOf(w);

    f.answers = {MessageAnswer::Cancel};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(1));
    QCOMPARE(f.messages[0].title, QStringLiteral("Print"));
    QCOMPARE(f.messages[0].text, QStringLiteral("Make sure printer is on-line and ready."));
    QCOMPARE(f.messages[0].icon, MessageIcon::Warning);
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(f.probe.printersMade, 0);
    // A printer could have been made elsewhere than in the factory's count; the empty record shows
    // that nothing was written either.
    QVERIFY(f.probe.pages.pages().empty());
    QCOMPARE(stateOf(w), before);
}

void TestPrintFlow::chartPrintsTheWindowShown_data()
{
    QTest::addColumn<QByteArray>("kelIni");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("lifeBar");
    QTest::addColumn<QDate>("windowStart");
    // The other four lines of the settings, all zeros, follow the birth date in each row.
    const QByteArray rest = "0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
    // Position p of the life bar is day p - 1 of the life.
    const QDate b1(1971, 7, 4), b2(1948, 11, 30), b3(1984, 2, 29), b4(2150, 1, 1);
    // Position 8000 is day 7999 of the life, which falls in 1993 and so lies after the start date
    // in 1990.
    QTest::newRow("window moved forward")
            << "7,4,1971\r\n" + rest << b1 << QDate(1990, 2, 10) << 8000 << b1.addDays(7999);
    // Position 12345 is day 12344 of the life, which falls in 1982, long before the start date in
    // 2026.
    QTest::newRow("window moved backward")
            << "11,30,1948\r\n" + rest << b2 << QDate(2026, 12, 22) << 12345 << b2.addDays(12344);
    // Position 1 is day 0. The three sines are 0 there, so the first day line has a star on the
    // axis and three unsigned zeros.
    QTest::newRow("window on the birth day: all three at zero")
            << "2,29,1984\r\n" + rest << b3 << QDate(2000, 1, 1) << 1 << b3;
    // Position 32767 would be day 32766, in the year 2239. The window stops 50 days before
    // December 31, 2200, on November 11, and the last printed line, 49 days on, is December 30.
    QTest::newRow("window held at the end of 2200")
            << "1,1,2150\r\n" + rest << b4 << QDate(2180, 5, 5) << 32767
            << QDate(2200, 12, 31).addDays(-50);
}

void TestPrintFlow::chartPrintsTheWindowShown()
{
    QFETCH(QByteArray, kelIni);
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, lifeBar);
    QFETCH(QDate, windowStart);
    PrintFixture f(kelIni.constData());
    MainWindow &w = f.start(today);
    f.open(PrintCommand::Chart);
    plotWidgets(w).lifeScrollBar->setValue(lifeBar);
    QCoreApplication::processEvents();
    // Checked before printing, so that a scroll bar that did not move the window is not mistaken
    // for a wrong printout. The window's day numbers are compared as Julian day numbers.
    QCOMPARE(w.plotView()->state().windowStart, DayNumber(windowStart.toJulianDay()));
    const QString before = stateOf(w);

    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Chart);

    QCOMPARE(f.probe.printersMade, 1);
    QCOMPARE(f.probe.pages.endDocCount(), 1);
    QVERIFY(!f.anyCritical());
    QCOMPARE(f.probe.pages.pages().size(), std::size_t(1));
    QCOMPARE(f.probe.pages.firstLineFontFamily(), std::string("Courier New"));
    QCOMPARE(f.probe.pages.firstLineFontPoints(), 12.0);
    const QStringList got = lines(f.probe.pages.lines());
    const QStringList want = expectedChartPage(birth, windowStart);
    // The count comes before the comparison, because the lines are then taken by index.
    QCOMPARE(got.size(), 57);
    QVERIFY2(got[1].startsWith(Tab + QStringLiteral("KELVANE ")), qPrintable(got[1]));
    // The other 56 lines must match exactly, with the blanks inside them and at their ends. The
    // title line is skipped: only its beginning is known here.
    for (int i = 0; i < 57; ++i) {
        if (i == 1)
            continue;
        QVERIFY2(got[i] == want[i],
                 qPrintable(QStringLiteral("line %1\n got: \"%2\"\nwant: \"%3\"")
                                    .arg(i + 1)
                                    .arg(got[i], want[i])));
    }
    QCOMPARE(stateOf(w), before);
}

void TestPrintFlow::busyPointerOnlyWhileTheJobRuns_data()
{
    addCommandRows();
}

void TestPrintFlow::busyPointerOnlyWhileTheJobRuns()
{
    QFETCH(PrintCommand, command);
    PrintFixture f;
    f.start(QDate(1999, 1, 5));
    f.open(command);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);

    QCOMPARE(f.shapesAtMessages, std::vector<int> {-1}); // not while the user is asked
    // Without this check an empty record would let the loop below pass without having compared
    // anything.
    QVERIFY(!f.probe.shapesWhilePrinting.empty());
    for (int shape : f.probe.shapesWhilePrinting)
        QCOMPARE(shape, int(Qt::WaitCursor));
    // The pointer has to be gone when the command returns, not just at some later turn of the
    // event loop.
    QCOMPARE(overrideShape(), -1);
}

void TestPrintFlow::informationPrintsTheInstalledFile()
{
    const QStringList body = installedInfoLines();
    // The shipped text has to run over one page, or the paging below would not be put to the test.
    QVERIFY2(body.size() > 46, "the installed info.prt is expected to fill more than one page");
    PrintFixture f;
    MainWindow &w = f.start();
    f.open(PrintCommand::Information);
    const QString before = stateOf(w);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Information);

    QVERIFY(!f.anyCritical());
    const auto pages = f.probe.pages.pages();
    // Division rounded up, with 46 lines to a page: 46 lines need one page, 47 need two and 92
    // still need two.
    QCOMPARE(int(pages.size()), (int(body.size()) + 45) / 46);
    // The index of the first line of the text not yet found on a page. It moves on by the number
    // of lines each page held.
    int next = 0;
    for (int n = 0; n < int(pages.size()); ++n) {
        const QStringList page = lines(pages[n]);
        // The last page takes what is left over, which may be fewer than 46 lines.
        const int count = std::min<int>(46, int(body.size()) - next);
        QCOMPARE(page.size(), 8 + count);
        for (int i : {0, 1, 2, 3, 6, 7})
            QVERIFY2(page[i].trimmed().isEmpty(), qPrintable(page[i]));
        QVERIFY2(page[4].startsWith(Tab + QStringLiteral("KELVANE, ")), qPrintable(page[4]));
        QCOMPARE(page[5], Tab + QStringLiteral("Page %1").arg(n + 1));
        for (int i = 0; i < count; ++i)
            QCOMPARE(page[8 + i], Tab + body[next + i]);
        next += count;
    }
    // The pages together held the whole text, in order, with no line left out or printed twice.
    QCOMPARE(next, int(body.size()));
    QCOMPARE(stateOf(w), before); // the view stays as it was
}

void TestPrintFlow::badInformationFileIsReportedNotPrinted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("empty") << "empty";
    QTest::newRow("larger than 1 MB") << "too large";
}

void TestPrintFlow::badInformationFileIsReportedNotPrinted()
{
    QFETCH(QString, kind);
    PrintFixture f;
    MainWindow &w = f.start();
    const QString file = f.path("info.prt");
    // Each kind starts from a folder without the file. "missing" leaves it so, and the other three
    // put something else at the same path.
    QVERIFY(QFile::remove(file));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(file));
    if (kind == QLatin1String("empty"))
        f.writeFile("info.prt", "");
    // One byte over the limit, the smallest file that counts as too large.
    if (kind == QLatin1String("too large"))
        f.writeFile("info.prt", QByteArray(OneMegabyte + 1, 'x'));
    // The file is replaced before the view opens, so the view and the print command meet the same
    // bad file.
    f.open(PrintCommand::Information);
    const QString before = stateOf(w);

    f.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Information);

    // No printer may even be made, so the file has to be found bad before the job begins.
    QCOMPARE(f.probe.printersMade, 0);
    QVERIFY(!f.messages.empty());
    // The last message is the report. How many came before it is left open, so the test holds
    // whether or not the prompt was shown first.
    const Message &report = f.messages.back();
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(file)), qPrintable(report.text));
    QCOMPARE(report.buttons, MessageButtons::Ok);
    QVERIFY(report.icon == MessageIcon::Warning || report.icon == MessageIcon::Critical);
    QCOMPARE(stateOf(w), before);
}

void TestPrintFlow::blankLinesArePrinted()
{
    // 47 lines with nothing on them but blanks: two pages, the second with
    // one (blank) line under its heading.
    PrintFixture f;
    f.start();
    // The group of three lines is repeated 15 times for 45 lines, and two more make 47. With 46 to
    // a page, one line is left for the second.
    f.writeFile("info.prt", QByteArray("\r\n\r\n   \r\n").repeated(15) + "\r\n\r\n");
    f.open(PrintCommand::Information);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Information);

    QVERIFY(!f.anyCritical());
    QCOMPARE(f.probe.printersMade, 1);
    const auto pages = f.probe.pages.pages();
    QCOMPARE(int(pages.size()), 2);
    QCOMPARE(lines(pages[0]).size(), 8 + 46);
    QCOMPARE(lines(pages[1]).size(), 8 + 1);
    QCOMPARE(lines(pages[1])[5], Tab + QStringLiteral("Page 2"));
    // The line consists of the margin alone, so it is compared after trimming.
    QVERIFY(lines(pages[1])[8].trimmed().isEmpty());
}

void TestPrintFlow::failedJobIsReportedAndProgramGoesOn_data()
{
    addCommandRows();
}

void TestPrintFlow::failedJobIsReportedAndProgramGoesOn()
{
    QFETCH(PrintCommand, command);
    PrintFixture f;
    MainWindow &w = f.start(QDate(2024, 2, 29));
    f.open(command);
    const QString before = stateOf(w);
    // The pages are still written, and the failure comes only when the document is ended. It holds
    // for one job: the second click below succeeds without anything being reset.
    f.probe.pages.failOnEnd("The printer went off-line.");
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2));
    const Message &report = f.messages[1];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QCOMPARE(report.buttons, MessageButtons::Ok);
    QVERIFY2(report.text.contains(QStringLiteral("The printer went off-line.")),
             qPrintable(report.text));
    QCOMPARE(f.shapesAtMessages[1], -1); // the hourglass is gone before the report
    QCOMPARE(stateOf(w), before);

    // The same command works again, and the other views still open.
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);
    // The prompt and the report of the first job and the prompt of the second. A fourth message
    // would mean that the second job had failed too.
    QCOMPARE(f.messages.size(), std::size_t(3));
    QCOMPARE(f.probe.printersMade, 2);
    QVERIFY(f.probe.pages.ended());
    QVERIFY(!f.probe.pages.lines().empty());
    QTest::mouseClick(command == PrintCommand::Chart ? plotWidgets(w).okButton
                                                     : informationOkButton(w),
                      Qt::LeftButton);
    QCOMPARE(w.currentView(), kel::View::Idle);
    // The other view, not the one printed from, to show that the failure left nothing behind in
    // the window.
    f.open(command == PrintCommand::Chart ? PrintCommand::Information : PrintCommand::Chart);
    QCOMPARE(w.currentView(),
             command == PrintCommand::Chart ? kel::View::Information : kel::View::Plot);
}

void TestPrintFlow::noPrinterOffersPdf_data()
{
    addCommandRows();
}

void TestPrintFlow::noPrinterOffersPdf()
{
    QFETCH(PrintCommand, command);
    if (pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    // With false no printer factory is set, and the fake system answers that it has no printers.
    // That is the case in which the PDF is offered.
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    MainWindow &w = f.start(QDate(2019, 10, 1));
    f.open(command);
    const QString before = stateOf(w);
    QTemporaryDir out;
    // A path in a fresh folder, where no file exists yet, so a file found there afterwards comes
    // from this job.
    const QString pdf = out.filePath(QStringLiteral("printout.pdf"));
    QStringList suggested;
    // Takes the place of the file dialog. The path the program suggests is kept for checking, and
    // the file goes to the test's own folder instead.
    f.handlers.saveFile = [&](const QString &, const QString &path) {
        suggested << path;
        return pdf;
    };
    // Answers are used up in the order of the boxes: OK for the prompt, then Yes for the offer.
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2));
    const Message &offer = f.messages[1];
    QCOMPARE(offer.buttons, MessageButtons::YesNo);
    QVERIFY2(offer.text.contains(QStringLiteral("printer"), Qt::CaseInsensitive)
                     && offer.text.contains(QStringLiteral("PDF")),
             qPrintable(offer.text));
    QCOMPARE(suggested.size(), 1);
    QVERIFY2(suggested[0].endsWith(QStringLiteral(".pdf")), qPrintable(suggested[0]));
    // size() is 0 for a file that does not exist as well as for an empty one, so this one check
    // covers both.
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(stateOf(w), before);

    const QStringList text = pdfLines(pdf);
    QVERIFY2(text.size() > 10, qPrintable(text.join(QLatin1Char('\n'))));
    QVERIFY2(text[0].startsWith(QStringLiteral("KELVANE")), qPrintable(text[0]));
    if (command == PrintCommand::Chart) {
        const QDate birth(1960, 3, 15), start(2019, 10, 1);
        QVERIFY(text.contains(
                QStringLiteral("Birth Date: March 15, 1960 Start Date: October 1, 2019")));
        // The first, the tenth and the last day stand for the chart; chartPrintsTheWindowShown
        // compares the full page.
        for (int k : {0, 9, 49})
            QVERIFY2(text.contains(expectedDayLine(start.addDays(k), birth).simplified()),
                     qPrintable(expectedDayLine(start.addDays(k), birth)));
    } else {
        const QStringList body = installedInfoLines();
        QVERIFY(text.contains(QStringLiteral("Page 1")));
        QVERIFY(text.contains(QStringLiteral("Page 2")));
        QVERIFY(text.contains(body[0].simplified()));
        QVERIFY(text.contains(body.last().simplified()));
    }
}

void TestPrintFlow::declinedPdfOfferDoesNothing_data()
{
    QTest::addColumn<PrintCommand>("command");
    QTest::addColumn<bool>("acceptOffer");
    QTest::newRow("chart: No to the offer") << PrintCommand::Chart << false;
    QTest::newRow("chart: file dialog cancelled") << PrintCommand::Chart << true;
    QTest::newRow("information: No to the offer") << PrintCommand::Information << false;
    QTest::newRow("information: file dialog cancelled") << PrintCommand::Information << true;
}

void TestPrintFlow::declinedPdfOfferDoesNothing()
{
    QFETCH(PrintCommand, command);
    QFETCH(bool, acceptOffer);
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    MainWindow &w = f.start();
    f.open(command);
    const QString before = stateOf(w);
    int asked = 0;
    // An empty path is how a cancelled file dialog answers. Counting the calls shows whether the
    // dialog was reached at all.
    f.handlers.saveFile = [&](const QString &, const QString &) {
        ++asked;
        return QString();
    };
    f.answers = {MessageAnswer::Ok, acceptOffer ? MessageAnswer::Yes : MessageAnswer::No};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2)); // the confirmation and the offer, no report
    // The file dialog follows only a Yes; after No it must not open.
    QCOMPARE(asked, acceptOffer ? 1 : 0);
    QCOMPARE(stateOf(w), before);
}

void TestPrintFlow::unwritablePdfIsReportedAndProgramGoesOn()
{
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    MainWindow &w = f.start();
    f.open(PrintCommand::Chart);
    const QString before = stateOf(w);
    QTemporaryDir out;
    // A folder that does not exist: not even root can write there.
    const QString pdf = out.filePath(QStringLiteral("no-such-folder/chart.pdf"));
    f.handlers.saveFile = [&](const QString &, const QString &) { return pdf; };
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(PrintCommand::Chart);

    // The prompt, the offer and the report that the file could not be written.
    QCOMPARE(f.messages.size(), std::size_t(3));
    const Message &report = f.messages[2];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QVERIFY2(report.text.contains(QStringLiteral("chart.pdf")), qPrintable(report.text));
    QCOMPARE(f.shapesAtMessages[2], -1);
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(stateOf(w), before);

    // After the report the view can still be closed and the other one opened.
    QTest::mouseClick(plotWidgets(w).okButton, Qt::LeftButton);
    QCOMPARE(w.currentView(), kel::View::Idle);
    f.open(PrintCommand::Information);
    QCOMPARE(w.currentView(), kel::View::Information);
    QVERIFY(informationText(w)->isVisible());
}

void TestPrintFlow::printDisabledDuringTripleSearch()
{
    PrintFixture f;
    MainWindow &w = f.start(QDate(1988, 4, 1));
    const PlotWidgets ui = plotWidgets(w);
    f.open(PrintCommand::Chart);
    QTest::mouseClick(ui.searchButton, Qt::LeftButton);
    QCOMPARE(w.plotView()->searchState(), kel::Search::Running);
    QVERIFY(!ui.printButton->isEnabled());
    QTest::mouseClick(ui.printButton, Qt::LeftButton);
    w.printChart(); // the command itself refuses too, whatever calls it
    // The click and the direct call both stop before the prompt, so there is no message at all.
    QVERIFY(f.messages.empty());
    QCOMPARE(f.probe.printersMade, 0);

    QTest::mouseClick(ui.stopSearchButton, Qt::LeftButton);
    // The search ends in a later turn of the event loop, not inside the click, so the check is
    // repeated until it holds or its time is up.
    QTRY_COMPARE(w.plotView()->searchState(), kel::Search::Finished);
    QVERIFY(ui.printButton->isEnabled());
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Chart);
    QCOMPARE(f.probe.printersMade, 1);
    const QStringList got = lines(f.probe.pages.lines());
    QCOMPARE(got.size(), 57);
    // Read from the window after the search, because the search may have moved it. The date given
    // to start() would not do here.
    const QDate start = QDate::fromJulianDay(w.plotView()->state().windowStart);
    QVERIFY2(got[2].endsWith(QStringLiteral("Start Date: ") + longDate(start)), qPrintable(got[2]));
}

// A job through the system's default printer, only where that printer is a
// virtual PDF printer: paper is never used by a test. Where its files land in
// ~/PDF (the usual place), the file is read back as text too.
void TestPrintFlow::virtualPdfPrinterTakesTheJob_data()
{
    addCommandRows();
}

void TestPrintFlow::virtualPdfPrinterTakesTheJob()
{
    QFETCH(PrintCommand, command);
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        QSKIP("no default printer on this machine");
    if (!printer.makeAndModel().contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
        QSKIP("the default printer is not a virtual PDF printer; nothing is sent to it");
    const QDir outbox(QDir::home().filePath(QStringLiteral("PDF")));
    // The files that were there before the job. The new one is recognised by a name that is not in
    // this list.
    const QStringList earlier = outbox.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    // An empty handler makes the window use the real print system in place of the fixture's fake
    // one.
    f.handlers.printSystem = {}; // the machine's own
    f.start(QDate(2021, 5, 17));
    f.open(command);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);
    QCOMPARE(f.messages.size(), std::size_t(1)); // the confirmation only: no offer, no report

    QString pdf;
    // Looks every quarter of a second for up to 30 seconds. The queue works on its own after the
    // job has been handed over, so the file can come well after the click returns.
    for (int waited = 0; pdf.isEmpty() && waited < 30000; waited += 250) {
        QTest::qWait(250);
        for (const QString &name : outbox.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!earlier.contains(name))
                pdf = outbox.filePath(name);
    }
    // A skip and not a failure: the job was taken without a report, and where the virtual printer
    // puts its files is a matter of the machine's setup.
    if (pdf.isEmpty())
        QSKIP("the virtual printer's file did not appear in ~/PDF");
    if (pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    QTest::qWait(1000); // the printer may still be writing it
    const QStringList text = pdfLines(pdf);
    QVERIFY2(!text.isEmpty() && text[0].startsWith(QStringLiteral("KELVANE")),
             qPrintable(text.join('\n')));
    if (command == PrintCommand::Chart) {
        const QDate birth(1960, 3, 15), start(2021, 5, 17);
        for (int k = 0; k < 50; ++k)
            QVERIFY2(text.contains(expectedDayLine(start.addDays(k), birth).simplified()),
                     qPrintable(expectedDayLine(start.addDays(k), birth)));
    } else {
        const QStringList body = installedInfoLines();
        // The same rounding up to pages of 46 lines as for the recorded pages.
        for (int n = 1; n <= (int(body.size()) + 45) / 46; ++n)
            QVERIFY(text.contains(QStringLiteral("Page %1").arg(n)));
        for (const QString &line : body)
            if (!line.simplified().isEmpty())
                QVERIFY2(text.contains(line.simplified()), qPrintable(line));
    }
}

void TestPrintFlow::defaultPrinterTakesTheJob_data()
{
    addCommandRows();
}

// With a default printer nothing is asked but the prompt: the pages go to it
// as a PDF, under the job's title, from a thread other than the window's.
void TestPrintFlow::defaultPrinterTakesTheJob()
{
    QFETCH(PrintCommand, command);
    if (pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    // The default stands second in the list, so a job sent simply to the first printer would be
    // noticed.
    f.system->setPrinters(
            {FakePrintSystem::queueNamed(QStringLiteral("hall")),
             FakePrintSystem::queueNamed(QStringLiteral("desk"), QStringLiteral("Desk printer"))},
            QStringLiteral("desk"));
    MainWindow &w = f.start(QDate(2019, 10, 1));
    f.open(command);
    const QString before = stateOf(w);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(1)); // the prompt only
    // No list may be offered when the default takes jobs.
    QVERIFY(f.choices.empty());
    const auto jobs = f.system->taken();
    // The number of jobs is checked first, since the first of them is used below.
    QCOMPARE(jobs.size(), std::size_t(1));
    QCOMPARE(jobs[0].printer, QStringLiteral("desk"));
    QCOMPARE(jobs[0].title, jobTitle(command));
    // Handing the job over in another thread is what lets the window go on answering while the
    // print system takes its time.
    QVERIFY(jobs[0].offWindowThread);
    QString why;
    QVERIFY2(isThePrintout(pdfBytesLines(jobs[0].pdf), command, QDate(1960, 3, 15),
                           QDate(2019, 10, 1), &why),
             qPrintable(why));
    QCOMPARE(stateOf(w), before);
    QCOMPARE(overrideShape(), -1);
}

void TestPrintFlow::clientLibraryMissingIsReportedWithThePdf_data()
{
    addCommandRows();
}

// The real print system on a machine without the print service's client
// library: the report says the service cannot be reached and why, and the
// PDF is offered instead.
void TestPrintFlow::clientLibraryMissingIsReportedWithThePdf()
{
    QFETCH(PrintCommand, command);
    if (pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    // No library of this name exists, so loading it fails on a machine that has the client library
    // too.
    f.handlers.printSystem = makeCupsPrintSystem("libkelvane-absent-print-client.so.2");
    MainWindow &w = f.start(QDate(2019, 10, 1));
    f.open(command);
    const QString before = stateOf(w);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("instead.pdf"));
    f.handlers.saveFile = [&](const QString &, const QString &) { return pdf; };
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(command);

    // The report and the offer of the PDF are one box, unlike the separate offer when no printer
    // is installed. The second answer, Yes, is for it.
    QCOMPARE(f.messages.size(), std::size_t(2));
    const Message &report = f.messages[1];
    QCOMPARE(report.icon, MessageIcon::Critical);
    // Pieces are compared and not the full text, so the wording between them may change.
    for (const char *piece :
         {"The printout failed.", "print service of this computer cannot be reached",
          "libkelvane-absent-print-client.so.2 could not be loaded",
          "Save the printout as a PDF file instead?"})
        QVERIFY2(report.text.contains(QLatin1String(piece)), qPrintable(report.text));
    QString why;
    QVERIFY2(isThePrintout(pdfLines(pdf), command, QDate(1960, 3, 15), QDate(2019, 10, 1), &why),
             qPrintable(why));
    QCOMPARE(stateOf(w), before);
}

void TestPrintFlow::jobNotTakenIsReportedWithThePdf_data()
{
    QTest::addColumn<PrintCommand>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("told"); // what the report says, in pieces
    const QStringList refused {"The printout failed.", "\"desk\"", "did not accept the job",
                               "not accepting jobs"};
    const QStringList gone {"The printout failed.", "\"desk\"", "could not be reached",
                            "Connection refused"};
    // The 0.3 seconds are the wait of 300 milliseconds that the test sets; change the two
    // together.
    const QStringList slowJob {"The printout failed.", "\"desk\"",
                               "did not answer within 0.3 seconds"};
    // When the list itself cannot be had, no printer is known yet, so this report and the one
    // below speak of the print service and name no printer.
    const QStringList noService {"The printout failed.",
                                 "print service of this computer cannot be reached",
                                 "Connection refused"};
    const QStringList slowList {"The printout failed.",
                                "print service of this computer did not answer within 0.3 seconds"};
    for (PrintCommand command : {PrintCommand::Chart, PrintCommand::Information}) {
        const char *name = command == PrintCommand::Chart ? "chart" : "information";
        QTest::addRow("%s: the queue refuses jobs", name) << command << "refused" << refused;
        QTest::addRow("%s: the service is gone when the job is sent", name)
                << command << "job unreachable" << gone;
        QTest::addRow("%s: the service hangs when the job is sent", name)
                << command << "job hangs" << slowJob;
        QTest::addRow("%s: the service cannot be reached at all", name)
                << command << "list unreachable" << noService;
        QTest::addRow("%s: the service hangs when asked for printers", name)
                << command << "list hangs" << slowList;
    }
}

// Every job the print system does not take is reported, naming the printer,
// with the PDF offered instead; while the print system is waited for, the
// window answers; then the program goes on and prints.
void TestPrintFlow::jobNotTakenIsReportedWithThePdf()
{
    QFETCH(PrintCommand, command);
    QFETCH(QString, fault);
    QFETCH(QStringList, told);
    if (pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    f.system->setPrinters({FakePrintSystem::queueNamed(QStringLiteral("desk"))},
                          QStringLiteral("desk"));
    // A row sets one fault and leaves the rest of the fake system working. The refusal is a text,
    // the one the report must pass on; the others change how the system behaves when it is asked.
    if (fault == QLatin1String("refused"))
        f.system->refusal = QStringLiteral("Destination \"desk\" is not accepting jobs.");
    if (fault == QLatin1String("job unreachable"))
        f.system->jobs = FakePrintSystem::Behaviour::Unreachable;
    if (fault == QLatin1String("job hangs"))
        f.system->jobs = FakePrintSystem::Behaviour::Hang;
    if (fault == QLatin1String("list unreachable"))
        f.system->listing = FakePrintSystem::Behaviour::Unreachable;
    if (fault == QLatin1String("list hangs"))
        f.system->listing = FakePrintSystem::Behaviour::Hang;
    // True for "job hangs" and "list hangs", the two rows in which there is a wait to look at.
    const bool hangs = fault.endsWith(QLatin1String("hangs"));
    // A short limit keeps the hanging rows quick. It still leaves room for several ticks of the
    // watch, which come 20 milliseconds apart.
    f.handlers.printSystemWait = std::chrono::milliseconds(300);
    MainWindow &w = f.start(QDate(2019, 10, 1));
    f.open(command);
    const QString before = stateOf(w);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("instead.pdf"));
    f.handlers.saveFile = [&](const QString &, const QString &) { return pdf; };

    // Made before the click, because the click returns only when the wait is over.
    WaitWatch watch(w, *f.system, f.messages);
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2));
    const Message &report = f.messages[1];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QCOMPARE(report.buttons, MessageButtons::YesNo);
    for (const QString &piece : told)
        QVERIFY2(report.text.contains(piece), qPrintable(report.text));
    QVERIFY2(report.text.contains(QStringLiteral("Save the printout as a PDF file instead?")),
             qPrintable(report.text));
    // A print system that fails is something other than one without printers, and the user must
    // not be told the wrong one.
    QVERIFY2(!report.text.contains(QStringLiteral("No printer is installed")),
             qPrintable(report.text));
    QCOMPARE(f.shapesAtMessages[1], -1);
    if (hangs) {
        // The window answered while it waited: it repainted, showed the busy
        // pointer and said nothing before the wait ran out.
        QVERIFY(watch.asked);
        QVERIFY(watch.paintsWhileWaiting > 0);
        QVERIFY(!watch.shapes.empty());
        for (int shape : watch.shapes)
            QCOMPARE(shape, int(Qt::WaitCursor));
        QCOMPARE(watch.messagesWhileWaiting, std::size_t(1));
    }
    // The PDF instead: the same printout.
    QFile saved(pdf);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QString why;
    QVERIFY2(isThePrintout(pdfLines(pdf), command, QDate(1960, 3, 15), QDate(2019, 10, 1), &why),
             qPrintable(why));
    QCOMPARE(stateOf(w), before);

    // The program goes on: with the print system well again, the next job prints.
    f.system->release();
    f.system->refusal.clear();
    f.system->jobs = FakePrintSystem::Behaviour::Answer;
    f.system->listing = FakePrintSystem::Behaviour::Answer;
    const std::size_t late = f.system->taken().size(); // a hung job let go may arrive late
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);
    QCOMPARE(f.messages.size(), std::size_t(3));
    // Compared with the count taken just before the click, because the earlier job may already be
    // among those taken.
    QCOMPARE(f.system->taken().size(), late + 1);
    QCOMPARE(f.system->taken().back().printer, QStringLiteral("desk"));
}

void TestPrintFlow::printerListWhereNoUsableDefault_data()
{
    QTest::addColumn<QString>("defaultPrinter");
    QTest::addColumn<bool>("deskStopped");
    QTest::addColumn<QString>("why"); // how the list says why it is offered
    QTest::addColumn<int>("choose");  // 0 desk, 1 hall, 2 Save as PDF, -1 Cancel
    // The three beginnings match the three reasons for a list: no default, one that is not
    // installed and one that is stopped.
    const QString none = QStringLiteral("No default printer is chosen on this computer.");
    const QString gone =
            QStringLiteral("The default printer \"gone\" is not installed on this computer.");
    const QString stopped =
            QStringLiteral("The default printer \"desk\" cannot be reached (Paper jam).");
    QTest::newRow("no default: the one chosen prints") << "" << false << none << 1;
    QTest::newRow("no default: Save as PDF") << "" << false << none << 2;
    QTest::newRow("no default: Cancel sends nothing") << "" << false << none << -1;
    // "gone" is named as the default but is not among the printers, and the job goes to entry 0,
    // which is desk.
    QTest::newRow("default not installed: the one chosen prints") << "gone" << false << gone << 0;
    QTest::newRow("default stopped: another one prints") << "desk" << true << stopped << 1;
    QTest::newRow("default stopped: Save as PDF") << "desk" << true << stopped << 2;
}

// Printers but no default to print to: after the prompt, a short list of the
// printers and "Save as PDF"; the job goes where the user says.
void TestPrintFlow::printerListWhereNoUsableDefault()
{
    QFETCH(QString, defaultPrinter);
    QFETCH(bool, deskStopped);
    QFETCH(QString, why);
    QFETCH(int, choose);
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    PrintQueue desk =
            FakePrintSystem::queueNamed(QStringLiteral("desk"), QStringLiteral("Desk printer"));
    desk.stopped = deskStopped;
    desk.stateMessage = deskStopped ? QStringLiteral("Paper jam") : QString();
    f.system->setPrinters({desk, FakePrintSystem::queueNamed(QStringLiteral("hall"))},
                          defaultPrinter);
    f.choose = choose;
    MainWindow &w = f.start(QDate(2019, 10, 1));
    f.open(PrintCommand::Chart);
    const QString before = stateOf(w);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("chosen.pdf"));
    QStringList suggested;
    f.handlers.saveFile = [&](const QString &, const QString &path) {
        suggested << path;
        return pdf;
    };
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Chart);

    QCOMPARE(f.messages.size(), std::size_t(1)); // the prompt, then the list
    QCOMPARE(f.choices.size(), std::size_t(1));
    const PrinterChoice &c = f.choices[0];
    QVERIFY2(c.text.startsWith(why), qPrintable(c.text));
    // The expected entry is put together from its parts; for a stopped default it reads "Desk
    // printer (desk), the default - stopped".
    const QString deskEntry = QStringLiteral("Desk printer (desk)")
            + (defaultPrinter == QLatin1String("desk") ? QStringLiteral(", the default") : QString())
            + (deskStopped ? QStringLiteral(" - stopped") : QString());
    QCOMPARE(c.entries,
             QStringList({deskEntry, QStringLiteral("hall"), QStringLiteral("Save as PDF")}));
    QCOMPARE(c.preselected, deskStopped ? 1 : 0); // a printer that can print
    QCOMPARE(f.shapesAtMessages.back(), -1);

    const auto jobs = f.system->taken();
    // The index of a printer sends one job there and asks for no file.
    if (choose == 0 || choose == 1) {
        QCOMPARE(jobs.size(), std::size_t(1));
        QCOMPARE(jobs[0].printer, choose == 0 ? QStringLiteral("desk") : QStringLiteral("hall"));
        QCOMPARE(jobs[0].title, jobTitle(PrintCommand::Chart));
        QVERIFY(suggested.isEmpty());
    } else {
        // Saving and cancelling both send nothing; they differ in whether a file was asked for and
        // written.
        QVERIFY(jobs.empty());
        QCOMPARE(suggested.size(), choose == 2 ? 1 : 0);
        QCOMPARE(QFileInfo(pdf).isFile(), choose == 2);
        if (choose == 2)
            QVERIFY2(suggested[0].endsWith(QStringLiteral("kelvane-chart.pdf")),
                     qPrintable(suggested[0]));
    }
    QCOMPARE(stateOf(w), before);
}

void TestPrintFlow::printerListByKeyboard_data()
{
    QTest::addColumn<QString>("keys"); // after the list opens
    QTest::addColumn<QString>("printed");
    QTest::newRow("Down, Enter: the second printer") << "down enter"
                                                     << "hall";
    QTest::newRow("Enter: the first printer, preselected") << "enter"
                                                           << "desk";
    QTest::newRow("Escape: nothing") << "escape"
                                     << "";
}

// The real list dialog, driven by keys only.
void TestPrintFlow::printerListByKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QString, printed);
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    // No default is given, so the list comes up right after the prompt.
    f.system->setPrinters({FakePrintSystem::queueNamed(QStringLiteral("desk")),
                           FakePrintSystem::queueNamed(QStringLiteral("hall"))});
    // Without the handler the window opens its own dialog, which the timer below then drives.
    f.handlers.printerChoice = {};
    f.start(QDate(2019, 10, 1));
    f.open(PrintCommand::Information);
    QStringList shown;
    QString title, okText, okTextOnPdf;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *list = dialog ? dialog->findChild<QListWidget *>() : nullptr;
        // The dialog is read and driven once. Ticks before it opens find no list, and once the
        // entries have been noted later ticks do nothing.
        if (!list || !shown.isEmpty())
            return;
        title = dialog->windowTitle();
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        okText = ok->text();
        // Moves to the last entry, "Save as PDF", and back, to see the button change its text. Row
        // 0 is current again before the keys go in, so "down enter" ends on the second printer.
        list->setCurrentRow(list->count() - 1);
        okTextOnPdf = ok->text();
        list->setCurrentRow(0);
        // The list must have the focus by itself, as the user presses no Tab and uses no mouse.
        // The second half covers a dialog that is not the active window, where hasFocus() is
        // false.
        QVERIFY(list->hasFocus() || dialog->focusWidget() == list);
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            // Keys go to the widget that has the focus, as they would from a keyboard, and to the
            // dialog itself if there is none.
            QWidget *to = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            if (key == QLatin1String("down"))
                QTest::keyClick(to, Qt::Key_Down);
            if (key == QLatin1String("enter"))
                QTest::keyClick(to, Qt::Key_Return);
            if (key == QLatin1String("escape"))
                QTest::keyClick(to, Qt::Key_Escape);
        }
    });
    answer.start();
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Information);
    answer.stop();

    QCOMPARE(title, QStringLiteral("Print"));
    QCOMPARE(shown,
             QStringList({QStringLiteral("desk"), QStringLiteral("hall"),
                          QStringLiteral("Save as PDF")}));
    QCOMPARE(okText, QStringLiteral("&Print"));
    QCOMPARE(okTextOnPdf, QStringLiteral("&Save..."));
    const auto jobs = f.system->taken();
    QCOMPARE(jobs.size(), std::size_t(printed.isEmpty() ? 0 : 1));
    if (!printed.isEmpty())
        QCOMPARE(jobs[0].printer, printed);
    // The list is a dialog of its own and does not count as a message, so only the prompt is
    // recorded.
    QCOMPARE(f.messages.size(), std::size_t(1));
}

// A Print while the last job is still being handed over asks for a wait
// rather than starting a second job on top of it.
void TestPrintFlow::secondPrintWhileOneIsSent()
{
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    f.system->setPrinters({FakePrintSystem::queueNamed(QStringLiteral("desk"))},
                          QStringLiteral("desk"));
    // The first job stays unfinished until the wait runs out, which leaves time for the second
    // click.
    f.system->jobs = FakePrintSystem::Behaviour::Hang;
    f.handlers.printSystemWait = std::chrono::milliseconds(300);
    MainWindow &w = f.start(QDate(2019, 10, 1));
    f.open(PrintCommand::Chart);
    WaitWatch watch(w, *f.system, f.messages);
    // Runs from the watch's timer while the first click has not yet returned, so the second Print
    // really falls into the first one's wait.
    watch.onWait = [&] { f.clickPrint(PrintCommand::Chart); };
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Chart);

    QVERIFY(watch.asked);
    QCOMPARE(f.messages.size(), std::size_t(3)); // prompt, "still being sent", the report
    QCOMPARE(f.messages[1].icon, MessageIcon::Information);
    QVERIFY2(f.messages[1].text.contains(QStringLiteral("still being handed to the printer")),
             qPrintable(f.messages[1].text));
    // The report belongs to the first job, whose wait runs out as usual after the second click was
    // turned away.
    QVERIFY2(f.messages[2].text.contains(QStringLiteral("did not answer")),
             qPrintable(f.messages[2].text));
    // The second Print stopped at its message, and the print system was not asked a second time.
    QCOMPARE(f.system->submissions(), 1);
}

// End to end through a real print service of the test's own: the printer
// list from it where no default is chosen, the job on the default printer
// with its title and pages, and the job refused once the queue rejects jobs.
void TestPrintFlow::realPrintService()
{
    using kel::test::PrivateCupsd;
    // The reason why the service cannot run here, or an empty text if it can.
    if (const QString why = PrivateCupsd::cannotRun(); !why.isEmpty())
        QSKIP(qPrintable(why));
    if (pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    PrivateCupsd service;
    QString why;
    if (!service.start(&why))
        QSKIP(qPrintable(QStringLiteral("the private print service did not start: ") + why));
    // Made after the service has started and kept to the end of the test, because the print system
    // is to reach the private service during each job below.
    const kel::test::ClientOfPrivateCupsd client(service);
    QVERIFY(service.addPrinter(QStringLiteral("kelvane-desk"),
                               QStringLiteral("Kelvane test desk printer")));
    // Added without a description, so the list shows the bare queue name, while the other printer
    // has both.
    QVERIFY(service.addPrinter(QStringLiteral("kelvane-hall")));

    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    f.handlers.printSystem = {}; // the real one, pointed at the private service
    MainWindow &w = f.start(QDate(2021, 5, 17));
    f.open(PrintCommand::Chart);

    // No default yet: the list, and the one chosen prints.
    f.choose = 1;
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Chart);
    // The list was offered once. This count runs on through the test, as the count of messages
    // does.
    QCOMPARE(f.choices.size(), std::size_t(1));
    QCOMPARE(f.choices[0].entries,
             QStringList({QStringLiteral("Kelvane test desk printer (kelvane-desk)"),
                          QStringLiteral("kelvane-hall"), QStringLiteral("Save as PDF")}));
    // On a failure the last message and the service's log are shown, since the cause may lie on
    // either side.
    QVERIFY2(f.messages.size() == 1, qPrintable(f.messages.back().text + service.log()));
    // The window is done once the job is handed over, and the service stores it in its own time,
    // so the check is repeated for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(int(service.kept().size()), 1, 20000);

    // A default: the prompt, then straight to it.
    QVERIFY(service.setDefault(QStringLiteral("kelvane-desk")));
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(PrintCommand::Chart);
    // Still one: the second job went to the default without a list.
    QCOMPARE(f.choices.size(), std::size_t(1));
    QVERIFY2(f.messages.size() == 2, qPrintable(f.messages.back().text + service.log()));
    QTRY_COMPARE_WITH_TIMEOUT(int(service.kept().size()), 2, 20000);
    // Both jobs, the one chosen from the list and the one sent to the default, must hold the same
    // chart under the same title.
    for (const auto &[id, job] : service.kept()) {
        QCOMPARE(job.title, QStringLiteral("Kelvane chart, March 15, 1960"));
        QVERIFY2(isThePrintout(pdfBytesLines(job.pdf), PrintCommand::Chart, QDate(1960, 3, 15),
                               QDate(2021, 5, 17), &why),
                 qPrintable(why));
    }

    // The default rejects jobs: the list, which says so; the user picks it
    // anyway and the refusal is said, naming the printer, with the PDF offered.
    QVERIFY(service.run("cupsreject", {QStringLiteral("kelvane-desk")}));
    // Entry 0 is the default that now rejects jobs, picked on purpose so that the refusal comes
    // from the service itself.
    f.choose = 0;
    // The chart view is closed with its OK button before the other view is opened.
    QTest::mouseClick(plotWidgets(w).okButton, Qt::LeftButton);
    f.open(PrintCommand::Information);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("information.pdf"));
    f.handlers.saveFile = [&](const QString &, const QString &) { return pdf; };
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(PrintCommand::Information);
    QCOMPARE(f.choices.size(), std::size_t(2));
    QVERIFY2(f.choices[1].text.startsWith(
                     QStringLiteral("The default printer \"kelvane-desk\" does not accept jobs")),
             qPrintable(f.choices[1].text));
    QCOMPARE(f.choices[1].preselected, 1); // the one picked before, which takes jobs
    // The two prompts for the chart, the prompt for the information and the report.
    QCOMPARE(f.messages.size(), std::size_t(4));
    const Message &report = f.messages[3];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QVERIFY2(report.text.contains(
                     QStringLiteral("The printer \"kelvane-desk\" did not accept the job"))
                     && report.text.contains(QStringLiteral("not accepting jobs")),
             qPrintable(report.text));
    QVERIFY2(isThePrintout(pdfLines(pdf), PrintCommand::Information, QDate(), QDate(), &why),
             qPrintable(why));
    // Gives a job that got through after all the time to arrive, so that the count of two below
    // means something.
    QTest::qWait(300);
    QCOMPARE(int(service.kept().size()), 2);
}

// The tests click real widgets, so they need a full QApplication, which this main creates. The
// file included after it is the moc output for the class defined in this source file.
QTEST_MAIN(TestPrintFlow)
#include "tst_printflow.moc"
