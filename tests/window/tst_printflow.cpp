// The two print commands from the user's side, on the real window: the
// printer confirmation, the busy pointer, what is printed, the PDF offer when
// no printer is installed, and the reports when a job cannot be done.
//
// The expected chart lines are worked out here from scratch (QDate's own day
// numbers, the sine formula, the bar layout), not with the program's routines.
#include "kelfixture.h"

#include "print/qttextprinter.h"
#include "print/recordingprinter.h"
#include "window/plotview.h"
#include "window/printflow.h"

#include <QApplication>
#include <QFileInfo>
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
using kel::test::KelFixture;

namespace {

constexpr int ChartCommand = 3;
constexpr int InformationCommand = 4;

const char* const MonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                    "July", "August",  "September", "October", "November", "December"};

QString LongDate(const QDate& d) { return QStringLiteral("%1 %2, %3").arg(MonthNames[d.month()]).arg(d.day()).arg(d.year()); }

int PrintedValue(const QDate& day, const QDate& birth, int period)
{
    const double pi = 3.14159265359;
    const double v = 20 * std::sin(2 * pi * double(birth.daysTo(day)) / period);
    return int(std::floor(v + 0.5));  // halves up on paper
}

// The 63 columns of a day line.
QString ExpectedDayLine(const QDate& day, const QDate& birth)
{
    QString line(63, QLatin1Char(' '));
    line[42] = QLatin1Char('|');
    const QString label = QString::fromLatin1(MonthNames[day.month()]).left(3) + QLatin1Char(' ') + QString::number(day.day());
    line.replace(0, label.size(), label);
    const int periods[3] = {23, 28, 33};
    const char letters[3] = {'P', 'E', 'I'};
    for (int c = 0; c < 3; ++c) {
        const int v = PrintedValue(day, birth, periods[c]);
        const QString text = (v > 0 ? QStringLiteral("+") : QString()) + QString::number(v);
        line.replace(8 + 4 * c, 3, text.rightJustified(3));
        QChar& mark = line[42 + v];
        mark = (mark == QLatin1Char(' ') || mark == QLatin1Char('|')) ? QLatin1Char(letters[c]) : QLatin1Char('*');
    }
    return line;
}

const QString Tab(9, QLatin1Char(' '));  // text starts in print column 10

QStringList ExpectedChartPage(const QDate& birth, const QDate& windowStart)
{
    QStringList page;
    page << QString() << QStringLiteral("<title>")
         << Tab + QStringLiteral("Birth Date: ") + LongDate(birth) + QStringLiteral("     Start Date: ") +
                LongDate(windowStart)
         << QString() << Tab + QStringLiteral(" Date    P   E   I    Low                 0                High")
         << Tab + QStringLiteral("------  --- --- ---   -----------------------------------------");
    for (int k = 0; k < 50; ++k) page << Tab + ExpectedDayLine(windowStart.addDays(k), birth);
    page << QString(31, QLatin1Char(' ')) + QStringLiteral("P-Physical   E-Emotional   I-Intellectual");
    return page;
}

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList result;
    for (const auto& l : lines) result << QString::fromStdString(l);
    return result;
}

QStringList InstalledInfoLines()
{
    QFile file(QDir(kel::test::SourceDataDir()).filePath(QStringLiteral("info.prt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

int OverrideShape()
{
    const QCursor* c = QApplication::overrideCursor();
    return c ? int(c->shape()) : -1;
}

// What the window's printer saw: the pages (kept after the job has ended and
// the window dropped its printer) and the pointer at every call.
struct PrintProbe {
    RecordingPrinter pages;
    int printersMade = 0;
    std::vector<int> shapesWhilePrinting;
};

class ProbePrinter : public TextPrinter {
public:
    explicit ProbePrinter(PrintProbe& probe) : p_(probe) {}
    void setFont(const std::string& family, double points) override { p_.pages.setFont(family, points); }
    void printAt(int column, const std::string& text, bool endLine) override
    {
        note();
        p_.pages.printAt(column, text, endLine);
    }
    void continueLine(const std::string& text, bool endLine) override
    {
        note();
        p_.pages.continueLine(text, endLine);
    }
    void newPage() override { p_.pages.newPage(); }
    bool endDoc() override
    {
        note();
        return p_.pages.endDoc();
    }
    std::string error() const override { return p_.pages.error(); }

private:
    void note() { p_.shapesWhilePrinting.push_back(OverrideShape()); }
    PrintProbe& p_;
};

// The main window with the test's printer in place of the system's. Every
// message box is answered as KelFixture does, and the pointer at the time of
// each box is kept.
class PrintFixture : public KelFixture {
public:
    explicit PrintFixture(const char* kelIni = "3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", bool usePrinter = true)
        : KelFixture(kelIni)
    {
        SetMessageHandler([this](const Message& m) {
            messages.push_back(m);
            shapesAtMessages.push_back(OverrideShape());
            if (!answers.empty()) {
                const MessageAnswer a = answers.front();
                answers.pop_front();
                return a;
            }
            return m.buttons == MessageButtons::YesNo     ? MessageAnswer::No
                   : m.buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                           : MessageAnswer::Ok;
        });
        if (usePrinter) {
            SetPrinterFactory([this]() -> std::unique_ptr<TextPrinter> {
                ++probe.printersMade;
                return std::make_unique<ProbePrinter>(probe);
            });
        }
    }
    ~PrintFixture() { SetPrinterFactory({}); }

    // Opens the view of a print command: 3 the plot view, 4 the information view.
    void open(int command)
    {
        window->ShowView(command);
        QCoreApplication::processEvents();
    }
    QPushButton* printButton(int command) const
    {
        return command == ChartCommand ? window->plot->plot_done[0] : window->instruct_print;
    }
    void clickPrint(int command) { QTest::mouseClick(printButton(command), Qt::LeftButton); }

    bool anyCritical() const
    {
        for (const Message& m : messages)
            if (m.icon == MessageIcon::Critical) return true;
        return false;
    }

    PrintProbe probe;
    std::vector<int> shapesAtMessages;
};

// All the window state a print command could disturb.
QString StateOf(const FrmKel& w)
{
    const PlotView& p = *w.plot;
    QStringList s;
    s << QStringLiteral("view %1, title %2").arg(w.CurrentView).arg(w.windowTitle());
    s << QStringLiteral("window %1, current %2, step %3, day bar %4, life bar %5")
             .arg(p.state.WindowStart)
             .arg(p.state.CurrentDay)
             .arg(p.state.StepDirection)
             .arg(p.day_scroll->value())
             .arg(p.year_scroll->value());
    for (const QWidget* c : std::initializer_list<const QWidget*>{w.instruct, w.instruct_done, w.instruct_print,
                                                                 p.plot_done[0], p.plot_done[1], p.search})
        s << QStringLiteral("%1 %2 %3")
                 .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName())
                 .arg(c->isVisible() ? "shown" : "hidden")
                 .arg(c->isEnabled() ? "enabled" : "disabled");
    s << QStringLiteral("pointer %1").arg(OverrideShape());
    return s.join(QLatin1Char('\n'));
}

void AddCommandRows()
{
    QTest::addColumn<int>("command");
    QTest::newRow("chart (plot view)") << ChartCommand;
    QTest::newRow("information (information view)") << InformationCommand;
}

QString Pdftotext() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }

// The PDF's text, one line per printed line, blanks collapsed.
QStringList PdfLines(const QString& pdf)
{
    QProcess p;
    p.start(Pdftotext(), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty()) lines << l.simplified();
    return lines;
}

}  // namespace

class TestPrintFlow : public QObject {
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
};

void TestPrintFlow::confirmationIsAWarningBox_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("printed");
    for (int command : {ChartCommand, InformationCommand}) {
        const char* name = command == ChartCommand ? "chart" : "information";
        QTest::addRow("%s: OK prints", name) << command << "ok" << true;
        QTest::addRow("%s: Cancel prints nothing", name) << command << "cancel" << false;
        QTest::addRow("%s: Escape is Cancel", name) << command << "escape" << false;
    }
}

// The real message box, not the test's answer: its title, text, icon and
// buttons, and what each way of closing it does.
void TestPrintFlow::confirmationIsAWarningBox()
{
    QFETCH(int, command);
    QFETCH(QString, press);
    QFETCH(bool, printed);
    PrintFixture f;
    f.start(QDate(2011, 8, 9));
    f.open(command);
    SetMessageHandler({});

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int boxes = 0;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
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

void TestPrintFlow::cancelPrintsNothingAndChangesNothing_data() { AddCommandRows(); }

void TestPrintFlow::cancelPrintsNothingAndChangesNothing()
{
    QFETCH(int, command);
    PrintFixture f;
    FrmKel& w = f.start(QDate(2003, 6, 30));
    f.open(command);
    if (command == ChartCommand) {
        // Away from the start day, so that a reset of the window would show.
        w.plot->year_scroll->setValue(w.plot->year_scroll->value() + 365);
        w.plot->day_scroll->setValue(17);
    }
    const QString before = StateOf(w);

    f.answers = {MessageAnswer::Cancel};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(1));
    QCOMPARE(f.messages[0].title, QStringLiteral("Print"));
    QCOMPARE(f.messages[0].text, QStringLiteral("Make sure printer is on-line and ready."));
    QCOMPARE(f.messages[0].icon, MessageIcon::Warning);
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(f.probe.printersMade, 0);
    QVERIFY(f.probe.pages.pages().empty());
    QCOMPARE(StateOf(w), before);
}

void TestPrintFlow::chartPrintsTheWindowShown_data()
{
    QTest::addColumn<QByteArray>("kelIni");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("lifeBar");
    QTest::addColumn<QDate>("windowStart");
    const QByteArray rest = "0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
    // Position p of the life bar is day p - 1 of the life.
    const QDate b1(1971, 7, 4), b2(1948, 11, 30), b3(1984, 2, 29), b4(2150, 1, 1);
    QTest::newRow("window moved forward") << "7,4,1971\r\n" + rest << b1 << QDate(1990, 2, 10) << 8000
                                          << b1.addDays(7999);
    QTest::newRow("window moved backward") << "11,30,1948\r\n" + rest << b2 << QDate(2026, 12, 22) << 12345
                                           << b2.addDays(12344);
    QTest::newRow("window on the birth day: all three at zero") << "2,29,1984\r\n" + rest << b3
                                                                 << QDate(2000, 1, 1) << 1 << b3;
    QTest::newRow("window held at the end of 2200") << "1,1,2150\r\n" + rest << b4 << QDate(2180, 5, 5) << 32767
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
    FrmKel& w = f.start(today);
    f.open(ChartCommand);
    w.plot->year_scroll->setValue(lifeBar);
    QCoreApplication::processEvents();
    QCOMPARE(w.plot->state.WindowStart, DayNumber(windowStart.toJulianDay()));
    const QString before = StateOf(w);

    f.answers = {MessageAnswer::Ok};
    f.clickPrint(ChartCommand);

    QCOMPARE(f.probe.printersMade, 1);
    QCOMPARE(f.probe.pages.endDocCount(), 1);
    QVERIFY(!f.anyCritical());
    QCOMPARE(f.probe.pages.pages().size(), std::size_t(1));
    QCOMPARE(f.probe.pages.firstLineFontFamily(), std::string("Courier New"));
    QCOMPARE(f.probe.pages.firstLineFontPoints(), 12.0);
    const QStringList got = Lines(f.probe.pages.lines());
    const QStringList want = ExpectedChartPage(birth, windowStart);
    QCOMPARE(got.size(), 57);
    QVERIFY2(got[1].startsWith(Tab + QStringLiteral("KELVANE ")), qPrintable(got[1]));
    for (int i = 0; i < 57; ++i) {
        if (i == 1) continue;
        QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("line %1\n got: \"%2\"\nwant: \"%3\"")
                                                   .arg(i + 1)
                                                   .arg(got[i], want[i])));
    }
    QCOMPARE(StateOf(w), before);
}

void TestPrintFlow::busyPointerOnlyWhileTheJobRuns_data() { AddCommandRows(); }

void TestPrintFlow::busyPointerOnlyWhileTheJobRuns()
{
    QFETCH(int, command);
    PrintFixture f;
    f.start(QDate(1999, 1, 5));
    f.open(command);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);

    QCOMPARE(f.shapesAtMessages, std::vector<int>{-1});  // not while the user is asked
    QVERIFY(!f.probe.shapesWhilePrinting.empty());
    for (int shape : f.probe.shapesWhilePrinting) QCOMPARE(shape, int(Qt::WaitCursor));
    QCOMPARE(OverrideShape(), -1);
}

void TestPrintFlow::informationPrintsTheInstalledFile()
{
    const QStringList body = InstalledInfoLines();
    QVERIFY2(body.size() > 46, "the installed info.prt is expected to fill more than one page");
    PrintFixture f;
    FrmKel& w = f.start();
    f.open(InformationCommand);
    const QString before = StateOf(w);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(InformationCommand);

    QVERIFY(!f.anyCritical());
    const auto pages = f.probe.pages.pages();
    QCOMPARE(int(pages.size()), (int(body.size()) + 45) / 46);
    int next = 0;
    for (int n = 0; n < int(pages.size()); ++n) {
        const QStringList page = Lines(pages[n]);
        const int count = std::min<int>(46, int(body.size()) - next);
        QCOMPARE(page.size(), 8 + count);
        for (int i : {0, 1, 2, 3, 6, 7}) QVERIFY2(page[i].trimmed().isEmpty(), qPrintable(page[i]));
        QVERIFY2(page[4].startsWith(Tab + QStringLiteral("KELVANE, ")), qPrintable(page[4]));
        QCOMPARE(page[5], Tab + QStringLiteral("Page %1").arg(n + 1));
        for (int i = 0; i < count; ++i) QCOMPARE(page[8 + i], Tab + body[next + i]);
        next += count;
    }
    QCOMPARE(next, int(body.size()));
    QCOMPARE(StateOf(w), before);  // the view stays as it was
}

void TestPrintFlow::badInformationFileIsReportedNotPrinted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("empty") << "empty";
    QTest::newRow("only line ends") << "blank";
}

void TestPrintFlow::badInformationFileIsReportedNotPrinted()
{
    QFETCH(QString, kind);
    PrintFixture f;
    FrmKel& w = f.start();
    const QString file = f.path("info.prt");
    QVERIFY(QFile::remove(file));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(file));
    if (kind == QLatin1String("empty")) f.writeFile("info.prt", "");
    if (kind == QLatin1String("blank")) f.writeFile("info.prt", "\r\n\r\n   \r\n");
    f.open(InformationCommand);
    const QString before = StateOf(w);

    f.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    f.clickPrint(InformationCommand);

    QCOMPARE(f.probe.printersMade, 0);
    QVERIFY(!f.messages.empty());
    const Message& report = f.messages.back();
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(file)), qPrintable(report.text));
    QCOMPARE(report.buttons, MessageButtons::Ok);
    QVERIFY(report.icon == MessageIcon::Warning || report.icon == MessageIcon::Critical);
    QCOMPARE(StateOf(w), before);
}

void TestPrintFlow::failedJobIsReportedAndProgramGoesOn_data() { AddCommandRows(); }

void TestPrintFlow::failedJobIsReportedAndProgramGoesOn()
{
    QFETCH(int, command);
    PrintFixture f;
    FrmKel& w = f.start(QDate(2024, 2, 29));
    f.open(command);
    const QString before = StateOf(w);
    f.probe.pages.failOnEnd("The printer went off-line.");
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2));
    const Message& report = f.messages[1];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QCOMPARE(report.buttons, MessageButtons::Ok);
    QVERIFY2(report.text.contains(QStringLiteral("The printer went off-line.")), qPrintable(report.text));
    QCOMPARE(f.shapesAtMessages[1], -1);  // the hourglass is gone before the report
    QCOMPARE(StateOf(w), before);

    // The same command works again, and the other views still open.
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);
    QCOMPARE(f.messages.size(), std::size_t(3));
    QCOMPARE(f.probe.printersMade, 2);
    QVERIFY(f.probe.pages.ended());
    QVERIFY(!f.probe.pages.lines().empty());
    QTest::mouseClick(command == ChartCommand ? w.plot->plot_done[1] : w.instruct_done, Qt::LeftButton);
    QCOMPARE(w.CurrentView, -1);
    f.open(command == ChartCommand ? InformationCommand : ChartCommand);
    QCOMPARE(w.CurrentView, command == ChartCommand ? 0 : 2);
}

void TestPrintFlow::noPrinterOffersPdf_data() { AddCommandRows(); }

void TestPrintFlow::noPrinterOffersPdf()
{
    QFETCH(int, command);
    if (QtTextPrinter::HasDefaultPrinter()) QSKIP("this machine has a printer; the PDF is offered only without one");
    if (Pdftotext().isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    FrmKel& w = f.start(QDate(2019, 10, 1));
    f.open(command);
    const QString before = StateOf(w);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("printout.pdf"));
    QStringList suggested;
    SetSaveFileHandler([&](const QString&, const QString& path) {
        suggested << path;
        return pdf;
    });
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2));
    const Message& offer = f.messages[1];
    QCOMPARE(offer.buttons, MessageButtons::YesNo);
    QVERIFY2(offer.text.contains(QStringLiteral("printer"), Qt::CaseInsensitive) &&
                 offer.text.contains(QStringLiteral("PDF")),
             qPrintable(offer.text));
    QCOMPARE(suggested.size(), 1);
    QVERIFY2(suggested[0].endsWith(QStringLiteral(".pdf")), qPrintable(suggested[0]));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(StateOf(w), before);

    const QStringList text = PdfLines(pdf);
    QVERIFY2(text.size() > 10, qPrintable(text.join(QLatin1Char('\n'))));
    QVERIFY2(text[0].startsWith(QStringLiteral("KELVANE")), qPrintable(text[0]));
    if (command == ChartCommand) {
        const QDate birth(1960, 3, 15), start(2019, 10, 1);
        QVERIFY(text.contains(
            QStringLiteral("Birth Date: March 15, 1960 Start Date: October 1, 2019")));
        for (int k : {0, 9, 49})
            QVERIFY2(text.contains(ExpectedDayLine(start.addDays(k), birth).simplified()),
                     qPrintable(ExpectedDayLine(start.addDays(k), birth)));
    } else {
        const QStringList body = InstalledInfoLines();
        QVERIFY(text.contains(QStringLiteral("Page 1")));
        QVERIFY(text.contains(QStringLiteral("Page 2")));
        QVERIFY(text.contains(body[0].simplified()));
        QVERIFY(text.contains(body.last().simplified()));
    }
}

void TestPrintFlow::declinedPdfOfferDoesNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("acceptOffer");
    QTest::newRow("chart: No to the offer") << ChartCommand << false;
    QTest::newRow("chart: file dialog cancelled") << ChartCommand << true;
    QTest::newRow("information: No to the offer") << InformationCommand << false;
    QTest::newRow("information: file dialog cancelled") << InformationCommand << true;
}

void TestPrintFlow::declinedPdfOfferDoesNothing()
{
    QFETCH(int, command);
    QFETCH(bool, acceptOffer);
    if (QtTextPrinter::HasDefaultPrinter()) QSKIP("this machine has a printer; the PDF is offered only without one");
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    FrmKel& w = f.start();
    f.open(command);
    const QString before = StateOf(w);
    int asked = 0;
    SetSaveFileHandler([&](const QString&, const QString&) {
        ++asked;
        return QString();
    });
    f.answers = {MessageAnswer::Ok, acceptOffer ? MessageAnswer::Yes : MessageAnswer::No};
    f.clickPrint(command);

    QCOMPARE(f.messages.size(), std::size_t(2));  // the confirmation and the offer, no report
    QCOMPARE(asked, acceptOffer ? 1 : 0);
    QCOMPARE(StateOf(w), before);
}

void TestPrintFlow::unwritablePdfIsReportedAndProgramGoesOn()
{
    if (QtTextPrinter::HasDefaultPrinter()) QSKIP("this machine has a printer; the PDF is offered only without one");
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    FrmKel& w = f.start();
    f.open(ChartCommand);
    const QString before = StateOf(w);
    QTemporaryDir out;
    // A folder that does not exist: not even root can write there.
    const QString pdf = out.filePath(QStringLiteral("no-such-folder/chart.pdf"));
    SetSaveFileHandler([&](const QString&, const QString&) { return pdf; });
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.clickPrint(ChartCommand);

    QCOMPARE(f.messages.size(), std::size_t(3));
    const Message& report = f.messages[2];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QVERIFY2(report.text.contains(QStringLiteral("chart.pdf")), qPrintable(report.text));
    QCOMPARE(f.shapesAtMessages[2], -1);
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(StateOf(w), before);

    QTest::mouseClick(w.plot->plot_done[1], Qt::LeftButton);
    QCOMPARE(w.CurrentView, -1);
    f.open(InformationCommand);
    QCOMPARE(w.CurrentView, 0);
    QVERIFY(w.instruct->isVisible());
}

void TestPrintFlow::printDisabledDuringTripleSearch()
{
    PrintFixture f;
    FrmKel& w = f.start(QDate(1988, 4, 1));
    f.open(ChartCommand);
    QTest::mouseClick(w.plot->search, Qt::LeftButton);
    QCOMPARE(w.plot->SearchState, 1);
    QVERIFY(!w.plot->plot_done[0]->isEnabled());
    QTest::mouseClick(w.plot->plot_done[0], Qt::LeftButton);
    w.PrintChart();  // the command itself refuses too, whatever calls it
    QVERIFY(f.messages.empty());
    QCOMPARE(f.probe.printersMade, 0);

    QTest::mouseClick(w.plot->search_stop, Qt::LeftButton);
    QTRY_COMPARE(w.plot->SearchState, -1);
    QVERIFY(w.plot->plot_done[0]->isEnabled());
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(ChartCommand);
    QCOMPARE(f.probe.printersMade, 1);
    const QStringList got = Lines(f.probe.pages.lines());
    QCOMPARE(got.size(), 57);
    const QDate start = QDate::fromJulianDay(w.plot->state.WindowStart);
    QVERIFY2(got[2].endsWith(QStringLiteral("Start Date: ") + LongDate(start)), qPrintable(got[2]));
}

// A job through the system's default printer, only where that printer is a
// virtual PDF printer: paper is never used by a test. Where its files land in
// ~/PDF (the usual place), the file is read back as text too.
void TestPrintFlow::virtualPdfPrinterTakesTheJob_data() { AddCommandRows(); }

void TestPrintFlow::virtualPdfPrinterTakesTheJob()
{
    QFETCH(int, command);
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) QSKIP("no default printer on this machine");
    if (!printer.makeAndModel().contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
        QSKIP("the default printer is not a virtual PDF printer; nothing is sent to it");
    const QDir outbox(QDir::home().filePath(QStringLiteral("PDF")));
    const QStringList earlier = outbox.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    PrintFixture f("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", false);
    f.start(QDate(2021, 5, 17));
    f.open(command);
    f.answers = {MessageAnswer::Ok};
    f.clickPrint(command);
    QCOMPARE(f.messages.size(), std::size_t(1));  // the confirmation only: no offer, no report

    QString pdf;
    for (int waited = 0; pdf.isEmpty() && waited < 30000; waited += 250) {
        QTest::qWait(250);
        for (const QString& name : outbox.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!earlier.contains(name)) pdf = outbox.filePath(name);
    }
    if (pdf.isEmpty()) QSKIP("the virtual printer's file did not appear in ~/PDF");
    if (Pdftotext().isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    QTest::qWait(1000);  // the printer may still be writing it
    const QStringList text = PdfLines(pdf);
    QVERIFY2(!text.isEmpty() && text[0].startsWith(QStringLiteral("KELVANE")), qPrintable(text.join('\n')));
    if (command == ChartCommand) {
        const QDate birth(1960, 3, 15), start(2021, 5, 17);
        for (int k = 0; k < 50; ++k)
            QVERIFY2(text.contains(ExpectedDayLine(start.addDays(k), birth).simplified()),
                     qPrintable(ExpectedDayLine(start.addDays(k), birth)));
    } else {
        const QStringList body = InstalledInfoLines();
        for (int n = 1; n <= (int(body.size()) + 45) / 46; ++n) QVERIFY(text.contains(QStringLiteral("Page %1").arg(n)));
        for (const QString& line : body)
            if (!line.simplified().isEmpty()) QVERIFY2(text.contains(line.simplified()), qPrintable(line));
    }
}

QTEST_MAIN(TestPrintFlow)
#include "tst_printflow.moc"
